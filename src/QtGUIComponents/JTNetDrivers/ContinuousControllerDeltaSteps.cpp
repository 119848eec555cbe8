/*
 * Turns encoder counts into writes on a driver. Apply() chooses by the span: small ranges collect
 * counts in mRemainder until they make whole steps, large ones move by a share of the range at
 * once. Both read the value back and nudge it by one if it did not move.
 */
#include "QtGUIComponents/JTNetDrivers/ContinuousControllerDeltaSteps.h"

#include "JTNet/Core/ContinuousControllerDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

double cContinuousControllerDeltaSteps::MinimumFraction(int magnitude)
{
    switch (magnitude)
    {
    case 3: return 0.0001;
    case 4: return 0.00033;
    case 5: return 0.001;
    case 6: return 0.0033;
    case 7: return 0.01;
    case 8: return 0.02;
    case 9:
    case 10: return 0.04;
    case 11:
    case 12: return 0.06;
    default: break;
    }
    // Magnitude 20 gives 0.06 + 0.007 * 8 = 0.116. Below 3 the cast would wrap, so
    // LargeRangeStep() handles those itself.
    const double fraction = 0.06 + 0.007 * UBYTE(magnitude - 12);
    if (magnitude <= 26)
        return fraction;
    return fraction + 0.01 * UBYTE(magnitude - 26);
}

int cContinuousControllerDeltaSteps::LargeRangeStep(SWORD delta, int range)
{
    const int magnitude = std::abs(int(delta));
    if (magnitude < 3 || range <= 0)
        return magnitude;
    // Only a positive delta's own share can exceed the table.
    const double fraction = std::max(double(delta) / range, MinimumFraction(magnitude));
    // Delta 10 over range 1000 takes the table's 0.04 and moves 40.
    return std::abs(int(std::trunc(fraction * range + 0.5)));
}

void cContinuousControllerDeltaSteps::Apply(cContinuousControllerDriver &driver, SWORD delta)
{
    const int range = driver.GetSpan();
    // A zero delta would otherwise be nudged up like a positive one.
    if (range == 0 || delta == 0)
        return;
    if (range <= SMALL_RANGE_LIMIT)
        ApplySmallRange(driver, delta);
    else
        ApplyLargeRange(driver, delta);
}

void cContinuousControllerDeltaSteps::ApplySmallRange(cContinuousControllerDriver &driver, SWORD delta)
{
    // Span 20 needs 6 counts per step; span 5 would need 27 and is held to 10.
    const int divisor = std::min(SMALL_RANGE_COUNTS / int(driver.GetSpan()), MAXIMUM_DIVISOR);
    mRemainder = SWORD(mRemainder + delta);
    if (-divisor < mRemainder && mRemainder < divisor)
        return;
    const int steps = mRemainder / divisor;
    const UWORD before = driver.ReadControllerValue();
    // The sum is an int, so a step below zero is clamped instead of wrapping.
    driver.WriteControllerValue(UWORD(driver.ClampValue(int(before) + steps)));
    NudgeIfStuck(driver, before, steps > 0);
    // Keeps the unused counts: with divisor 6, two deltas of 4 make one step and leave 2.
    mRemainder = SWORD(mRemainder % divisor);
}

void cContinuousControllerDeltaSteps::ApplyLargeRange(cContinuousControllerDriver &driver, SWORD delta)
{
    const int step = LargeRangeStep(delta, driver.GetSpan());
    const UWORD before = driver.ReadControllerValue();
    if (delta >= 0)
        driver.WriteControllerValue(UWORD(std::min(int(before) + step, int(driver.GetMaximum()))));
    else
        driver.WriteControllerValue(UWORD(std::max(int(before) - step, int(driver.GetMinimum()))));
    NudgeIfStuck(driver, before, delta >= 0);
}

void cContinuousControllerDeltaSteps::NudgeIfStuck(cContinuousControllerDriver &driver, UWORD before, bool up)
{
    if (driver.ReadControllerValue() != before)
        return;
    // At a limit the value rightly stays put.
    if (up && before < driver.GetMaximum())
        driver.WriteControllerValue(UWORD(before + 1));
    else if (!up && before > driver.GetMinimum())
        driver.WriteControllerValue(UWORD(before - 1));
}
