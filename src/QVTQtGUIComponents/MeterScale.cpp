/*
 * Keeps two ratios, pixels per unit and pixels per step, in line with the range, length and steps,
 * so that mapping a value takes one multiplication and no division. Each setter recomputes what
 * depends on its change while it still holds the lock.
 */
#include "QVTQtGUIComponents/MeterScale.h"

#include "JTNet/Core/Syscall.h"

#include <algorithm>
#include <cstdlib>

void cMeterScale::SetRange(short minimum, short maximum)
{
    cSyscallPollLocker lock;
    mMinimum = minimum;
    mMaximum = maximum;
    const int range = std::abs(int(mMaximum) - int(mMinimum));
    // A range of -60 to 0 over 120 pixels gives 2 pixels per unit; equal ends give 0 instead of a
    // division by zero.
    mPixelsPerUnit = range != 0 ? float(mLength) / float(range) : 0.0f;
}

void cMeterScale::SetLength(int length)
{
    cSyscallPollLocker lock;
    mLength = length;
    const int range = std::abs(int(mMaximum) - int(mMinimum));
    mPixelsPerUnit = range != 0 ? float(mLength) / float(range) : 0.0f;
    if (mStepped)
        UpdatePixelsPerStep();
}

void cMeterScale::SetStepped(unsigned char steps, const short *thresholds)
{
    cSyscallPollLocker lock;
    mStepped = true;
    mSteps = steps;
    mThresholds.clear();
    for (int i = 0; thresholds != nullptr && i < steps; ++i)
        mThresholds.append(thresholds[i]);
    UpdatePixelsPerStep();
}

void cMeterScale::UpdatePixelsPerStep()
{
    mPixelsPerStep = mSteps != 0 ? float(mLength) / float(mSteps) : 0.0f;
}

short cMeterScale::GetMinimum() const
{
    return mMinimum;
}

short cMeterScale::GetMaximum() const
{
    return mMaximum;
}

int cMeterScale::GetLength() const
{
    return mLength;
}

float cMeterScale::GetPixelsPerUnit() const
{
    return mPixelsPerUnit;
}

int cMeterScale::StepPixels(short level) const
{
    // The first threshold above the level counts the steps lit; past the
    // last one the bar is full.
    int passed = 0;
    while (passed < mThresholds.size() && level >= mThresholds[passed])
        ++passed;
    // With 12 steps over 120 pixels, three of twelve thresholds passed light 30 pixels. Without
    // thresholds the bar is full at any level.
    if (mSteps == 0 || passed >= mThresholds.size())
        return mLength;
    return std::clamp(int(float(passed) * mPixelsPerStep), 0, mLength);
}
