// The words of the four-band dynamic EQ. Each band is one of the unit's FX
// PEQ bands 0..3 (an all-pass based band filter) whose gain follows the
// level above or below a threshold; its dynamics words are the band's 21
// words of the dynamics block.
#include "RirizOdu/Core/FXManagerDriver.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/FXManagerNetObject.h"
#include "RirizOdu/Core/FXParameterSteps.h"

#include <cmath>

namespace FXDynamicEQDetail
{
// Sub types 59 to 62 stand for bands 0 to 3.
constexpr ULONG FIRST_BAND_SUB_TYPE = 59;
constexpr ULONG BAND_WORDS = 21;
constexpr int BANDS = 4;
constexpr int NO_CUT_OR_BOOST = 24;
constexpr int LAST_CUT_OR_BOOST = 48;
// In 1/256 dB, so about -12 dB.
constexpr SWORD TRIM_OFFSET = -3082;

enum eDynEQParameter : ULONG
{
    WIDTH = 111,
    FREQUENCY = 112,
    CUT_BOOST = 113,
    THRESHOLD = 114,
    ABOVE_BELOW = 115,
    RELEASE = 116,
    BAND_IN = 117,
    BYPASS = 118,
    TRIM = 120,
    SIDE_CHAIN = 121,
};

// Ratios of the cut or boost steps away from 24 (none).
constexpr double RATIOS[25] = {1,   1.04, 1.08, 1.12, 1.16, 1.2, 1.26, 1.32, 1.4, 1.5, 1.6, 1.7, 1.8,
                               2,   2.3,  2.6,  3,    3.5,  4,   5,   6,    8,    12,  18,  25};

// Band Q words (Q x 256) by width step 0..32.
constexpr UWORD Q_WORDS[33] = {148, 161, 179, 204, 230, 256,  281,  307,  320,  332,  345,
                               358, 371, 384, 396, 409, 422,  455,  473,  493,  512,  549,
                               588, 667, 817, 960, 1116, 1280, 1475, 1817, 2215, 2560, 3077};

// Release words +8, +10, +11, +17 by release step, direction and band.
struct sReleaseWords
{
    // The order must match RELEASE_OFFSETS, which gives each word its place in the band's block.
    ULONG mWords[4];
};
constexpr sReleaseWords RELEASES[2][2][BANDS] = {
    // release step 0
    {
        // direction false
        {{{0x400000, 0x6000, 512, 1}},
         {{0x300000, 0x8000, 576, 1}},
         {{0x200000, 0x7400, 1536, 1}},
         {{0x200000, 0x11000, 1536, 1}}},
        // direction true
        {{{0, 512, 0x5000, 32}}, {{0, 2048, 0x3000, 32}}, {{0, 1536, 0x3000, 1}}, {{0, 1280, 0x3000, 1}}},
    },
    // release step 1
    {
        {{{0x400000, 0x6000, 3328, 1}},
         {{0x300000, 0x8000, 3328, 1}},
         {{0x200000, 0x7400, 3584, 1}},
         {{0x200000, 0x11000, 3840, 1}}},
        {{{0, 2304, 0x2800, 1}}, {{0, 2304, 0x4000, 1}}, {{0, 2304, 0x6800, 1}}, {{0, 2048, 0x6000, 1}}},
    },
};
constexpr ULONG RELEASE_OFFSETS[4] = {8, 10, 11, 17};

// The slope word of a cut or boost step 0..48: (1 - 1/r) x 2^23 for the
// boosts above 24, negated for the cuts below.
ULONG SlopeWord(int step)
{
    // Step 37 is 13 away from none, a ratio of 2, so the slope is half of 2^23, or 4194304; step
    // 11 gives the same value negated. Step 24 has ratio 1 and gives 0.
    const int away = step - NO_CUT_OR_BOOST;
    const double ratio = RATIOS[away < 0 ? -away : away];
    const double slope = (1.0 - 1.0 / ratio) * 8388608.0;
    return FXTruncatedWord(away < 0 ? -slope : slope);
}
} // namespace FXDynamicEQDetail

// Turns a threshold step in dB into the natural logarithm of its amplitude, 18 dB lower, divided
// by 16 and scaled by 2^23. Step -22 becomes -5632, then 10 to the power -2, and ends near
// -2414435.
ULONG cFXManagerDriver::DynamicsThresholdWord(SWORD stepDb)
{
    // The step in 1/256 dB, taken from its low byte in signed 16 bits.
    const SWORD gain = SWORD(UWORD((UWORD(stepDb) & 0xFFu) << 8));
    return FXTruncatedWord(std::log(std::pow(10.0, (gain - 4608) / 5120.0)) * 0.0625 * 8388608.0);
}

void cFXManagerDriver::DynEQ4ConstIni()
{
    WriteX(mEngineControlAddr, 0);
    const ULONG pointers[13] = {mFXNum & 1u, mPEQCoeffBase, mDynamicsBlockBase + 20, mYCoeffBase + 16,
                                mDynamicsBlockBase, mRegions[5], mRegions[6], 0, 0, 0, 0, 0, 0};
    for (ULONG slot = 0; slot < 13; ++slot)
        WriteX(mXParamTableBase + slot, pointers[slot]);
    // Words +4 to +11 hold the pairs that DynEQSetSideChain writes for the internal side chain, so
    // the unit starts with that choice.
    const ULONG coefficients[20] = {0, 0, 0, 0, 16, 17, 16, 17, 16, 17, 16, 17, 0, 0, 0, 0, 0, 0, 0, 0};
    for (ULONG k = 0; k < 20; ++k)
        WriteY(mYCoeffBase + k, coefficients[k]);
    WriteY(mRampedCoeffBase + 8, 0);
    for (ULONG band = 0; band < 4; ++band)
    {
        // The bands start alike except for word +18, where each gets its own 64 words of the
        // region. Word +16 starts at 0x100000, the value that DynEQSetEQInBypassTrim uses for a
        // band that is out.
        const ULONG words[FXDynamicEQDetail::BAND_WORDS] = {
            0, 0, 60, 0xDB289D, 0xEF5DBB, 0, 0, 0x900000, 0, 0xC00000, 0x5000, 0, 128, 0xC00000, 0xC00000, 0,
            0x100000, 2, mRegions[3] + 64 * band, 0, 0};
        for (ULONG k = 0; k < FXDynamicEQDetail::BAND_WORDS; ++k)
            WriteY(mDynamicsBlockBase + FXDynamicEQDetail::BAND_WORDS * band + k, words[k]);
    }
}

// A sub type outside the four bands is traced and answered with band 0, so the result can always
// index the band tables.
UBYTE cFXManagerDriver::DynEQGetBand(ULONG subType)
{
    if (subType >= FXDynamicEQDetail::FIRST_BAND_SUB_TYPE && subType < FXDynamicEQDetail::FIRST_BAND_SUB_TYPE + 4)
        return UBYTE(subType - FXDynamicEQDetail::FIRST_BAND_SUB_TYPE);
    ERR_TRACE("DynEQGetBand called for unhandled ParameterSubType: 0x%X", unsigned(subType));
    return 0;
}

// Takes five parameters together because they depend on each other: the release words need the
// sign of the cut or boost and the detector side, and the filter type needs the width.
void cFXManagerDriver::DynEQSetCutBoostAndEQ(ULONG subType)
{
    using namespace FXDynamicEQDetail;
    const UBYTE band = DynEQGetBand(subType);
    int cutBoost = FXStepNumber(FXTakeParameter(*mNetObject, CUT_BOOST, subType));
    const bool aboveBelowAtZero = FXIsStepZero(FXTakeParameter(*mNetObject, ABOVE_BELOW, subType));
    const int release = FXStepNumber(FXTakeParameter(*mNetObject, RELEASE, subType));
    const UWORD width = FXTakeParameter(*mNetObject, WIDTH, subType);
    const UWORD frequency = FXTakeParameter(*mNetObject, FREQUENCY, subType);
    if (cutBoost > LAST_CUT_OR_BOOST)
        cutBoost = 0;
    cutBoost = FXBoundedStep(cutBoost, 0, LAST_CUT_OR_BOOST, "Cut/Boost");

    const ULONG base = mDynamicsBlockBase + BAND_WORDS * band;
    // Words +5 and +6 are a switch: one is zero whenever the other is set, so both must be written
    // on every change.
    WriteY(base + 5, aboveBelowAtZero ? 0 : 0x800000);
    WriteY(base + 6, aboveBelowAtZero ? DSP_UNITY : 0);
    WriteY(base + 7, SlopeWord(cutBoost));
    // The release set: a cut exclusive-or the detector at step 0.
    const bool direction = (cutBoost < NO_CUT_OR_BOOST) != aboveBelowAtZero;
    // Only two release sets exist. A boost with above/below at step 0 gives direction true; with
    // release 1 on band 2 that writes 0, 2304, 0x6800 and 1 to +8, +10, +11 and +17. Any other
    // release is traced and leaves the band's release words as they were.
    if (release == 0 || release == 1)
    {
        WriteY(base + 15, 0);
        WriteY(base + 12, 0);
        const sReleaseWords &words = RELEASES[release][direction ? 1 : 0][band];
        for (int i = 0; i < 4; ++i)
            WriteY(base + RELEASE_OFFSETS[i], words.mWords[i]);
    }
    else
        ERR_TRACE("unhandled release option: %d", release);

    // The band filter follows whatever the release did.
    mNetObject->SetPEQFreq(band, frequency);
    // The words are Q times 256, so width step 5 (256) is a Q of 1; the bound keeps the index
    // within the 33 entries.
    mNetObject->SetPEQQ(band, Q_WORDS[FXBoundedStep(FXStepNumber(width), 0, 32, "Width")]);
    eFXBiquadType type = FX_BIQUAD_ALLPASS_BPF;
    // Width step 0 opens the outer bands to the ends of the spectrum: band 0 becomes the low-pass
    // type and band 3 the high-pass type, while bands 1 and 2 keep the band type.
    if (FXIsStepZero(width))
        type = band == 0 ? FX_BIQUAD_ALLPASS_LPF : band == 3 ? FX_BIQUAD_ALLPASS_HPF : FX_BIQUAD_ALLPASS_BPF;
    mNetObject->SetPEQType(band, type);
}

void cFXManagerDriver::DynEQSetThreshold(ULONG subType)
{
    const UBYTE band = DynEQGetBand(subType);
    const SWORD step = FXStepNumber(FXTakeParameter(*mNetObject, FXDynamicEQDetail::THRESHOLD, subType));
    WriteY(mDynamicsBlockBase + FXDynamicEQDetail::BAND_WORDS * band + 3, DynamicsThresholdWord(step));
}

// Bypass acts on all four bands and on the trim, so every call reads all the switches again and
// rewrites all five words.
void cFXManagerDriver::DynEQSetEQInBypassTrim()
{
    using namespace FXDynamicEQDetail;
    bool bandInAtZero[BANDS];
    for (int band = 0; band < BANDS; ++band)
        bandInAtZero[band] = FXIsStepZero(FXTakeParameter(*mNetObject, BAND_IN, FIRST_BAND_SUB_TYPE + ULONG(band)));
    const bool bypassed = !FXIsStepZero(FXTakeParameter(*mNetObject, BYPASS, IFX_SUB_NULL));
    const UWORD trim = FXTakeParameter(*mNetObject, TRIM, IFX_SUB_NULL);
    // A band gets 0 only when its own switch is away from step 0 and the unit is not bypassed.
    for (ULONG band = 0; band < ULONG(BANDS); ++band)
        WriteY(mDynamicsBlockBase + BAND_WORDS * band + 16, bandInAtZero[band] || bypassed ? 0x100000 : 0);
    // In bypass the trim setting is ignored and the fixed offset alone sets the output word.
    WriteY(mRampedCoeffBase + 8, GainWord(bypassed ? TRIM_OFFSET : FXHalvedStepGain(trim, TRIM_OFFSET)));
}

void cFXManagerDriver::DynEQSetSideChain()
{
    const bool internal = FXIsStepZero(FXTakeParameter(*mNetObject, FXDynamicEQDetail::SIDE_CHAIN, IFX_SUB_NULL));
    const ULONG internalWords[8] = {16, 17, 16, 17, 16, 17, 16, 17};
    // The first pair is 16 and 17 in both sets, so switching the side chain changes only the last
    // three pairs.
    const ULONG externalWords[8] = {16, 17, 27, 28, 29, 30, 31, 32};
    for (ULONG k = 0; k < 8; ++k)
        WriteY(mYCoeffBase + 4 + k, internal ? internalWords[k] : externalWords[k]);
}
