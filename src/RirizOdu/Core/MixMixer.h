// The rack's "Mix Mixer": the 64 mix buses themselves. Per mix its master
// fader and mute, routing and panning towards the mains (in every main mix
// mode), DCA assignments, PAFL switches and solo-in-place safe flag, and the
// sends of groups into auxes and FX sends and of groups, auxes and mains
// into matrices; from these it computes every mix-to-mix crosspoint and
// each mix's output gain, and hands the changed ones to its driver.
//
// It follows the input-side mixers' patterns but keeps its own records
// (one per mix, in non-volatile storage) and gain law. Created and owned by
// cMixMixerDriver. Every operation runs on the dispatch thread (or under
// the dispatch lock); nothing here locks or blocks.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/RirizOdu/SceneSafeRecallFilters.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "RirizOdu/Core/FollowPanSettingsListener.h"
#include "RirizOdu/Core/Mixer.h"
#include "RirizOdu/Core/MixType.h"
#include "RirizOdu/Core/XFade.h"

#include <functional>

class cChannelGangingLink;
class cDCALevelsAndMutesLink;
class cFollowPanSettings;
class cMCADeltaManagerLink;
class cMixMixerDriver;
class cNonVolatileStorageManager;
class cStageBoxMIDIManager;
class cStageBoxSceneSafesOrRecallFilter;
struct sMixerConfigurationSettings;

class cMixMixer : public cNetObject, public cFollowPanSettingsListener
{
  public:
    // Its names, parameter numbers and counts are MixMixerProtocol's.
    static constexpr int NUMBER_OF_MIXES = MixMixerProtocol::NUMBER_OF_MIXES;
    static constexpr int NUMBER_OF_DCAS = MixerBlocksProtocol::NUMBER_OF_DCAS;
    static constexpr int NUMBER_OF_PAFLS = MixerBlocksProtocol::NUMBER_OF_PAFLS;
    static constexpr int NUMBER_OF_MAIN_CHANNELS = MixMixerProtocol::NUMBER_OF_MAIN_CHANNELS;
    static constexpr GAIN GAIN_OFF = -32767;
    static constexpr GAIN STEREO_TO_MONO = -1536;
    static constexpr GAIN DEFAULT_PAN_GAIN = -1024;
    static constexpr UWORD SENTINEL_BEGINNING = 0x7FEF;
    static constexpr UWORD SENTINEL_END = 0xBFBE;
    static constexpr UBYTE MIX_MIXER_VERSION1 = 1;
    static constexpr UBYTE MIX_MIXER_VERSION2 = 2;
    static constexpr UBYTE MIX_MIXER_SIP_VERSION1 = 1;
    static constexpr int SIP_STATUS_LENGTH = 1 + NUMBER_OF_MIXES;
    // One past the last parameter.
    static constexpr UWORD PARAM_END = UWORD(PARAMETER_BASE + MixMixerProtocol::NUMBER_OF_PARAMETERS);

    // Change flags of a mix (its record in a filter is laid out alike).
    static constexpr int FLAG_LEVEL = 5; // mix gain, LFE send, non-LFE level
    static constexpr int FLAG_MUTE = 6;
    static constexpr int FLAG_IMAGE = 7; // image controls, divergence, LCR mode, balance
    static constexpr int FLAG_AUX_LEVEL = 8;     // + destination: level and pre
    static constexpr int FLAG_AUX_ON = 72;       // + destination
    static constexpr int FLAG_AUX_PAN = 136;     // + destination
    static constexpr int FLAG_MATRIX_LEVEL = 200; // + destination: level and pre
    static constexpr int FLAG_MATRIX_ON = 264;   // + destination
    static constexpr int FLAG_MATRIX_PAN = 328;  // + destination
    static constexpr int FLAG_MAIN_ROUTING = 392; // main on, main mono on
    static constexpr int FLAG_MONITORS = 393;     // wedge, IEM
    static constexpr int FLAG_DCA = 394;          // + DCA

    // One mix's settings. 64 lie back to back in non-volatile storage; the
    // layout is fixed (2408 bytes), so a store written by one build is read
    // by the next. Per-destination arrays are indexed by the destination's
    // mix number.
    struct sMixAttributes
    {
        sMixAttributes() { Reset(); }
        // The defaults; the type, number and send fade steps are kept.
        void Reset();
        // Reset, then the L C R mode's pan gains (centre only).
        void Reset(int mainMixMode);
        bool IsLeftSide() const { return mStereo && mStereoLeft; }
        bool IsRightSide() const { return mStereo && !mStereoLeft; }

        ULONG mMixType;
        UBYTE mMixNumber;
        bool mStereo;
        bool mStereoLeft;
        bool mAuxOn[NUMBER_OF_MIXES];
        bool mAuxPre[NUMBER_OF_MIXES];
        UBYTE mPadding1;
        sGainXFade mAuxGain[NUMBER_OF_MIXES];
        GAIN mAuxPanGainL[NUMBER_OF_MIXES];
        GAIN mAuxPanGainR[NUMBER_OF_MIXES];
        sPanXFade mAuxPan[NUMBER_OF_MIXES];
        bool mMatrixOn[NUMBER_OF_MIXES];
        bool mMatrixPre[NUMBER_OF_MIXES];
        sGainXFade mMatrixGain[NUMBER_OF_MIXES];
        GAIN mMatrixPanGainL[NUMBER_OF_MIXES];
        GAIN mMatrixPanGainR[NUMBER_OF_MIXES];
        sPanXFade mMatrixPan[NUMBER_OF_MIXES];
        bool mMainOn;
        bool mMainMonoOn;
        bool mMute;
        UBYTE mPadding2;
        sGainXFade mMixGain;
        GAIN mMainLGain;
        GAIN mMainRGain;
        GAIN mMainCGain;
        GAIN mMainLsGain;
        GAIN mMainRsGain;
        sPanXFade mImageControl1;
        sPanXFade mImageControl2;
        SLONG mLCRMode;
        UWORD mDivergence;
        GAIN mLFESend;
        GAIN mNonLFELevel;
        bool mPAFLOn[NUMBER_OF_PAFLS];
        bool mWedgeOn;
        bool mIEMOn;
        GAIN mPAFLPanGainL;
        GAIN mPAFLPanGainR;
        bool mInDCAGroup[NUMBER_OF_DCAS];
        GAIN mOutputBalanceGainL;
        GAIN mOutputBalanceGainR;
        UBYTE mOutputBalance;
        bool mSIPSafe;
    };
    static constexpr int RECORD_SIZE = 2408;

    // Registers the net object (with ticks), tells the neighbours of itself
    // and registers with the follow-pan settings, then writes every
    // crosspoint and output that is not off. The neighbours may be null
    // (no solo in place, no MCA, no gangs, no follow pan); the configuration,
    // filters and settings outlive the mixer.
    cMixMixer(cNonVolatileStorageManager &storage, cMixMixerDriver *driver,
              const sMixerConfigurationSettings &configuration, cDCALevelsAndMutesLink *dcaLevelsAndMutes,
              cMCADeltaManagerLink *mcaDeltaManager, cChannelGangingLink *channelGanging,
              const cStageBoxSceneSafesOrRecallFilter &recallFilter,
              const cStageBoxSceneSafesOrRecallFilter &updateFilter, cFollowPanSettings *followPanSettings);
    ~cMixMixer() override;

    // Queues the links from "Main PAFL Gains" (sync) onto this mixer.
    static void CreateAssignments();

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void SyncFollowPans(UWORD fadeTime) override;

    // Layout.
    void SetUpMixAttributes();
    UBYTE SetupMonoGroupAttribs(UBYTE mix);
    UBYTE SetupStereoGroupAttribs(UBYTE mix);
    UBYTE SetupMonoFXSendAttribs(UBYTE mix);
    UBYTE SetupMonoAuxAttribs(UBYTE mix);
    UBYTE SetupStereoFXSendAttribs(UBYTE mix);
    UBYTE SetupStereoAuxAttribs(UBYTE mix);
    UBYTE SetupMainsAttribs(UBYTE mix);
    UBYTE SetupPAFLAttribs(UBYTE mix);
    UBYTE SetupMonoMatrixAttribs(UBYTE mix);
    UBYTE SetupStereoMatrixAttribs(UBYTE mix);
    void SetUpPanBalanceLevels();
    // After the rack's configuration changed (the record the mixer was
    // given now holds the new one): records return to their defaults, the
    // solo-in-place safes of the unchanged leading mixes kept.
    void NewMixerConfiguration(const sMixerConfigurationSettings &previous);
    void InformObjectsOfNewSettings();

    // The gain law.
    GAIN CalculateTotalMainGain(UBYTE mix) const;
    bool IsChannelMutedByDCAOrSIP(UBYTE mix) const;
    GAIN CalculateGain(UBYTE a, UBYTE b, GAIN master) const;
    void SetThisMixsGains(UBYTE mix);
    void SetRawGain(UBYTE source, UBYTE destination, GAIN gain);
    void SetRawGainAlways(UBYTE source, UBYTE destination, GAIN gain);
    // Writes the mix's output gain.
    void SetMixGain(UBYTE mix);

    // Setters (a left side sets its partner too).
    void SetMixGain(UBYTE mix, GAIN gain, UWORD frames);
    void SetMixMute(UBYTE mix, bool on);
    void SetMainOnSwitch(UBYTE mix, bool on);
    void SetMainMonoOnSwitch(UBYTE mix, bool on);
    void SetAuxGain(UBYTE mix, UBYTE destination, GAIN gain, UWORD frames);
    void SetMatrixGain(UBYTE mix, UBYTE matrix, GAIN gain, UWORD frames);
    void SetAuxOnSwitch(UBYTE mix, UBYTE destination, bool on);
    void SetAuxPreSwitch(UBYTE mix, UBYTE destination, bool pre);
    void SetMatrixOnSwitch(UBYTE mix, UBYTE matrix, bool on);
    void SetMatrixPreSwitch(UBYTE mix, UBYTE matrix, bool pre);
    void SetDCAGroupAssign(UBYTE dca, UBYTE mix, bool on);
    void SetOutputBalance(UBYTE mix, UBYTE position);

    // DCA state as the DCA levels and mutes tells it.
    void SetDCAGroupGain(UBYTE dca, GAIN gain);
    void SetDCAGroupMute(UBYTE dca, bool mute);
    bool AreAnyGroupsInDCAGroup(UBYTE dca) const;
    bool AreAnyMixesInDCAGroup(UBYTE dca) const;
    // An MCA move of a DCA on its members' sends into one aux or matrix.
    void SetMCASendDelta(UBYTE dca, const sChannelStripKey &destination, GAIN delta);

    // Main-bus panning.
    void SetImageControlGains(sMixAttributes *records, UBYTE mix, bool stereoPair);
    void Calculate5P1Surround(sMixAttributes *records, UBYTE mix);
    void CalculateLCRPlus(sMixAttributes *records, UBYTE mix);
    void SetImageControl1(UBYTE mix, UWORD position, UWORD frames);
    void SetImageControl2(UBYTE mix, UWORD position, UWORD frames);
    void SetLCRMode(UBYTE mix, eLCRMode mode);
    void SetMainDivergence(UBYTE mix, UWORD position);
    void SetMainLFESend(UBYTE mix, GAIN gain);
    void SetMainNonLFELevel(UBYTE mix, GAIN gain);
    void SetAuxPan(UBYTE mix, UBYTE destination, UWORD value, UWORD frames);
    void SetMatrixPan(UBYTE mix, UBYTE matrix, UWORD value, UWORD frames);
    void SetAuxPanGains(UBYTE mix, UBYTE destination);
    void SetMatrixPanGains(UBYTE mix, UBYTE matrix);

    // Gang linking: copy one kind of setting of mix `source` into mix
    // `destination` (both below the mix count, else nothing), recalculate
    // the destination and inform its parameters.
    void SyncMainGain(UBYTE source, UBYTE destination);
    void SyncMainMute(UBYTE source, UBYTE destination);
    void SyncMainOn(UBYTE source, UBYTE destination);
    void SyncMainMonoOn(UBYTE source, UBYTE destination);
    void SyncMainDivergence(UBYTE source, UBYTE destination);
    void SyncMainLFESend(UBYTE source, UBYTE destination);
    void SyncMainNonLFELevel(UBYTE source, UBYTE destination);
    void SyncImageControl1(UBYTE source, UBYTE destination);
    void SyncImageControl2(UBYTE source, UBYTE destination);
    void SyncAuxOnSwitches(UBYTE source, UBYTE destination);
    void SyncAuxPreSwitches(UBYTE source, UBYTE destination);
    void SyncAuxGains(UBYTE source, UBYTE destination);
    void SyncAuxPans(UBYTE source, UBYTE destination);
    void SyncDCAGroupSwitches(UBYTE source, UBYTE destination);
    void SyncMatrixOnSwitches(UBYTE source, UBYTE destination);
    void SyncMatrixPreSwitches(UBYTE source, UBYTE destination);
    void SyncMatrixGains(UBYTE source, UBYTE destination);
    void SyncMatrixPans(UBYTE source, UBYTE destination);
    // Main on and mono on, in 5.1 the LFE send and non-LFE level, the aux
    // sends and the DCA assignments.
    void SyncMainRouting(UBYTE source, UBYTE destination);
    // The matrix switches and levels.
    void SyncMatrix(UBYTE source, UBYTE destination);

    // Follow pan.
    void UpdateFollowPan(UBYTE mix, const sPanXFade &pan, UWORD frames);
    bool CanSourceMixNumberHaveFollowPan(UBYTE mix) const;
    bool IsMixNumberFollowPanOn(UBYTE mix, UBYTE destination) const;
    bool SuppressEditorLocalDependencies() const;

    // PAFL and solo in place. Buses at or above the configured count change
    // nothing (targets and main PAFL gains are stored anyway).
    void SetPAFLState(UBYTE mix, UBYTE bus, bool on);
    void ControlPAFLState(UBYTE mix, UBYTE bus, bool on, bool stereoPair);
    void ControlSIPState(UBYTE mix, UBYTE bus, bool on, bool stereoPair);
    void CancelPAFLs(UBYTE bus, bool forceOff, bool recalculate);
    void SetOutputAFLMode(bool afl, UBYTE bus);
    void SetInputAFLMode(bool afl, UBYTE bus);
    void SetDCAGroupPAFLState(UBYTE dca, UBYTE bus, bool on);
    void StashAndClearMixPAFLS(UBYTE bus);
    void RestoreMixPAFLS(UBYTE bus);
    bool IsPAFLActive(UBYTE mix, UBYTE bus) const;
    bool GetGlobalPAFLActive(UBYTE bus) const;
    bool GetGroupPAFLActive(UBYTE bus) const;
    bool GetGlobalSIPActive() const;
    void SetTargetPAFLMix(UBYTE bus, const sChannelStripKey &target);
    void SetupMixPAFLChannelInfo(UBYTE bus);
    void SetMainPAFLGain(UBYTE channel, UBYTE bus, GAIN gain, bool right);
    void SetDefaultMainPAFL(UBYTE bus, bool on);
    void MutePAFLBuss(bool mute, UBYTE bus);
    void SetSIPSafe(UBYTE mix, bool safe);
    void SoloInPlaceStateChanged();
    void GetSIPStatus(const cJTNetMessage &request);
    void SetSIPStatus(const cJTNetMessage &message);

    // MIDI. The manager attaches itself (null: no MIDI).
    void SetMIDIManager(cStageBoxMIDIManager *manager) { mMIDIManager = manager; }
    void MIDISetMixGain(UBYTE mix, UWORD gainWord);
    void MIDISetMixMute(UBYTE mix, bool on);
    void MIDISetMainOnSwitch(UBYTE mix, bool on);
    void MIDISetAuxGain(UBYTE mix, UBYTE destination, UWORD gainWord);
    void MIDISetMatrixGain(UBYTE mix, UBYTE matrix, UWORD gainWord);
    void MIDISetDCAGroupAssign(UBYTE dca, UBYTE mix, bool on);
    void MIDIRequestMixMute(UBYTE mix);
    void MIDIRequestMixGain(UBYTE mix);
    void MIDIRequestMainOn(UBYTE mix);
    void MIDIRequestAuxGain(UBYTE mix, UBYTE destination);
    void MIDIRequestMatrixGain(UBYTE mix, UBYTE matrix);

    // Status messages (scenes, shows).
    struct sStatusHeader
    {
        int mMonoGroups, mStereoGroups, mMonoFXSends, mStereoFXSends, mMonoAuxes, mStereoAuxes, mMonoMatrices,
            mStereoMatrices, mMains;
        bool mMainLRStereo;
    };
    // The length of a status of the given version with the given counts.
    static int GetStatusLength(const sStatusHeader &header, int version);
    sStatusHeader ActiveStatusHeader() const;
    // Replies to `request` with the status of the records in use.
    void GetStatus(const cJTNetMessage &request);
    // Applies the status at `offset`; returns the offset after it, 0 when it
    // is refused (wrong version, or shorter than its own header says), in
    // which case nothing is applied.
    int SetStatus(const cJTNetMessage &message, bool ignoreFilter, int offset);
    void UpdateAbsoluteStatus(const cJTNetMessage &message);
    void UpdateRelativeStatus(const cJTNetMessage &message);
    int GetNumberOfGetSetStatusMainsChannels(bool withRight) const;
    int TranslateMainMixTypeNumber(int k, bool storedStereo) const;
    const sMixSceneSafeRecallFilter &GetMixSceneSafeRecallFilter(UBYTE mix) const;
    bool GetDirty() const;

    // Read access for the driver, the tests and the neighbours.
    const sMixAttributes &GetMixAttributes(UBYTE mix) const { return mMixAttributes[mix]; }
    eMixType GetMixType(UBYTE mix) const { return eMixType(mMixAttributes[mix].mMixType); }
    GAIN GetRawGain(UBYTE source, UBYTE destination) const { return mRawGains[source][destination]; }
    bool AreRampsActive() const { return mRampsActive; }
    UBYTE GetFirstMonoFXSend() const { return mFirstMonoFXSend; }
    UBYTE GetFirstMonoAux() const { return mFirstMonoAux; }
    UBYTE GetFirstStereoFXSend() const { return mFirstStereoFXSend; }
    UBYTE GetFirstStereoAux() const { return mFirstStereoAux; }
    UBYTE GetFirstMain() const { return mFirstMain; }
    UBYTE GetFirstPAFL() const { return mFirstPAFL; }
    UBYTE GetFirstMonoMatrix() const { return mFirstMonoMatrix; }
    const sMixSceneSafeRecallFilter &GetChangeFlags(UBYTE mix) const { return mChangeFlags[mix]; }

  private:
    // Which gang attribute governs a setting.
    enum eGangAttribute
    {
        GANG_FADER,
        GANG_MUTE,
        GANG_PANS,
        GANG_ROUTING
    };

    // One parameter message; false when the method is in no block.
    bool HandleParameterMessage(cJTNetMessage &message);
    bool FillParameterValue(UWORD parameter, cJTNetMessage &reply) const;
    void HandlePAFLMessage(cJTNetMessage &message, UWORD index, bool twin);
    void HandleSendSwitch(UBYTE mix, UBYTE destination, bool on, bool pre);
    void HandleMatrixSwitch(UBYTE mix, UBYTE matrix, bool on, bool pre);
    bool HandleSendPan(UBYTE mix, UBYTE destination, const cJTNetMessage &message, bool matrix);
    void HandleAllSources(UBYTE destination, bool on, bool matrix, bool pre);
    void ForEachGangMember(UBYTE mix, int attribute, const std::function<void(UBYTE)> &apply);
    void WriteSendSwitch(UBYTE mix, UBYTE destination, bool on, bool pre);
    void WriteMatrixSwitch(UBYTE mix, UBYTE matrix, bool on, bool pre);
    // A switch on both sides of a pair and their gains, with the change
    // flag unless NO_CHANGE_FLAG.
    static constexpr int NO_CHANGE_FLAG = -1;
    void WriteSideSwitch(UBYTE mix, bool sMixAttributes::*field, bool on, int changeFlag);
    void MIDIRequestSendGain(UBYTE mix, UBYTE destination, bool matrix);
    void WritePAFLFeed(UBYTE mix, UBYTE bus, bool stereoPair);
    void FeedAllOnBus(UBYTE bus);
    void SetMainSwitch(UBYTE mix, bool on, bool mono);
    // Current and target of an image control (both sides of a pair), its
    // gains and the mix's crosspoints.
    void SetImageControlAtOnce(UBYTE mix, sPanXFade sMixAttributes::*control, UWORD word, bool flagBothSides);
    void ApplyDivergence(UBYTE mix, UWORD word);
    bool AreMixes(UBYTE source, UBYTE destination) const;
    // Copy one kind of send for destinations from `first` on.
    void SyncSendSwitches(UBYTE source, UBYTE destination, int first, bool (sMixAttributes::*field)[NUMBER_OF_MIXES],
                          void (cMixMixer::*set)(UBYTE, UBYTE, bool), UWORD parameter);
    void SyncSendGains(UBYTE source, UBYTE destination, int first, sGainXFade (sMixAttributes::*field)[NUMBER_OF_MIXES],
                       void (cMixMixer::*set)(UBYTE, UBYTE, GAIN, UWORD), UWORD parameter);
    void SyncSendPans(UBYTE source, UBYTE destination, int first, sPanXFade (sMixAttributes::*field)[NUMBER_OF_MIXES],
                      void (cMixMixer::*set)(UBYTE, UBYTE, UWORD, UWORD), UWORD parameter);
    void SyncSwitch(UBYTE source, UBYTE destination, bool sMixAttributes::*field, void (cMixMixer::*set)(UBYTE, bool),
                    UWORD parameter);
    void SyncMainLevel(UBYTE source, UBYTE destination, GAIN sMixAttributes::*field,
                       void (cMixMixer::*set)(UBYTE, GAIN), UWORD parameter);
    void SyncImageControl(UBYTE source, UBYTE destination, sPanXFade sMixAttributes::*control, UWORD parameter);
    void ApplyMCASendDelta(UBYTE mix, UBYTE destination, GAIN delta, bool matrix);
    // The members of a DCA after its level or mute changed: their gains,
    // and for a mute their muted-by-DCA state.
    void UpdateDCAMembers(UBYTE dca, bool muteChanged);
    // Whether one of the mixes below `end` is in the DCA.
    bool IsAnyMixBelowInDCAGroup(UBYTE dca, int end) const;
    GAIN SendRule(const sMixAttributes &source, UBYTE destination, GAIN master, bool stereoDestination,
                  bool left) const;
    GAIN MainRule(const sMixAttributes &source, eMixType destination, GAIN master) const;
    GAIN MatrixRule(UBYTE matrix, UBYTE source, GAIN master) const;
    GAIN PAFLRule(UBYTE source, UBYTE paflMix, GAIN master) const;
    void SendPanGains(UBYTE mix, UBYTE destination, bool matrix);
    void ApplySend(int mix, bool stereoForm, int destination, bool stereoDestination, const UBYTE *entry, bool matrix,
                   bool ignoreFilter, UWORD fade);
    void ApplyPart(int mix, bool stereoForm, const void *part, bool ignoreFilter, UWORD fade);
    // With tracking on and nothing changed an update is answered with a fail.
    bool RefuseUnchangedUpdate(const cJTNetMessage &message);
    bool RampMix(UBYTE mix);
    void SetChangeFlag(UBYTE mix, int flag, bool bothSides = false);
    bool IsStereoMatrixSource(UBYTE mix) const;
    bool IsInputMix(UBYTE mix) const { return mix < mFirstMonoAux; }
    UBYTE NumberOfPAFLs() const;
    // The mains that carry a bus: a three-main mode keeps a fourth record with
    // none, which no crosspoint, send delta or PAFL target reaches.
    UBYTE NumberOfActiveMains() const;
    UBYTE SoloInPlaceState() const;
    UBYTE SoloInPlaceBus() const;
    sChannelStripKey StripKey(UBYTE mix) const;

    // Informs.
    void InformParameter(UWORD parameter, const UBYTE *bytes, int length);
    void InformByte(UWORD parameter, UBYTE value);
    void InformWord(UWORD parameter, UWORD value);
    void InformGain(UWORD parameter, GAIN gain, UWORD frames);
    void InformGainAndFade(UWORD parameter, GAIN gain, UWORD frames);
    void InformPan(UWORD parameter, const sPanXFade &pan, UWORD frames);
    void InformPAFL(UBYTE mix, UBYTE bus);
    void InformMutedByDCAOrSIP(UBYTE mix);

    const sMixerConfigurationSettings &mMixerConfiguration;
    const cStageBoxSceneSafesOrRecallFilter &mRecallFilter;
    const cStageBoxSceneSafesOrRecallFilter &mUpdateFilter;
    cMixMixerDriver *mDriver;
    cDCALevelsAndMutesLink *mDCALevelsAndMutes;
    cMCADeltaManagerLink *mMCADeltaManager;
    cChannelGangingLink *mChannelGanging;
    cFollowPanSettings *mFollowPanSettings;
    cStageBoxMIDIManager *mMIDIManager = nullptr;

    UWORD *mBeginSentinel;
    sMixAttributes *mMixAttributes;
    UWORD *mEndSentinel;
    GAIN mRawGains[NUMBER_OF_MIXES][NUMBER_OF_MIXES];
    sMixSceneSafeRecallFilter mChangeFlags[NUMBER_OF_MIXES];

    UBYTE mFirstMonoFXSend = 0;
    UBYTE mFirstMonoAux = 0;
    UBYTE mFirstStereoFXSend = 0;
    UBYTE mFirstStereoAux = 0;
    UBYTE mFirstMain = 0;
    UBYTE mFirstPAFL = 0;
    UBYTE mFirstMonoMatrix = 0;

    GAIN mDCAGains[NUMBER_OF_DCAS];
    bool mDCAMutes[NUMBER_OF_DCAS] = {};
    bool mDCAPAFLStates[NUMBER_OF_DCAS][NUMBER_OF_PAFLS] = {};
    bool mOutputAFLMode[NUMBER_OF_PAFLS];
    bool mInputAFLMode[NUMBER_OF_PAFLS] = {};
    bool mPAFLBusMuted[NUMBER_OF_PAFLS] = {};
    sChannelStripKey mTargetPAFLMix[NUMBER_OF_PAFLS];
    UBYTE mTargetPAFLFirstMix[NUMBER_OF_PAFLS] = {};
    UBYTE mTargetPAFLMixCount[NUMBER_OF_PAFLS] = {};
    bool mDefaultMainPAFL[NUMBER_OF_PAFLS] = {};
    GAIN mMainPAFLGainsL[NUMBER_OF_MAIN_CHANNELS][NUMBER_OF_PAFLS];
    GAIN mMainPAFLGainsR[NUMBER_OF_MAIN_CHANNELS][NUMBER_OF_PAFLS];
    bool mStashedPAFLs[NUMBER_OF_MIXES][NUMBER_OF_PAFLS] = {};

    bool mRampsActive = false;
    UBYTE mTickDivider = 4;
    bool mTrackingChanges = false;
    // While an update applies a status to a scratch copy (which mMixAttributes
    // then points at): nothing is written to the engine or informed.
    bool mApplyingUpdate = false;
};
