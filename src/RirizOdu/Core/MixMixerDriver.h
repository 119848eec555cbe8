// The engine-facing half of the "Mix Mixer": creates and owns the mixer,
// keeps the source point code of every mix (carried in the low bits of each
// coefficient whose source is that mix) and writes mix-to-mix coefficients
// into the FPGA mix engine and mix output gains into the mix processor.
//
// Construct and destroy under the dispatch lock; dispatch thread otherwise.
#pragma once

#include "JTNet/Core/AudioDriver.h"
#include "JTNet/Core/JTNetTypes.h"

class cChannelGangingLink;
class cDCALevelsAndMutesLink;
class cFPGAMixProc;
class cFPGAMixer;
class cFollowPanSettings;
class cMCADeltaManagerLink;
class cMixMixer;
class cNonVolatileStorageManager;
class cStageBoxSceneSafesOrRecallFilter;
struct sMixerConfigurationSettings;

class cMixMixerDriver : public cAudioDriver
{
  public:
    static constexpr int NUMBER_OF_MIXES = 64;
    static constexpr int DEFAULT_SOURCE_POINT = 2;
    static constexpr int GROUP_SOURCE_POINT = 3;
    static constexpr UWORD OUTPUT_GAIN_ADDRESS = 0xC7; // within the mix's 256 words
    // Gains below this (about -103.9 dB, off included) write coefficient 0.
    static constexpr GAIN LOWEST_CODED_GAIN = -26603;

    // The audio core's form: the mixer configuration is the rack
    // identification's (gZKIdentification). Neighbours, the FPGA mixer and
    // the mix processor may be null (nothing is written).
    cMixMixerDriver(cNonVolatileStorageManager &storage, cDCALevelsAndMutesLink *dcaLevelsAndMutes,
                    cMCADeltaManagerLink *mcaDeltaManager, cChannelGangingLink *channelGanging,
                    const cStageBoxSceneSafesOrRecallFilter &recallFilter,
                    const cStageBoxSceneSafesOrRecallFilter &updateFilter, cFPGAMixer *fpgaMixer,
                    cFPGAMixProc *fpgaMixProc, cFollowPanSettings *followPanSettings);
    // The same with the configuration given; it outlives the driver.
    cMixMixerDriver(cNonVolatileStorageManager &storage, const sMixerConfigurationSettings &mixerConfiguration,
                    cDCALevelsAndMutesLink *dcaLevelsAndMutes, cMCADeltaManagerLink *mcaDeltaManager,
                    cChannelGangingLink *channelGanging, const cStageBoxSceneSafesOrRecallFilter &recallFilter,
                    const cStageBoxSceneSafesOrRecallFilter &updateFilter, cFPGAMixer *fpgaMixer,
                    cFPGAMixProc *fpgaMixProc, cFollowPanSettings *followPanSettings);
    ~cMixMixerDriver() override;

    // Groups get code 3, every other mix 2.
    void SetMixSourcePoint(const sMixerConfigurationSettings &configuration);
    // A mix at or above 64 is traced and ignored.
    void SetMixSourcePoint(UBYTE mix, int other, bool flag);
    void SetMixGain(UBYTE mix, GAIN gain);
    void SetMatrixGain(UBYTE source, UBYTE destination, GAIN gain);
    // The configuration the mixer was given changed from `previous`.
    void NewMixerConfiguration(const sMixerConfigurationSettings &previous);

    // The 32-bit words written, for tests and the engine alike.
    static ULONG GetOutputWord(GAIN gain);
    static ULONG GetCrosspointWord(GAIN gain, int sourcePoint);

    cMixMixer *GetMixMixer() const { return mMixMixer; }
    int GetMixSourcePoint(UBYTE mix) const { return mix < NUMBER_OF_MIXES ? mMixSourcePoints[mix] : 0; }

  private:
    cFPGAMixer *mFPGAMixer;
    cFPGAMixProc *mFPGAMixProc;
    cMixMixer *mMixMixer = nullptr;
    int mMixSourcePoints[NUMBER_OF_MIXES];
};
