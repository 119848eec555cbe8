// The mix rack's 64 local microphone preamps. A requested gain becomes the
// preamp's analogue step code and a digital trim that the patch bay applies
// to make up the rest; muting an input turns its trim off. The step codes
// and the pad and phantom-power bits are kept as the preamp board takes
// them, eight change flags (one per group of eight inputs) marking what it
// has not yet been given.
//
// Create and delete under the dispatch lock; dispatch thread only. The bus
// poll (USBSetup) runs under the bus manager's lock.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/AnalogueInput.h"

class cChannelMapper;
class cNonVolatileStorageManager;

class cStageBoxMicPreDriver : public cAnalogueInputDriverBase
{
public:
    static constexpr int NUMBER_OF_INPUTS = 64;
    static constexpr int CHANGE_GROUPS = NUMBER_OF_INPUTS / 8;
    static constexpr UBYTE USB_ORDER = 21;
    static constexpr UBYTE USB_PERIOD = 0;
    static constexpr UBYTE PREAMP_PIN = 11;
    static constexpr GAIN MUTE_TRIM = GAIN(-32767); // 0x8001, the lowest gain
    static constexpr UBYTE INITIAL_PAD_PHANTOM = 0xAA;

    cStageBoxMicPreDriver(cUSBManager *manager, cNonVolatileStorageManager &storage, cChannelMapper *mapper);
    ~cStageBoxMicPreDriver() override;

    // True when a request was pending; clears it and the change flags. No
    // frame is written to the preamp board.
    bool USBSetup() override;
    void SetGain(UWORD input, GAIN gain) override;
    void SetPad(UWORD input, bool on) override;
    void SetPhPwr(UWORD input, bool on) override;
    void MuteInput(UWORD input) override;
    void UnMuteInput(UWORD input) override;
    void SetHardwareOffline(bool offline) override;
    cAnalogueInput *GetAnalogueInput(UWORD input) const override;

    // What the board would be given; 0 / false out of range.
    UBYTE GetStepCode(UWORD input) const { return input < NUMBER_OF_INPUTS ? mStepCodes[input] : 0; }
    GAIN GetTrim(UWORD input) const { return input < NUMBER_OF_INPUTS ? mTrims[input] : GAIN(0); }
    bool GetPad(UWORD input) const;
    bool GetPhantomPower(UWORD input) const;
    UBYTE GetPadPhantomByte(int index) const { return index >= 0 && index < 16 ? mPadPhantom[index] : 0; }
    bool IsGroupChanged(int group) const { return group >= 0 && group < CHANGE_GROUPS && mChanged[group] != 0; }
    bool IsRequestPending() const { return mRequestPending; }

private:
    void SetPadPhantomBit(UWORD input, int bit, bool on);
    void MarkChanged(UWORD input);

    tNetObjectPtr<cAnalogueInput> mAnalogueInputs[NUMBER_OF_INPUTS];
    cChannelMapper *mChannelMapper;
    UBYTE mStepCodes[NUMBER_OF_INPUTS];
    UBYTE mPadPhantom[16];
    GAIN mTrims[NUMBER_OF_INPUTS];
    UBYTE mChanged[CHANGE_GROUPS];
    bool mRequestPending = true;
};
