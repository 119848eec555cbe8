// The words of the four- and three-band compressors. The unit's twelve FX
// PEQ bands split the signal at the crossovers (four bands per crossover);
// each compressor band owns 21 words of the dynamics block.
#include "RirizOdu/Core/FXManagerDriver.h"

#include "AES-Standards/ValueConversions.h"
#include "Constants/DSPTimeConstants.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/FXManagerNetObject.h"
#include "RirizOdu/Core/FXParameterSteps.h"

#include <cmath>

namespace FXMultibandCompressorDetail
{
// Sub-types 63 to 66 stand for bands 0 to 3; MultiBCompGetBand does the mapping.
constexpr ULONG FIRST_BAND_SUB_TYPE = 63;
// The stride between bands: word 3 of band 2 lies at 2 * 21 + 3 = 45 from the start of the
// dynamics block.
constexpr ULONG BAND_WORDS = 21;
constexpr int LAST_RATIO_STEP = 52;
constexpr SWORD GAIN_OFFSET = -4623;
constexpr SWORD TRIM_OFFSET = -3082;

enum eMultiBCompParameter : ULONG
{
    THRESHOLD = 122,
    ATTACK = 123,
    RELEASE = 124,
    BAND_GAIN = 125,
    RATIO = 126,
    SLOPE = 130,
    TYPE = 132,
    SOFT_KNEE = 133,
    BYPASS = 134,
    BAND_IN = 135,
    TRIM = 136,
};

// Ratios by step 0..52.
constexpr double RATIOS[LAST_RATIO_STEP + 1] = {
    1,   1.025, 1.05, 1.075, 1.1, 1.125, 1.15, 1.175, 1.2, 1.25, 1.3, 1.35, 1.4, 1.45, 1.5, 1.55, 1.6, 1.65,
    1.7, 1.75,  1.8,  1.9,   2,   2.1,   2.2,  2.3,   2.4, 2.5,  2.6, 2.8,  3,   3.2,  3.4, 3.6,  3.8, 4,
    4.2, 4.4,   4.6,  4.8,   5,   5.2,   5.5,  6,     6.5, 7,    7.5, 8,    9,   10,   12,  16,   20};

// The fixed (x, y) release and attack words of detector types 4 and 5 by
// band.
constexpr ULONG FIXED_TIMES[2][4][2] = {
    {{768, 0x8000}, {1280, 0x10000}, {1280, 0x10000}, {2048, 0x18000}},
    {{2048, 0x18000}, {4613, 0x28000}, {4613, 0x28000}, {6144, 0x40000}},
};

// The words of each detector type, in the order written: types 0 and 1
// follow the attack and release settings, types 2 to 5 use fixed times
// (those of 4 and 5 by band).
enum eDetectorSource : UBYTE
{
    FIXED,
    EXP_ATTACK,
    EXP_RELEASE,
    LIN_RELEASE,
    // The two band sources index FIXED_TIMES with the type minus 4, so only the rows of types 4
    // and 5 may use them.
    BAND_RELEASE,
    BAND_ATTACK,
};
struct sDetectorWrite
{
    UBYTE mOffset;
    eDetectorSource mSource;
    // Counts for FIXED only; the other sources replace it, which is why their entries hold 0.
    ULONG mValue;
};
constexpr int DETECTOR_TYPES = 6;
// Each row must fill all seven entries, as the loop has no count. A missing one would be
// zero-filled and read as FIXED, writing 0 to the band's word 0.
constexpr sDetectorWrite DETECTOR_WRITES[DETECTOR_TYPES][7] = {
    {{15, FIXED, 0x600000}, {8, FIXED, 0}, {17, FIXED, 4}, {11, FIXED, 0}, {2, FIXED, 9}, {12, LIN_RELEASE, 0},
     {10, EXP_ATTACK, 0}},
    {{15, FIXED, 0x100000}, {8, FIXED, 0x100000}, {17, FIXED, 36}, {12, FIXED, 0}, {2, FIXED, 9},
     {11, EXP_RELEASE, 0}, {10, EXP_ATTACK, 0}},
    {{15, FIXED, 0x200000}, {8, FIXED, 0x100000}, {17, FIXED, 36}, {11, FIXED, 0}, {2, FIXED, 9},
     {12, FIXED, 5376}, {10, FIXED, 0x50000}},
    {{15, FIXED, 0x400000}, {8, FIXED, 0x100000}, {17, FIXED, 1}, {11, FIXED, 2048}, {2, FIXED, 9}, {12, FIXED, 0},
     {10, FIXED, 0x18800}},
    {{15, FIXED, 0x400000}, {8, FIXED, 0x100000}, {17, FIXED, 1}, {2, FIXED, 9}, {12, FIXED, 0},
     {11, BAND_RELEASE, 0}, {10, BAND_ATTACK, 0}},
    {{15, FIXED, 0x400000}, {8, FIXED, 0x100000}, {17, FIXED, 1}, {2, FIXED, 9}, {12, FIXED, 0},
     {11, BAND_RELEASE, 0}, {10, BAND_ATTACK, 0}},
};

// Crossover band types by slope step, repeated over the three crossovers.
constexpr eFXBiquadType SLOPE_TYPES[3][4] = {
    {FX_BIQUAD_LPF_FIRST_ORDER_SCALE_2, FX_BIQUAD_BELL_0DB_SCALE_2, FX_BIQUAD_HPF_FIRST_ORDER_SCALE_2,
     FX_BIQUAD_BELL_0DB_SCALE_2},
    {FX_BIQUAD_LPF_FIRST_ORDER_SCALE_2, FX_BIQUAD_LPF_NO_FLOOR_SCALE_2, FX_BIQUAD_HPF_FIRST_ORDER_SCALE_2,
     FX_BIQUAD_HPF_SCALE_2},
    {FX_BIQUAD_LPF_NO_FLOOR_SCALE_2, FX_BIQUAD_LPF_NO_FLOOR_SCALE_2, FX_BIQUAD_HPF_SCALE_2, FX_BIQUAD_HPF_SCALE_2},
};
// Q values count in 256ths: 181 / 256 is 0.707 and 256 is 1.
constexpr UWORD Q_0707 = 181;
constexpr UWORD Q_1 = 256;

// A coefficient as a DSP word; 1.0 and above (and what is not a number)
// is the largest word.
ULONG CoefficientWord(double coefficient)
{
    // Written as a negation so that a NaN, for which each comparison is false, also ends up here.
    // 0.5 passes on and becomes 4194304.
    if (!(coefficient < 1.0))
        return cFXManagerDriver::DSP_UNITY;
    return FXTruncatedWord(coefficient * 8388608.0);
}
} // namespace FXMultibandCompressorDetail

ULONG cFXManagerDriver::ConvertTimeToExpCoeff(UWORD timeWord)
{
    const double seconds = UWORDToTime(timeWord);
    // A zero time is the fastest coefficient there is.
    if (!(seconds > 0.0))
        return DSP_UNITY;
    // One-pole smoothing at 12000 updates per second, a quarter of the 48 kHz rate. A time of 1 ms
    // gives 1 - exp(-1 / 12), about 0.08 of full scale; longer times give smaller words.
    return FXMultibandCompressorDetail::CoefficientWord(1.0 - std::exp(-(1.0 / 12000.0) / seconds));
}

ULONG cFXManagerDriver::ConvertTimeToLinReleaseCoeff(UWORD timeWord)
{
    const double seconds = UWORDToTime(timeWord);
    if (!(seconds > 0.0))
        return DSP_UNITY;
    // Inversely proportional to the time: half the release doubles the word, until CoefficientWord
    // caps it at unity.
    return FXMultibandCompressorDetail::CoefficientWord(FX_TEN_DB_STEP_IN_FS / seconds);
}

void cFXManagerDriver::MultiBCompConstIni()
{
    WriteX(mEngineControlAddr, 0);
    // The position in the list is the slot number. The last six slots are written as 0 so that no
    // pointer of a former program stays behind.
    const ULONG pointers[13] = {mFXNum & 1u, mPEQCoeffBase, mDynamicsBlockBase + 20, mYCoeffBase, mDynamicsBlockBase,
                                mRegions[4], mRegions[7], 0, 0, 0, 0, 0, 0};
    for (ULONG slot = 0; slot < 13; ++slot)
        WriteX(mXParamTableBase + slot, pointers[slot]);
    for (ULONG k = 0; k < 8; ++k)
        WriteY(mYCoeffBase + k, 0);
    // Word 8 is the trim and starts at a quarter of full scale. Words 9 and 10 are the bypass pair
    // and both start at 0; MultiBCompSetBypassed raises one of them.
    for (ULONG k = 0; k <= 10; ++k)
        WriteY(mRampedCoeffBase + k, k == 8 ? 0x200000 : 0);
    for (ULONG band = 0; band < 4; ++band)
    {
        // Position k is word k of the band. Words 4 to 6 start as the knee does when switched off,
        // and the 0x900000 in word 7 is -0.875 as a 24-bit fraction, the value MultiBCompSetRatio
        // forms for 8:1. Word 18 gives each band its own 64-word stretch of region 3, so band 2
        // starts at 128.
        const ULONG words[FXMultibandCompressorDetail::BAND_WORDS] = {
            0, 0, 60, 0xDB289D, DSP_UNITY, 0, 0, 0x900000, 0, 0, 0x5000, 0, 128, 0, 0, 0,
            0x100000, 2, mRegions[3] + 64 * band, 0, 0};
        for (ULONG k = 0; k < FXMultibandCompressorDetail::BAND_WORDS; ++k)
            WriteY(mDynamicsBlockBase + FXMultibandCompressorDetail::BAND_WORDS * band + k, words[k]);
    }
}

UBYTE cFXManagerDriver::MultiBCompGetBand(ULONG subType)
{
    using FXMultibandCompressorDetail::FIRST_BAND_SUB_TYPE;
    // An unknown sub-type is traced and then counts as band 0, so the caller goes on to write that
    // band's words.
    if (subType >= FIRST_BAND_SUB_TYPE && subType < FIRST_BAND_SUB_TYPE + 4)
        return UBYTE(subType - FIRST_BAND_SUB_TYPE);
    ERR_TRACE("MultiBCompGetBand called for unhandled ParameterSubType: 0x%X", unsigned(subType));
    return 0;
}

void cFXManagerDriver::MultiBCompSetThreshold(ULONG subType)
{
    using namespace FXMultibandCompressorDetail;
    const UBYTE band = MultiBCompGetBand(subType);
    const SWORD step = FXStepNumber(FXTakeParameter(*mNetObject, THRESHOLD, subType));
    WriteY(mDynamicsBlockBase + BAND_WORDS * band + 3, DynamicsThresholdWord(step));
}

void cFXManagerDriver::MultiBCompSetGain(ULONG subType)
{
    using namespace FXMultibandCompressorDetail;
    const UBYTE band = MultiBCompGetBand(subType);
    const UWORD gain = FXTakeParameter(*mNetObject, BAND_GAIN, subType);
    // Gain and band switch share word 16, so a change to either must come through here. A band
    // that is out gets 0 whatever its gain.
    const bool bandIn = !FXIsStepZero(FXTakeParameter(*mNetObject, BAND_IN, subType));
    WriteY(mDynamicsBlockBase + BAND_WORDS * band + 16, bandIn ? GainWord(FXHalvedStepGain(gain, GAIN_OFFSET)) : 0);
}

void cFXManagerDriver::MultiBCompSetRatio(ULONG subType)
{
    using namespace FXMultibandCompressorDetail;
    const UBYTE band = MultiBCompGetBand(subType);
    const int step =
        FXBoundedStep(FXStepNumber(FXTakeParameter(*mNetObject, RATIO, subType)), 0, LAST_RATIO_STEP, "Ratio");
    // The word is the slope minus one, between 0 and -0.95: step 0 (1:1) gives 0, and step 22
    // (2:1) gives -0.5 * 8388608 = -4194304.
    WriteY(mDynamicsBlockBase + BAND_WORDS * band + 7, FXTruncatedWord((1.0 / RATIOS[step] - 1.0) * 8388608.0));
}

void cFXManagerDriver::MultiBCompSetAttackReleaseType(ULONG subType)
{
    using namespace FXMultibandCompressorDetail;
    const UBYTE band = MultiBCompGetBand(subType);
    const UWORD attack = FXTakeParameter(*mNetObject, ATTACK, subType);
    const UWORD release = FXTakeParameter(*mNetObject, RELEASE, subType);
    // The type is common to all bands while attack and release belong to one. Each call writes one
    // band, so a new type reaches the others only by a call with each of their sub-types.
    const int type = FXStepNumber(FXTakeParameter(*mNetObject, TYPE, IFX_SUB_NULL));
    if (type < 0 || type >= DETECTOR_TYPES)
    {
        ERR_TRACE("Type out of range = %d", type);
        // Nothing has been written yet, so an unknown type leaves the band's detector words as
        // they were.
        return;
    }
    const ULONG base = mDynamicsBlockBase + BAND_WORDS * band;
    for (const sDetectorWrite &write : DETECTOR_WRITES[type])
    {
        ULONG value = write.mValue;
        switch (write.mSource)
        {
        case EXP_ATTACK:
            value = ConvertTimeToExpCoeff(attack);
            break;
        case EXP_RELEASE:
            value = ConvertTimeToExpCoeff(release);
            break;
        case LIN_RELEASE:
            value = ConvertTimeToLinReleaseCoeff(release);
            break;
        case BAND_RELEASE:
            // Type 5 on band 1 reads FIXED_TIMES[1][1]: release 4613 here and attack 0x28000
            // below. The attack and release settings play no part for these types.
            value = FIXED_TIMES[type - 4][band][0];
            break;
        case BAND_ATTACK:
            value = FIXED_TIMES[type - 4][band][1];
            break;
        default:
            break;
        }
        WriteY(base + write.mOffset, value);
    }
}

void cFXManagerDriver::MultiBCompFourSetFrequency(ULONG type)
{
    if (type < IFX_PARAM_MBC_FREQ_0 || type > IFX_PARAM_MBC_FREQ_2)
    {
        ERR_TRACE("unhandled ParameterType: %d", int(type));
        return;
    }
    const UWORD frequency = FXTakeParameter(*mNetObject, type, IFX_SUB_NULL);
    // Relies on the three frequency types being consecutive: the middle one gives first = 4 and so
    // sets bands 4 to 7.
    const UBYTE first = UBYTE(4 * (type - IFX_PARAM_MBC_FREQ_0));
    for (UBYTE band = first; band < first + 4; ++band)
        mNetObject->SetPEQFreq(band, frequency);
}

void cFXManagerDriver::MultiBCompThreeSetFrequency(ULONG type)
{
    static const UBYTE LOW_BANDS[4] = {0, 1, 2, 3};
    // The upper crossover uses bands 4, 5, 10 and 11; bands 6 to 9 get no frequency from this
    // method.
    static const UBYTE HIGH_BANDS[4] = {4, 5, 10, 11};
    if (type != IFX_PARAM_MBC_FREQ_0 && type != IFX_PARAM_MBC_FREQ_1)
    {
        ERR_TRACE("unhandled ParameterType: %d", int(type));
        return;
    }
    const UWORD frequency = FXTakeParameter(*mNetObject, type, IFX_SUB_NULL);
    for (UBYTE band : type == IFX_PARAM_MBC_FREQ_0 ? LOW_BANDS : HIGH_BANDS)
        mNetObject->SetPEQFreq(band, frequency);
}

void cFXManagerDriver::MultiBCompSetSlope()
{
    using namespace FXMultibandCompressorDetail;
    const int slope = FXStepNumber(FXTakeParameter(*mNetObject, SLOPE, IFX_SUB_NULL));
    // An unknown slope is ignored without a trace and leaves the bands untouched.
    if (slope < 0 || slope > 2)
        return;
    // The pattern repeats every four bands: within each crossover the first two make the low-pass
    // and the last two the high-pass. Band 6 takes entry 2.
    for (UBYTE band = 0; band < cFXManagerNetObject::NUMBER_OF_PEQ_BANDS; ++band)
        mNetObject->SetPEQType(band, SLOPE_TYPES[slope][band % 4]);
    // Slopes 0 and 1 set the odd bands only: the flat bells and the second
    // low- and high-pass of each crossover.
    const UBYTE step = slope == 2 ? 1 : 2;
    // The Q follows from how the sections combine. At slope 1 a first-order section and a
    // second-order one with Q 1 form a third-order Butterworth, 18 dB per octave. At slope 2 two
    // second-order sections with Q 0.707 form a fourth-order Linkwitz-Riley, 24 dB per octave, so
    // each band needs its Q.
    for (UBYTE band = slope == 2 ? 0 : 1; band < cFXManagerNetObject::NUMBER_OF_PEQ_BANDS; band += step)
        mNetObject->SetPEQQ(band, slope == 1 ? Q_1 : Q_0707);
    // The bells must stay flat here, so that only the first-order sections shape the crossover at
    // 6 dB per octave.
    if (slope == 0)
        for (UBYTE band = 1; band < cFXManagerNetObject::NUMBER_OF_PEQ_BANDS; band += 2)
            mNetObject->SetPEQGain(band, 0x8000);
}

void cFXManagerDriver::MultiBCompSetSoftKnee(bool fourBands)
{
    const bool off = FXIsStepZero(FXTakeParameter(*mNetObject, FXMultibandCompressorDetail::SOFT_KNEE, IFX_SUB_NULL));
    // Off means full scale in the first word and 0 in the other two, the same values
    // MultiBCompConstIni starts with.
    const ULONG knee[3] = {off ? DSP_UNITY : 4855383u, off ? 0u : 441373u, off ? 0u : 4416528u};
    for (ULONG band = 0; band < 4; ++band)
    {
        // The three-band program works with bands 0, 1 and 3, so band 2 keeps its initial knee.
        if (band == 2 && !fourBands)
            continue;
        for (ULONG k = 0; k < 3; ++k)
            WriteY(mDynamicsBlockBase + FXMultibandCompressorDetail::BAND_WORDS * band + 4 + k, knee[k]);
    }
}

void cFXManagerDriver::MultiBCompSetBypassed()
{
    const bool bypassed =
        !FXIsStepZero(FXTakeParameter(*mNetObject, FXMultibandCompressorDetail::BYPASS, IFX_SUB_NULL));
    // The two words are always opposite: one is at unity and the other at 0, so exactly one of the
    // two paths is open after this call.
    WriteY(mRampedCoeffBase + 9, bypassed ? DSP_UNITY : 0);
    WriteY(mRampedCoeffBase + 10, bypassed ? 0 : DSP_UNITY);
}

void cFXManagerDriver::MultiBCompSetTrim()
{
    using namespace FXMultibandCompressorDetail;
    const UWORD trim = FXTakeParameter(*mNetObject, TRIM, IFX_SUB_NULL);
    // The trim applies to the whole unit, so it goes to one ramped word and not into the bands'
    // words.
    WriteY(mRampedCoeffBase + 8, GainWord(FXHalvedStepGain(trim, TRIM_OFFSET)));
}
