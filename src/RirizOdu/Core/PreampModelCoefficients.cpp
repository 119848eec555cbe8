/*
 * Calculate is the entry point and makes the sixteen words in two steps. The settings are first
 * reduced to an sEngaged by DualStage or SingleStage, and one shared path then turns that into
 * stage, clip and gain words. A model that is off, switched out or in an unhandled mode skips both
 * steps and gets NeutralWords. RealWord and GainWord do the final conversion of every word, so the
 * rest works in plain doubles and GAIN steps.
 */
#include "RirizOdu/Core/PreampModelCoefficients.h"

#include "AES-Standards/ValueConversions.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/CompressorMaths.h"

#include <cmath>

namespace PreampModelCoefficientsDetail
{
// Weights of the Chebyshev polynomials T1 to T4 that make up a stage's curve, in the order
// CalculatePolyCoeffs takes them.
struct sStageSet
{
    double mA, mB, mC, mD;
};
const sStageSet SET_A = {0.4, 0.2, 0.9, 0.05};
const sStageSet SET_B = {0.2, -0.5, 0.8, -0.8};
// Purely linear and inverting: with its partner e of 0.999999 the x word is about -1 and the
// higher powers are 0. SET_NEUTRAL is used with e = 0.5 and gives about +0.5.
const sStageSet SET_OFF = {-0.999999, 0, 0, 0};
const sStageSet SET_NEUTRAL = {0.999999, 0, 0, 0};

// Every filled row of CLIP_TABLES needs exactly this many values, since a shorter row would
// compile and be padded with 0.
constexpr int ENTRIES = PreampModelCoefficients::CLIP_TABLE_ENTRIES;
constexpr int NUMBER_OF_CLIP_TABLES = 7;
constexpr GAIN GAIN_OFF = -32767;
// 256 GAIN steps make 1 dB (5120 to a factor of ten in Calculate), so this is 9 dB.
constexpr GAIN STAGE1_HIGH_GAIN = 2304;

// Lower and upper levels of each table; a symmetric table keeps its lower
// row empty and is read as minus the upper.
struct sClipTable
{
    double mLower[ENTRIES];
    double mUpper[ENTRIES];
    bool mSymmetric;
};
const sClipTable CLIP_TABLES[NUMBER_OF_CLIP_TABLES] = {
    {{-0.7, -0.6, -0.5, -0.45, -0.4, -0.35, -0.3, -0.25, -0.225, -0.2, -0.18, -0.17, -0.165, -0.16, -0.155, -0.15,
      -0.145, -0.14, -0.135, -0.13, -0.125, -0.12, -0.115},
     {0.7, 0.6, 0.5, 0.45, 0.4, 0.35, 0.3, 0.25, 0.225, 0.2, 0.18, 0.165, 0.15, 0.14, 0.13, 0.12, 0.11, 0.1, 0.095,
      0.09, 0.085, 0.08, 0.075},
     false},
    {{-0.042, -0.04, -0.038, -0.036, -0.034, -0.032, -0.03, -0.028, -0.026, -0.024, -0.022, -0.02, -0.018, -0.016,
      -0.014, -0.012, -0.011, -0.01, -0.009, -0.008, -0.007, -0.006, -0.005},
     {0.07, 0.065, 0.06, 0.055, 0.05, 0.045, 0.042, 0.039, 0.036, 0.033, 0.03, 0.031, 0.029, 0.027, 0.025, 0.023,
      0.021, 0.018, 0.016, 0.014, 0.012, 0.01, 0.008},
     false},
    {{},
     {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9,
      0.9},
     true},
    {{-0.25, -0.2, -0.15, -0.13, -0.11, -0.1, -0.09, -0.08, -0.07, -0.065, -0.06, -0.055, -0.05, -0.045, -0.04, -0.035,
      -0.03, -0.025, -0.02, -0.015, -0.01, -0.009, -0.008},
     {0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.24, 0.23, 0.22, 0.21, 0.2, 0.18, 0.15,
      0.12, 0.1, 0.09, 0.08},
     false},
    {{-0.25, -0.2, -0.18, -0.15, -0.14, -0.13, -0.12, -0.115, -0.11, -0.105, -0.1, -0.095, -0.09, -0.085, -0.08,
      -0.075, -0.07, -0.065, -0.06, -0.055, -0.05, -0.045, -0.04},
     {0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.24, 0.23, 0.22, 0.21, 0.2, 0.2, 0.2,
      0.2, 0.2, 0.1, 0.15},
     false},
    {{},
     {0.25, 0.23, 0.2, 0.15, 0.13, 0.12, 0.11, 0.1, 0.09, 0.08, 0.07, 0.06, 0.05, 0.045, 0.04, 0.035, 0.03, 0.025,
      0.02, 0.01, 0.009, 0.008, 0.005},
     true},
    {{},
     {0.25, 0.2, 0.18, 0.15, 0.14, 0.13, 0.12, 0.115, 0.11, 0.105, 0.1, 0.095, 0.09, 0.085, 0.08, 0.075, 0.07, 0.065,
      0.06, 0.055, 0.05, 0.045, 0.04},
     true},
};

// What the two stages, the clip pair and the gains of an engaged model
// are made from.
struct sEngaged
{
    // Still the raw UWORD, which Calculate converts; mHF below is already a GAIN.
    UWORD mHarmonic;
    bool mStage1Valve;
    sStageSet mStage2;
    // Scale of stage 2's linear term only, chosen together with mStage2.
    double mE2;
    int mClipTable; // -1: the neutral pair
    int mClipIndex;
    GAIN mHF;
};

// Fills four consecutive words from first, x to x^4, so first must be WORD_STAGE1_X or
// WORD_STAGE2_X.
void PutStage(PreampModelCoefficients::tWords &words, int first, const sStageSet &set, double e)
{
    const std::array<ULONG, 4> poly = PreampModelCoefficients::CalculatePolyCoeffs(set.mA, set.mB, set.mC, set.mD, e);
    for (int i = 0; i < 4; ++i)
        words[size_t(first + i)] = poly[size_t(i)];
}

void PutClip(PreampModelCoefficients::tWords &words, int table, int index)
{
    // These levels stand when table is negative, as ClipPair is then not asked.
    double lower = -0.9;
    double upper = 0.9;
    if (table >= 0)
        PreampModelCoefficients::ClipPair(table, index, lower, upper);
    words[PreampModelCoefficients::WORD_CLIP_UPPER] = PreampModelCoefficients::RealWord(upper);
    words[PreampModelCoefficients::WORD_CLIP_LOWER] = PreampModelCoefficients::RealWord(lower);
}

PreampModelCoefficients::tWords NeutralWords()
{
    using namespace PreampModelCoefficients;
    tWords words{};
    PutStage(words, WORD_STAGE1_X, SET_NEUTRAL, 0.5);
    PutStage(words, WORD_STAGE2_X, SET_NEUTRAL, 0.5);
    words[WORD_HARMONIC_GAIN] = GainWord(0);
    words[WORD_STAGE1_HIGH_GAIN] = GainWord(0);
    words[WORD_STAGE2_HIGH_GAIN] = GainWord(0);
    words[WORD_HF_TRIM] = GainWord(0);
    PutClip(words, -1, 0);
    // The trims are the reverse of an engaged model's: here the input trim is at 0 and the output
    // trim off, while Calculate turns the input trim off and lets the setting drive the output
    // trim.
    words[WORD_IN_TRIM] = GainWord(0);
    words[WORD_OUT_TRIM] = GainWord(GAIN_OFF);
    return words;
}

sEngaged DualStage(const sPreampModelSettings &s)
{
    // Starts with a neutral stage 2 and clip pair. A valve type above 2 keeps them, while the
    // stage 1, harmonic gain and HF settings still apply.
    sEngaged e{s.mHarmonicGain, s.mStage1ValveType != 0, SET_NEUTRAL, 0.5, -1, 0, UWORDToGain(s.mHF)};
    // A bias beyond the tables reads their last entry.
    const int bias = s.mStage2Bias > PreampModelCoefficients::MAXIMUM_BIAS ? PreampModelCoefficients::MAXIMUM_BIAS
                                                                           : int(s.mStage2Bias);
    e.mClipIndex = bias;
    switch (s.mStage2ValveType)
    {
    case 0:
        e.mStage2 = SET_OFF;
        e.mE2 = 0.999999;
        // Table 2 holds 0.9 throughout, so the bias has no effect with this valve type.
        e.mClipTable = 2;
        break;
    case 1:
        e.mStage2 = SET_B;
        e.mE2 = 0.37;
        e.mClipTable = s.mHiDrive != 0 ? 3 : 4;
        break;
    case 2:
        e.mStage2 = SET_A;
        e.mE2 = 0.45;
        e.mClipTable = s.mHiDrive != 0 ? 5 : 6;
        break;
    default:
        break;
    }
    return e;
}

// Type and drive alone decide the result; the harmonic gain, valve type, bias and HF settings of
// the dual stage are not read.
sEngaged SingleStage(const sPreampModelSettings &s)
{
    using namespace PreampModelCoefficients;
    // The useful drive range is 0 to 255, as 256 and above give d >= 1 and the upper ends. Drive
    // 128 gives d = 0.5, driven = 0x7700 + trunc(3585 * 0.5) = 0x7E00 and j = trunc(23 * 0.5) =
    // 11.
    const double d = s.mTubeStageDrive / 256.0;
    const UWORD driven = MapHarmonicGainToDrive(d, 0x7700, 0x8500);
    const int j = MapBiasToDrive(d, 0, MAXIMUM_BIAS);
    switch (TubeStageType(s.mTubeStageType))
    {
    case 0:
        return {driven, true, SET_A, 0.45, 6, 0, 0};
    case 1:
        return {MapHarmonicGainToDrive(d, 0x7700, 0x8200), false, SET_OFF, 0.999999, 2, 0, 0};
    case 2:
        return {driven, true, SET_OFF, 0.999999, 0, j, 0};
    case 3:
        return {driven, true, SET_A, 0.45, 0, j, 0};
    case 4:
        return {driven, true, SET_B, 0.37, 0, j, 0};
    default:
        // The harmonic gain and HF are fixed for this type, and the drive moves only the clip
        // index.
        return {0x8500, true, SET_A, 0.45, 1, j, UWORDToGain(0x8200)};
    }
}
} // namespace PreampModelCoefficientsDetail

namespace PreampModelCoefficients
{
// Both polynomial stages go first, then the two high gains, the harmonic gain, the clip pair and
// the trims. Each index must occur exactly once, or a word would be left unwritten.
const int WRITE_ORDER[NUMBER_OF_WORDS] = {1, 2, 3, 4, 8, 9, 10, 11, 5, 12, 0, 6, 7, 13, 14, 15};

ULONG RealWord(double value) { return ULONG(CompressorMaths::LinearWord(value)) & ~0xFu; }

// The gain is narrowed to 16 bits before the lookup, so callers must pass a value that fits a
// short.
ULONG GainWord(int gain) { return ULONG(COEFF_LOOKUP.GetCoeffS3d24(short(gain), false)) & ~0xFu; }

int TubeStageType(UWORD value)
{
    if (value < 0x8010)
        return 0;
    // 0x8025 gives 0x25 / 0x10 = 2, and everything from 0x8050 up ends as type 5.
    const int type = (value - 0x8000) / 0x10;
    return type >= NUMBER_OF_TUBE_STAGE_TYPES ? NUMBER_OF_TUBE_STAGE_TYPES - 1 : type;
}

UWORD MapHarmonicGainToDrive(double x, UWORD lo, UWORD hi)
{
    // Written as a negation so that a NaN also gives lo.
    if (!(x > 0))
        return lo;
    if (x >= 1)
        return hi;
    // The + 1 gives hi a band as wide as the others: for 0 to 22, any x from 22/23 up yields 22.
    // The clamp below catches a product rounded up to one step past hi.
    const double value = lo + std::trunc((double(hi) - lo + 1) * x);
    return value > hi ? hi : value < lo ? lo : UWORD(value);
}

UBYTE MapBiasToDrive(double x, UBYTE lo, UBYTE hi) { return UBYTE(MapHarmonicGainToDrive(x, lo, hi)); }

std::array<ULONG, 4> CalculatePolyCoeffs(double a, double b, double c, double d, double e)
{
    // From T2 = 2x^2 - 1, T3 = 4x^3 - 3x and T4 = 8x^4 - 8x^2 + 1. SET_A with e = 0.45 gives x
    // (0.4 - 2.7) * 0.45 = -1.035, x^2 0.4 - 0.4 = 0, x^3 3.6 and x^4 0.4.
    return {RealWord((a - 3 * c) * e), RealWord(2 * b - 8 * d), RealWord(4 * c), RealWord(8 * d)};
}

void ClipPair(int table, int index, double &lower, double &upper)
{
    using PreampModelCoefficientsDetail::CLIP_TABLES;
    // An unknown table leaves both outputs untouched, so the caller must set them beforehand.
    if (table < 0 || table >= PreampModelCoefficientsDetail::NUMBER_OF_CLIP_TABLES)
        return;
    const size_t i = size_t(index < 0 ? 0 : index > MAXIMUM_BIAS ? MAXIMUM_BIAS : index);
    const PreampModelCoefficientsDetail::sClipTable &t = CLIP_TABLES[table];
    upper = t.mUpper[i];
    lower = t.mSymmetric ? -t.mUpper[i] : t.mLower[i];
}

tWords Calculate(const sPreampModelSettings &settings, bool *unhandledMode)
{
    using namespace PreampModelCoefficientsDetail;
    // Set before the early return, so a mode above 2 is reported even though it yields neutral
    // words; a handled mode clears the flag.
    if (unhandledMode)
        *unhandledMode = !IsHandledMode(settings.mMode);
    if (settings.mMode == 0 || !IsHandledMode(settings.mMode) || settings.mIn == 0)
        return NeutralWords();
    const sEngaged e = settings.mMode == 1 ? DualStage(settings) : SingleStage(settings);
    tWords words{};
    const GAIN g = UWORDToGain(e.mHarmonic);
    // Lowers stage 1's linear term as the harmonic gain rises; the higher powers are not scaled.
    // With g = 0 it is 10^(-256/5120) = 0.891 with the valve and 10^(-512/5120) = 0.794 without.
    const double e1 = std::pow(10.0, ((e.mStage1Valve ? 256 : 0) - double(g) - 512) / 5120.0);
    words[WORD_HARMONIC_GAIN] = GainWord(g);
    PutStage(words, WORD_STAGE1_X, e.mStage1Valve ? SET_A : SET_B, e1);
    words[WORD_STAGE1_HIGH_GAIN] = GainWord(e.mStage1Valve ? STAGE1_HIGH_GAIN : 0);
    PutClip(words, e.mClipTable, e.mClipIndex);
    PutStage(words, WORD_STAGE2_X, e.mStage2, e.mE2);
    words[WORD_STAGE2_HIGH_GAIN] = GainWord(0);
    words[WORD_HF_TRIM] = GainWord(e.mHF);
    words[WORD_IN_TRIM] = GainWord(GAIN_OFF);
    words[WORD_OUT_TRIM] = GainWord(UWORDToGain(settings.mOutTrim));
    return words;
}
} // namespace PreampModelCoefficients
