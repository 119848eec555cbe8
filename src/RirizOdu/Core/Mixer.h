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
#include "RirizOdu/Core/FollowPanSettingsListener.h"
#include "RirizOdu/Core/MixType.h"
#include "RirizOdu/Core/XFade.h"

#include <memory>

class cFollowPanSettings;
class cMixerDriver;
class cNonVolatileStorageManager;
class cSoloInPlaceStateSource;
class cStageBoxSceneSafesOrRecallFilter;
struct sInputSceneSafeRecallFilterBase;
struct sMixerConfigurationSettings;
enum eMainMixMode : UBYTE;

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
    static constexpr int NUMBER_OF_BUSES = 64;
    static constexpr int NUMBER_OF_DCAS = 32;
    static constexpr int NUMBER_OF_PAFLS = 10;
    static constexpr GAIN GAIN_OFF = -32767;
    static constexpr GAIN MONO_SUM_CORRECTION = -1536; // two sides summed into one bus
    static constexpr GAIN DEFAULT_PAN_GAIN = -1024;
    static constexpr UWORD DEFAULT_DIVERGENCE = 0x4AFF;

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
           cSoloInPlaceStateSource *dcaLevelsAndMutes, const cStageBoxSceneSafesOrRecallFilter &recallFilter,
           const cStageBoxSceneSafesOrRecallFilter &updateFilter, cFollowPanSettings *followPanSettings);
    ~cMixer() override;

    eMixType GetMixType(UWORD bus) const;
    UBYTE GetStartOfPAFLBusNumber() const { return mFirstPAFLBus; }
    UBYTE GetStartOfMainBusNumber() const { return mFirstMainBus; }
    UBYTE GetNumberOfInputs() const { return mNumberOfInputs; }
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
    bool IsChannelMutedByDCAOrSIP(UBYTE input) const;
    bool IsPAFLActive(UBYTE input, UBYTE pafl) const;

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

  protected:
    virtual void ConfigureInputStereoStatus() = 0;
    virtual void MuteChanged(UBYTE input) = 0;
    virtual void MutedByDCAChanged(UBYTE input, bool muted) = 0;
    virtual void InformObjectsOfNewRawGain(UBYTE input, UBYTE bus) = 0;
    virtual void InformObjectsOfNewSettings() = 0;
    virtual void InformObjectsOfNewTotalGain(UBYTE input);
    virtual void InformObjectsOfNewAuxPanSetting(UBYTE input, UBYTE bus, const sPanXFade &pan, UWORD fadeTime);
    virtual void InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE bus, const sPanXFade &pan, UWORD fadeTime);
    virtual UWORD GetImageControl1ParameterBase() const = 0;
    virtual UWORD GetImageControl2ParameterBase() const = 0;
    virtual UWORD GetAuxPanParameterBase() const = 0;
    virtual UWORD GetMatrixPanParameterBase() const = 0;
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

    cSoloInPlaceStateSource *mDCALevelsAndMutes;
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
