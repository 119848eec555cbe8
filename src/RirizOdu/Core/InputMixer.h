// The rack's "Input Mixer": how the 128 input channels feed the 64 mix
// buses (main fader, routing, mute, pans, surround, group, aux and matrix
// sends, DCA assignments, PAFL keys, solo-in-place safes). Every input
// fader, mute and send control of the system links to it, and every change
// it accepts is repeated to the other listeners of the parameter. Its
// matrix sends are carried by "Input to Matrix Proxy", which it owns.
//
// Created and owned by cInputMixerDriver. Dispatch thread only.
#pragma once

#include "RirizOdu/Core/Mixer.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "JTNet/Core/NetObjectPtr.h"

class cChannelGangingLink;
class cInputMixerDriver;
class cInputToMatrixProxy;
class cMCADeltaManagerLink;
struct sInputConfigurationSettings;

class cInputMixer : public cMixer
{
  public:
    // Its names, parameter numbers and counts are InputMixerProtocol's.
    static constexpr UBYTE NUMBER_OF_INPUTS = InputMixerProtocol::NUMBER_OF_INPUTS;
    static constexpr UBYTE HIGHEST_ABCD_DCA = 23;

    // The configurations, filters and neighbours outlive the mixer; the DCA
    // object, MCA delta manager, ganging and follow-pan settings may be null.
    // Registers with the neighbours and queues the automatic mic mixer's
    // links. Under the dispatch lock.
    cInputMixer(cInputMixerDriver *driver, cNonVolatileStorageManager &storage,
                const sMixerConfigurationSettings &mixerConfiguration,
                const sInputConfigurationSettings &inputConfiguration, cDCALevelsAndMutesLink *dcaLevelsAndMutes,
                cMCADeltaManagerLink *mcaDeltaManager, cChannelGangingLink *channelGanging,
                const cStageBoxSceneSafesOrRecallFilter &recallFilter,
                const cStageBoxSceneSafesOrRecallFilter &updateFilter, cFollowPanSettings *followPanSettings);
    ~cInputMixer() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void SyncFollowPans(UWORD fadeTime) override;

    // The audio core's link of the ABCD relay to the patch bay.
    void CreateAssignments();
    // Writes every crosspoint that is not off (after construction).
    void ConfigureGainsOnStartUp();
    // After the rack's input stereo pairs changed.
    void NewInputStereoConfiguration();
    void RefreshGainsForNewSourcePoint(UBYTE mix);
    void RefreshGainsForSpecificInput(UBYTE input, UBYTE mix);
    // False for a request too short to name its DCA and selection.
    bool SetABCDForDCAGroup(const cJTNetMessage &message);
    cInputToMatrixProxy *GetProxy() const { return mProxy.get(); }

    // Gang linking: copy one setting of `source` into `destination` (both
    // below the input count, else nothing), recalculate and inform.
    void SyncMainGain(UBYTE source, UBYTE destination);
    void SyncMainMute(UBYTE source, UBYTE destination);
    void SyncImageControl1(UBYTE source, UBYTE destination);
    void SyncImageControl2(UBYTE source, UBYTE destination);
    void SyncMainDivergence(UBYTE source, UBYTE destination);
    void SyncMainOn(UBYTE source, UBYTE destination);
    void SyncMainMonoOn(UBYTE source, UBYTE destination);
    void SyncMainLFESend(UBYTE source, UBYTE destination);
    void SyncMainNonLFELevel(UBYTE source, UBYTE destination);
    void SyncGroupOnSwitches(UBYTE source, UBYTE destination);
    void SyncAuxOnSwitches(UBYTE source, UBYTE destination);
    void SyncAuxPreSwitches(UBYTE source, UBYTE destination);
    void SyncAuxGains(UBYTE source, UBYTE destination);
    void SyncDCAGroupSwitches(UBYTE source, UBYTE destination);
    void SyncMatrixOnSwitches(UBYTE source, UBYTE destination);
    void SyncMatrixPreSwitches(UBYTE source, UBYTE destination);
    void SyncMatrixGains(UBYTE source, UBYTE destination);
    void SyncAuxPans(UBYTE source, UBYTE destination);
    void SyncMatrixPans(UBYTE source, UBYTE destination);
    void SyncMainRouting(UBYTE source, UBYTE destination);

    void InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE bus, bool on) override;
    void InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE bus, bool on) override;
    void InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE bus, GAIN gain, UWORD fadeTime) override;
    void InformObjectsOfNewPAFLSetting(UBYTE input, UBYTE pafl, bool on) override;

  protected:
    void ConfigureInputStereoStatus() override;
    void InformObjectsOfNewSettings() override;
    void InformObjectsOfNewTotalGain(UBYTE input) override;
    void InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE bus, const sPanXFade &pan, UWORD fadeTime) override;
    const sInputSceneSafeRecallFilterBase &GetSceneSafesRecallFilters(const cStageBoxSceneSafesOrRecallFilter &filter,
                                                                      UBYTE input) const override;
    const sMixerParameterMap &GetParameterMap() const override;
    void ForEachGangMember(UBYTE input, eGangFollow follow, const std::function<void(UBYTE)> &apply) override;
    void SetAMMInputStatus(UBYTE input, bool on) override;
    void ApplyMCAMatrixSendGain(UBYTE input, UBYTE bus, GAIN gain) override;

  private:
    bool AreInputs(UBYTE source, UBYTE destination) const;
    void SyncBusSwitches(UBYTE source, UBYTE destination, bool (sInputAttributes::*field)[NUMBER_OF_BUSES],
                         void (cMixer::*set)(UBYTE, UBYTE, bool), UWORD informBase);

    cInputMixerDriver *mInputMixerDriver;
    const sInputConfigurationSettings &mInputConfiguration;
    tNetObjectPtr<cInputToMatrixProxy> mProxy;
    cDCALevelsAndMutesLink *mDCALink;
    cMCADeltaManagerLink *mMCADeltaManager;
    cChannelGangingLink *mChannelGanging;
};
