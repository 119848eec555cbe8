// The rack's "FX Return Mixer": how the returns of the 16 internal effects
// units (32 inputs, always 16 stereo pairs: inputs 2k and 2k + 1 are return
// k) feed the 64 mix buses. Its settings are an input's, with the matrix
// sends on its own object; it has no gangs, no ABCD relay, no automatic
// mic mixer inputs and no total-gain parameter.
//
// Created and owned by cFXMixerDriver. Dispatch thread only.
#pragma once

#include "RirizOdu/Core/Mixer.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"

class cFXMixerDriver;
class cMCADeltaManagerLink;

class cFXMixer : public cMixer
{
  public:
    // Its names, parameter numbers and counts are FXReturnMixerProtocol's.
    static constexpr UBYTE NUMBER_OF_INPUTS = FXReturnMixerProtocol::NUMBER_OF_INPUTS;

    // The configuration, filters and neighbours outlive the mixer; the DCA
    // object, MCA delta manager and follow-pan settings may be null. Writes
    // every crosspoint that is not off. Under the dispatch lock.
    cFXMixer(cFXMixerDriver *driver, cNonVolatileStorageManager &storage,
             const sMixerConfigurationSettings &mixerConfiguration, cDCALevelsAndMutesLink *dcaLevelsAndMutes,
             cMCADeltaManagerLink *mcaDeltaManager, const cStageBoxSceneSafesOrRecallFilter &recallFilter,
             const cStageBoxSceneSafesOrRecallFilter &updateFilter, cFollowPanSettings *followPanSettings);
    ~cFXMixer() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void SyncFollowPans(UWORD fadeTime) override;

  protected:
    void ConfigureInputStereoStatus() override;
    void InformObjectsOfNewSettings() override;
    const sInputSceneSafeRecallFilterBase &GetSceneSafesRecallFilters(const cStageBoxSceneSafesOrRecallFilter &filter,
                                                                      UBYTE input) const override;
    const sMixerParameterMap &GetParameterMap() const override;
    sChannelStripKey GetMIDIStripKey(UBYTE input) const override;
    bool SendsMixOnMIDI() const override { return false; }
    bool SendsMatrixLevelMIDI() const override { return false; }
    bool InformsMuteChange() const override { return true; }
    bool TakesAnyMonitorByteAsOn() const override { return false; }

  private:
    cDCALevelsAndMutesLink *mDCALink;
    cMCADeltaManagerLink *mMCADeltaManager;
};
