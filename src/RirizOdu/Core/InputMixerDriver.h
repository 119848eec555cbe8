// The engine-facing half of the "Input Mixer": creates and owns the mixer
// and turns each input-to-mix crosspoint the mixer hands it into one
// coefficient word of the FPGA mix engine. It also keeps, per mix, the
// pick-off point of the inputs' sends (and a second one for inputs of an
// automatic mic mixer feeding a PAFL bus) and the automatic-mic-mixer flag
// of every input. A write changes nothing in the model.
//
// Construct and destroy under the dispatch lock; dispatch thread otherwise.
#pragma once

#include "RirizOdu/Core/MixerDriver.h"

class cChannelGangingLink;
class cDCALevelsAndMutesLink;
class cFPGAMixer;
class cFollowPanSettings;
class cInputMixer;
class cMCADeltaManagerLink;
class cNonVolatileStorageManager;
class cStageBoxSceneSafesOrRecallFilter;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

class cInputMixerDriver : public cMixerDriver
{
  public:
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_MIXES = 64;
    static constexpr int DEFAULT_SOURCE_POINT = 3;
    static constexpr int HIGHEST_SOURCE_POINT = 15;
    // Gains below this (about -103.9 dB, off included) write coefficient 0.
    static constexpr GAIN LOWEST_CODED_GAIN = -26603;

    // The audio core's form: the mixer and input configurations are those
    // of the rack identification (gZKIdentification). The neighbours may be
    // null; the FPGA mixer may be null (nothing is written).
    cInputMixerDriver(cNonVolatileStorageManager &storage, cDCALevelsAndMutesLink *dcaLevelsAndMutes,
                      cMCADeltaManagerLink *mcaDeltaManager, cChannelGangingLink *channelGanging,
                      const cStageBoxSceneSafesOrRecallFilter &recallFilter,
                      const cStageBoxSceneSafesOrRecallFilter &updateFilter, cFPGAMixer *fpgaMixer,
                      cFollowPanSettings *followPanSettings);
    // The same with the configurations given; they outlive the driver.
    cInputMixerDriver(cNonVolatileStorageManager &storage, const sMixerConfigurationSettings &mixerConfiguration,
                      const sInputConfigurationSettings &inputConfiguration,
                      cDCALevelsAndMutesLink *dcaLevelsAndMutes, cMCADeltaManagerLink *mcaDeltaManager,
                      cChannelGangingLink *channelGanging, const cStageBoxSceneSafesOrRecallFilter &recallFilter,
                      const cStageBoxSceneSafesOrRecallFilter &updateFilter, cFPGAMixer *fpgaMixer,
                      cFollowPanSettings *followPanSettings);
    ~cInputMixerDriver() override;

    void SetMatrixGain(UBYTE input, UBYTE mix, GAIN gain) override;
    // The coefficient word of a gain and pick-off point (for tests and the
    // FX return driver alike: source 0 leaves the low bits clear).
    static ULONG GetCoefficientWord(GAIN gain, int sourcePoint);

    // Numbers come from other objects and are checked (input < 128, mix <
    // 64, source point 0..15); a bad one is traced and ignored.
    void SetAMMInputStatus(UBYTE input, bool on);
    void SetSendSourcePoint(UBYTE mix, int sourcePoint);
    void SetAMMSendSourcePoint(UBYTE mix, int sourcePoint);
    void NewInputStereoConfiguration();

    cInputMixer *GetInputMixer() const { return mInputMixer; }
    int GetSendSourcePoint(UBYTE mix) const { return mix < NUMBER_OF_MIXES ? mSendSourcePoint[mix] : 0; }
    int GetAMMSendSourcePoint(UBYTE mix) const { return mix < NUMBER_OF_MIXES ? mAMMSendSourcePoint[mix] : 0; }
    bool GetAMMInputStatus(UBYTE input) const { return input < NUMBER_OF_INPUTS && mAMMInput[input]; }

  private:
    void RewriteMix(UBYTE mix);

    cFPGAMixer *mFPGAMixer;
    cInputMixer *mInputMixer = nullptr;
    int mSendSourcePoint[NUMBER_OF_MIXES];
    int mAMMSendSourcePoint[NUMBER_OF_MIXES];
    bool mAMMInput[NUMBER_OF_INPUTS] = {};
};
