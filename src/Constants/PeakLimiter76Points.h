// The rotary point tables of the "76" peak limiter model: for each of the
// 127 positions of its input and output gain rotaries, the gain word
// (0x8000 + gain in 1/256 dB). 0 dB is position 63 on both; both end at
// +18 dB.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <array>
#include <vector>

namespace PeakLimiter76Points
{
constexpr int NUMBER_OF_POINTS = 127;
constexpr int LAST_INDEX = NUMBER_OF_POINTS - 1;
} // namespace PeakLimiter76Points

// A run of gains from first to last (inclusive) by step, in dB.
struct sGainRun
{
    double mFirst;
    double mLast;
    double mStep;
};
// The gain words of the runs in order: each gain in dB becomes 1/256 dB,
// truncated toward zero, then a word (0x8000 is 0 dB).
std::vector<UWORD> GainWordsFromRuns(const std::vector<sGainRun> &runs);

// −80 dB to +18 dB.
const std::array<UWORD, PeakLimiter76Points::NUMBER_OF_POINTS> &PeakLimiter76OutputPoints();
// −40 dB to +18 dB.
const std::array<UWORD, PeakLimiter76Points::NUMBER_OF_POINTS> &PeakLimiter76InputPoints();
