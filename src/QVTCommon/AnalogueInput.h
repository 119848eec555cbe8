// A microphone preamp: gain, pad and phantom power kept in the unit's store,
// a versioned status for scenes and shows, and a preamp driver to drive.
// Pad and phantom power are switched with the input muted (about 100 ms
// before the switch and 400 ms after), and a gain change of whole decibels
// is announced as a delta so that a digital trim elsewhere can make up for
// it (gain tracking). The driver owns its inputs, one per preamp.
//
// Parameters: 0x1001 gain (announces a delta), 0x1002 the same gain
// without a delta, 0x1003 phantom power, 0x1004 pad, 0x1005 the delta
// (announced only). Status: version 1, s16 gain, pad, phantom power.
//
// Dispatch thread only (messages, ticks, driver calls).
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/AnalogueInputProtocol.h"
#include "QVTCommon/USBManager.h"

class cAnalogueInput;
class cNonVolatileStorageManager;

// Base of every preamp driver; the surface's and the rack's derive from it.
class cAnalogueInputDriverBase : public cUSBDriverBase
{
public:
    explicit cAnalogueInputDriverBase(cUSBManager *manager) : cUSBDriverBase(manager) {}

    virtual void SetGain(UWORD input, GAIN gain) = 0;
    virtual void SetPad(UWORD input, bool on) = 0;
    virtual void SetPhPwr(UWORD input, bool on) = 0;
    virtual void MuteInput(UWORD) {}
    virtual void UnMuteInput(UWORD) {}
    virtual void SetHardwareOffline(bool offline) = 0;
    // Null, traced "Invalid Port Number %d", for a number out of range.
    virtual cAnalogueInput *GetAnalogueInput(UWORD input) const = 0;

    // By input number; a number out of range does nothing (getters 0/false).
    void SetRecallFilter(UWORD input, bool filter);
    void MIDISetGain(UWORD input, GAIN gain) const;
    void MIDISetPad(UWORD input, bool on) const;
    void MIDISetPhantomPower(UWORD input, bool on) const;
    GAIN MIDIGetGain(UWORD input) const;
    bool MIDIGetPad(UWORD input) const;
    bool MIDIGetPhantomPower(UWORD input) const;
};

class cAnalogueInput : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = AnalogueInputProtocol::NUMBER_OF_PARAMETERS;
    static constexpr UWORD P_GAIN = AnalogueInputProtocol::P_GAIN;
    static constexpr UWORD P_GAIN_WITHOUT_DELTA = AnalogueInputProtocol::P_GAIN_WITHOUT_DELTA;
    static constexpr UWORD P_PHANTOM_POWER = AnalogueInputProtocol::P_PHANTOM_POWER;
    static constexpr UWORD P_PAD = AnalogueInputProtocol::P_PAD;
    static constexpr UWORD P_GAIN_DELTA = AnalogueInputProtocol::P_GAIN_DELTA;
    static constexpr UWORD M_SET_STATUS_WITH_GAIN_COMPENSATION =
        AnalogueInputProtocol::M_SET_STATUS_WITH_GAIN_COMPENSATION;
    static constexpr UBYTE ANALOGUE_INPUT_VERSION1 = AnalogueInputProtocol::STATUS_VERSION1;
    static constexpr int STATUS_LENGTH = AnalogueInputProtocol::STATUS_LENGTH;
    static constexpr UWORD SENTINEL_BEGINNING = 0x1324;
    static constexpr UWORD SENTINEL_END = 0x2828;
    static constexpr UBYTE NUMBER_OF_FRAMES_FOR_MUTING_PHASE = 5;
    static constexpr UBYTE NUMBER_OF_FRAMES_FOR_HOLD_PHASE = 20;
    static constexpr GAIN DEFAULT_GAIN = 0x1B00;
    static constexpr GAIN MINIMUM_GAIN = 0x0500;
    static constexpr GAIN MAXIMUM_GAIN = 0x3C00;

    enum eSwitchPhase : int
    {
        SWITCH_IDLE = 0,
        SWITCH_MUTING = 1,
        SWITCH_SWITCHING = 2,
        SWITCH_HOLDING = 3
    };

    // Takes its five stored blocks, restores or defaults them and sets the
    // driver to the stored values at once, without muting.
    cAnalogueInput(cNonVolatileStorageManager &storage, cAnalogueInputDriverBase *driver, UWORD number,
                   const char *name);
    ~cAnalogueInput() override;
    cAnalogueInput(const cAnalogueInput &) = delete;
    cAnalogueInput &operator=(const cAnalogueInput &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    // Scene preview: true keeps the values, false writes them back and
    // announces them; the driver is not called either way.
    void SetOffline(bool offline);
    void ResetStatus();
    // Set, switch and announce without touching the changed flag or the
    // gain-tracking reference.
    void MIDISetGain(GAIN gain);
    void MIDISetPad(bool on);
    void MIDISetPhantomPower(bool on);

    GAIN GetGain() const { return *mGain; }
    bool GetPad() const { return *mPad != 0; }
    bool GetPhantomPower() const { return *mPhantomPower != 0; }
    bool IsChanged() const { return mChanged; }
    bool GetRecallFilter() const { return mRecallFilter; }
    int GetSwitchPhase() const { return mSwitchPhase; }
    UWORD GetInputNumber() const { return mInputNumber; }

    // current + second - first, within 5..60 dB.
    static GAIN AddRelativeGain(GAIN first, GAIN second, int current);

private:
    struct sStatus
    {
        GAIN mGain;
        bool mPad;
        bool mPhantomPower;
    };
    static bool ParseStatus(const cJTNetMessage &message, int offset, sStatus &status);
    // Applies a status record: drives and announces what differs; false
    // (traced) for a wrong version or a short record.
    bool ApplyStatus(const cJTNetMessage &message);
    void SendStatus(const sStatus &status, const cJTNetMessage &request);
    void ReplyFail(const cJTNetMessage &request);
    void SetGain(UWORD value, bool withoutDelta);
    void DoGainTrackingDelta();
    void StartSwitching();
    void AnnounceGain(UWORD parameter);
    void AnnounceBothGains();
    void AnnounceByte(UWORD parameter, bool value);
    void UpdateAbsoluteStatus(const cJTNetMessage &request);
    void UpdateRelativeStatus(const cJTNetMessage &request);
    sStatus Current() const { return {*mGain, *mPad != 0, *mPhantomPower != 0}; }

    int mSwitchPhase = SWITCH_IDLE;
    UBYTE mSwitchFrames = 0;
    UWORD mInputNumber;
    cAnalogueInputDriverBase *mDriver;
    UWORD *mSentinelBeginning = nullptr;
    GAIN *mGain = nullptr;
    UBYTE *mPad = nullptr;
    UBYTE *mPhantomPower = nullptr;
    UWORD *mSentinelEnd = nullptr;
    UWORD mGainTrackingReference = 0;
    GAIN mOfflineGain = 0;
    bool mOfflinePad = false;
    bool mOfflinePhantomPower = false;
    bool mRecallFilter = false;
    bool mTrackingChanges = false;
    bool mChanged = false;
};
