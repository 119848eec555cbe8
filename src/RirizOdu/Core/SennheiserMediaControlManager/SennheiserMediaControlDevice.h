// One slot of the networked receiver registry ("Sennheiser Media Control
// Device 001" to "050"): the published state of one receiver or in-ear
// transmitter. Its identity, name, type and routing live in the rack's
// non-volatile store; the readings start at values that mean no data. Wire
// form in SennheiserMediaControlProtocol.h.
//
// Dispatch thread only: values from other threads arrive as posted messages.
#pragma once

#include "RirizOdu/Core/ExternalDevice/StoredValueObject.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/AudioTarget.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"

class cSennheiserMediaControlManager;
class cNonVolatileStorageManager;

class cSennheiserMediaControlDevice : public cStoredValueObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0x0E5C;
    static constexpr UWORD SENTINEL_END = 0xAE5E;
    static constexpr SBYTE DEFAULT_GAIN = -24;
    static constexpr UBYTE NO_BATTERY = 255;
    static constexpr ULONG NO_FREQUENCY = 0xFFFFFFFF;

    cSennheiserMediaControlDevice(const char *name, cNonVolatileStorageManager &storage,
                                  cSennheiserMediaControlManager *manager);
    ~cSennheiserMediaControlDevice() override;
    cSennheiserMediaControlDevice(const cSennheiserMediaControlDevice &) = delete;
    cSennheiserMediaControlDevice &operator=(const cSennheiserMediaControlDevice &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void ResetAll();
    void ResetVolatiles();
    void ResetAllInformOtherObjects();
    bool IsDeviceInitialisedWithAssignments() const { return mInitId[0] != '\0'; }

    const char *GetInitId() const { return mInitId; }
    const char *GetDeviceName() const { return mDeviceName; }
    UWORD GetDeviceType() const { return *mDeviceType; }
    const sAudioSource &GetAudioSource() const { return *mSource; }
    const sAudioTarget &GetAudioTargetLeft() const { return *mTargetLeft; }
    const sAudioTarget &GetAudioTargetRight() const { return *mTargetRight; }
    bool IsConnected() const { return mConnected; }
    SBYTE GetGain() const { return mGain; }
    UBYTE GetBattery() const { return mBattery; }

private:
    struct sMeter
    {
        UBYTE mPeak = 0;
        UBYTE mPeakHold = 0;
        UBYTE mClip = 0;
    };

    // The current value of a readable parameter in its payload form; false
    // for the requests and anything unknown.
    bool PackParameter(UWORD parameter, cJTNetMessage &into) const override;
    // A NUL-terminated text within the payload, cut to `maxLength`; false,
    // with a trace, when the payload holds no terminated text.
    bool ReadText(const cJTNetMessage &message, char *field, int maxLength) const;
    void ReceiveInitId(const cJTNetMessage &message);
    bool ReceiveValue(const cJTNetMessage &message);
    bool ReceiveRequest(const cJTNetMessage &message);

    cSennheiserMediaControlManager *mManager;

    // Stored.
    UWORD *mBeginSentinel = nullptr;
    char *mInitId = nullptr;
    char *mDeviceName = nullptr;
    UWORD *mDeviceType = nullptr;
    sAudioSource *mSource = nullptr;
    sAudioTarget *mTargetLeft = nullptr;
    sAudioTarget *mTargetRight = nullptr;
    UWORD *mEndSentinel = nullptr;

    // Volatile.
    bool mConnected = false;
    bool mDeviceTypeValid = true;
    ULONG mFrequency = NO_FREQUENCY;
    UBYTE mMute = 0;
    SBYTE mGain = DEFAULT_GAIN;
    UBYTE mStereoMode = 0;
    UBYTE mRFLevel = 0;
    UBYTE mBattery = NO_BATTERY;
    sMeter mMeters[3];
};
