// The preamps of the remote I/O boxes on one link, for the rack and the
// surface alike. Settings go to the link driver by link port; where the box
// trims digitally, the gain table's trim is handed to the side's patch bay
// (none for a deluxe preamp, which sets its exact gain itself); muting an
// analogue input hands it MUTE_TRIM. Not a bus driver of its own.
//
// A side says which link port an input is (the input itself unless it
// overrides GetStrondPortNumberFromInputNumber) and how a trim reaches its
// patch bay (HandTrimToPatchBay), and creates the input objects from its
// constructor with CreateInputs.
//
// Create and delete under the dispatch lock; dispatch thread only.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/AnalogueInput.h"

#include <vector>

class cNonVolatileStorageManager;
class cStrondDriverBase;

class cStrondAnalogueInputDriverBase : public cAnalogueInputDriverBase
{
public:
    static constexpr GAIN MUTE_TRIM = GAIN(-32767);

    ~cStrondAnalogueInputDriverBase() override;

    bool USBSetup() override { return false; }
    void SetGain(UWORD input, GAIN gain) override;
    void SetPad(UWORD input, bool on) override;
    void SetPhPwr(UWORD input, bool on) override;
    void MuteInput(UWORD input) override;
    void UnMuteInput(UWORD input) override;
    void SetHardwareOffline(bool offline) override;
    // Null, traced with the side's text ("... %d"), out of range.
    cAnalogueInput *GetAnalogueInput(UWORD input) const override;

    // A box on the link changed: re-reads which preamps are deluxe and hands
    // the trims of the digitally assisted inputs to the patch bay again.
    void StrondDeviceStatusChanged();

    virtual UBYTE GetStrondPortNumberFromInputNumber(UWORD input) const { return UBYTE(input); }
    UWORD GetNumberOfInputs() const { return mNumberOfInputs; }
    GAIN GetTrim(UWORD input) const { return input < mNumberOfInputs ? mTrims[input] : GAIN(0); }
    GAIN GetRequestedGain(UWORD input) const { return input < mNumberOfInputs ? mGains[input] : GAIN(0); }

protected:
    // invalidInputText is the trace of an input out of range, before its number.
    cStrondAnalogueInputDriverBase(cStrondDriverBase *link, UWORD numberOfInputs, const char *invalidInputText);

    // Reads which preamps are deluxe and creates the input objects, which set
    // this driver at once; once, from the side's constructor.
    void CreateInputs(cNonVolatileStorageManager &storage, const char *nameFormat);

    // An input's trim, or MUTE_TRIM, for the side's patch bay.
    virtual void HandTrimToPatchBay(UWORD input, GAIN trim) = 0;

private:
    bool IsDeluxe(UWORD input) const;
    bool HasDigitalAssistance(UWORD input) const;
    bool IsAnalogue(UWORD input) const;

    cStrondDriverBase *mLinkDriver;
    UWORD mNumberOfInputs;
    const char *mInvalidInputText;
    std::vector<tNetObjectPtr<cAnalogueInput>> mAnalogueInputs;
    std::vector<GAIN> mGains;
    std::vector<GAIN> mTrims;
    std::vector<bool> mDeluxe;
};
