// Writes the monitor mixer's coefficients into the FPGA monitor processor:
// the wedge and IEM levels in PAFL bus 0's page, the PFL trim in each bus's
// page. Owns the "Monitor Mixer".
//
// Dispatch thread only (construct and destroy under the dispatch lock).
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"

#include <memory>

class cDCALevelsAndMutesLink;
class cFPGAMonitorProc;
class cMonitorMixer;
class cNonVolatileStorageManager;

class cMonitorMixerDriver
{
  public:
    // Below this an output is silent; above it the gain is looked up 6164
    // (about 24.1 dB) down, the headroom of the output's coefficient.
    static constexpr GAIN OUTPUT_FLOOR = -26603;
    static constexpr GAIN OUTPUT_OFFSET = 6164;

    // `monitorProc` and `dcaLevelsAndMutes` may be null.
    cMonitorMixerDriver(cFPGAMonitorProc *monitorProc, cNonVolatileStorageManager &storage,
                        cDCALevelsAndMutesLink *dcaLevelsAndMutes);
    ~cMonitorMixerDriver();
    cMonitorMixerDriver(const cMonitorMixerDriver &) = delete;
    cMonitorMixerDriver &operator=(const cMonitorMixerDriver &) = delete;

    // The output's coefficient for an unmuted gain.
    void SetWedgeGain(GAIN gain);
    void SetIEMGain(GAIN gain);
    // Silences an output (a muted one).
    void SilenceWedge();
    void SilenceIEM();
    // The PFL trim of a bus, as a plain gain.
    void SetPFLTrimAtten(UBYTE pafl, GAIN gain);

    static ULONG OutputCoefficient(GAIN gain);
    cMonitorMixer *GetMonitorMixer() const { return mMonitorMixer.get(); }

  private:
    void Write(UBYTE pafl, UWORD slot, ULONG coefficient);

    cFPGAMonitorProc *mMonitorProc;
    tNetObjectPtr<cMonitorMixer> mMonitorMixer;
};
