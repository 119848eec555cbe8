// The gate of one input channel: a gate, a ducker, a dual-threshold
// expander or a source expander in the channel's FPGA input processor.
// Keeps its settings in the rack's non-volatile store, holds the expander
// thresholds to their limits (telling every listener, the sender included,
// the value actually taken), answers the scene and show store methods, and
// as the left-hand unit of a stereo pair drives its right-hand partner,
// which ignores writes of its own.
//
// Parameters 0x1000 to 0x100B (payloads big-endian, levels as GAIN +
// 0x8000, times as time words): release type, threshold, upper threshold,
// lower threshold, attack, hold, depth, release, timing selection, enable,
// whole status, type (read only: the type changes through a status).
// A write for a type that does not use the parameter is ignored.
//
// Status: version 3, 19 bytes; versions 1 (24 bytes) and 2 (25 bytes) are
// read. A type above 3, a timing selection above 2 or a release type above
// 1 is refused and the stored one kept, the status's other fields taken; a
// type above 3 found stored at boot puts the gate back to its defaults.
//
// Threshold changes after the first settings push move in steps on the
// ticks, so that they do not click.
//
// The unit belongs to its driver. Message-dispatch thread only.
#pragma once

#include "QVTCommon/Protocol/GateProtocol.h"
#include "RirizOdu/Core/AudioObject.h"
#include "QVTCommon/Protocol/GateProtocol.h"

class cGateDriver;
class cNonVolatileStorageManager;

class cGate : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0x629A;
    static constexpr UWORD SENTINEL_END = 0x4378;
    static constexpr UBYTE GATE_VERSION1 = 1;
    static constexpr UBYTE GATE_VERSION2 = 2;
    static constexpr UBYTE GATE_VERSION3 = 3;
    static constexpr UBYTE CURRENT_GATE_VERSION = GATE_VERSION3;
    static constexpr int STATUS_LENGTH_V1 = 24;
    static constexpr int STATUS_LENGTH_V2 = 25;
    static constexpr int STATUS_LENGTH_V3 = 19;
    static constexpr UWORD NUMBER_OF_PARAMETERS = GateProtocol::NUMBER_OF_PARAMETERS;

    // The sample period of the side chain, at single precision.
    static const double DSP_SIDECHAIN_SAMPLE_INTERVAL;
    static constexpr float RAMP_K = 0.65f;
    static constexpr float RAMP_OMK = 0.35f;
    // Level changes this small (under 1 dB) are taken in one step.
    static constexpr int RAMP_SNAP = 255;
    static constexpr GAIN GATE_HYSTERESIS = 768;

    enum eParameter : UWORD
    {
        P_RELEASE_TYPE = GateProtocol::P_RELEASE_TYPE,
        P_THRESHOLD = GateProtocol::P_THRESHOLD,
        P_UPPER_THRESHOLD = GateProtocol::P_UPPER_THRESHOLD,
        P_LOWER_THRESHOLD = GateProtocol::P_LOWER_THRESHOLD,
        P_ATTACK = GateProtocol::P_ATTACK,
        P_HOLD = GateProtocol::P_HOLD,
        P_DEPTH = GateProtocol::P_DEPTH,
        P_RELEASE = GateProtocol::P_RELEASE,
        P_TIMING_SELECTION = GateProtocol::P_TIMING_SELECTION,
        P_ENABLE = GateProtocol::P_ENABLE,
        P_STATUS = GateProtocol::P_STATUS,
        P_TYPE = GateProtocol::P_TYPE,
    };

    // The stored settings as one value set.
    struct sSettings
    {
        ULONG mType = 0;
        GAIN mThreshold = 0;
        GAIN mUpper = 0;
        GAIN mLower = 0;
        GAIN mDepth = 0;
        UWORD mHold = 0;
        UBYTE mReleaseType = 0;
        UWORD mRelease = 0;
        UWORD mAttack = 0;
        ULONG mTimingSelection = 0;
        UBYTE mEnable = 0;
    };

    // `channelIndex` 0 to 127; `driver` is the owner and outlives the unit.
    cGate(UBYTE channelIndex, const char *name, cNonVolatileStorageManager &storage, cGateDriver &driver);
    ~cGate() override;
    cGate(const cGate &) = delete;
    cGate &operator=(const cGate &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    // Once; a second partner is traced and refused.
    void SetPairedUnit(cGate *partner);
    cGate *GetPairedUnit() const { return mPartner; }
    void SetStereoMode(bool stereo, bool push);
    bool IsRightHand() const { return mRightHand; }
    bool IsLeftHandMaster() const { return mLeftHandMaster; }

    // Every setting to the FPGA (the partner's first, as master); ends the
    // hold-off, after which threshold changes ramp.
    void PushAllUnitSettings();
    void InitalizeAndValidateAllValuesByCurrentType();
    void InitalizeAndValidateAllValues();
    void InformObjectsOfNewSettings(ULONG previousType);
    // Back to the gate with its defaults (not on a right-hand unit).
    void Reset();

    // A left-hand unit's settings imposed on this one, uninformed.
    void GateTypeLHSSetRHSAndPushToDriver(ULONG type);
    void ThresholdLHSSetRHSAndPushToDriver(GAIN threshold, GAIN upper, GAIN lower);
    void DepthLHSSetRHSAndPushToDriver(GAIN depth);
    void HoldLHSSetRHSAndPushToDriver(UWORD hold);
    void AttackReleaseLHSSetRHSAndPushToDriver(ULONG timingSelection, UWORD attack, UBYTE releaseType,
                                               UWORD release);
    void EnableLHSSetRHSAndPushToDriver(UBYTE enable);

    // The FPGA flushes of each group of words.
    void GateTypeFinalDriverFlush();
    void ThresholdFinalDriverFlush();
    void DepthFinalDriverFlush();
    void HoldFinalDriverFlush();
    void AttackReleaseFinalDriverFlush();
    void BypassFinalDriverFlush();

    static ULONG ConvertHoldTimeToCoeff(UWORD hold);
    static double ConvertTimeToK(UWORD time);
    bool ShouldRampThresholds() const;
    bool IsRampPending() const { return mRampPending; }

    sSettings GetSettings() const;
    bool IsLeftHand() const { return mLeftHand; }

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void PackageStatus() override;
    void CopyDefaultToCurrentStore() override;

private:
    void ApplyStatus(const cJTNetMessage &message, UWORD connectionId, UWORD source);
    void SetParameter(cJTNetMessage &message);
    void SetClampedThreshold(cJTNetMessage &message);
    void ForcedReply(cJTNetMessage &message, UWORD value);
    bool ParameterUsed(UWORD parameter) const;
    void PackageParameter(UWORD parameter);
    void InformParameter(UWORD parameter, UWORD connectionId, UWORD source);
    void WriteSentinels();
    void LoadDefaults(ULONG type);
    void StoreSettings(const sSettings &settings);
    // The group copied to the partner and flushed on both.
    void CopyThresholdsToPartner();
    void CopyTimingToPartner();

    cGateDriver &mDriver;
    cGate *mPartner = nullptr;
    bool mLeftHand;
    bool mStereo = false;
    bool mRightHand = false;
    bool mLeftHandMaster = false;
    bool mHoldOff = true;

    // Ramp of the thresholds.
    GAIN mTargetFirst = 0;
    GAIN mTargetSecond = 0;
    bool mTargetMode = false;
    GAIN mCurrentFirst = 0;
    GAIN mCurrentSecond = 0;
    bool mCurrentMode = false;
    bool mRampPending = false;

    UWORD *mBeginSentinel = nullptr;
    ULONG *mType = nullptr;
    GAIN *mThreshold = nullptr;
    GAIN *mUpper = nullptr;
    GAIN *mLower = nullptr;
    GAIN *mDepth = nullptr;
    UWORD *mHold = nullptr;
    UBYTE *mReleaseType = nullptr;
    UWORD *mRelease = nullptr;
    UWORD *mAttack = nullptr;
    ULONG *mTimingSelection = nullptr;
    UBYTE *mEnable = nullptr;
    UWORD *mEndSentinel = nullptr;
};
