// The delay of one input or mix channel: the delay in samples and the
// bypass, kept in non-volatile storage and applied by the driver on the
// action ticks after a change. With mute on delay change the channel is
// muted for three ticks around the change so that no click is heard: the
// change mutes on the next tick and is applied, and the channel unmuted, on
// the fourth.
//
// Parameters: 0x1000 delay (16 bits), 0x1001 bypass, 0x1002 mute on delay
// change (not stored). Status, version 1, 4 bytes: {1, delay BE16, bypass}.
//
// The unit belongs to its driver. Message-dispatch thread only.
#pragma once

#include "QVTCommon/Protocol/DelayProtocol.h"
#include "RirizOdu/Core/AudioObject.h"

class cDelayDriver;
class cNonVolatileStorageManager;

class cDelay : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0x66B5;
    static constexpr UWORD SENTINEL_END = 0x36A7;
    static constexpr UBYTE CURRENT_VERSION = 1;
    static constexpr int STATUS_LENGTH = DelayProtocol::STATUS_LENGTH;
    static constexpr UWORD NUMBER_OF_PARAMETERS = DelayProtocol::NUMBER_OF_PARAMETERS;
    static constexpr UWORD P_DELAY = DelayProtocol::P_DELAY;
    static constexpr UWORD P_BYPASS = DelayProtocol::P_BYPASS;
    static constexpr UWORD P_MUTE_ON_DELAY_CHANGE = DelayProtocol::P_MUTE_ON_DELAY_CHANGE;
    static constexpr int NUMBER_OF_FRAMES_FOR_MUTING_PHASE = 3;
    static constexpr SWORD MUTE_GAIN = -16384; // -64 dB

    // `driver` is the owner and outlives the unit.
    cDelay(const char *name, cNonVolatileStorageManager &storage, cDelayDriver &driver, bool forceDefaults);
    ~cDelay() override;
    cDelay(const cDelay &) = delete;
    cDelay &operator=(const cDelay &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    UWORD GetDelay() const;
    bool IsBypassed() const;
    bool GetMuteOnDelayChange() const { return mMuteOnDelayChange; }
    // True while a change waits for the ticks that apply it.
    bool IsChangePending() const { return mDelayChangePending || mBypassChangePending; }

    // Store and schedule a change that differs, without telling anyone.
    void SetDelay(UWORD samples);
    void SetBypass(bool bypass);
    void SetMuteOnDelayChange(bool mute) { mMuteOnDelayChange = mute; }
    // The same, and tell the listeners.
    void SetDelayAndInformOthers(UWORD samples);
    void SetBypassAndInformOthers(bool bypass);
    void LoadDefaults();
    // A stored delay longer than the driver's maximum (an older build took
    // it) back to 0, with one trace.
    void RepairStoredDelay();

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void PackageStatus() override;
    void CopyDefaultToCurrentStore() override { LoadDefaults(); }

private:
    enum eApplyState
    {
        APPLY_IDLE = 0,
        APPLY_PENDING = 1,
        APPLY_READY = 2
    };
    void Schedule();
    void PackageParameter(UWORD parameter);
    void InformParameter(UWORD parameter);

    cDelayDriver &mDriver;
    UWORD *mBeginSentinel;
    UWORD *mDelay;
    UBYTE *mBypass;
    UWORD *mEndSentinel;
    bool mMuteOnDelayChange = false;
    bool mDelayChangePending = true;
    bool mBypassChangePending = false;
    eApplyState mApplyState = APPLY_PENDING;
    int mMuteCountdown = NUMBER_OF_FRAMES_FOR_MUTING_PHASE;
};
