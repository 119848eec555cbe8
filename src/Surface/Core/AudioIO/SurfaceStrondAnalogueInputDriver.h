// The preamps of a remote I/O expander connected to the surface, on its
// own expander link (32 inputs) or on the link card of option slot 4 or 5
// (128 each). Settings go to the link driver; where the expander's card
// trims digitally, the table's trim goes to the surface patch bay (none
// for a deluxe preamp). Not a board-link driver of its own.
//
// Create and delete under the dispatch lock; dispatch thread only.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/AnalogueInput.h"

#include <memory>
#include <vector>

class cNonVolatileStorageManager;
class cStrondDriverBase;
class cSurfaceChannelMapper;

class cSurfaceStrondAnalogueInputDriver : public cAnalogueInputDriverBase
{
public:
    cSurfaceStrondAnalogueInputDriver(cStrondDriverBase *link, cNonVolatileStorageManager &storage,
                                      cSurfaceChannelMapper *mapper, const char *nameFormat, UWORD count,
                                      bool portBLink, UBYTE slotIndex);
    ~cSurfaceStrondAnalogueInputDriver() override;

    bool USBSetup() override { return false; }
    void SetGain(UWORD input, GAIN gain) override;
    void SetPad(UWORD input, bool on) override;
    void SetPhPwr(UWORD input, bool on) override;
    void MuteInput(UWORD input) override;
    void UnMuteInput(UWORD input) override;
    void SetHardwareOffline(bool offline) override;
    cAnalogueInput *GetAnalogueInput(UWORD input) const override;

    // The expander's status changed: re-reads which preamps are deluxe and
    // re-sends the trims of the digitally assisted inputs.
    void StrondDeviceStatusChanged();

    UWORD GetNumberOfInputs() const { return mNumberOfInputs; }
    GAIN GetTrim(UWORD input) const { return input < mNumberOfInputs ? mTrims[input] : GAIN(0); }

private:
    UWORD Channel(UWORD input) const { return UWORD((input + 128 * mSlotIndex) % 256); }
    bool HasDigitalAssistance(UWORD input) const;
    bool IsAnalogue(UWORD input) const;

    cStrondDriverBase *mLinkDriver;
    cSurfaceChannelMapper *mChannelMapper;
    UWORD mNumberOfInputs;
    bool mPortBLink;
    UBYTE mSlotIndex;
    std::vector<tNetObjectPtr<cAnalogueInput>> mAnalogueInputs;
    std::vector<GAIN> mGains;
    std::vector<GAIN> mTrims;
    std::vector<bool> mDeluxe;
};
