// One slot of the external device library ("External Device 001" to
// "050"): the published state of one wireless device with four channel
// groups. What identifies the device and what the user assigned lives in
// the rack's non-volatile store; the readings start at values that mean no
// data. Wire form in ExternalDeviceProtocol.h.
//
// Dispatch thread only: values from other threads arrive as posted messages.
#pragma once

#include "RirizOdu/Core/ExternalDevice/StoredValueObject.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"

#include <string>

// The manager owns the slots, so a slot needs no more here than a pointer to it.
class cExternalDeviceManager;
class cNonVolatileStorageManager;

class cExternalDevice : public cStoredValueObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0x45A7;
    static constexpr UWORD SENTINEL_END = 0x4343;
    // At the 20 ms tick, three seconds.
    static constexpr UBYTE LOCATE_TICKS = 150;

    // The manager creates the slots inside its own constructor, before its keys are filled and
    // filed, so nothing here may rely on those keys.
    cExternalDevice(const char *name, cNonVolatileStorageManager &storage, cExternalDeviceManager *manager);
    ~cExternalDevice() override;
    // A copy would share the pointers to the stored values, and a write through one object would
    // change the other.
    cExternalDevice(const cExternalDevice &) = delete;
    cExternalDevice &operator=(const cExternalDevice &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    void ResetAll();
    void ResetVolatiles();
    void ResetAllInformOtherObjects();
    void DetermineChannelValidity();
    void SetLocateOn(bool on);
    // Writes straight into the stored value and informs no listener.
    void SetDeviceCategory(ULONG category) { *mCategory = category; }
    void SetChannelCount(UBYTE count) { *mChannelCount = count; }
    void SetChannelValidity(UBYTE channel, bool valid);
    bool IsNodeNameSetWithAssignments() const;

    // Points into the slot's own buffer, so a caller that keeps the name has to copy it, as the
    // manager's key does.
    const char *GetNodeName() const { return mNodeName; }
    ULONG GetCategory() const { return *mCategory; }
    UBYTE GetChannelCount() const { return *mChannelCount; }
    UBYTE GetQuadversityMode() const { return *mQuadversityMode; }
    // The index is used unchecked and must be 0 to CHANNELS - 1.
    const sAudioSource &GetAudioSource(int channel) const { return *mSources[channel]; }
    bool IsChannelValid(int channel) const { return mValid[channel]; }
    bool IsConnected() const { return mConnected; }
    bool IsLocateOn() const { return mLocateOn; }
    UBYTE GetClip(int channel) const { return mClip[channel]; }

private:
    static constexpr int CHANNELS = ExternalDeviceProtocol::NUMBER_OF_CHANNELS;

    bool PackParameter(UWORD parameter, cJTNetMessage &into) const override;
    void ReceiveText(const cJTNetMessage &message, char *field, int maxBytes);
    void ReceiveNodeName(const cJTNetMessage &message);
    void ReceiveCategory(const cJTNetMessage &message);
    void ReceivePeak(const cJTNetMessage &message, int channel);
    bool ReceiveChannelValue(cJTNetMessage &message);
    bool ReceiveRequest(const cJTNetMessage &message);

    cExternalDeviceManager *mManager;

    // Stored.
    UWORD *mBeginSentinel = nullptr;
    // The stored pointers start null and the inline accessors follow them unchecked, so they must
    // be set before the constructor ends: the manager reads them right after creating the slots.
    char *mNodeName = nullptr;
    // Four bytes wide here, but the manager's key posts a category as one byte, so only 0 to 255
    // arrives unchanged.
    ULONG *mCategory = nullptr;
    UBYTE *mChannelCount = nullptr;
    UBYTE *mQuadversityMode = nullptr;
    char *mDeviceName = nullptr;
    char *mChannelNames[CHANNELS] = {};
    sAudioSource *mSources[CHANNELS] = {};
    UWORD *mEndSentinel = nullptr;

    // Volatile.
    bool mValid[CHANNELS] = {};
    char mModelName[ExternalDeviceProtocol::MODEL_NAME_LENGTH + 1] = {};
    bool mConnected = false;
    bool mLocateOn = false;
    // A UBYTE holds at most 255 ticks, 5.1 seconds at 20 ms; a longer LOCATE_TICKS needs a wider
    // type.
    UBYTE mLocateCountdown = 0;
    UBYTE mBatteryBars[CHANNELS] = {};
    UBYTE mBatteryType[CHANNELS] = {};
    UWORD mBatteryMinutes[CHANNELS] = {};
    UBYTE mPowerSource[CHANNELS] = {};
    // Signed: a level posted with TransmitSWORD travels as its unsigned bit pattern, -70 as
    // 0xFFBA, and has to be cast back.
    SWORD mRFLevel[CHANNELS] = {};
    SLONG mRMSLevel[CHANNELS] = {};
    SLONG mPeakLevel[CHANNELS] = {};
    SBYTE mGain[CHANNELS] = {};
    UBYTE mMute[CHANNELS] = {};
    UBYTE mClip[CHANNELS] = {};
    ULONG mFrequency[CHANNELS] = {};
};
