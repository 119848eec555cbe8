// The scale of a bar meter: the range of levels it shows, its length in
// pixels and, for a stepped meter, the ascending thresholds of its steps.
// It turns a level and a peak into lit pixels.
//
// Threads: the GUI thread writes the scale, the dispatch thread maps values
// through it; both hold its lock, which Apply also keeps while the meter
// takes the pixels, so that writers of a meter's pixels take turns.
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QVector>

class cMeterScale
{
public:
    explicit cMeterScale(int length = 0) : mLength(length) {}

    void SetRange(short minimum, short maximum);
    void SetLength(int length);
    // The thresholds are copied.
    void SetStepped(unsigned char steps, const short *thresholds);

    short GetMinimum() const;
    short GetMaximum() const;
    int GetLength() const;
    float GetPixelsPerUnit() const;

    // Calls apply(level pixels, peak pixels, stepped) under the lock. A
    // stepped meter lights whole steps and shows no separate peak: both
    // pixel counts are the level's step. An empty range lights nothing.
    template <typename tApply> void Apply(short level, short peak, tApply apply) const
    {
        QMutexLocker lock(&mMutex);
        if (mStepped)
        {
            const int pixels = StepPixels(level);
            apply(pixels, pixels, true);
            return;
        }
        apply(PixelsFor(level), PixelsFor(peak), false);
    }

private:
    int PixelsFor(int value) const;
    int StepPixels(short level) const;
    void UpdatePixelsPerStep();

    mutable QMutex mMutex;
    bool mStepped = false;
    unsigned char mSteps = 12;
    QVector<short> mThresholds;
    float mPixelsPerStep = 0.0f;
    float mPixelsPerUnit = 0.0f;
    int mLength;
    short mMaximum = 0;
    short mMinimum = 0;
};
