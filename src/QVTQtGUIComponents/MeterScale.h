// The scale of a bar meter: the range of levels it shows, its length in
// pixels and, for a stepped meter, the ascending thresholds of its steps.
// It turns a level and a peak into lit pixels.
//
// Threads: the GUI thread writes the scale, the dispatch thread maps values
// through it. Both do so under the dispatch lock, which the dispatch thread
// holds whenever a value arrives: the writers here take it, and a meter
// that maps its values on the GUI thread takes it around Apply, so that the
// writers of a meter's pixels take turns. The value path, which runs for
// every meter message, thus takes no lock of its own.
#pragma once

#include <QVector>

class cMeterScale
{
public:
    explicit cMeterScale(int length = 0) : mLength(length) {}

    void SetRange(short minimum, short maximum);
    void SetLength(int length);
    // The thresholds are copied.
    void SetStepped(unsigned char steps, const short *thresholds);

    // The writer's own thread (the GUI thread): no lock is needed to read.
    short GetMinimum() const;
    short GetMaximum() const;
    int GetLength() const;
    float GetPixelsPerUnit() const;

    // Calls apply(level pixels, peak pixels, stepped); the caller holds the
    // dispatch lock. A stepped meter lights whole steps and shows no
    // separate peak: both pixel counts are the level's step. An empty range
    // lights nothing.
    template <typename tApply> void Apply(short level, short peak, tApply apply) const
    {
        if (mStepped)
        {
            const int pixels = StepPixels(level);
            apply(pixels, pixels, true);
            return;
        }
        apply(PixelsFor(level), PixelsFor(peak), false);
    }

private:
    int PixelsFor(int value) const
    {
        if (value <= mMinimum)
            return 0;
        if (value >= mMaximum)
            return mLength;
        const int pixels = int(float(value - mMinimum) * mPixelsPerUnit);
        return pixels < 0 ? 0 : pixels > mLength ? mLength : pixels;
    }
    int StepPixels(short level) const;
    void UpdatePixelsPerStep();

    bool mStepped = false;
    unsigned char mSteps = 12;
    QVector<short> mThresholds;
    float mPixelsPerStep = 0.0f;
    float mPixelsPerUnit = 0.0f;
    int mLength;
    short mMaximum = 0;
    short mMinimum = 0;
};
