/*
 * Keeps the thresholds of gates and expanders in range and, for the dual expander, the upper at
 * least a minimum distance d above the lower. ValidateThresholdValues repairs a pair by gate type,
 * while the two Change functions serve an edit of one threshold and let the other give way. Sums
 * are made in int and cast back to GAIN once in range.
 */
#include "QVTCommon/RirizOdu/GateExpanderLimits.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/RirizOdu/GateTypes.h"

#include <cmath>

// 5/ln 10 dB: below this gap the slope word would leave 32 bits. In steps
// of 1/256 dB, rounded up: 556.
const float cGateExpanderLimits::MINIMUM_DT_DB = float(5.0 / std::log(10.0));
// Uses MINIMUM_DT_DB, and the two limits below use this value. Constants in one file are
// initialised in the order of their definitions, so that order must stay.
const GAIN cGateExpanderLimits::EXPANDER_THRESHOLD_MIN_DISTANCE = GAIN(std::ceil(MINIMUM_DT_DB * 256.0f));
// Adding 0x8000 shifts a signed gain into an unsigned word: -20480 (-80 dB) becomes 0x3000.
const UWORD cGateExpanderLimits::EXPANDER_UPPER_THRESHOLD_MIN =
    UWORD(0x8000 + EXPANDER_THRESHOLD_MIN + EXPANDER_THRESHOLD_MIN_DISTANCE);
const UWORD cGateExpanderLimits::EXPANDER_LOWER_THRESHOLD_MAX =
    UWORD(0x8000 + EXPANDER_THRESHOLD_MAX - EXPANDER_THRESHOLD_MIN_DISTANCE);

bool cGateExpanderLimits::ValidateThresholdValues(ULONG type, GAIN &upper, GAIN &lower)
{
    const int d = EXPANDER_THRESHOLD_MIN_DISTANCE;
    const int lo = EXPANDER_THRESHOLD_MIN;
    const int hi = EXPANDER_THRESHOLD_MAX;
    switch (type)
    {
    case GATE_TYPE_GATE:
    case GATE_TYPE_DUCKER:
        return false;
    case GATE_TYPE_DUAL_EXPANDER:
        // With upper too low, lower leads: it is kept if in range, and upper is set d above it.
        // Upper = lo + 300 with lower = lo + 100 gives upper = lo + 656.
        if (upper < lo + d)
        {
            if (lower < lo || lower > hi - d)
                lower = GAIN(lo);
            upper = GAIN(lower + d);
            return true;
        }
        // With upper in range, only lower moves. Upper = lo + 1000 with lower = lo + 900 gives
        // lower = lo + 444.
        if (upper <= hi)
        {
            if (lower >= lo && lower <= upper - d)
                return false;
            lower = lower >= lo ? GAIN(upper - d) : GAIN(lo);
            return true;
        }
        upper = GAIN(hi);
        if (lower > hi - d)
            lower = GAIN(hi - d);
        else if (lower < lo)
            lower = GAIN(lo);
        return true;
    // Only upper is checked for this type; lower is left as it is.
    case GATE_TYPE_SOURCE_EXPANDER:
        return ClampSourceExpanderUpperThreshold(upper);
    default:
        ERR_TRACE("Unhandled gate type! %d", int(type));
        return false;
    }
}

bool cGateExpanderLimits::ClampSourceExpanderUpperThreshold(GAIN &upper)
{
    if (upper >= SOURCE_EXPANDER_UPPER_MIN && upper <= EXPANDER_THRESHOLD_MAX)
        return false;
    upper = upper > EXPANDER_THRESHOLD_MAX ? EXPANDER_THRESHOLD_MAX : SOURCE_EXPANDER_UPPER_MIN;
    return true;
}

bool cGateExpanderLimits::ChangeUpperThresholdForDualExpanderAndForceToRange(GAIN &upper, GAIN &lower)
{
    const int d = EXPANDER_THRESHOLD_MIN_DISTANCE;
    const int min = EXPANDER_THRESHOLD_MIN + d;
    bool clamped = false;
    if (upper < min || upper > EXPANDER_THRESHOLD_MAX)
    {
        upper = GAIN(upper < min ? min : EXPANDER_THRESHOLD_MAX);
        clamped = true;
    }
    // Upper is at least the minimum + d by now, so the pushed lower cannot fall below the minimum.
    // Pushing it does not count as clamping: the result concerns upper alone.
    if (lower > upper - d)
        lower = GAIN(upper - d);
    return clamped;
}

bool cGateExpanderLimits::ChangeLowerThresholdForDualExpanderAndForceToRange(GAIN &upper, GAIN &lower)
{
    const int d = EXPANDER_THRESHOLD_MIN_DISTANCE;
    const int max = EXPANDER_THRESHOLD_MAX - d;
    bool clamped = false;
    if (lower < EXPANDER_THRESHOLD_MIN || lower > max)
    {
        lower = GAIN(lower < EXPANDER_THRESHOLD_MIN ? EXPANDER_THRESHOLD_MIN : max);
        clamped = true;
    }
    // Lower is at most the maximum - d here, so the raised upper stays within the maximum; the
    // result again tells only whether the edited threshold was clamped.
    if (upper < lower + d)
        upper = GAIN(lower + d);
    return clamped;
}
