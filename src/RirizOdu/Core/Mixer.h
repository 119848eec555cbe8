// The engine of the rack's input-side mixers ("Input Mixer", "FX Return
// Mixer"): per input, its routing and send settings towards the 64 mix
// buses, turned into one crosspoint gain per input and bus. Only crosspoints
// that change reach the driver.
//
// The derived mixer owns the message entry point, the parameter numbers and
// the replies; the base keeps the records (in non-volatile storage, so they
// survive a restart), the bus layout and the gain law.
//
// Every operation runs on the dispatch thread (messages, ticks and direct
// calls from other rack objects alike) or under the dispatch lock; nothing
// here locks or blocks.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/MixerBlocksProtocol.h"
#include "RirizOdu/Core/FollowPanSettingsListener.h"
#include "RirizOdu/Core/MixType.h"
#include "RirizOdu/Core/XFade.h"

#include <functional>
#include <memory>

class cFollowPanSettings;
class cMixerDriver;
class cStageBoxMIDIManager;
class cNonVolatileStorageManager;
class cDCALevelsAndMutesLink;
class cStageBoxSceneSafesOrRecallFilter;
struct sInputSceneSafeRecallFilterBase;
struct sMixerConfigurationSettings;
enum eMainMixMode : UBYTE;
struct sChannelStripKey;

// Where each setting of an input-side mixer lives in its parameter space:
// the first parameter of each block, 0 for a block the mixer does not
// carry. The blocks are shaped as MixerBlocksProtocol says: per-input blocks
// hold one parameter per input, send blocks input x 64 + mix, DCA blocks
// input x 32 + DCA, PAFL blocks input x 10 + PAFL index.
struct sMixerParameterMap
{
    UWORD mRawGain, mMainGain, mMainOn, mMainMonoOn, mMainMute, mImageControl1, mImageControl2, mLCRMode,
        mDivergence, mLFESend, mNonLFELevel, mPAFLState, mPAFLTwin, mGroupOn, mAuxOn, mAuxPre, mAuxGain, mAuxPan,
        mInDCAGroup, mMutedByDCAOrSIP, mWedge, mIEM, mAllGroupOn, mAllAuxOn, mAllAuxPre, mMatrixOn, mMatrixPre,
        mMatrixGain, mMatrixPan, mTotalGain, mAMMInput, mSIPSafe;
};

// Which gang attribute governs a setting.
enum eGangFollow
{
    GANG_FOLLOW_FADER,
    GANG_FOLLOW_MUTE,
    GANG_FOLLOW_PANS,
    GANG_FOLLOW_ROUTING
};

// How image control 1 feeds the centre.
enum eLCRMode : SLONG
{
    LCR_MODE_LR_ONLY = 0,
    LCR_MODE_LCR = 1,
    LCR_MODE_LR_PLUS_DIVERGENCE = 2
};

class cMixer : public cNetObject, public cFollowPanSettingsListener
{
  public:
    static constexpr UWORD SENTINEL_BEGINNING = 0xBFBC;
    static constexpr UWORD SENTINEL_END = 0xC0B0;
    static constexpr int NUMBER_OF_BUSES = MixerBlocksProtocol::NUMBER_OF_MIXES;
    static constexpr int NUMBER_OF_DCAS = MixerBlocksProtocol::NUMBER_OF_DCAS;
    static constexpr int NUMBER_OF_PAFLS = MixerBlocksProtocol::NUMBER_OF_PAFLS;
    static constexpr GAIN GAIN_OFF = -32767;
    static constexpr GAIN MONO_SUM_CORRECTION = -1536; // two sides summed into one bus
    static constexpr GAIN DEFAULT_PAN_GAIN = -1024;
    static constexpr UWORD DEFAULT_DIVERGENCE = 0x4AFF;
    static constexpr UBYTE STATUS_VERSION = 2;
    static constexpr UBYTE SIP_STATUS_VERSION = 1;

    // Change flags of an input (its record in a filter is laid out alike).
    static constexpr int FLAG_MAIN_LEVEL = 0; // main gain, LFE send, non-LFE level
    static constexpr int FLAG_MUTE = 1;
    static constexpr int FLAG_IMAGE = 2; // image controls, LCR mode, divergence
    static constexpr int FLAG_GROUP = 3;           // + bus
    static constexpr int FLAG_AUX_LEVEL = 67;      // + bus: aux level and pre
    static constexpr int FLAG_AUX_ON = 131;        // + bus
    static constexpr int FLAG_AUX_PAN = 195;       // + bus
    static constexpr int FLAG_MATRIX_LEVEL = 259;  // + bus: matrix level and pre
    static constexpr int FLAG_MATRIX_ON = 323;     // + bus
    static constexpr int FLAG_MATRIX_PAN = 387;    // + bus
    static constexpr int FLAG_MAIN_ROUTING = 451;  // main on, mono on
    static constexpr int FLAG_MONITORS = 452;      // wedge, IEM
    static constexpr int FLAG_DCA = 453;           // + DCA

    // One input's settings. Records lie back to back in non-volatile storage,
    // RECORD_SIZE bytes each; the layout is fixed, so a store written by one
    // build is read by the next.
    struct sInputAttributes
    {
        sInputAttributes() { Reset(); }
        void Reset();
        // Reset, then the main pan gains and routing of the main mix mode.
        void Reset(eMainMixMode mode);
        bool IsLeftSide() const { return mStereo && mStereoLeft; }
        bool IsRightSide() const { return mStereo && !mStereoLeft; }

        bool mStereo;
        bool mStereoLeft;
        bool mGroupOn[NUMBER_OF_BUSES];
        bool mAuxOn[NUMBER_OF_BUSES];
        bool mAuxPre[NUMBER_OF_BUSES];
        sGainXFade mAuxGain[NUMBER_OF_BUSES];
        GAIN mAuxPanGainL[NUMBER_OF_BUSES]; // at the left bus
        GAIN mAuxPanGainR[NUMBER_OF_BUSES]; // at the right bus
        sPanXFade mAuxPan[NUMBER_OF_BUSES]; // at the left bus
        bool mMatrixOn[NUMBER_OF_BUSES];
        bool mMatrixPre[NUMBER_OF_BUSES];
        sGainXFade mMatrixGain[NUMBER_OF_BUSES];
        GAIN mMatrixPanGainL[NUMBER_OF_BUSES];
        GAIN mMatrixPanGainR[NUMBER_OF_BUSES];
        sPanXFade mMatrixPan[NUMBER_OF_BUSES];
        bool mMainOn;
        bool mMainMonoOn;
        bool mMute;
        sGainXFade mMainGain;
        GAIN mMainLGain;
        GAIN mMainRGain;
        GAIN mMainCGain;
        GAIN mMainLsGain;
        GAIN mMainRsGain;
        sPanXFade mImageControl1; // main pan, or balance of a stereo input
        sPanXFade mImageControl2; // front/rear in 5.1
        eLCRMode mLCRMode;
        UWORD mDivergence; // centre share for LCR mode 2: index 0 all centre, 74 none
        GAIN mLFESend;
        GAIN mNonLFELevel;
        bool mPAFLOn[NUMBER_OF_PAFLS];
        bool mWedgeOn;
        bool mIEMOn;
        GAIN mPAFLPanGainL;
        GAIN mPAFLPanGainR;
        GAIN mGroupPanGainL;
        GAIN mGroupPanGainR;
        bool mInDCAGroup[NUMBER_OF_DCAS];
        bool mSIPSafe;
        GAIN mTotalMainGain; // fader + DCAs; off when muted by a DCA or by solo in place
    };
    static constexpr int RECORD_SIZE = 2472;

    // Registers the net object (with action ticks) and registers with the
    // follow-pan settings. `dcaLevelsAndMutes` may be null: solo in place is
    // then off. The configuration, filters and settings outlive the mixer.
    cMixer(const char *name, UWORD numberOfParameters, cNonVolatileStorageManager &storage, UBYTE numberOfInputs,
           cMixerDriver *driver, const sMixerConfigurationSettings &configuration,
           cDCALevelsAndMutesLink *dcaLevelsAndMutes, const cStageBoxSceneSafesOrRecallFilter &recallFilter,
           const cStageBoxSceneSafesOrRecallFilter &updateFilter, cFollowPanSettings *followPanSettings);
    ~cMixer() override;

    eMixType GetMixType(UWORD bus) const;
    UBYTE GetStartOfPAFLBusNumber() const { return mFirstPAFLBus; }
    UBYTE GetStartOfMainBusNumber() const { return mFirstMainBus; }
    UBYTE GetNumberOfInputs() const { return mNumberOfInputs; }
    // PAFL buses of the configuration (at most ten).
    UBYTE GetNumberOfPAFLs() const;
    bool SuppressEditorLocalDependencies() const;
    const sInputAttributes &GetInputAttributes(UBYTE input) const { return mInputAttributes[input]; }
    // The crosspoint last handed to the driver.
    GAIN GetRawGain(UBYTE input, UBYTE bus) const { return mRawGains[bus][input]; }
    bool AreRampsActive() const { return mRampsActive; }

    // Bus layout, in the block order of the mixer configuration. Each block
    // function takes its first bus and returns the next free one.
    void SetUpMixAttributes();
    UBYTE SetupMonoGroupAttribs(UBYTE bus);
    UBYTE SetupStereoGroupAttribs(UBYTE bus);
    UBYTE SetupMonoAuxAttribs(UBYTE bus);
    UBYTE SetupStereoAuxAttribs(UBYTE bus);
    UBYTE SetupMainsAttribs(UBYTE bus);
    UBYTE SetupPAFLAttribs(UBYTE bus);
    UBYTE SetupMonoMatrixAttribs(UBYTE bus);
    UBYTE SetupStereoMatrixAttribs(UBYTE bus);

    // After the rack's configuration record changed: every input returns to
    // its defaults (solo-in-place safe aside), every crosspoint is written
    // off, then the bus table is rebuilt.
    void NewMixerConfiguration();
    // Writes every crosspoint that is not off again.
    void RefreshMixer();

    // The gain law.
    GAIN CalculateTotalMainGain(UBYTE input);
    GAIN CalculateGain(UBYTE input, UBYTE bus, GAIN totalGain) const;
    void SetThisInputsGains(UBYTE input);
    void CalculateAndSetGains(UBYTE input, UBYTE bus, bool stereoInput, bool stereoBus);

    // Setters; a left side sets its partner too, and a stereo bus its right bus.
    void SetMainGain(UBYTE input, GAIN gain, UWORD fadeTime);
    void SetAuxGain(UBYTE input, UBYTE bus, GAIN gain, UWORD fadeTime);
    void SetMatrixGain(UBYTE input, UBYTE bus, GAIN gain, UWORD fadeTime);
    void SetGroupSwitch(UBYTE input, UBYTE bus, bool on);
    void SetAuxOnSwitch(UBYTE input, UBYTE bus, bool on);
    void SetAuxPreSwitch(UBYTE input, UBYTE bus, bool on);
    void SetMatrixOnSwitch(UBYTE input, UBYTE bus, bool on);
    void SetMatrixPreSwitch(UBYTE input, UBYTE bus, bool on);
    void SetMainMute(UBYTE input, bool on);
    void SetMainOnSwitch(UBYTE input, bool on);
    void SetMainMonoOnSwitch(UBYTE input, bool on);
    void SetWedgeOnSwitch(UBYTE input, bool on);
    void SetIEMOnSwitch(UBYTE input, bool on);
    void SetMainLFESend(UBYTE input, GAIN gain);
    void SetMainNonLFELevel(UBYTE input, GAIN gain);

    // Main-bus pans. `records` is the active record array or a scratch copy;
    // the caller recalculates the crosspoints afterwards.
    void SetImageControl1(sInputAttributes *records, UBYTE input, UWORD position, UWORD fadeTime);
    void SetImageControl2(sInputAttributes *records, UBYTE input, UWORD position, UWORD fadeTime);
    void SetLCRMode(sInputAttributes *records, UBYTE input, eLCRMode mode);
    void SetMainDivergence(sInputAttributes *records, UBYTE input, UWORD position, bool unused);
    void SetImageControlGains(sInputAttributes *records, UBYTE input, bool stereo);
    void Calculate5P1Surround(sInputAttributes *records, UBYTE input);
    void CalculateLCRPlus(sInputAttributes *records, UBYTE input);

    // Send pans into stereo auxes, FX sends and matrices (addressed by the
    // left bus).
    void SetAuxPan(sInputAttributes *records, UBYTE input, UBYTE bus, UWORD position, UWORD fadeTime,
                   bool noRecalculation = false);
    void SetMatrixPan(sInputAttributes *records, UBYTE input, UBYTE bus, UWORD position, UWORD fadeTime,
                      bool noRecalculation = false);
    void SetAuxPanGains(sInputAttributes *records, UBYTE input, UBYTE bus, bool stereoInput, bool recalculate);
    void SetMatrixPanGains(sInputAttributes *records, UBYTE input, UBYTE bus, bool stereoInput, bool recalculate);

    // Follow pan.
    void UpdateFollowPan(UBYTE input, const sPanXFade &mainPan, UWORD fadeTime);
    void SyncFollowPans(UWORD fadeTime, UBYTE numberOfInputs);
    bool IsMixNumberFollowPanOn(UBYTE bus) const;

    // DCA state as the DCA levels and mutes tells it.
    void SetDCAGroupAssign(UBYTE dca, UBYTE input, bool on);
    void SetDCAGroupGain(UBYTE dca, GAIN gain);
    void SetDCAGroupMute(UBYTE dca, bool mute);
    void SetDCAGroupPAFLState(UBYTE dca, UBYTE pafl, bool on);
    bool AreAnyInputsInDCAGroup(UBYTE dca) const;
    bool GetInputMute(UBYTE input) const;
    bool IsChannelMuted(UBYTE input) const;
    bool IsChannelMutedByDCAOrSIP(UBYTE input) const;
    bool IsPAFLActive(UBYTE input, UBYTE pafl) const;

    // PAFL listening and solo in place (the SIP PAFL index doubles as the
    // solo bus). Indexes not below the configured PAFL count change nothing.
    void SetPAFLState(UBYTE input, UBYTE pafl, bool on);
    void ControlPAFLState(UBYTE input, UBYTE pafl, bool on);
    void ControlSIPState(UBYTE input, UBYTE pafl, bool on);
    void CancelPAFLs(UBYTE pafl, bool force, bool recalculate);
    void MutePAFLBuss(bool mute, UBYTE pafl);
    void SetAFLMode(bool afl, UBYTE pafl);
    void SetAFLTrim(GAIN trim, UBYTE pafl);
    bool GetGlobalPAFLActive(UBYTE pafl) const;
    bool GetGlobalSIPActive() const;
    void SetSIPSafe(UBYTE input, bool safe);
    void SoloInPlaceStateChanged();
    bool GetPAFLOn(UBYTE input, UBYTE pafl) const;

    // Status messages (scenes, shows). GetStatus replies to `request` with
    // the status of `records`; SetStatus applies the status at `offset` and
    // returns the offset after it, 0 when it is refused (nothing applied).
    void GetStatus(const sInputAttributes *records, const cJTNetMessage &request);
    int SetStatus(sInputAttributes *records, const cJTNetMessage &message, bool scratch, bool ignoreFilter,
                  int offset);
    void GetSIPStatus(const cJTNetMessage &request);
    void SetSIPStatus(const cJTNetMessage &message, UWORD firstParameter);
    void UpdateAbsoluteStatus(const cJTNetMessage &message);
    void UpdateRelativeStatus(const cJTNetMessage &message);
    void SetTrackingChanges(const cJTNetMessage &message);
    bool GetDirty() const;
    // current - old + new, off counting as -99 dB; unlimited sends stop at
    // 0x7FFF, a fader at +10 dB and off below -100 dB.
    static GAIN AddRelativeGain(GAIN oldGain, GAIN currentGain, int newGain, bool unlimited);
    // The length in bytes of a status of the given version for a
    // configuration, and of one input's block.
    static int GetStatusBlockLength(const sMixerConfigurationSettings &configuration, bool withMatrices);
    int GetStatusLength() const;

    // Methods 10, 11, 14, 15, 18 and 19; anything else goes to the net
    // object.
    void EntrypointMessage(cJTNetMessage &message) override;

    // The parameter map. HandleParameterMessage applies a message to one of
    // the mixer's own blocks and echoes it when accepted; false when the
    // method is in none of them. The matrix handlers serve the mixer's own
    // blocks or the object that carries them; each returns whether the
    // change was accepted (to be echoed). A payload of the wrong length is
    // traced and refused.
    bool HandleParameterMessage(cJTNetMessage &message);
    bool MessageMatrixOn(UBYTE input, UBYTE bus, const cJTNetMessage &message);
    bool MessageMatrixPre(UBYTE input, UBYTE bus, const cJTNetMessage &message);
    bool MessageMatrixGain(UBYTE input, UBYTE bus, const cJTNetMessage &message);
    bool MessageMatrixPan(UBYTE input, UBYTE bus, const cJTNetMessage &message);
    // The value a new listener of `parameter` is sent; false for parameters
    // the map does not carry.
    bool GetParameterValue(UWORD parameter, cJTNetMessage &reply) const;
    bool GetMatrixValue(UBYTE input, UBYTE bus, int block, cJTNetMessage &reply) const;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The rack MIDI manager registers itself (null: no MIDI).
    void SetMIDIManager(cStageBoxMIDIManager *manager) { mMIDIManager = manager; }
    cStageBoxMIDIManager *GetMIDIManager() const { return mMIDIManager; }
    // Values taken from MIDI: on the left input of a pair, no gangs, no MIDI
    // back; the input's parameter is informed. Numbers are checked.
    void MIDISetMainGain(UBYTE input, UWORD gainWord);
    void MIDISetMainMute(UBYTE input, bool on);
    void MIDISetMainOnSwitch(UBYTE input, bool on);
    void MIDISetInputGroupOn(UBYTE input, UBYTE bus, bool on);
    void MIDISetInputAuxOn(UBYTE input, UBYTE bus, bool on);
    void MIDISetAuxGain(UBYTE input, UBYTE bus, UWORD gainWord);
    void MIDISetDCAGroupAssign(UBYTE dca, UBYTE input, bool on);
    // The MIDI side asks for a current value: sent as the setter sends it.
    void MIDIRequestMainMute(UBYTE input);
    void MIDIRequestMainGain(UBYTE input);
    void MIDIRequestMainOn(UBYTE input);
    void MIDIRequestGroupOn(UBYTE input, UBYTE bus);
    void MIDIRequestAuxOn(UBYTE input, UBYTE bus);
    void MIDIRequestAuxGain(UBYTE input, UBYTE bus);
    void MIDIRequestMatrixGain(UBYTE input, UBYTE bus);
    // An MCA move of DCA `dca` on the sends of its member inputs into one
    // aux or matrix (other strips change nothing).
    void SetMCASendDelta(UBYTE dca, const sChannelStripKey &mix, GAIN delta);

    // Crosspoint writers for the derived mixers.
    void SetRawGain(UBYTE input, UBYTE bus, GAIN gain);
    void SetRawGainAndInform(UBYTE input, UBYTE bus, GAIN gain);
    void SetRawGainAlwaysAndInform(UBYTE input, UBYTE bus, GAIN gain);

    // The follow-pan listener operation: the derived mixer calls the
    // two-argument form with its input count.
    void SyncFollowPans(UWORD fadeTime) override = 0;

    // Steps every running cross-fade on each fourth tick; the crosspoints of
    // an input follow its ramps.
    void ActionTick() override;

    // The informs of one setting to the listeners of its parameter.
    void InformObjectsOfNewGroupOnSetting(UBYTE input, UBYTE bus, bool on);
    void InformObjectsOfNewAuxOnSetting(UBYTE input, UBYTE bus, bool on);
    void InformObjectsOfNewAuxPreSetting(UBYTE input, UBYTE bus, bool on);
    void InformObjectsOfNewAuxGainSetting(UBYTE input, UBYTE bus, GAIN gain, UWORD fadeTime);
    virtual void InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE bus, bool on);
    virtual void InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE bus, bool on);
    virtual void InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE bus, GAIN gain, UWORD fadeTime);
    void InformObjectsOfNewMainOnSetting(UBYTE input, bool on);
    void InformObjectsOfNewMainMonoOnSetting(UBYTE input, bool on);
    void InformObjectsOfNewMuteSetting(UBYTE input, bool on);
    void InformObjectsOfNewMainGainSetting(UBYTE input, GAIN gain, UWORD fadeTime);
    void InformObjectsOfNewImageControl1Setting(UBYTE input, const sPanXFade &pan, UWORD fadeTime);
    void InformObjectsOfNewImageControl2Setting(UBYTE input, const sPanXFade &pan, UWORD fadeTime);
    void InformObjectsOfNewLCRModeSetting(UBYTE input, eLCRMode mode);
    void InformObjectsOfNewDivergenceSetting(UBYTE input, UBYTE index);
    void InformObjectsOfNewLFESendSetting(UBYTE input, GAIN gain);
    void InformObjectsOfNewNonLFELevelSetting(UBYTE input, GAIN gain);
    void InformObjectsOfNewWedgeSetting(UBYTE input, bool on);
    void InformObjectsOfNewIEMSetting(UBYTE input, bool on);
    void InformObjectsOfNewInDCAGroupSetting(UBYTE input, UBYTE dca, bool on);
    // A mixer with a twin PAFL block informs both.
    virtual void InformObjectsOfNewPAFLSetting(UBYTE input, UBYTE pafl, bool on);
    // Any parameter: a payload of bytes, words or one switch. Nothing goes
    // out for a parameter base of 0 (the mixer has no such block).
    void InformParameter(UWORD parameter, const UBYTE *bytes, int length);
    void InformParameterByte(UWORD parameter, UBYTE value);
    void InformParameterWord(UWORD parameter, UWORD value);
    // Payloads: a gain word and fade frames (4 bytes); a position as the
    // current index (2 bytes) or, with fade frames, current, target and
    // frames (6 bytes). Each returns the length.
    static int PackGainAndFade(UBYTE *bytes, GAIN gain, UWORD fadeTime);
    static int PackPan(UBYTE *bytes, const sPanXFade &pan, UWORD fadeTime);

  protected:
    // The derived mixer's parameter map; every block 0 by default.
    virtual const sMixerParameterMap &GetParameterMap() const;
    // Parameter block bases, from the map unless overridden.
    virtual UWORD GetPAFLStateParameterBase() const { return GetParameterMap().mPAFLState; }
    virtual UWORD GetGroupOnParameterBase() const { return GetParameterMap().mGroupOn; }
    virtual UWORD GetAuxOnParameterBase() const { return GetParameterMap().mAuxOn; }
    virtual UWORD GetAuxPreParameterBase() const { return GetParameterMap().mAuxPre; }
    virtual UWORD GetAuxGainParameterBase() const { return GetParameterMap().mAuxGain; }
    virtual UWORD GetMainOnParameterBase() const { return GetParameterMap().mMainOn; }
    virtual UWORD GetMainMonoOnParameterBase() const { return GetParameterMap().mMainMonoOn; }
    virtual UWORD GetMainMuteParameterBase() const { return GetParameterMap().mMainMute; }
    virtual UWORD GetMainGainParameterBase() const { return GetParameterMap().mMainGain; }
    virtual UWORD GetLCRModeParameterBase() const { return GetParameterMap().mLCRMode; }
    virtual UWORD GetDivergenceParameterBase() const { return GetParameterMap().mDivergence; }
    virtual UWORD GetLFESendParameterBase() const { return GetParameterMap().mLFESend; }
    virtual UWORD GetNonLFELevelParameterBase() const { return GetParameterMap().mNonLFELevel; }
    virtual UWORD GetWedgeParameterBase() const { return GetParameterMap().mWedge; }
    virtual UWORD GetIEMParameterBase() const { return GetParameterMap().mIEM; }
    virtual UWORD GetInDCAGroupParameterBase() const { return GetParameterMap().mInDCAGroup; }
    virtual UWORD GetMatrixOnParameterBase() const { return GetParameterMap().mMatrixOn; }
    virtual UWORD GetMatrixPreParameterBase() const { return GetParameterMap().mMatrixPre; }
    virtual UWORD GetMatrixGainParameterBase() const { return GetParameterMap().mMatrixGain; }

    // What the derived mixers do differently behind their parameters.
    // Calls `apply` for every other member of the input's gang whose
    // attribute is set (none by default).
    virtual void ForEachGangMember(UBYTE input, eGangFollow follow, const std::function<void(UBYTE)> &apply);
    // The strip an input is on MIDI; whether group and aux switches and
    // matrix levels go to MIDI; whether a mute change is informed itself.
    virtual sChannelStripKey GetMIDIStripKey(UBYTE input) const;
    virtual bool SendsMixOnMIDI() const { return true; }
    virtual bool SendsMatrixLevelMIDI() const { return true; }
    virtual bool InformsMuteChange() const { return false; }
    // Whether a wedge or IEM byte is on whenever it is not 0; otherwise the
    // plain boolean conversion takes it, tracing a byte above 1.
    virtual bool TakesAnyMonitorByteAsOn() const { return true; }
    virtual void SetAMMInputStatus(UBYTE, bool) {}
    // An MCA move on one member's matrix send: the new gain at once, told as
    // its gain word alone (an MCA move has no fade) on the block that
    // carries the mixer's matrix sends.
    virtual void ApplyMCAMatrixSendGain(UBYTE input, UBYTE bus, GAIN gain);
    // Informs the whole state of one input (left inputs and mono inputs).
    void InformInputSettings(UBYTE input, bool withSurround);
    // The left input of a pair for a right input, else the input itself.
    UBYTE LeftInput(UBYTE input) const;

    cDCALevelsAndMutesLink *GetDCALevelsAndMutes() const { return mDCALevelsAndMutes; }
    UBYTE GetSoloInPlaceState() const { return SoloInPlaceState(); }
    UBYTE GetSoloInPlacePAFLIndex() const { return SoloInPlacePAFLIndex(); }

    virtual void ConfigureInputStereoStatus() = 0;
    // By default these inform the mixer's own blocks.
    virtual void MuteChanged(UBYTE input);
    virtual void MutedByDCAChanged(UBYTE input, bool muted);
    virtual void InformObjectsOfNewRawGain(UBYTE input, UBYTE bus);
    virtual void InformObjectsOfNewSettings() = 0;
    virtual void InformObjectsOfNewTotalGain(UBYTE input);
    virtual void InformObjectsOfNewAuxPanSetting(UBYTE input, UBYTE bus, const sPanXFade &pan, UWORD fadeTime);
    virtual void InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE bus, const sPanXFade &pan, UWORD fadeTime);
    virtual UWORD GetImageControl1ParameterBase() const { return GetParameterMap().mImageControl1; }
    virtual UWORD GetImageControl2ParameterBase() const { return GetParameterMap().mImageControl2; }
    virtual UWORD GetAuxPanParameterBase() const { return GetParameterMap().mAuxPan; }
    virtual UWORD GetMatrixPanParameterBase() const { return GetParameterMap().mMatrixPan; }
    virtual const sInputSceneSafeRecallFilterBase &GetSceneSafesRecallFilters(
        const cStageBoxSceneSafesOrRecallFilter &filter, UBYTE input) const = 0;

    sInputAttributes *GetRecords() { return mInputAttributes; }
    const sMixerConfigurationSettings &GetMixerConfiguration() const { return mMixerConfiguration; }
    sInputSceneSafeRecallFilterBase &GetChangeFlags(UBYTE input);
    bool HasPartner(UBYTE input) const;

    const cStageBoxSceneSafesOrRecallFilter &mRecallFilter;
    const cStageBoxSceneSafesOrRecallFilter &mUpdateFilter;
    bool mTrackingChanges = false;
    bool mApplyingUpdate = false;
    bool mRampsActive = false;
    UBYTE mTickDivider = 4;

  private:
    void SetChangeFlag(UBYTE input, int flag);
    void RecalculatePAFLFeeds(UBYTE input, UBYTE pafl);
    void SetPAFLCrosspointsOff(UBYTE input, UBYTE pafl, bool always);
    bool ApplyParameter(const sMixerParameterMap &map, cJTNetMessage &message, bool &echo);
    void SendMIDISendLevel(UBYTE input, UBYTE bus, GAIN gain);
    void SendMIDIMixOn(UBYTE input, UBYTE bus, bool on);
    void SetSendPanFromMessage(UBYTE input, UBYTE bus, UWORD position, UWORD fadeTime, bool matrix);
    const sInputSceneSafeRecallFilterBase &GetGuardingFlags(UBYTE input, bool scratch) const;
    int ApplyInputBlock(sInputAttributes *records, const UBYTE *block, UBYTE input, int version,
                        const sMixerConfigurationSettings &stored, bool scratch, bool ignoreFilter, UWORD fadeTime);
    bool BeginUpdate(const cJTNetMessage &message);
    void ReplyStatusOrFail(const sInputAttributes *records, const cJTNetMessage &request, bool ok);
    bool IsMutedByDCAOrSIP(const sInputAttributes &record) const;
    GAIN CalculatePAFLGain(const sInputAttributes &record, UBYTE input, UBYTE bus, GAIN totalGain) const;
    void SetSendPanGains(sInputAttributes *records, UBYTE input, UBYTE bus, bool stereoInput, bool recalculate,
                         bool matrix);
    // A per-bus field of the input (and its partner), on the bus and, for a
    // stereo bus of pairType, its right bus; then that bus is recalculated.
    template <typename F> void SetBusField(UBYTE input, UBYTE bus, eMixType pairType, int flag, F set);
    // A per-input field of the input and its partner.
    template <typename F> void SetInputField(UBYTE input, int flag, bool recalculate, F set);
    bool RampInput(UBYTE input);
    bool RampSend(UBYTE input, UBYTE bus, bool stereoBus, bool matrix);
    void SetImageControl(sInputAttributes *records, UBYTE input, sPanXFade sInputAttributes::*control, UWORD position,
                         UWORD fadeTime);
    void SetSendPan(sInputAttributes *records, UBYTE input, UBYTE bus, UWORD position, UWORD fadeTime,
                    bool noRecalculation, bool matrix);
    bool FrontGains(const sInputAttributes &record, bool stereo, GAIN &left, GAIN &centre, GAIN &right) const;
    // A right side whose left side recalculates both on a change of this DCA.
    bool IsRecalculatedByPartner(UBYTE input, UBYTE dca) const;
    UBYTE SoloInPlaceState() const;
    UBYTE SoloInPlacePAFLIndex() const;

    cDCALevelsAndMutesLink *mDCALevelsAndMutes;
    cStageBoxMIDIManager *mMIDIManager = nullptr;
    UBYTE mNumberOfInputs;
    const sMixerConfigurationSettings &mMixerConfiguration;
    cMixerDriver *mDriver;
    UBYTE *mBeginSentinel;
    sInputAttributes *mInputAttributes;
    UBYTE *mEndSentinel;
    std::unique_ptr<sInputSceneSafeRecallFilterBase[]> mChangeFlags;
    GAIN mDCAGains[NUMBER_OF_DCAS];
    bool mDCAMutes[NUMBER_OF_DCAS];
    bool mDCAPAFLStates[NUMBER_OF_DCAS][NUMBER_OF_PAFLS];
    eMixType mBusTypes[NUMBER_OF_BUSES];
    bool mPAFLBusMuted[NUMBER_OF_PAFLS];
    UBYTE mFirstMainBus = 0;
    std::unique_ptr<GAIN[]> mRawGains[NUMBER_OF_BUSES];
    bool mAFLMode[NUMBER_OF_PAFLS];
    GAIN mAFLTrim[NUMBER_OF_PAFLS];
    UBYTE mFirstPAFLBus = 0;
    cFollowPanSettings *mFollowPanSettings;
};
