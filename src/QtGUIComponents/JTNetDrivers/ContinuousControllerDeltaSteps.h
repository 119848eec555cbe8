// How encoder counts move a continuous value: on a small range whole values
// through a remainder of counts, on a large range a share of the range that
// grows with the speed of the turn. Shared by every driver that takes
// deltas into an absolute value.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cContinuousControllerDriver;

class cContinuousControllerDeltaSteps
{
public:
    // Up to this range a delta count moves whole values through a remainder.
    static constexpr int SMALL_RANGE_LIMIT = 135;
    static constexpr int SMALL_RANGE_COUNTS = 136;
    static constexpr int MAXIMUM_DIVISOR = 10;

    // Dispatch thread. Reads the driver's value and writes the stepped one
    // through its Read/WriteControllerValue; a zero delta or an empty range
    // does nothing.
    void Apply(cContinuousControllerDriver &driver, SWORD delta);

    // The least share of the range a delta of `magnitude` (3 or more) moves:
    // slow turns fine steps, fast turns a large part of the range.
    static double MinimumFraction(int magnitude);
    // The size of one large-range step over the range: the delta's size
    // below 3 counts, else the larger of its own share and the least share.
    static int LargeRangeStep(SWORD delta, int range);

private:
    void ApplySmallRange(cContinuousControllerDriver &driver, SWORD delta);
    static void ApplyLargeRange(cContinuousControllerDriver &driver, SWORD delta);
    // After a step that a read shows did not move the value.
    static void NudgeIfStuck(cContinuousControllerDriver &driver, UWORD before, bool up);

    SWORD mRemainder = 0;
};
