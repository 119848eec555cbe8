// The channel compressor of one input or mix channel: ten models, the
// parameters of every model, the compressor-in switch and the parallel
// (wet/dry) mix, and a two-band side-chain filter. Every value is kept in
// non-volatile storage, every accepted change is written to the channel's
// FPGA processor through the driver and passed on to the listeners.
//
// Parameters 0x1000 to 0x1034 (payloads big-endian; gains offset binary,
// times as time words). A value for a model that does not use it is not
// stored but still passed on. Make-up gains are clamped to the model's
// range, and the clamped value is what the listeners hear.
//
// Status: version 6, 119 bytes; versions 1 to 6 (82, 96, 101, 101, 111 and
// 119 bytes) are accepted, a shorter message than its version's length is
// dropped with a trace.
//
// The unit belongs to its driver. Message-dispatch thread only.
#pragma once

#include "QVTCommon/Protocol/CompressorProtocol.h"
#include "QVTCommon/RirizOdu/CompressTypes.h"
#include "RirizOdu/Core/AudioObject.h"

#include <memory>

class cCompressorDriver;
class cNonVolatileStorageManager;
class cSideChainPEQUnit;

class cCompressor : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0x8361;
    static constexpr UWORD SENTINEL_END = 0x9473;
    static constexpr UBYTE COMPRESSOR_VERSION1 = 1;
    static constexpr UBYTE COMPRESSOR_VERSION2 = 2;
    static constexpr UBYTE COMPRESSOR_VERSION3 = 3;
    static constexpr UBYTE COMPRESSOR_VERSION4 = 4;
    static constexpr UBYTE COMPRESSOR_VERSION5 = 5;
    static constexpr UBYTE COMPRESSOR_VERSION6 = 6;
    static constexpr UBYTE CURRENT_COMPRESSOR_VERSION = COMPRESSOR_VERSION6;
    static constexpr int STATUS_LENGTH = 119;
    static constexpr UWORD NUMBER_OF_PARAMETERS = CompressorProtocol::NUMBER_OF_PARAMETERS;
    static constexpr ULONG NUMBER_OF_TYPES = 10;

    enum eParameter : UWORD
    {
        P_THRESHOLD = CompressorProtocol::P_THRESHOLD,
        P_KNEE = CompressorProtocol::P_KNEE,
        P_RATIO = CompressorProtocol::P_RATIO,
        P_ATTACK = CompressorProtocol::P_ATTACK,
        P_RELEASE = CompressorProtocol::P_RELEASE,
        P_MAKEUP_RANGE = CompressorProtocol::P_MAKEUP_RANGE,
        P_MAKEUP = CompressorProtocol::P_MAKEUP,
        P_ENABLE = CompressorProtocol::P_ENABLE,
        P_TYPE = CompressorProtocol::P_TYPE,
        P_ATTACK_STATE = CompressorProtocol::P_ATTACK_STATE,
        P_RECOVERY_STATE = CompressorProtocol::P_RECOVERY_STATE,
        P_BURN_STATE = CompressorProtocol::P_BURN_STATE,
        P_TRANSIENT_STATE = CompressorProtocol::P_TRANSIENT_STATE,
        P_DEPTH = CompressorProtocol::P_DEPTH,
        P_HOLD = CompressorProtocol::P_HOLD,
        P_AMP76_RATIO = CompressorProtocol::P_AMP76_RATIO,
        P_AMP76_ATTACK = CompressorProtocol::P_AMP76_ATTACK,
        P_AMP76_RELEASE = CompressorProtocol::P_AMP76_RELEASE,
        P_AB = CompressorProtocol::P_AB,
        P_IN_GAIN = CompressorProtocol::P_IN_GAIN,
        P_OUT_GAIN = CompressorProtocol::P_OUT_GAIN,
        P_BRUVIK_DETECTOR = CompressorProtocol::P_BRUVIK_DETECTOR,
        P_BRUVIK_IN_GAIN = CompressorProtocol::P_BRUVIK_IN_GAIN,
        P_BRUVIK_RELEASE = CompressorProtocol::P_BRUVIK_RELEASE,
        P_LEVEL_AMP_R37 = CompressorProtocol::P_LEVEL_AMP_R37,
        P_LEVEL_AMP_LIMIT = CompressorProtocol::P_LEVEL_AMP_LIMIT,
        P_LEVEL_AMP_PEAK = CompressorProtocol::P_LEVEL_AMP_PEAK,
        P_LEVEL_AMP_GAIN = CompressorProtocol::P_LEVEL_AMP_GAIN,
        P_BUS_THRESHOLD = CompressorProtocol::P_BUS_THRESHOLD,
        P_BUS_ATTACK = CompressorProtocol::P_BUS_ATTACK,
        P_BUS_RELEASE = CompressorProtocol::P_BUS_RELEASE,
        P_BUS_RATIO = CompressorProtocol::P_BUS_RATIO,
        P_WET = CompressorProtocol::P_WET,
        P_DRY = CompressorProtocol::P_DRY,
        P_PARALLEL = CompressorProtocol::P_PARALLEL,
        P_SC_BYPASSED = CompressorProtocol::P_SC_BYPASSED,
        P_SC_BAND_PASS = CompressorProtocol::P_SC_BAND_PASS,
        P_SC_BAND_PASS_FREQ = CompressorProtocol::P_SC_BAND_PASS_FREQ,
        P_SC_PARAMETRIC = CompressorProtocol::P_SC_PARAMETRIC,
        P_SC_BAND_FULL = CompressorProtocol::P_SC_BAND_FULL,
        P_SC_BAND_GAIN = CompressorProtocol::P_SC_BAND_GAIN,
        P_SC_BAND_FREQ = CompressorProtocol::P_SC_BAND_FREQ,
        P_SC_BAND_WIDTH = CompressorProtocol::P_SC_BAND_WIDTH,
        P_SC_BAND_TYPE = CompressorProtocol::P_SC_BAND_TYPE,
        P_SC_BAND_Q_TYPE = CompressorProtocol::P_SC_BAND_Q_TYPE,
        P_SC_BAND_BYPASS = CompressorProtocol::P_SC_BAND_BYPASS,
        P_LAST = CompressorProtocol::P_LAST,
    };
    static constexpr int SIDE_CHAIN_RECORD_LENGTH = CompressorProtocol::SIDE_CHAIN_RECORD_LENGTH;
    static constexpr int BAND_RECORD_LENGTH = CompressorProtocol::BAND_RECORD_LENGTH;
    static constexpr UBYTE SIDE_CHAIN_BANDS = CompressorProtocol::SIDE_CHAIN_BANDS;

    // The stored fields, in the order the storage holds them.
    enum eField
    {
        F_ENABLE,
        F_THRESHOLD,
        F_RELEASE,
        F_ATTACK,
        F_RATIO,
        F_MAKEUP,
        F_SOFT_KNEE,
        F_TYPE,
        F_WET,
        F_DRY,
        F_PARALLEL,
        F_ATTACK_STATE,
        F_RECOVERY_STATE,
        F_BURN_STATE,
        F_TRANSIENT_STATE,
        F_DUCK_DEPTH,
        F_DUCK_HOLD,
        F_AMP76_RATIO,
        F_AMP76_ATTACK,
        F_AMP76_RELEASE,
        F_AB,
        F_IN_GAIN,
        F_OUT_GAIN,
        F_BRUVIK_DETECTOR,
        F_BRUVIK_IN_GAIN,
        F_BRUVIK_RELEASE,
        F_LEVEL_AMP_R37,
        F_LEVEL_AMP_LIMIT,
        F_LEVEL_AMP_PEAK,
        F_LEVEL_AMP_GAIN,
        F_BUS_THRESHOLD,
        F_BUS_ATTACK,
        F_BUS_RELEASE,
        F_BUS_RATIO,
        NUMBER_OF_FIELDS
    };

    // `driver` is the owner and outlives the unit.
    cCompressor(const char *name, cCompressorDriver &driver, cNonVolatileStorageManager &storage, bool forceDefaults);
    ~cCompressor() override;
    cCompressor(const cCompressor &) = delete;
    cCompressor &operator=(const cCompressor &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;
    bool HasChangedSinceTracking() const override;
    void ClearChanged() override;

    // Manual peak with its reset values.
    void Reset();
    void LoadDefaults() { Reset(); }
    void LoadDefaultsByCurrentType();
    // The complete coefficient set of the current model.
    void UpdateCompressorDriver();
    // Informs every parameter.
    void UpdateFrontEnd();

    ULONG GetCompressType() const { return Field(F_TYPE); }
    bool IsLevelAmp() const { return mIsLevelAmp; }
    // A field as stored (gains sign-extended).
    SLONG Field(eField field) const;
    // The bus model's threshold, release and ratio steps are those it has
    // tables for, the opto model's attack and recovery states its three and
    // the Amp76 ratio buttons its five. A step past them is kept as it came
    // (from a message, a status or the store), and the model that uses it
    // writes what it has for such a step, with a note. Every other field is
    // in range.
    static bool IsInRange(eField field, SLONG value);
    // The opto model's attack and recovery states are 0 to 2.
    static constexpr SLONG LAST_OPTO_STATE = 2;
    // The A/B switch and the opto burn and transient switches are on for any
    // byte but 0, and kept as 0 (off) or this: the screens show them as
    // booleans.
    static constexpr SLONG SWITCH_ON = 1;
    static SLONG RangeDefault(eField field);
    cSideChainPEQUnit &GetSideChain() const { return *mSideChain; }
    // The unit's region of the store (its first sentinel).
    const void *GetRegion() const { return mBeginSentinel; }

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void PackageStatus() override;
    void CopyDefaultToCurrentStore() override { LoadDefaultsByCurrentType(); }

private:
    struct sStoredField
    {
        void *mAddress = nullptr;
        int mSize = 0;
        bool mSigned = false;
    };
    struct sStatusValues;

    void SetField(eField field, SLONG value);
    // At boot: a switch stored as another byte than 0 or 1 is kept as on,
    // one note.
    void RepairStoredFields();
    // Every switch of `values` (one per field) as 0 or 1.
    static void NormaliseSwitches(SLONG *values);
    void LoadResetValues(ULONG model);
    bool TypeInRange(const char *what) const;

    // Parameters.
    enum eHandled
    {
        DROP,
        PASS_ON,
        INFORM_STORED,
        PASS_ON_THEN_INFORM_STORED,
    };
    eHandled HandleParameter(const cJTNetMessage &message);
    void HandleSideChain(cJTNetMessage &message);
    void SetCompressType(ULONG model);
    void ApplyParameter(UWORD parameter);
    void PackageParameter(UWORD parameter);
    void InformParameter(UWORD parameter);
    void PackageSideChainSettings();
    void PackageBandRecord(UBYTE band);
    void InformObjectsOfNewSideChainSettings();
    void SideChainBandFullDataInformObjects(UBYTE band);
    void SetSideChainParametric(const cJTNetMessage &message);

    // Status.
    bool ReadStatus(const cJTNetMessage &message, sStatusValues &values) const;

    // Coefficients.
    void SetWetDry();
    void SendKnee(bool soft);
    void SendRatio();
    void SendSimpleAttack(double seconds);
    void SendAll_ManualPeak_Settings_ToDriver();
    void SendAll_ManualRMS_Settings_ToDriver();
    void SendAll_27J_Settings_ToDriver();
    void SendAll_27VU_Settings_ToDriver();
    void SendAll_Ducker_Settings_ToDriver();
    void SendManualSet(bool rms);
    void SendVintageSet(bool vu);
    // CompressorOpto.cpp
    void SendAll_Opto_Settings_ToDriver();
    void Send_Opto_AttackState_ToDriver();
    void Send_Opto_ReleaseTransient_ToDriver();
    // CompressorAmplifier76.cpp
    void SendAll_Amp76_Settings_ToDriver();
    void Calculate_Amp76_FeedbackRatioAndThreshold();
    void Send_Amp76_Attack_ToDriver();
    void Send_Amp76_Release_ToDriver();
    void Update_Amp76_Ratio();
    void SendAll_Bruvik_Settings_ToDriver();
    void Send_Bruvik_RMSPeak_ToDriver();
    void Send_Bruvik_Threshold_ToDriver();
    void Send_Bruvik_InGain_ToDriver();
    void SendAll_LevelAmp_Settings_ToDriver();
    void Send_LevelAmp_ThresholdRatioAttackReleaseAndTransient_ToDriver();
    void Send_LevelAmp_MakeupGain_ToDriver();
    void Send_LevelAmp_R37_ToSideChain();
    // CompressorBus.cpp
    void SendAll_Bus_Settings_ToDriver();
    void Update_Bus_MasterFunction();

    cCompressorDriver &mDriver;
    std::unique_ptr<cSideChainPEQUnit> mSideChain;
    UWORD *mBeginSentinel = nullptr;
    UWORD *mEndSentinel = nullptr;
    sStoredField mFields[NUMBER_OF_FIELDS];
    bool mIsLevelAmp = false;
};
