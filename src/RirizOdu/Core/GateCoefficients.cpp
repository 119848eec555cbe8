// The gate's settings turned into its fifteen FPGA words, and the ramp that
// moves the thresholds over the ticks.
#include "RirizOdu/Core/Gate.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/RirizOdu/GateExpanderLimits.h"
#include "QVTCommon/RirizOdu/GateTypes.h"
#include "RirizOdu/Core/GateDriver.h"

#include <cmath>

namespace GateCoefficientsDetail
{
// cGateTimingDefines: attack and release time words of the source
// expander's fixed pairs.
struct sGateTiming
{
    UWORD mAttack;
    // Both words are coded times in the form UWORDToTime reads, as are the stored attack and
    // release, so the fixed pairs and the stored settings go through the same conversion.
    UWORD mRelease;
};
constexpr sGateTiming ATTACK_3_MSEC_RELEASE_100_MSEC = {20717, 29790};
constexpr sGateTiming ATTACK_5_MSEC_RELEASE_300_MSEC = {22038, 32633};
constexpr sGateTiming ATTACK_7_MSEC_RELEASE_500_MSEC = {22909, 33954};
// By timing selection.
constexpr sGateTiming GATE_TIMING_SELECTIONS[NUMBER_OF_GATE_TIMING_SELECTIONS] = {
    ATTACK_7_MSEC_RELEASE_500_MSEC, ATTACK_5_MSEC_RELEASE_300_MSEC, ATTACK_3_MSEC_RELEASE_100_MSEC};
constexpr UBYTE GATE_CURVE = 1;
// Expanders hold for 16 samples.
constexpr ULONG EXPANDER_HOLD_SAMPLES = 16;

// Selection 0 gives the slowest pair, 7 and 500 ms. A selection past the table takes the 3 and 100
// ms pair instead of reading beyond the array.
const sGateTiming &Timing(ULONG selection)
{
    return GATE_TIMING_SELECTIONS[selection < NUMBER_OF_GATE_TIMING_SELECTIONS ? selection
                                                                               : GATE_TIMING_ATTACK_3_RELEASE_100];
}

// Moves 35 % of the remaining way per call and drops the fraction. From 0 to a target of 1000 the
// steps are 350, 577, 725, 821, then 1000, since the last gap of 179 is within RAMP_SNAP.
GAIN Ramped(GAIN target, GAIN current)
{
    const int gap = int(target) - int(current);
    // Truncation would otherwise stall the ramp short of its target: from 100 towards 101 the sum
    // is 100.35, which falls back to 100 on every call.
    if (gap <= cGate::RAMP_SNAP && gap >= -cGate::RAMP_SNAP)
        return target;
    const float next = cGate::RAMP_OMK * float(target) + cGate::RAMP_K * float(current);
    return GAIN(std::trunc(next));
}
} // namespace GateCoefficientsDetail

using namespace GateCoefficientsDetail;

ULONG cGate::ConvertHoldTimeToCoeff(UWORD hold)
{
    // Whole sample periods only, the remainder dropped. The limit below is tested while the count
    // is still a double, because converting a value too large for ULONG is undefined.
    const double samples = std::trunc(UWORDToTime(hold) / DSP_SIDECHAIN_SAMPLE_INTERVAL);
    // Far beyond any hold the screens offer; keeps the shifted word whole.
    return samples > double(0x0FFFFFFF) ? 0x0FFFFFFF : ULONG(samples);
}

// One-pole smoothing factor, exp(-interval / time), kept within 0 to 1 so that 1 - k stays in that
// range too. A time of 100 sample intervals gives about 0.990; longer times come closer to 1.
double cGate::ConvertTimeToK(UWORD time)
{
    const double t = UWORDToTime(time);
    // A zero time would divide by zero below; it yields k = 0, no smoothing at all. The negated
    // test catches a NaN as well.
    if (!(t > 0.0))
        return 0.0;
    const double k = std::exp(-DSP_SIDECHAIN_SAMPLE_INTERVAL / t);
    return k >= 1.0 ? 1.0 : k <= 0.0 ? 0.0 : k;
}

bool cGate::ShouldRampThresholds() const
{
    // The mode counts too: a type change that leaves both levels equal must still reach the
    // driver.
    return mCurrentMode != mTargetMode || mCurrentFirst != mTargetFirst || mCurrentSecond != mTargetSecond;
}

void cGate::GateTypeFinalDriverFlush()
{
    if (*mType >= NUMBER_OF_GATE_TYPES)
        ERR_TRACE("Unhandled gate type! %d", int(*mType));
    mDriver.ChangePSECurve(GATE_CURVE);
}

// Works out the target pair and mode for the type, then either writes them at once or leaves the
// writing to ActionTick. A change during a ramp only moves the targets; the ramp goes on from the
// levels last sent.
void cGate::ThresholdFinalDriverFlush()
{
    switch (*mType)
    {
    case GATE_TYPE_DUAL_EXPANDER:
        mTargetFirst = *mLower;
        mTargetSecond = *mUpper;
        mTargetMode = true;
        break;
    case GATE_TYPE_SOURCE_EXPANDER:
        // The stored lower threshold is not used here: this type's lower level follows the upper
        // one at a fixed distance.
        mTargetFirst = GAIN(*mUpper - cGateExpanderLimits::SOURCE_EXPANDER_LOWER_THRESHOLD_OFFSET);
        mTargetSecond = *mUpper;
        mTargetMode = true;
        break;
    default:
        if (*mType != GATE_TYPE_GATE && *mType != GATE_TYPE_DUCKER)
            ERR_TRACE("Unhandled gate type! %d", int(*mType));
        // A threshold of 2000 gives the pair 1232 and 2000.
        mTargetFirst = GAIN(*mThreshold - GATE_HYSTERESIS);
        mTargetSecond = *mThreshold;
        mTargetMode = false;
        break;
    }
    mRampPending = ShouldRampThresholds();
    // During the hold-off the current levels are not yet a meaningful starting point, so the
    // targets are taken whole. With nothing to ramp the same values are simply sent again.
    if (!mRampPending || mHoldOff)
    {
        mCurrentFirst = mTargetFirst;
        mCurrentSecond = mTargetSecond;
        mCurrentMode = mTargetMode;
        mDriver.ChangeThresholds(mCurrentFirst, mCurrentSecond, mCurrentMode);
        mRampPending = false;
    }
    if (mRampPending)
        WakeTicks();
}

void cGate::ActionTick()
{
    // Between ramps there is nothing to do until thresholds change.
    if (mHoldOff || !mRampPending)
    {
        // The tick after a ramp's last step ends up here; ThresholdFinalDriverFlush wakes the
        // ticks for the next ramp.
        RestFromTicks();
        return;
    }
    mCurrentFirst = Ramped(mTargetFirst, mCurrentFirst);
    mCurrentSecond = Ramped(mTargetSecond, mCurrentSecond);
    // The mode cannot be blended, so it switches whole on the first tick while the levels are
    // still moving.
    mCurrentMode = mTargetMode;
    mDriver.ChangeThresholds(mCurrentFirst, mCurrentSecond, mCurrentMode);
    // Exact equality is reached because Ramped returns the target itself once the gap is small.
    mRampPending = mCurrentFirst != mTargetFirst || mCurrentSecond != mTargetSecond;
}

void cGate::DepthFinalDriverFlush()
{
    switch (*mType)
    {
    case GATE_TYPE_DUCKER:
        mDriver.ChangeDepth(0, *mDepth);
        break;
    default:
        if (*mType >= NUMBER_OF_GATE_TYPES)
            ERR_TRACE("Unhandled gate type! %d", int(*mType));
        mDriver.ChangeDepth(*mDepth, 0);
        break;
    }
}

void cGate::HoldFinalDriverFlush()
{
    switch (*mType)
    {
    case GATE_TYPE_DUAL_EXPANDER:
    case GATE_TYPE_SOURCE_EXPANDER:
        // The stored hold is left untouched, so it applies again when the type returns to gate or
        // ducker.
        mDriver.ChangeHold(EXPANDER_HOLD_SAMPLES);
        break;
    default:
        if (*mType != GATE_TYPE_GATE && *mType != GATE_TYPE_DUCKER)
            ERR_TRACE("Unhandled gate type! %d", int(*mType));
        mDriver.ChangeHold(ConvertHoldTimeToCoeff(*mHold));
        break;
    }
}

void cGate::AttackReleaseFinalDriverFlush()
{
    UWORD attackTime = *mAttack;
    UWORD releaseTime = *mRelease;
    bool releaseComplement = true;
    switch (*mType)
    {
    case GATE_TYPE_GATE:
        break;
    case GATE_TYPE_DUCKER:
        // The ducker uses the two times the other way round: the stored release drives the attack
        // words and the stored attack the release words.
        attackTime = *mRelease;
        releaseTime = *mAttack;
        break;
    case GATE_TYPE_DUAL_EXPANDER:
        releaseComplement = *mReleaseType == RELEASE_TYPE_1;
        break;
    case GATE_TYPE_SOURCE_EXPANDER:
        attackTime = Timing(*mTimingSelection).mAttack;
        releaseTime = Timing(*mTimingSelection).mRelease;
        releaseComplement = false;
        break;
    default:
        ERR_TRACE("Unhandled gate type! %d", int(*mType));
        break;
    }
    const double attackK = ConvertTimeToK(attackTime);
    mDriver.ChangeAttack(cGateDriver::Word(1.0 - attackK), cGateDriver::Word(attackK));
    const double releaseK = ConvertTimeToK(releaseTime);
    // Without the complement the first release word is 0 and only k is sent; the attack pair
    // always carries both 1 - k and k.
    mDriver.ChangeRelease(releaseComplement ? cGateDriver::Word(1.0 - releaseK) : 0, cGateDriver::Word(releaseK));
}

void cGate::BypassFinalDriverFlush() { mDriver.ChangeBypass(*mEnable != 0); }
