// One multiband dynamics unit, "Dynamics Unit %02d": a four-band (or
// three-band) compressor and a four-band dynamic EQ on one block of the FPGA
// dynamics processor. It keeps its 60 parameter codes, type, key flags and
// side-chain source in non-volatile storage, holds every code within its
// range and the crossovers apart, copies its settings to the right unit when
// it leads a stereo pair, and turns changed codes into coefficient words on
// the next tick.
//
// Parameters (126): 0x1000 status, 0x1001 type, 0x1002 side-chain source
// (18 bytes), 0x1004 load the defaults of type 0, 0x1005 the unit's notice
// that a whole new state follows, 0x1006 + p the code of
// point p, 0x1042 + p its range {minimum, maximum, 0}. A right unit takes
// only the type from its listeners: its settings come from its left. Status, version 1, 140 bytes: {version, type, 16 key flags,
// strip type, number, 60 codes BE16}.
//
// Made and paired by cDynamicsManager. Message-dispatch thread only; a unit
// touches its partner directly.
#pragma once

#include "Constants/DSPTimeConstants.h"
#include "Constants/MultiBandCompConstants.h"
#include "QVTCommon/Protocol/DynamicsUnitProtocol.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsProgramDefines.h"
#include "RirizOdu/Core/AudioObject.h"

#include <bitset>

class cChannelMapper;
class cFPGADynProc;
class cNonVolatileStorageManager;
struct sPravelParamAddressList;

// The detector time constants are the shared table's, as class constants.
class cDynamicsUnit : public cAudioObject, public sDynamicsUnitConstants
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0x2387;
    static constexpr UWORD SENTINEL_END = 0x7325;
    static constexpr UBYTE CURRENT_DYNAMICS_VERSION = 1;
    static constexpr int STATUS_LENGTH = 140;
    static constexpr UWORD NUMBER_OF_PARAMETERS = DynamicsUnitProtocol::NUMBER_OF_PARAMETERS;
    static constexpr int NUMBER_OF_POINTS = NUMBER_OF_PRAVEL_PARAM_POINTS;
    static_assert(NUMBER_OF_POINTS == DynamicsUnitProtocol::NUMBER_OF_POINTS, "a code and a range per point");
    static constexpr int NUMBER_OF_BANDS = 4;
    static constexpr int NUMBER_OF_FLAG_SETS = 4;
    static constexpr int SIDE_CHAIN_SOURCE_LENGTH = DynamicsUnitProtocol::SIDE_CHAIN_LENGTH;
    static_assert(NUMBER_OF_FLAG_SETS * NUMBER_OF_BANDS == DynamicsUnitProtocol::SIDE_CHAIN_FLAGS,
                  "the flag sets lead the side-chain source");

    static constexpr UWORD P_STATUS = DynamicsUnitProtocol::P_STATUS;
    static constexpr UWORD P_TYPE = DynamicsUnitProtocol::P_TYPE;
    static constexpr UWORD P_SIDE_CHAIN_SOURCE = DynamicsUnitProtocol::P_SIDE_CHAIN_SOURCE;
    static constexpr UWORD P_NOT_IMPLEMENTED = DynamicsUnitProtocol::P_NOT_IMPLEMENTED;
    static constexpr UWORD P_LOAD_DEFAULTS = DynamicsUnitProtocol::P_LOAD_DEFAULTS;
    static constexpr UWORD P_NEW_STATE_NOTICE = DynamicsUnitProtocol::P_NEW_STATE_NOTICE;
    static constexpr UWORD P_POINT_VALUE = DynamicsUnitProtocol::P_POINT_VALUE;
    static constexpr UWORD P_POINT_RANGE = DynamicsUnitProtocol::P_POINT_RANGE;

    // Key flag sets: compressor bands keyed from the own signal, dynamic-EQ
    // bands keyed from the own signal, and the two sets of band side-chain
    // filter switches.
    enum eFlagSet
    {
        FLAGS_MBC_SELF_KEY = 0,
        FLAGS_DYN_EQ_SELF_KEY = 1,
        FLAGS_MBC_WIDE_KEY = 2,
        FLAGS_DYN_EQ_WIDE_KEY = 3
    };

    static constexpr double MBC_LOWER_FREQ_BARRIER = MultiBandCompConstants::MBC_LOWER_FREQ_BARRIER;
    static constexpr double MBC_HIGHER_FREQ_BARRIER = MultiBandCompConstants::MBC_HIGHER_FREQ_BARRIER;
    static constexpr double MBC_MINIMUM_FREQUENCY = 20.0;
    static constexpr double MBC_MAXIMUM_FREQUENCY = 18000.0;
    static constexpr double MINIMUM_BYPASS_FREQUENCY = 200.0;
    static constexpr int NUMBER_OF_FRAMES_FOR_BIQUAD_DELAY = 8;
    static constexpr int NUMBER_OF_FRAMES_FOR_TEMP_BYPASS = 18;
    static constexpr int NUMBER_OF_PRAVEL_MBC_BIQUADS = 12;
    static constexpr int NUMBER_OF_PRAVEL_MBC_SC_BIQUADS = 6;
    static constexpr int MBC_RATIO_STEPS = cDynamicsProgramDefines::MBC_RATIO_STEPS;
    static constexpr int DYN_EQ_RATIO_STEPS = 110;
    static constexpr int DYN_EQ_WIDTH_STEPS = cDynamicsProgramDefines::DYN_EQ_WIDTH_STEPS;

    // `processor` and `mapper` (either may be null: nothing is written or
    // routed) outlive the unit. Takes its regions of `storage` in order and
    // loads the defaults when their sentinels are wrong.
    cDynamicsUnit(int unitNumber, const char *name, cFPGADynProc *processor, cChannelMapper *mapper,
                  cNonVolatileStorageManager &storage);
    ~cDynamicsUnit() override;
    cDynamicsUnit(const cDynamicsUnit &) = delete;
    cDynamicsUnit &operator=(const cDynamicsUnit &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    // Runs the timers, then PushAllUnitSettings.
    void ActionTick() override;

    int GetUnitNumber() const { return mUnitNumber; }
    int GetType() const { return int(*mType); }
    UWORD GetPoint(int point) const;
    bool GetFlag(int set, int band) const;
    SLONG GetSideChainStripType() const { return *mSideChainStripType; }
    UBYTE GetSideChainNumber() const { return *mSideChainNumber; }
    bool IsLeft() const { return mIsLeft; }
    bool IsStereo() const { return mStereo; }
    bool IsLeftOfPair() const { return mIsLeftOfPair; }
    bool IsRightOfPair() const { return mIsRightOfPair; }
    cDynamicsUnit *GetPairedUnit() const { return mPairedUnit; }
    UBYTE GetRecallFilterByte() const { return mRecallFilterByte; }
    bool IsTempBypassActive() const { return mTempBypass; }
    bool IsTempBandBypassActive() const { return mTempBandBypass; }
    bool IsBiquadWritePending() const { return mBiquadWritePending; }
    bool AreAllCompressorBandsOut() const { return mAllCompressorBandsOut; }
    bool IsPointChanged(int point) const;
    bool IsAnythingPending() const { return mChangedPoints.any() || mTypeChanged; }
    // The first of its regions in the store.
    const void *GetStoredRegion() const { return mBeginSentinel; }

    void LoadDefaults();
    void LoadDefaultsByCurrentType();
    // Stores a code and sets its changed flag when it differs, without
    // telling anyone; ForceParameterIntoRange then keeps the rules.
    void SetPoint(int point, UWORD code);
    // Clamps the point's code into its type's range and applies the
    // crossover and band rules; true when the stored code changed.
    bool ForceParameterIntoRange(int point);
    void UpdateFrontEnd();
    void InformOtherObjectsOfNewParameterSetting(int point);

    void SetPairedUnit(cDynamicsUnit *partner);
    void SetStereoMode(bool on);
    // The scene recall filter: a set byte keeps recalls (method 14) out.
    void SetRecallFilterByte(UBYTE filter)
    {
        mRecallFilterByte = filter;
        SetRecallFilter(filter != 0);
    }
    // A new dynamics type: the points the type constrains are forced into
    // range, and a four-band unit takes band 1's settings into band 2.
    void SetKiv6Type(SLONG type);
    // The 16 key flags, strip type and number of an 18-byte message.
    // False when the source is short or names an input past the rack's.
    // Any key but an input past the rack's: the channel mapper would refuse
    // that patch and the unit would report a key it does not run on. A
    // strip type the unit cannot route is kept; the unit keys itself.
    static bool IsStorableSideChainKey(SLONG stripType, UBYTE number);
    bool SetSideChainSource(const cJTNetMessage &message);
    void SetRHSTypeFromLHS(SLONG type);
    void SetRHSValueFromLHS(int point, UWORD code);
    void SetRHSSideChainSourceFromLHS(const UBYTE flags[NUMBER_OF_FLAG_SETS][NUMBER_OF_BANDS], SLONG stripType,
                                      UBYTE number);
    void PushAllUnitSettings();
    void FlushParamToDriver(int point);
    void RefreshSideChainSource();
    void SetTempBypass(bool on);
    void SetTempMBCompBand1And2Bypass(bool on);
    // Writes the bypass and processing words: bypassed while point 59 is on
    // or a temporary bypass runs.
    void SendBypassCoeffs();
    // The key signal's band filters: the compressor's crossover sections
    // (six for four bands, four for three) and one all-pass key filter per
    // dynamic-EQ band. A band keyed wide keeps a pass-through section.
    void RefreshMBC4SideChainFilters();
    void RefreshMBC3SideChainFilters();
    void RefreshDynEQSideChainFilter(int band);
    // Tells the listeners (the partner's first, on a leading unit) that a
    // whole new state follows: an empty 0x1005.
    void WarnUIOfSetStatus();

    // Time code to detector coefficient (28 fraction bits, 0x10000000 at or
    // above 1.0): 1 - exp(-1 / (T x 24000)) and a 10 dB step per T.
    static SLONG ConvertTimeToExpCoeff(UWORD code);
    static SLONG ConvertTimeToLinReleaseCoeff(UWORD code);
    static double TimeFromCode(UWORD code);
    static double FrequencyFromCode(UWORD code);
    static UWORD CodeFromFrequency(double hertz);
    // (code - 32753) / 16, truncated.
    static int StepFromCode(UWORD code);
    static bool IsSwitchOn(UWORD code);
    static SLONG MBCRatioWord(int step);
    static double DynEQRatio(int index);
    static double DynEQWidthQ(int step);

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void PackageStatus() override;
    void CopyDefaultToCurrentStore() override
    {
        WarnUIOfSetStatus();
        LoadDefaultsByCurrentType();
    }

private:
    // Coefficient writes, each clearing the changed flags it consumed.
    void SetPravelTrim();
    void MultiBCompSetThreshold(int point);
    void MultiBCompSetGainAndBandIn();
    void MultiBCompSetRatio(int point);
    void MultiBCompSetFrequencyAndSlope();
    void MultiBCompSetAttackReleaseType(int band);
    void MultiBCompSetSoftKnee();
    void DynEQSetCutBoostAndEQ(int band);
    void DynEQSetThreshold(int point);
    void DynEQSetEQIn();
    void WriteBiquadCoeffs();
    void RefreshSideChainFilters();

    // True when a rule moved the crossovers.
    bool ApplyCrossoverRules(int point, double h);
    void SetNeighbourFrequency(int point, double hertz);
    void WriteWord(int entry, SLONG value);
    void WriteBiquad(int entry, const double coefficients[5]);
    void WriteOffset(int offset, SLONG value);
    SLONG GainWord(UWORD code) const;
    static SLONG ThresholdWord(UWORD code);
    void ClearPointChanged(int point) { mChangedPoints.reset(size_t(point)); }
    void SetAllChanged() { mChangedPoints.set(); }
    // Informs the listeners of `method` with mMessage's payload, all but
    // the origin of the change being passed on.
    void InformPayload(UWORD method);
    // Parameters the unit only passes on: traced, then relayed.
    void RelayNotImplemented(const cJTNetMessage &message);
    void PackagePoint(int point);
    void PackageRange(int point);
    // The flag sets, strip type and number at `offset` of the outgoing message.
    void PutSideChainSource(int offset);
    void PackageSideChainSource();
    void InformType();
    void InformSideChainSource();

    int mUnitNumber;
    cFPGADynProc *mProcessor;
    cChannelMapper *mMapper;
    const sPravelParamAddressList *mAddresses = nullptr;
    bool mIsLeft;
    bool mStereo = false;
    bool mIsRightOfPair = false;
    bool mIsLeftOfPair = false;
    cDynamicsUnit *mPairedUnit = nullptr;
    UBYTE mRecallFilterByte = 0;
    UWORD mOriginConnection = INVALID_CONNECTION_ID;
    UWORD mOriginSource = INVALID_HANDLE;

    bool mBiquadWritePending = false;
    int mBiquadCount = 0;
    bool mTempBypass = false;
    int mTempBypassCount = 0;
    bool mTempBandBypass = false;
    int mTempBandBypassCount = 0;
    bool mAllCompressorBandsOut = false;
    bool mSkipNextBandBypass = true;
    bool mTypeChanged = false;
    bool mStatusChanged = false;
    std::bitset<NUMBER_OF_POINTS> mChangedPoints;

    UWORD *mBeginSentinel;
    UBYTE *mVersion;
    SLONG *mType;
    UBYTE *mFlags[NUMBER_OF_FLAG_SETS];
    SLONG *mSideChainStripType;
    UBYTE *mSideChainNumber;
    UWORD *mPoints;
    UWORD *mEndSentinel;
};
