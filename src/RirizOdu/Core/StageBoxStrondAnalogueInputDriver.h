// The preamps of the remote I/O boxes on one of the rack's links: its own
// link (64 inputs) or the link behind an option-card port (128). Settings go
// to the link driver by link port; where the box trims digitally, the
// table's trim goes to the patch bay (none for a deluxe preamp, which sets
// its exact gain itself). Not a bus driver of its own.
//
// On the own link inputs 0-31 are link ports 0-31 and inputs 32-63 link
// ports 64-95; on a card port the input is the port. The patch-bay index of
// an input is the input plus 128 x the slot.
//
// Create and delete under the dispatch lock; dispatch thread only.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/AnalogueInput.h"

#include <vector>

class cChannelMapper;
class cNonVolatileStorageManager;
class cStrondDriverBase;

class cStageBoxStrondAnalogueInputDriver : public cAnalogueInputDriverBase
{
public:
    static constexpr GAIN MUTE_TRIM = GAIN(-32767);

    cStageBoxStrondAnalogueInputDriver(cStrondDriverBase *link, cNonVolatileStorageManager &storage,
                                       cChannelMapper *mapper, const char *nameFormat, UWORD numberOfInputs,
                                       bool onOptionCardPort, UBYTE slot);
    ~cStageBoxStrondAnalogueInputDriver() override;

    bool USBSetup() override { return false; }
    void SetGain(UWORD input, GAIN gain) override;
    void SetPad(UWORD input, bool on) override;
    void SetPhPwr(UWORD input, bool on) override;
    void MuteInput(UWORD input) override;
    void UnMuteInput(UWORD input) override;
    void SetHardwareOffline(bool offline) override;
    // Null, traced "Invalid Input Number %d", out of range.
    cAnalogueInput *GetAnalogueInput(UWORD input) const override;

    // A box on the link changed: re-reads which preamps are deluxe and hands
    // the trims of the digitally assisted inputs to the patch bay again.
    void StrondDeviceStatusChanged();

    UBYTE GetStrondPortNumberFromInputNumber(UWORD input) const;
    UWORD GetPatchBayIndex(UWORD input) const { return UWORD(input + 128 * mSlot); }
    UWORD GetNumberOfInputs() const { return mNumberOfInputs; }
    GAIN GetTrim(UWORD input) const { return input < mNumberOfInputs ? mTrims[input] : GAIN(0); }
    GAIN GetRequestedGain(UWORD input) const { return input < mNumberOfInputs ? mGains[input] : GAIN(0); }

private:
    bool IsDeluxe(UWORD input) const;
    bool HasDigitalAssistance(UWORD input) const;
    bool IsAnalogue(UWORD input) const;
    void HandTrim(UWORD input, GAIN trim);

    cStrondDriverBase *mLinkDriver;
    cChannelMapper *mChannelMapper;
    UWORD mNumberOfInputs;
    bool mOnOptionCardPort;
    UBYTE mSlot;
    std::vector<tNetObjectPtr<cAnalogueInput>> mAnalogueInputs;
    std::vector<GAIN> mGains;
    std::vector<GAIN> mTrims;
    std::vector<bool> mDeluxe;
};
