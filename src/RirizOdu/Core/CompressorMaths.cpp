/*
 * Turns gains, ratios and times into the fixed-point words of the compressor's FPGA program, and
 * looks up ratios and make-up limits by model. Most words end in LinearWord, which scales by 2^28
 * and saturates, so callers can hand it the infinity that a zero time produces. HoldWord counts
 * samples and applies its own limits, while GainWord goes to the coefficient table. The log words
 * and the linear release step share one scale, a sixteenth of the natural logarithm. No call
 * changes any state, so the functions can be called in any order.
 */
#include "RirizOdu/Core/CompressorMaths.h"

#include "RirizOdu/Core/CoeffLookup.h"

#include <cmath>
#include <cstring>

namespace CompressorMathsDetail
{
using CompressorMaths::sOptoRatio;
using CompressorMaths::sRatio;

// Labels are rounded for display; the arithmetic uses the number beside them, so "2.3 : 1" is
// really 2.25. Infinity is held as 60, which gives a slope of 1/60 - 1 = -0.983. Entries are
// addressed by position, so inserting one changes what a stored step means.
const sRatio MANUAL_RATIOS[CompressorMaths::NUMBER_OF_RATIOS] = {
    {"1  : 1", 1.0},    {"1.03 : 1", 1.025}, {"1.05 : 1", 1.05}, {"1.07 : 1", 1.075}, {"1.1 : 1", 1.1},
    {"1.15 : 1", 1.15}, {"1.2 : 1", 1.2},    {"1.25 : 1", 1.25}, {"1.3 : 1", 1.3},    {"1.35 : 1", 1.35},
    {"1.4 : 1", 1.4},   {"1.5 : 1", 1.5},    {"1.6 : 1", 1.6},   {"1.7 : 1", 1.7},    {"1.8 : 1", 1.8},
    {"1.9 : 1", 1.9},   {"2 : 1", 2.0},      {"2.3 : 1", 2.25},  {"2.5 : 1", 2.5},    {"2.7 : 1", 2.75},
    {"3 : 1", 3.0},     {"3.3 : 1", 3.25},   {"3.5 : 1", 3.5},   {"3.7 : 1", 3.75},   {"4 : 1", 4.0},
    {"4.3 : 1", 4.25},  {"4.5 : 1", 4.5},    {"4.7 : 1", 4.75},  {"5 : 1", 5.0},      {"5.3 : 1", 5.25},
    {"5.5 : 1", 5.5},   {"5.7 : 1", 5.75},   {"6 : 1", 6.0},     {"7 : 1", 7.0},      {"8 : 1", 8.0},
    {"10 : 1", 10.0},   {"12 : 1", 12.0},    {"16 : 1", 16.0},   {"20 : 1", 20.0},    {"40 : 1", 40.0},
    {"Infinity", 60.0}};

// The same step differs between tables: step 20 is 4 : 1 here but 3 : 1 in the manual table. Steps
// 32 and 33 are both Infinity, and from 34 on the ratios are negative.
const sRatio RATIOS_27J[CompressorMaths::NUMBER_OF_RATIOS] = {
    {"1  : 1", 1.0},    {"1.03 : 1", 1.025}, {"1.05 : 1", 1.05}, {"1.1 : 1", 1.1},   {"1.2 : 1", 1.2},
    {"1.3 : 1", 1.3},   {"1.5 : 1", 1.5},    {"1.7 : 1", 1.7},   {"2 : 1", 2.0},     {"2.1 : 1", 2.1},
    {"2.3 : 1", 2.25},  {"2.5 : 1", 2.5},    {"2.6 : 1", 2.6},   {"2.7 : 1", 2.75},  {"2.85 : 1", 2.85},
    {"3 : 1", 3.0},     {"3.1 : 1", 3.1},    {"3.3 : 1", 3.25},  {"3.5 : 1", 3.5},   {"3.7 : 1", 3.75},
    {"4 : 1", 4.0},     {"4.3 : 1", 4.25},   {"4.5 : 1", 4.5},   {"5 : 1", 5.0},     {"5.5 : 1", 5.5},
    {"6 : 1", 6.0},     {"7 : 1", 7.0},      {"8 : 1", 8.0},     {"10 : 1", 10.0},   {"12 : 1", 12.0},
    {"16 : 1", 16.0},   {"20 : 1", 20.0},    {"Infinity", 60.0}, {"Infinity", 60.0}, {"-5 : 1", -5.0},
    {"-3.2 : 1", -3.2}, {"-2 : 1", -2.0},    {"-1.7 : 1", -1.7}, {"-1.5 : 1", -1.5}, {"-1.2 : 1", -1.2},
    {"-1 : 1", -1.0}};

const sRatio RATIOS_27VU[CompressorMaths::NUMBER_OF_RATIOS] = {
    {"1  : 1", 1.0},    {"1.1 : 1", 1.1},  {"1.25 : 1", 1.25}, {"1.5 : 1", 1.5},  {"1.6 : 1", 1.6},
    {"1.75 : 1", 1.75}, {"2 : 1", 2.0},    {"2.1 : 1", 2.1},   {"2.3 : 1", 2.25}, {"2.5 : 1", 2.5},
    {"2.6 : 1", 2.6},   {"2.7 : 1", 2.75}, {"2.85 : 1", 2.85}, {"3 : 1", 3.0},    {"3.1 : 1", 3.1},
    {"3.3 : 1", 3.25},  {"3.5 : 1", 3.5},  {"3.6 : 1", 3.6},   {"3.7 : 1", 3.75}, {"3.85 : 1", 3.85},
    {"4 : 1", 4.0},     {"4.3 : 1", 4.25}, {"4.5 : 1", 4.5},   {"4.7 : 1", 4.75}, {"5 : 1", 5.0},
    {"5.3 : 1", 5.25},  {"5.5 : 1", 5.5},  {"5.7 : 1", 5.75},  {"6 : 1", 6.0},    {"6.5 : 1", 6.5},
    {"7 : 1", 7.0},     {"7.5 : 1", 7.5},  {"8 : 1", 8.0},     {"9 : 1", 9.0},    {"10 : 1", 10.0},
    {"12 : 1", 12.0},   {"16 : 1", 16.0},  {"20 : 1", 20.0},   {"30 : 1", 30.0},  {"40 : 1", 40.0},
    {"Infinity", 60.0}};

// The opto ratio steps and the first index of each.
struct sOptoStep
{
    UWORD mFirst;
    sOptoRatio mRatio;
};
// Must stay in ascending order and start at 0, because OptoRatioEntry keeps the last step whose
// first index has been reached.
const sOptoStep OPTO_STEPS[] = {
    {0, {"1.2 : 1", 1.2, 0xFF4F2956}},  {7, {"1.5 : 1", 1.5, 0xFF4F2956}}, {14, {"2 : 1", 2.0, 0xFF22F3AB}},
    {20, {"3 : 1", 3.0, 0xFEF6BE01}},   {27, {"4 : 1", 4.0, 0xFE9E52AC}},  {34, {"6 : 1", 6.0, 0xFE45E756}},
    {40, {"10 : 1", 10.0, 0xFDB289C9}},
};

float FloatFromBits(uint32_t bits)
{
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
const float TEN_DB_STEP = FloatFromBits(0x354933F5u);
const double SAMPLE_INTERVAL = double(float(1.0 / 96000.0));
} // namespace CompressorMathsDetail

namespace CompressorMaths
{
SLONG LinearWord(double x)
{
    const double product = std::trunc(x * 268435456.0);
    // Not a number fails both comparisons below and would reach the integer cast, whose result is
    // then undefined.
    if (std::isnan(product))
        return 0;
    if (product >= 2147483647.0)
        return 2147483647;
    if (product <= -2147483648.0)
        return SLONG(-2147483647 - 1);
    return SLONG(product);
}

SLONG LogWord(int gain)
{
    // ln(10^(g/5120)) / 16 as a linear word; off is the bottom of the word.
    return LinearWord(std::log(std::pow(10.0, double(gain) / 5120.0)) * 0.0625);
}

// Gains are in 1/256 dB. The subtraction is done in int because GAIN_OFF less full scale is
// -40457, below the 16-bit range.
SLONG ThresholdWord(int gain) { return LogWord(gain - FULL_SCALE_GAIN); }

// A ratio of 1 gives 0, 2 gives -0.5 (0xF8000000) and -1 gives -2, so the negative ratios of the
// 27J table need no special case.
SLONG RatioWord(double ratio) { return LinearWord(1.0 / ratio - 1.0); }

SLONG GainWord(GAIN gain) { return COEFF_LOOKUP.GetCoeffS3d24(gain, false); }

double SampleInterval() { return CompressorMathsDetail::SAMPLE_INTERVAL; }

float TenDbStepInFs() { return CompressorMathsDetail::TEN_DB_STEP; }

SLONG AttackWord(double seconds, double factor)
{
    return LinearWord((1.0 - std::exp(-SampleInterval() / seconds)) * factor);
}

SLONG ExponentialReleaseWord(double seconds) { return LinearWord(1.0 - std::exp(-SampleInterval() / seconds)); }

// One second gives 201 after truncation and 0.1 s gives 2012, so long times are coarsely stepped.
SLONG LinearReleaseWord(double seconds) { return LinearWord(double(TenDbStepInFs()) / seconds); }

SLONG HoldWord(double seconds)
{
    // The float interval lies just under 1/96000, so one second divides to slightly more than
    // 96000 and truncates to exactly 96000 samples.
    const double samples = std::trunc(seconds / SampleInterval());
    // Written as a negated test so that it catches not a number as well as negative times.
    if (!(samples >= 0.0))
        return 0;
    return samples * 16.0 >= 2147483647.0 ? 2147483647 : SLONG(samples) * 16;
}

const sRatio &RatioEntry(ULONG model, UWORD index)
{
    const UWORD i = index > LAST_RATIO_INDEX ? LAST_RATIO_INDEX : index;
    if (model == 3)
        return CompressorMathsDetail::RATIOS_27J[i];
    if (model == 4)
        return CompressorMathsDetail::RATIOS_27VU[i];
    return CompressorMathsDetail::MANUAL_RATIOS[i];
}

const sOptoRatio &OptoRatioEntry(UWORD index)
{
    // Index 13 still reads 1.5 : 1 and 14 reads 2 : 1; an index above 40 stays on the last step
    // without a clamp.
    const CompressorMathsDetail::sOptoStep *found = &CompressorMathsDetail::OPTO_STEPS[0];
    for (const auto &step : CompressorMathsDetail::OPTO_STEPS)
        if (index >= step.mFirst)
            found = &step;
    return found->mRatio;
}

// In 1/256 dB: -4608 is -18 dB and -1280 is -5 dB.
GAIN MinMakeupGain(ULONG model)
{
    switch (model)
    {
    case 2:
    case 3:
    case 4:
    case 7:
    case 8:
        return -4608;
    case 9:
        return -1280;
    default:
        return 0;
    }
}

GAIN MaxMakeupGain(ULONG model)
{
    switch (model)
    {
    // With a minimum of 0 as well, model 5 has its make-up pinned at 0.
    case 5:
        return 0;
    case 9:
        return 3840;
    default:
        return 4608;
    }
}

GAIN BoundsCheckMakeupGain(ULONG model, GAIN gain)
{
    const GAIN low = MinMakeupGain(model);
    const GAIN high = MaxMakeupGain(model);
    return gain < low ? low : gain > high ? high : gain;
}
} // namespace CompressorMaths
