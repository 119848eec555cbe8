// The tables of the Amp76, Bruvik and LevelAmp compressor models.
#include "RirizOdu/Core/CompressorMaths.h"

#include "QVTCommon/Protocol/ParametricEQProtocol.h"

namespace CompressorVintageTablesDetail
{
using CompressorMaths::sAmp76Feedback;

// By ratio state: A/B on, A/B off.
const sAmp76Feedback AMP76_FEEDBACK[5][2] = {
    {{0.90, -3328, -1.0, -1536}, {0.95, -5120, -0.2, -1536}}, // 0
    {{0.62, -4352, -5.0, -1536}, {0.66, -5120, -2.0, -1920}}, // 1
    {{0.71, -4352, -2.0, -1152}, {0.71, -5120, -1.0, -1536}}, // 2
    {{0.81, -4352, -1.5, -768}, {0.83, -5120, -0.8, -1152}},  // 3
    {{0.82, -4352, -1.0, -256}, {0.85, -5120, -0.5, -768}},   // 4
};

// Must stay ascending. Fifteen limits split the time axis into sixteen ranges, so an index of 0 to
// 15 matches the sixteen columns of the word table below.
const double BRUVIK_BREAKPOINTS_MS[15] = {45, 80, 95, 115, 150, 170, 190, 210, 270, 350, 430, 510, 625, 800, 1100};
// Row 0 is for the detector off, row 1 for it on. The column is the index from BruvikReleaseIndex,
// and a longer release gives a smaller word. The first two columns are the same in both rows.
const SLONG BRUVIK_DETECTOR_WORDS[2][16] = {
    {73728, 65536, 36864, 32768, 28672, 24576, 20480, 16384, 12288, 11008, 9216, 8192, 7424, 6656, 6144, 5120},
    {73728, 65536, 32768, 24576, 16384, 14080, 12800, 10752, 9984, 9216, 8448, 7680, 6912, 6144, 5376, 4864},
};

constexpr int LEVEL_AMP_STEPS = CompressorMaths::LEVEL_AMP_LAST_STEP + 1;
// Peak-reduction thresholds from step 13 on (0 to 12 fall 1 dB a step
// from +12 dB).
const GAIN PEAK_THRESHOLDS_FROM_13[LEVEL_AMP_STEPS - 13] = {
    -256,   -512,   -768,   -1024,  -1280,  -1536,  -1792,  -2048,                  // 13-20
    -2124,  -2201,  -2278,  -2355,  -2432,  -2508,  -2585,  -2662,  -2739,  -2816,  // 21-30
    -2867,  -2918,  -2969,  -3020,  -3072,  -3123,  -3174,  -3225,  -3276,  -3328,  // 31-40
    -3481,  -3660,  -3814,  -3968,  -4121,  -4275,  -4403,  -4531,  -4659,  -4838,  // 41-50
    -4992,  -5120,  -5222,  -5324,  -5427,  -5529,  -5632,  -5734,  -5836,  -5939,  // 51-60
    -6041,  -6195,  -6297,  -6400,  -6502,  -6604,  -6707,  -6809,  -6912,  -7014,  // 61-70
    -7219,  -7424,  -7628,  -7833,  -8038,  -8243,  -8448,  -8652,  -8857,  -9011,  // 71-80
    -9164,  -9318,  -9472,  -9625,  -9779,  -9932,  -10342, -10444, -10547, -10649, // 81-90
    -10752, -10854, -10956, -11059, -11161, -11264, -11366, -11468, -11571, -11673, // 91-100
};
// The ratio from the first step of each range on.
struct sPeakRatio
{
    UWORD mFirst;
    double mRatio;
};
// Must start at step 0 and stay in ascending order of first step, because LevelAmpPeak keeps the
// last range that matches.
const sPeakRatio PEAK_RATIOS[] = {{0, 10.0}, {5, 8.0},  {10, 7.0}, {13, 6.0}, {31, 5.8}, {40, 5.6},
                                  {55, 5.5}, {64, 5.4}, {71, 5.2}, {78, 5.0}, {87, 4.8}};

// Indexed directly by step. The curve passes 0 at step 23 and stays at 9216 from step 89 on, so
// the top steps sound alike.
const GAIN LEVEL_AMP_GAINS[LEVEL_AMP_STEPS] = {
    -10240, -9984, -9728, -9472, -9216, -8192, -7219, -6246, -5273, -4300, // 0-9
    -3584,  -3072, -2560, -2304, -2048, -1792, -1536, -1280, -1024, -768,  // 10-19
    -512,   -256,  -128,  0,     181,   363,   545,   727,   911,   1095,  // 20-29
    1280,   1408,  1536,  1664,  1792,  1920,  2048,  2176,  2304,  2432,  // 30-39
    2560,   2739,  2918,  3097,  3276,  3456,  3635,  3814,  3993,  4172,  // 40-49
    4608,   4710,  4812,  4915,  5017,  5120,  5222,  5324,  5427,  5478,  // 50-59
    5529,   5580,  5683,  5785,  5836,  5888,  5939,  5990,  6041,  6092,  // 60-69
    6144,   6323,  6502,  6681,  6860,  7040,  7219,  7398,  7577,  7756,  // 70-79
    7936,   8089,  8243,  8396,  8550,  8704,  8857,  9011,  9164,  9216,  // 80-89
    9216,   9216,  9216,  9216,  9216,  9216,  9216,  9216,  9216,  9216,  // 90-99
    9216,                                                                  // 100
};

// Low band of the emphasis steps 2 to 20.
const GAIN EMPHASIS_GAINS_16_TO_20[5] = {-1792, -1536, -1280, -1024, -512};
// Indexed by step - 2, so step 20 reads the last entry, 18.
const double EMPHASIS_HERTZ_2_TO_20[19] = {320, 300, 300, 290, 290, 280, 280, 270, 270, 260,
                                           260, 250, 250, 240, 240, 230, 220, 200, 180};
} // namespace CompressorVintageTablesDetail

namespace CompressorMaths
{
// Unlike the other lookups here, which clamp, this one refuses a state past the last row: it
// returns false and leaves `out` as it was.
bool Amp76Feedback(UBYTE ratioState, bool abOn, sAmp76Feedback &out)
{
    if (ratioState > AMP76_LAST_RATIO_STATE)
        return false;
    out = CompressorVintageTablesDetail::AMP76_FEEDBACK[ratioState][abOn ? 0 : 1];
    return true;
}

// Counts the breakpoints at or below the time. 100 ms passes 45, 80 and 95 and gives 3; exactly 45
// ms gives 1, anything shorter 0, and 1100 ms or more 15.
int BruvikReleaseIndex(double milliseconds)
{
    int index = 0;
    for (double breakpoint : CompressorVintageTablesDetail::BRUVIK_BREAKPOINTS_MS)
        if (breakpoint <= milliseconds)
            ++index;
    return index;
}

SLONG BruvikDetectorWord(bool detectorOn, int index)
{
    // Clamped at both ends, since the index is signed. Index 3 with the detector on reads 24576;
    // index 20 reads the last column.
    const int i = index < 0 ? 0 : index > 15 ? 15 : index;
    return CompressorVintageTablesDetail::BRUVIK_DETECTOR_WORDS[detectorOn ? 1 : 0][i];
}

sLevelAmpPeak LevelAmpPeak(UWORD step)
{
    using namespace CompressorVintageTablesDetail;
    const UWORD s = step > LEVEL_AMP_LAST_STEP ? LEVEL_AMP_LAST_STEP : step;
    sLevelAmpPeak peak{};
    // The formula meets the table without a jump: step 12 gives 3072 - 3072 = 0 and step 13 reads
    // -256, one dB lower.
    peak.mThreshold = s <= 12 ? GAIN(3072 - 256 * s) : PEAK_THRESHOLDS_FROM_13[s - 13];
    // Runs through the whole list without stopping, so the last range that has begun wins. Step 35
    // matches the ranges from 0, 5, 10, 13 and 31 and ends with 5.8.
    for (const sPeakRatio &range : PEAK_RATIOS)
        if (s >= range.mFirst)
            peak.mRatio = range.mRatio;
    return peak;
}

GAIN LevelAmpGain(UWORD step)
{
    return CompressorVintageTablesDetail::LEVEL_AMP_GAINS[step > LEVEL_AMP_LAST_STEP ? LEVEL_AMP_LAST_STEP : step];
}

// Band 0 is the low band; any other number gives the high band. Both bands reach gain 0 at steps
// 21 and 22 and then rise to 1536, so the emphasis turns round there.
sEmphasisBand LevelAmpEmphasis(UWORD step, int band)
{
    using namespace CompressorVintageTablesDetail;
    const UWORD s = step > LEVEL_AMP_LAST_EMPHASIS ? LEVEL_AMP_LAST_EMPHASIS : step;
    if (band != 0)
    {
        if (s <= 20)
            return {1792, 13000.0, PEQ_LOW_PASS};
        if (s <= 22)
            return {0, 13000.0, PEQ_LOW_PASS};
        return {1536, s <= 27 ? 13000.0 : 5000.0, PEQ_LOW_PASS};
    }
    if (s <= 1)
        return {-3840, s == 0 ? 330.0 : 320.0, PEQ_LF_SHELF};
    // Steps 2 to 15 climb by 128, from -3712 to -2048. Step 16 jumps to -1792 and the climb is
    // uneven after it, so those five gains come from a table.
    if (s <= 20)
        return {s <= 15 ? GAIN(-3712 + 128 * (s - 2)) : EMPHASIS_GAINS_16_TO_20[s - 16], EMPHASIS_HERTZ_2_TO_20[s - 2],
                PEQ_LF_SHELF};
    if (s <= 22)
        return {0, 80.0, PEQ_LF_SHELF};
    // From step 23 on the low band is a high pass, no longer a shelf.
    return {1536, 80.0, PEQ_HIGH_PASS};
}
} // namespace CompressorMaths
