// The arithmetic of the valve preamp model: from the eleven settings of an
// input channel's model to the sixteen coefficient words of its two
// polynomial waveshaping stages, clip levels and trims in the FPGA input
// processor. Pure functions, no state.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <array>

struct sPreampModelSettings
{
    UBYTE mMode = 0;
    UBYTE mIn = 0;
    UBYTE mStage1ValveType = 0;
    UWORD mHarmonicGain = 0x8000;
    UBYTE mStage2ValveType = 0;
    UBYTE mHiDrive = 0;
    UWORD mStage2Bias = 0;
    UWORD mHF = 0x8000;
    UWORD mOutTrim = 0x7A00;
    UWORD mTubeStageType = 0x8000;
    UWORD mTubeStageDrive = 0;
};

namespace PreampModelCoefficients
{
// Indices of the words, as the channel's address list orders them.
enum eWord
{
    WORD_HARMONIC_GAIN = 0,
    WORD_STAGE1_X = 1, // then x^2, x^3, x^4 at 2 to 4
    WORD_STAGE1_HIGH_GAIN = 5,
    WORD_CLIP_UPPER = 6,
    WORD_CLIP_LOWER = 7,
    WORD_STAGE2_X = 8, // then x^2, x^3, x^4 at 9 to 11
    WORD_STAGE2_HIGH_GAIN = 12,
    WORD_HF_TRIM = 13,
    WORD_IN_TRIM = 14,
    WORD_OUT_TRIM = 15,
    NUMBER_OF_WORDS = 16
};
using tWords = std::array<ULONG, NUMBER_OF_WORDS>;

// The order the words go to the processor in (word indices).
extern const int WRITE_ORDER[NUMBER_OF_WORDS];

constexpr int CLIP_TABLE_ENTRIES = 23;
constexpr int MAXIMUM_BIAS = CLIP_TABLE_ENTRIES - 1;
constexpr int NUMBER_OF_TUBE_STAGE_TYPES = 6;

// Modes 0 (off), 1 (dual stage) and 2 (single stage).
constexpr UBYTE LAST_MODE = 2;
inline bool IsHandledMode(UBYTE mode) { return mode <= LAST_MODE; }

// The sixteen words; `unhandledMode` is set when the mode is above 2
// (the neutral words are computed then).
tWords Calculate(const sPreampModelSettings &settings, bool *unhandledMode = nullptr);

// Single-stage type 0 to 5 from its UWORD: bands of 0x10 from 0x8010.
int TubeStageType(UWORD value);
// lo for x <= 0, hi for x >= 1, else lo + trunc((hi - lo + 1) x) held in
// [lo, hi].
UWORD MapHarmonicGainToDrive(double x, UWORD lo, UWORD hi);
UBYTE MapBiasToDrive(double x, UBYTE lo, UBYTE hi);
// Power-series words of a T1 + b T2 + c T3 + d T4 without the constant
// term, the linear term scaled by e: x, x^2, x^3, x^4.
std::array<ULONG, 4> CalculatePolyCoeffs(double a, double b, double c, double d, double e);
// Clip pair (lower, upper) of a table 0 to 6; the index is held at 22.
void ClipPair(int table, int index, double &lower, double &upper);
// A real value as trunc(v 2^28), held at the ends of the word, low four
// bits cleared; a gain (GAIN steps) as its 3.24 word, off giving 0.
ULONG RealWord(double value);
ULONG GainWord(int gain);
} // namespace PreampModelCoefficients
