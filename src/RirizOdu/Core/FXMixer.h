// The rack's "FX Return Mixer": how the returns of the 16 internal effects
// units (32 inputs, always 16 stereo pairs: inputs 2k and 2k + 1 are return
// k) feed the 64 mix buses. Its settings are an input's, with the matrix
// sends on its own object; it has no gangs, no ABCD relay, no automatic
// mic mixer inputs and no total-gain parameter.
//
// Created and owned by cFXMixerDriver. Dispatch thread only.
#pragma once

#include "RirizOdu/Core/Mixer.h"
#include "QVTCommon/Protocol/MixerSIPProtocol.h"

class cFXMixerDriver;
class cMCADeltaManagerLink;

class cFXMixer : public cMixer
{
  public:
    static const char *const OBJECT_NAME; // "FX Return Mixer"
    static constexpr UWORD NUMBER_OF_PARAMETERS = 0x5900;
    static constexpr UBYTE NUMBER_OF_INPUTS = 32;

    static constexpr UWORD PARAM_RAW_GAIN = 0x1000;
    static constexpr UWORD PARAM_MAIN_GAIN = 0x1800;
    static constexpr UWORD PARAM_MAIN_ON = 0x1820;
    static constexpr UWORD PARAM_MAIN_MONO_ON = 0x1840;
    static constexpr UWORD PARAM_MAIN_MUTE = 0x1860;
    static constexpr UWORD PARAM_IMAGE_CONTROL_1 = 0x1880;
    static constexpr UWORD PARAM_IMAGE_CONTROL_2 = 0x18A0;
    static constexpr UWORD PARAM_LCR_MODE = 0x18C0;
    static constexpr UWORD PARAM_DIVERGENCE = 0x18E0;
    static constexpr UWORD PARAM_LFE_SEND = 0x1900;
    static constexpr UWORD PARAM_NON_LFE_LEVEL = 0x1920;
    static constexpr UWORD PARAM_PAFL_STATE = 0x1940;
    static constexpr UWORD PARAM_PAFL_STATE_TWIN = 0x1A80;
    static constexpr UWORD PARAM_GROUP_ON = 0x1BC0;
    static constexpr UWORD PARAM_AUX_ON = 0x23C0;
    static constexpr UWORD PARAM_AUX_PRE = 0x2BC0;
    static constexpr UWORD PARAM_AUX_GAIN = 0x33C0;
    static constexpr UWORD PARAM_AUX_PAN = 0x3BC0;
    static constexpr UWORD PARAM_IN_DCA_GROUP = 0x43C0;
    static constexpr UWORD PARAM_MUTED_BY_DCA_OR_SIP = 0x47C0;
    static constexpr UWORD PARAM_WEDGE = 0x47E0;
    static constexpr UWORD PARAM_IEM = 0x4800;
    static constexpr UWORD PARAM_ALL_GROUP_ON = 0x4820;
    static constexpr UWORD PARAM_ALL_AUX_ON = 0x4860;
    static constexpr UWORD PARAM_ALL_AUX_PRE = 0x48A0;
    static constexpr UWORD PARAM_MATRIX_ON = 0x48E0;
    static constexpr UWORD PARAM_MATRIX_PRE = 0x50E0;
    static constexpr UWORD PARAM_MATRIX_GAIN = 0x58E0;
    static constexpr UWORD PARAM_MATRIX_PAN = 0x60E0;
    static constexpr UWORD PARAM_SIP_SAFE = 0x68E0;
    static constexpr UWORD M_GET_SIP_STATUS = MixerSIPProtocol::M_GET_SIP_STATUS;
    static constexpr UWORD M_SET_SIP_STATUS = MixerSIPProtocol::M_SET_SIP_STATUS;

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

  private:
    cDCALevelsAndMutesLink *mDCALink;
    cMCADeltaManagerLink *mMCADeltaManager;
};
