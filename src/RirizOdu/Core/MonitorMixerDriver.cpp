/*
 * Turns gains into coefficients and hands them to the monitor processor by bus page and slot. All
 * setters end in one private write, which does nothing without a processor. Output levels pass a
 * floor and an offset first; PFL trims go to the lookup as they are.
 */
#include "RirizOdu/Core/MonitorMixerDriver.h"

#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/FPGAMonitorProc.h"
#include "RirizOdu/Core/MonitorMixer.h"

cMonitorMixerDriver::cMonitorMixerDriver(cFPGAMonitorProc *monitorProc, cNonVolatileStorageManager &storage,
                                         cDCALevelsAndMutesLink *dcaLevelsAndMutes)
    : mMonitorProc(monitorProc)
{
    // Created in the body, once mMonitorProc is set, because the mixer is handed this driver to
    // write through.
    mMonitorMixer = MakeNetObject<cMonitorMixer>(*this, storage, dcaLevelsAndMutes);
}

cMonitorMixerDriver::~cMonitorMixerDriver() = default;

ULONG cMonitorMixerDriver::OutputCoefficient(GAIN gain)
{
    // The floor less the offset is -26603 - 6164 = -32767, so the subtraction below stays within
    // signed 16 bits; 0 dB looks up -6164.
    if (gain < OUTPUT_FLOOR)
        return 0;
    return ULONG(COEFF_LOOKUP.GetCoeffS1d23(GAIN(gain - OUTPUT_OFFSET)));
}

void cMonitorMixerDriver::Write(UBYTE pafl, UWORD slot, ULONG coefficient)
{
    if (mMonitorProc)
        mMonitorProc->SetMonitorPFLUtilityCoef(pafl, slot, coefficient);
}

void cMonitorMixerDriver::SetWedgeGain(GAIN gain) { Write(0, cFPGAMonitorProc::WEDGE_SLOT, OutputCoefficient(gain)); }

void cMonitorMixerDriver::SetIEMGain(GAIN gain) { Write(0, cFPGAMonitorProc::IEM_SLOT, OutputCoefficient(gain)); }

void cMonitorMixerDriver::SilenceWedge() { Write(0, cFPGAMonitorProc::WEDGE_SLOT, 0); }

void cMonitorMixerDriver::SilenceIEM() { Write(0, cFPGAMonitorProc::IEM_SLOT, 0); }

void cMonitorMixerDriver::SetPFLTrimAtten(UBYTE pafl, GAIN gain)
{
    Write(pafl, cFPGAMonitorProc::PFL_TRIM_SLOT, ULONG(COEFF_LOOKUP.GetCoeffS1d23(gain)));
}
