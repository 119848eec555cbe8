// The gain-sharing object of a Zorvane link card, "Port B Plus Zorvane.
// Option Card, %02d" (770 parameters, ticked). It keeps the gain-sharing
// setting in the unit's store and relays the preamp settings of the
// channels that carry a preamp between this system and the far end: values
// set here go out through the slot's remote I/O device manager while gain
// sharing is active; values from the far end come back through the same
// manager, are posted to this object and published, and mark the channel's
// socket type. A channel with a far-end preamp is linked to the slot's
// remote I/O analogue input of that channel.
//
// The receive calls come from the remote I/O side (any thread) and only
// post messages to this object (the has-mic-pre case also changes the
// setting under the dispatch lock); everything else runs on the dispatch
// thread. Channels of 128 and above are traced and dropped.
#pragma once

#include "QVTCommon/OptionCardStatusBase.h"
#include "QVTCommon/StrondDeviceManager.h"

#include <array>
#include <string>

class cPortBPlusZorvane;
class cPortBSocketType;

class cPortBZorvaneNetObject : public cOptionCardStatusBase, public cStrondShareReceiver
{
public:
    static constexpr int NUMBER_OF_CHANNELS = 128;
    static constexpr UWORD INITIAL_GAIN = 0x8500;
    static constexpr int SEND_DELAY_TICKS = 15;

    // `deviceManager`, `socketTypes` and `inputFormat` may be null; without
    // a format no channel is linked.
    cPortBZorvaneNetObject(const char *name, cPortBPlusZorvane *card, cStrondDeviceManager *deviceManager,
                           cPortBSocketType *socketTypes, const char *inputFormat,
                           cNonVolatileStorageManager &storage);
    ~cPortBZorvaneNetObject() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    // From the far end, through the device manager.
    void ReceiveGainShareMessage1(UBYTE channel, UWORD gain) override;
    void ReceiveGainShareMessage2(UBYTE channel, UWORD gain) override;
    void ReceiveHasMicPreMessage(UBYTE channel, bool value) override;
    void ReceivePadShareMessage1(UBYTE channel, bool value) override;
    void ReceivePadShareMessage2(UBYTE channel, bool value) override;
    void ReceivePPShareMessage1(UBYTE channel, bool value) override;
    void ReceivePPShareMessage2(UBYTE channel, bool value) override;

    // From the card.
    void OutputHasMicPre(UBYTE output, bool hasMicPre);
    void SendGainSharingData();
    void ClearMicPresIfNeeded(bool force);
    void EnableGainSharing(bool on);
    // The slot's device manager is going: it no longer reaches this object,
    // and nothing more is sent through it.
    void ForgetDeviceManager();

    bool IsGainSharingOn() const { return *mSetting != 0; }
    bool IsFarEndEnabled() const { return mFarEndEnabled; }
    bool IsSendPending() const { return mSendPending; }
    UWORD GetSentGain(UBYTE channel) const { return channel < NUMBER_OF_CHANNELS ? mSentGain[channel] : 0; }
    UWORD GetReceivedGain(UBYTE channel) const
    {
        return channel < NUMBER_OF_CHANNELS ? mReceivedGain[channel] : 0;
    }

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void FillStatus(cJTNetMessage &reply) override;

private:
    bool Active() const;
    bool FarEndCapable() const;
    void TakeSetting(bool on);
    void TakeGainSharingMessage(bool on);
    void ClearAllSocketTypes();
    void CreateAssignments(UBYTE channel);
    void PostToSelf(UWORD method, UBYTE channel, const UBYTE *value, int length);
    void HandleSelfMessage(const cJTNetMessage &message);
    void HandleChannelParameter(const cJTNetMessage &message);

    cPortBPlusZorvane *mCard;
    cStrondDeviceManager *mDeviceManager;
    cPortBSocketType *mSocketTypes;
    std::string mInputFormat;
    bool mSendPending = false;
    UBYTE mSendDelay = 0;
    bool mFarEndEnabled = false;
    UBYTE *mSetting = nullptr;
    std::array<UWORD, NUMBER_OF_CHANNELS> mSentGain;
    std::array<bool, NUMBER_OF_CHANNELS> mSentPad;
    std::array<bool, NUMBER_OF_CHANNELS> mSentPhantom;
    std::array<UWORD, NUMBER_OF_CHANNELS> mReceivedGain;
    std::array<bool, NUMBER_OF_CHANNELS> mReceivedPad;
    std::array<bool, NUMBER_OF_CHANNELS> mReceivedPhantom;
};
