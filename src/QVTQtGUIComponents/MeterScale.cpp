#include "QVTQtGUIComponents/MeterScale.h"

#include <algorithm>
#include <cstdlib>

void cMeterScale::SetRange(short minimum, short maximum)
{
    QMutexLocker lock(&mMutex);
    mMinimum = minimum;
    mMaximum = maximum;
    const int range = std::abs(int(mMaximum) - int(mMinimum));
    mPixelsPerUnit = range != 0 ? float(mLength) / float(range) : 0.0f;
}

void cMeterScale::SetLength(int length)
{
    QMutexLocker lock(&mMutex);
    mLength = length;
    const int range = std::abs(int(mMaximum) - int(mMinimum));
    mPixelsPerUnit = range != 0 ? float(mLength) / float(range) : 0.0f;
    if (mStepped)
        UpdatePixelsPerStep();
}

void cMeterScale::SetStepped(unsigned char steps, const short *thresholds)
{
    QMutexLocker lock(&mMutex);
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
    QMutexLocker lock(&mMutex);
    return mMinimum;
}

short cMeterScale::GetMaximum() const
{
    QMutexLocker lock(&mMutex);
    return mMaximum;
}

int cMeterScale::GetLength() const
{
    QMutexLocker lock(&mMutex);
    return mLength;
}

float cMeterScale::GetPixelsPerUnit() const
{
    QMutexLocker lock(&mMutex);
    return mPixelsPerUnit;
}

int cMeterScale::PixelsFor(int value) const
{
    if (mMaximum == mMinimum || value <= mMinimum)
        return 0;
    if (value >= mMaximum)
        return mLength;
    return std::clamp(int(float(value - mMinimum) * mPixelsPerUnit), 0, mLength);
}

int cMeterScale::StepPixels(short level) const
{
    // The first threshold above the level counts the steps lit; past the
    // last one the bar is full.
    int passed = 0;
    while (passed < mThresholds.size() && level >= mThresholds[passed])
        ++passed;
    if (mSteps == 0 || passed >= mThresholds.size())
        return mLength;
    return std::clamp(int(float(passed) * mPixelsPerStep), 0, mLength);
}
