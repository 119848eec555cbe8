/*
 * Expands short lists of decibel runs into gain words and keeps them as two fixed tables of 127
 * rotary positions. Each table is built on the first call of its accessor and later calls return
 * the same array.
 */
#include "Constants/PeakLimiter76Points.h"

#include <cmath>
#include <vector>

namespace PeakLimiter76PointsDetail
{
constexpr UWORD ZERO_DB_WORD = 0x8000;

std::array<UWORD, PeakLimiter76Points::NUMBER_OF_POINTS> FromRuns(const std::vector<sGainRun> &runs)
{
    const std::vector<UWORD> words = GainWordsFromRuns(runs);
    std::array<UWORD, PeakLimiter76Points::NUMBER_OF_POINTS> points{};
    // Stops at the shorter of the two; positions without a word would stay 0, so the runs must add
    // up to exactly 127 points.
    for (size_t i = 0; i < points.size() && i < words.size(); ++i)
        points[i] = words[i];
    return points;
}
} // namespace PeakLimiter76PointsDetail

std::vector<UWORD> GainWordsFromRuns(const std::vector<sGainRun> &runs)
{
    std::vector<UWORD> points;
    for (const sGainRun &run : runs)
    {
        // Rounding absorbs floating-point error in the division, and the 1 counts both ends: 9.6
        // to 12.0 by 0.4 gives 7. The step must not be 0, even for a single gain.
        const int count = int(std::lround((run.mLast - run.mFirst) / run.mStep)) + 1;
        for (int i = 0; i < count; ++i)
        {
            const double scaled = (run.mFirst + i * run.mStep) * 256.0;
            // A tiny nudge away from zero keeps 13.6 * 256 from becoming 3481.
            const double nudged = scaled + (scaled < 0 ? -1e-6 : 1e-6);
            // The sum is made in int so that negative gains subtract: -1.2 dB is -307.2, cut to
            // -307, giving 32461.
            points.push_back(UWORD(int(PeakLimiter76PointsDetail::ZERO_DB_WORD) + int(std::trunc(nudged))));
        }
    }
    return points;
}

const std::array<UWORD, PeakLimiter76Points::NUMBER_OF_POINTS> &PeakLimiter76OutputPoints()
{
        // The first three runs give 3 + 21 + 40 = 64 points, which puts 0 dB at index 63.
        static const auto points = PeakLimiter76PointsDetail::FromRuns({
        {-80.0, -50.0, 15.0},
        {-40.0, -20.0, 1.0},
        {-19.5, 0.0, 0.5},
        {0.375, 12.0, 0.375},
        {12.1875, 17.0625, 0.1875},
        {17.296875, 18.0, 0.234375},
    });
    return points;
}

const std::array<UWORD, PeakLimiter76Points::NUMBER_OF_POINTS> &PeakLimiter76InputPoints()
{
        // A run whose first and last gain are equal yields one point, whatever its non-zero step.
        static const auto points = PeakLimiter76PointsDetail::FromRuns({
        {-40.0, -32.0, 2.0},  {-31.0, -20.0, 1.0}, {-19.5, -5.5, 0.5}, {-5.25, -5.25, 1.0},
        {-5.0, -4.0, 0.5},    {-3.75, -1.5, 0.25}, {-1.2, 0.0, 0.4},   {0.5, 4.0, 0.5},
        {4.25, 7.0, 0.25},    {7.5, 9.0, 0.5},     {9.3, 9.3, 1.0},    {9.6, 12.0, 0.4},
        {12.1, 13.5, 0.2},    {13.6, 15.0, 0.2},   {15.1, 16.5, 0.2},  {16.6, 17.2, 0.2},
        {17.5, 17.5, 1.0},    {17.7, 17.7, 1.0},   {18.0, 18.0, 1.0},
    });
    return points;
}
