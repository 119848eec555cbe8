// The hardware behind a preamp net object in tests: it drives nothing, so
// the preamps only need somewhere to send their values. Header-only.
#pragma once

#include "QVTCommon/AnalogueInput.h"

class cQuietPreampHardware : public cAnalogueInputDriverBase
{
public:
    cQuietPreampHardware() : cAnalogueInputDriverBase(nullptr) {}
    bool USBSetup() override { return false; }
    void SetGain(UWORD, GAIN) override {}
    void SetPad(UWORD, bool) override {}
    void SetPhPwr(UWORD, bool) override {}
    void SetHardwareOffline(bool) override {}
    cAnalogueInput *GetAnalogueInput(UWORD) const override { return nullptr; }
};
