// The engine-facing half of the "FX Return Mixer": creates and owns the
// mixer and writes each return-to-mix crosspoint into the FPGA mix engine.
// A return whose short (direct) path is out of use writes 0 into every mix.
//
// Construct and destroy under the dispatch lock; dispatch thread otherwise.
#pragma once

#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "RirizOdu/Core/MixerDriver.h"

class cDCALevelsAndMutesLink;
class cFPGAMixer;
class cFXMixer;
class cFollowPanSettings;
class cMCADeltaManagerLink;
class cNonVolatileStorageManager;
class cStageBoxSceneSafesOrRecallFilter;
struct sMixerConfigurationSettings;

class cFXMixerDriver : public cMixerDriver
{
  public:
    static constexpr int NUMBER_OF_RETURNS = 16;
    static constexpr int NUMBER_OF_INPUTS = FXReturnMixerProtocol::NUMBER_OF_INPUTS;

    // The audio core's form: the mixer configuration is the rack
    // identification's (gZKIdentification). Neighbours and the FPGA mixer
    // may be null.
    cFXMixerDriver(cNonVolatileStorageManager &storage, cDCALevelsAndMutesLink *dcaLevelsAndMutes,
                   cMCADeltaManagerLink *mcaDeltaManager, const cStageBoxSceneSafesOrRecallFilter &recallFilter,
                   const cStageBoxSceneSafesOrRecallFilter &updateFilter, cFPGAMixer *fpgaMixer,
                   cFollowPanSettings *followPanSettings);
    cFXMixerDriver(cNonVolatileStorageManager &storage, const sMixerConfigurationSettings &mixerConfiguration,
                   cDCALevelsAndMutesLink *dcaLevelsAndMutes, cMCADeltaManagerLink *mcaDeltaManager,
                   const cStageBoxSceneSafesOrRecallFilter &recallFilter,
                   const cStageBoxSceneSafesOrRecallFilter &updateFilter, cFPGAMixer *fpgaMixer,
                   cFollowPanSettings *followPanSettings);
    ~cFXMixerDriver() override;

    void SetMatrixGain(UBYTE input, UBYTE mix, GAIN gain) override;
    // Takes a return's short path into (rewrites its crosspoints) or out of
    // use (writes 0 into every mix); returns 16 and above are traced.
    void TurnOnShortReturn(UBYTE fxReturn, bool on);
    bool IsShortReturnOn(UBYTE fxReturn) const { return fxReturn < NUMBER_OF_RETURNS && mShortReturn[fxReturn]; }
    cFXMixer *GetFXMixer() const { return mFXMixer; }

  private:
    cFPGAMixer *mFPGAMixer;
    cFXMixer *mFXMixer = nullptr;
    bool mShortReturn[NUMBER_OF_RETURNS];
};
