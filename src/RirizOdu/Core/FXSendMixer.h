// The rack's "FX Send Mixer": the master section of the 16 FX sends (the
// mixes that feed the effects): gain with cross-fade, mute, DCA
// assignments, a listen key per PAFL bus, and the wedge and IEM choice of
// each send. From these and the DCA state it works out, per send, the level
// of the FX DSP's input and of the send's feeds to PAFL buses 0 and 1, and
// hands them to its driver. It takes part in the console-wide listen rules
// kept by "DCA Levels and Mutes" (stash and restore, cancel, solo in place,
// AFL mode) and in the monitor manager's muting of a PAFL bus.
//
// Created and owned by cFXSendMixerDriver. Dispatch thread only.
#pragma once

#include "QVTCommon/Protocol/FXSendMixerProtocol.h"
#include "QVTCommon/RirizOdu/SceneSafeRecallFilters.h"
#include "RirizOdu/Core/FXSendMixerLink.h"
#include "RirizOdu/Core/SceneRecordsObject.h"

class cDCALevelsAndMutesLink;
class cFXSendMixerDriver;
class cNonVolatileStorageManager;
class cStageBoxMIDIManager;
class cStageBoxSceneSafesOrRecallFilter;
struct sMixerConfigurationSettings;
struct sFXSendAttributes;

class cFXSendMixer : public cSceneRecordsObject<sFXSendAttributes, sFXSendSceneSafeRecallFilter, 16>,
                     public cFXSendMixerLink
{
  public:
    // Its name, parameter numbers, counts and status size are
    // FXSendMixerProtocol's.
    static constexpr int NUMBER_OF_SENDS = FXSendMixerProtocol::NUMBER_OF_SENDS;
    static constexpr int NUMBER_OF_DCAS = MixerBlocksProtocol::NUMBER_OF_DCAS;
    static constexpr int NUMBER_OF_PAFLS = MixerBlocksProtocol::NUMBER_OF_PAFLS;
    // Only the first two PAFL buses have FX send feeds.
    static constexpr int NUMBER_OF_FED_PAFLS = 2;
    static constexpr UWORD PAFL_TWIN_OFFSET = FXSendMixerProtocol::PAFL_STATE_TWIN - FXSendMixerProtocol::PAFL_STATE;
    static constexpr UWORD SENTINEL_BEGINNING = 26404;
    static constexpr UWORD SENTINEL_END = 29747;
    static constexpr int FILTER_GAIN = 0;
    static constexpr int FILTER_MUTE = 1;
    static constexpr int FILTER_MONITORS = 2;
    static constexpr int FILTER_DCA = 3; // + DCA

    // Registers with the DCA object (which may be null). The configuration
    // and filters outlive the mixer. Writes every send's levels.
    cFXSendMixer(cFXSendMixerDriver *driver, cNonVolatileStorageManager &storage,
                 const sMixerConfigurationSettings &configuration, cDCALevelsAndMutesLink *dcaLevelsAndMutes,
                 const cStageBoxSceneSafesOrRecallFilter &safesFilter,
                 const cStageBoxSceneSafesOrRecallFilter &updateFilter);
    ~cFXSendMixer() override;

    void EntrypointMessage(cJTNetMessage &message) override;

    // DCA state as the DCA object tells it.
    void SetDCAGroupGain(UBYTE dca, GAIN gain);
    void SetDCAGroupMute(UBYTE dca, bool mute);
    void SetDCAGroupPAFLState(UBYTE dca, UBYTE pafl, bool on);
    void SetAFLMode(bool afl, UBYTE pafl);
    void MutePAFLBuss(bool mute, UBYTE pafl) override;
    // Clears the bus's keys (all of them when `force`), and the copies of
    // the DCAs' keys.
    void CancelPAFLs(UBYTE pafl, bool force);
    void StashAndClearMixPAFLS(UBYTE pafl);
    void RestoreMixPAFLS(UBYTE pafl);
    void SoloInPlaceStateChanged();

    bool GetGlobalPAFLActive(UBYTE pafl) const;
    bool IsPAFLActive(UBYTE send, UBYTE pafl) const;
    bool IsChannelMutedByDCA(UBYTE send) const;
    bool AreAnyFXSendsInDCAGroup(UBYTE dca) const;
    // Fader plus assigned DCAs; off when off, or an assigned DCA is off or
    // muted.
    GAIN CalculateTotalMainGain(UBYTE send) const;
    const sFXSendAttributes &GetSend(UBYTE send) const;

    void SetDCAGroupAssign(UBYTE dca, UBYTE send, bool on);
    void SetFXSendMute(UBYTE send, bool on, bool toMIDI);

    // The rack MIDI manager registers itself (null: no MIDI). Numbers are
    // checked; values from MIDI are not sent back.
    void SetMIDIManager(cStageBoxMIDIManager *manager) { mMIDIManager = manager; }
    void MIDISetMainGain(UBYTE send, UWORD gainWord);
    void MIDISetMainMute(UBYTE send, bool on);
    void MIDISetDCAGroupAssign(UBYTE dca, UBYTE send, bool on);
    void MIDIRequestMainGain(UBYTE send);
    void MIDIRequestMainMute(UBYTE send);

    const sFXSendSceneSafeRecallFilter &GetFXSendSceneSafeRecallFilter(bool update, UBYTE send) const
    {
        return GetSceneFilter(update, send);
    }

    // Every send back to its defaults (gain off, nothing assigned, no keys).
    void NewMixerConfiguration();
    // The send's input level and its feeds to buses 0 and 1, written again.
    void RefreshSend(UBYTE send);

  private:
    UBYTE NumberOfPAFLs() const;
    void SetSendLevel(UBYTE send);
    void SetPAFLLevel(UBYTE send, UBYTE pafl);
    // The send's level, then its feeds on the AFL buses among 0 and 1.
    void SetLevels(UBYTE send);
    void SetAFLLevels(UBYTE send);
    void SetPAFLLevels(UBYTE send);
    void InformMutedByDCA(UBYTE send);

    void SetMasterGain(const cJTNetMessage &message, UBYTE send);
    void SetPAFLKey(const cJTNetMessage &message, UWORD index, bool twin);

    void GetStatus(const sFXSendAttributes *records, const cJTNetMessage &request) override;
    bool ApplyStatus(sFXSendAttributes *records, const cJTNetMessage &message, int offset, eApply mode) override;
    bool FillValue(UWORD parameter, cJTNetMessage &message) const override;
    // The send's levels follow its faded gain.
    void GainStepped(UBYTE send) override { SetLevels(send); }

    void InformKey(UBYTE send, UBYTE pafl, UBYTE value);

    cFXSendMixerDriver *mDriver;
    cDCALevelsAndMutesLink *mDCALevelsAndMutes;
    cStageBoxMIDIManager *mMIDIManager = nullptr;
    const sMixerConfigurationSettings &mConfiguration;

    UWORD *mBeginSentinel;
    // The sends: mRecords.
    UWORD *mEndSentinel;

    GAIN mDCAGains[NUMBER_OF_DCAS];
    bool mDCAMutes[NUMBER_OF_DCAS] = {};
    bool mDCAPAFLStates[NUMBER_OF_DCAS][NUMBER_OF_PAFLS] = {};
    bool mAFLMode[NUMBER_OF_PAFLS];
    bool mStashedPAFLs[NUMBER_OF_SENDS][NUMBER_OF_PAFLS] = {};
    bool mPAFLBusMuted[NUMBER_OF_PAFLS] = {};
};

// One send, 52 bytes in the store.
struct sFXSendAttributes
{
    sFXSendAttributes() { Reset(); }
    void Reset();

    sGainXFade mGain;
    UBYTE mMute;
    UBYTE mPAFL[cFXSendMixer::NUMBER_OF_PAFLS];
    UBYTE mInDCAGroup[cFXSendMixer::NUMBER_OF_DCAS];
    UBYTE mWedgeOn;
    UBYTE mIEMOn;
};

inline const sFXSendAttributes &cFXSendMixer::GetSend(UBYTE send) const { return mRecords[send % NUMBER_OF_SENDS]; }
