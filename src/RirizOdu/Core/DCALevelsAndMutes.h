// The rack's "DCA Levels and Mutes": the 32 DCA groups (level with
// cross-fade, mute, force to 0 dB, a listen key per PAFL bus) and the PAFL
// settings every mixer shares (add mode, input and output AFL mode, solo in
// place with its bus). It applies no DCA itself: it tells the input, FX
// return, FX send and mix mixers, which work out their members' gains, and
// the mixers call back when a channel's listen or solo key changes, so one
// place cancels, stashes and restores listens across mixers and lights the
// per-bus PAFL-active indication.
//
// Created by the audio core before the mixers, which register themselves.
// Dispatch thread only (construct and destroy under the dispatch lock);
// nothing here blocks.
#pragma once

#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/RirizOdu/SceneSafeRecallFilters.h"
#include "RirizOdu/Core/DCALevelsAndMutesLink.h"
#include "RirizOdu/Core/SceneRecordsObject.h"

class cNonVolatileStorageManager;
class cStageBoxMIDIManager;
class cStageBoxSceneSafesOrRecallFilter;
struct sMixerConfigurationSettings;
struct sDCAAttributes;

class cDCALevelsAndMutes : public cSceneRecordsObject<sDCAAttributes, sDCASceneSafeRecallFilter, 32>,
                           public cDCALevelsAndMutesLink
{
  public:
    // Its name, parameter numbers, counts and status size are
    // DCALevelsAndMutesProtocol's.
    static constexpr int NUMBER_OF_DCAS = DCALevelsAndMutesProtocol::NUMBER_OF_DCAS;
    static constexpr int NUMBER_OF_PAFLS = DCALevelsAndMutesProtocol::NUMBER_OF_PAFLS;
    static constexpr UWORD PAFL_TWIN_OFFSET =
        DCALevelsAndMutesProtocol::PAFL_STATE_TWIN - DCALevelsAndMutesProtocol::PAFL_STATE;
    static constexpr UWORD SENTINEL_BEGINNING = 6500;
    static constexpr UWORD SENTINEL_END = 25617;
    // DCAs from here on start forced to 0 dB in a fresh store.
    static constexpr int FIRST_FORCED_DCA = 25;
    static constexpr int FILTER_LEVEL = 0;
    static constexpr int FILTER_MUTE = 1;

    // The configuration and filters outlive the object.
    cDCALevelsAndMutes(cNonVolatileStorageManager &storage, const cStageBoxSceneSafesOrRecallFilter &safesFilter,
                       const cStageBoxSceneSafesOrRecallFilter &updateFilter,
                       const sMixerConfigurationSettings &configuration);
    ~cDCALevelsAndMutes() override;

    void EntrypointMessage(cJTNetMessage &message) override;

    // Every registered mixer gets every DCA's gain, mute and listen keys and
    // the AFL modes; then every indication is refreshed. Once all mixers
    // exist.
    void TellMixersOfSettings();

    // The link to the mixers.
    eSoloInPlaceState GetSoloInPlaceState() const override { return mSIPState; }
    UBYTE GetSoloInPlacePAFLIndex() const override;
    void SetSoloInPlaceState(eSoloInPlaceState state, const cNetObject *caller) override;
    void CancelPAFLs(bool inputSide, UBYTE pafl) override;
    void CancelPAFLOverride(UBYTE pafl) override;
    void SetPAFLActiveLEDS(UBYTE pafl) override;
    void SetAllPAFLActiveLEDS() override;
    void ControlMonitorChannels(bool wedge, bool iem) override;
    bool GetGlobalPAFLActive(UBYTE pafl) const override;
    bool GetGlobalSIPActive() const override;
    void RegisterMixer(cMixer *mixer) override;
    void UnregisterMixer(cMixer *mixer) override;
    void SetMixMixer(cMixMixer *mixer) override { mMixMixer = mixer; }
    void SetFXSendMixer(cFXSendMixer *mixer) override { mFXSendMixer = mixer; }
    bool IsPFLTrimActive(UBYTE pafl) const override;
    void SetMonitorMixer(cMonitorMixerLink *mixer) override { mMonitorMixer = mixer; }

    // Clears every listen on the bus (DCA keys and every mixer's).
    void ClearPAFLs(UBYTE pafl);

    // The rack MIDI manager registers itself (null: no MIDI). Values from
    // MIDI are neither tracked nor sent back; numbers are checked.
    void SetMIDIManager(cStageBoxMIDIManager *manager) { mMIDIManager = manager; }
    void MIDISetDCAGroupGain(UBYTE dca, UWORD gainWord);
    void MIDISetDCAGroupMute(UBYTE dca, bool mute);
    void MIDIRequestDCAGroupGain(UBYTE dca);
    void MIDIRequestDCAGroupMute(UBYTE dca);

    const sDCASceneSafeRecallFilter &GetDCASceneSafeRecallFilter(bool update, UBYTE dca) const
    {
        return GetSceneFilter(update, dca);
    }

    const sDCAAttributes &GetDCA(UBYTE dca) const;
    bool GetAddMode(UBYTE pafl) const { return pafl < NUMBER_OF_PAFLS && mAddModes[pafl]; }
    bool GetInputAFLMode(UBYTE pafl) const { return pafl < NUMBER_OF_PAFLS && mInputAFLModes[pafl]; }
    bool GetOutputAFLMode(UBYTE pafl) const { return pafl < NUMBER_OF_PAFLS && mOutputAFLModes[pafl]; }
    bool IsStashed(UBYTE pafl) const { return pafl < NUMBER_OF_PAFLS && mStashed[pafl]; }

  private:
    UBYTE NumberOfPAFLs() const;
    bool IsSIPBus(UBYTE pafl) const { return mSIPState != SOLO_IN_PLACE_OFF && pafl == GetSoloInPlacePAFLIndex(); }
    bool HasInputSideMembers(UBYTE dca) const;

    void SetDCAGain(const cJTNetMessage &message, UBYTE dca);
    void SetDCAMute(const cJTNetMessage &message, UBYTE dca);
    void SetDCAPAFL(const cJTNetMessage &message, UWORD index, bool twin);
    void SetForceTo0dB(const cJTNetMessage &message, UBYTE dca);
    void SetAFLModeParameter(const cJTNetMessage &message, UBYTE pafl, bool output);
    void SetSIPStateParameter(const cJTNetMessage &message);
    void SetSIPBusParameter(const cJTNetMessage &message);
    void StashOutputPAFLs(UBYTE pafl);
    void InformDCAKeyOff(UBYTE dca, UBYTE pafl);

    void TellGain(UBYTE dca);
    void TellMute(UBYTE dca);
    void TellPAFL(UBYTE dca, UBYTE pafl);
    void SoloInPlaceChangedForInputSide();

    void GetStatus(const sDCAAttributes *records, const cJTNetMessage &request) override;
    bool ApplyStatus(sDCAAttributes *records, const cJTNetMessage &message, int offset, eApply mode) override;
    bool FillValue(UWORD parameter, cJTNetMessage &message) const override;
    // Tells the mixers the DCA's faded gain.
    void GainStepped(UBYTE dca) override { TellGain(dca); }

    const sMixerConfigurationSettings &mConfiguration;

    UWORD *mBeginSentinel;
    // The DCAs: mRecords.
    UBYTE *mAddModes;
    UBYTE *mInputAFLModes;
    UBYTE *mOutputAFLModes;
    UBYTE *mSIPBus;
    UWORD *mEndSentinel;

    eSoloInPlaceState mSIPState = SOLO_IN_PLACE_OFF;
    bool mStashed[NUMBER_OF_PAFLS] = {};
    bool mInputSideActive[NUMBER_OF_PAFLS] = {};
    bool mOutputSideActive[NUMBER_OF_PAFLS] = {};
    // Set while the mixers are asked a console-wide question: their own
    // answers ask this object back, which then answers for nobody else.
    mutable bool mAskingMixers = false;

    cMixer *mInputMixer = nullptr;
    cMixer *mFXReturnMixer = nullptr;
    cMixMixer *mMixMixer = nullptr;
    cFXSendMixer *mFXSendMixer = nullptr;
    cMonitorMixerLink *mMonitorMixer = nullptr;
    cStageBoxMIDIManager *mMIDIManager = nullptr;
};

// One DCA, 18 bytes in the store.
struct sDCAAttributes
{
    sDCAAttributes() { Reset(); }
    void Reset();

    sGainXFade mGain; // current: what the mixers were last given
    UBYTE mMute;
    UBYTE mPAFL[cDCALevelsAndMutes::NUMBER_OF_PAFLS];
    UBYTE mForceTo0dB;
};

inline const sDCAAttributes &cDCALevelsAndMutes::GetDCA(UBYTE dca) const { return mRecords[dca % NUMBER_OF_DCAS]; }
