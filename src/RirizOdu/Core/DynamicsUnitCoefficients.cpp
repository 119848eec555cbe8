// The coefficient words of a dynamics unit: which word of its block holds
// what, and how each changed parameter point becomes words. The processor
// computes in ln(gain) / 16 with 28 fraction bits; its detectors run at
// 24,000 samples a second and its filters at 96,000.
#include "RirizOdu/Core/DynamicsUnit.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/BiquadFunctions.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/CoefficientWord.h"
#include "RirizOdu/Core/FPGAAudioProc.h"

#include <array>
#include <cmath>

namespace DynamicsUnitCoefficientsDetail
{
// Full scale for the 28-fraction-bit words: 1.0 is 2 to the power 28, which is 268,435,456, so ONE
// and TWO_28 are the same number as a word and as a double and have to change together.
constexpr SLONG ONE = 0x10000000;
constexpr double TWO_28 = 268435456.0;
constexpr double DETECTOR_RATE = 24000.0;
constexpr double FILTER_RATE = 96000.0;
constexpr double FILTER_PERIOD = 1.0 / FILTER_RATE;
// One over the square root of two. Two second-order sections with this Q in series give a
// fourth-order crossover whose low and high halves are each 6 dB down at the corner.
constexpr double BUTTERWORTH_Q = 0.707106781187;

// Entries of the unit's address list: the single words 0x00 to 0x67 follow
// the 26 filter sections.
constexpr int ENTRY_FIRST_WORD = 26;
// Sections 0 to 11 are the compressor's, four for each of three crossovers, so the dynamic-EQ
// sections begin directly after the last one WriteBiquadCoeffs writes.
constexpr int ENTRY_DYN_EQ_BIQUAD = 12;
// These two are whole entry numbers for WriteWord, not offsets for WriteOffset, and lie past the
// per-band words, which end at entry 26 + 0x67 = 129.
constexpr int ENTRY_ALL_BANDS_OUT = 138;
constexpr int ENTRY_TRIM = 139;

// Offsets of the per-band words (band added).
constexpr int MBC_PEAK_HOLD_TIME = 0x00;
constexpr int MBC_PEAK_HOLD_DECAY = 0x04;
constexpr int MBC_RMS_ATTACK = 0x08;
constexpr int MBC_RMS_RELEASE = 0x0C;
constexpr int MBC_THRESHOLD = 0x10;
constexpr int MBC_KNEE_A0 = 0x14;
constexpr int MBC_KNEE_A1 = 0x18;
constexpr int MBC_KNEE_A2 = 0x1C;
constexpr int MBC_RATIO = 0x20;
constexpr int MBC_EXP_RELEASE = 0x24;
constexpr int MBC_TRANSIENT_RELEASE = 0x28;
constexpr int MBC_ATTACK = 0x2C;
constexpr int MBC_LINEAR_RELEASE = 0x30;
constexpr int MBC_WET = 0x34;
constexpr int MBC_DRY = 0x38;
constexpr int EQ_PEAK_HOLD_TIME = 0x3C;
constexpr int EQ_PEAK_HOLD_DECAY = 0x40;
constexpr int EQ_RMS_ATTACK = 0x44;
constexpr int EQ_RMS_RELEASE = 0x48;
constexpr int EQ_THRESHOLD = 0x4C;
constexpr int EQ_RATIO_BELOW = 0x50;
constexpr int EQ_RATIO_ABOVE = 0x54;
constexpr int EQ_EXP_RELEASE = 0x58;
constexpr int EQ_ATTACK = 0x5C;
constexpr int EQ_WET = 0x60;
constexpr int EQ_DRY = 0x64;

// Detector constants of the processor beside the shared time constants the
// unit class carries (sDynamicsUnitConstants).
using K = sDynamicsUnitConstants;
constexpr SLONG PRAVEL_DEFAULT_PK_HOLD_TIME = 576;
constexpr SLONG PRAVEL_AUTO_TRANS_REL = 131533;
// Slow-auto and auto-fast by compressor band: LF, MF, MF, HF.
constexpr SLONG PRAVEL_SLOW_AUTO_ATTACK[4] = {K::PRAVEL_SLOW_AUTO_LF_ATTACK, K::PRAVEL_SLOW_AUTO_MF_ATTACK,
                                              K::PRAVEL_SLOW_AUTO_MF_ATTACK, K::PRAVEL_SLOW_AUTO_HF_ATTACK};
constexpr SLONG PRAVEL_SLOW_AUTO_EXP_REL[4] = {K::PRAVEL_SLOW_AUTO_LF_EXP_REL, K::PRAVEL_SLOW_AUTO_MF_EXP_REL,
                                               K::PRAVEL_SLOW_AUTO_MF_EXP_REL, K::PRAVEL_SLOW_AUTO_HF_EXP_REL};
constexpr SLONG PRAVEL_AUTO_FAST_ATTACK[4] = {K::PRAVEL_AUTO_FAST_LF_ATTACK, K::PRAVEL_AUTO_FAST_MF_ATTACK,
                                              K::PRAVEL_AUTO_FAST_MF_ATTACK, K::PRAVEL_AUTO_FAST_HF_ATTACK};
constexpr SLONG PRAVEL_AUTO_FAST_EXP_REL[4] = {K::PRAVEL_AUTO_FAST_LF_EXP_REL, K::PRAVEL_AUTO_FAST_MF_EXP_REL,
                                               K::PRAVEL_AUTO_FAST_MF_EXP_REL, K::PRAVEL_AUTO_FAST_HF_EXP_REL};
// Dynamic-EQ detectors by band: LF, LMF, HMF, HF.
constexpr SLONG PRAVEL_STD_9_ATTACK[4] = {K::PRAVEL_STD_9_LF_ATTACK, K::PRAVEL_STD_9_LMF_ATTACK,
                                          K::PRAVEL_STD_9_HMF_ATTACK, K::PRAVEL_STD_9_HF_ATTACK};
constexpr SLONG PRAVEL_STD_9_EXP_REL[4] = {K::PRAVEL_STD_9_LF_EXP_REL, K::PRAVEL_STD_9_LMF_EXP_REL,
                                           K::PRAVEL_STD_9_HMF_EXP_REL, K::PRAVEL_STD_9_HF_EXP_REL};
constexpr SLONG PRAVEL_FAST_9_ATTACK[4] = {K::PRAVEL_FAST_9_LF_ATTACK, K::PRAVEL_FAST_9_LMF_ATTACK,
                                           K::PRAVEL_FAST_9_HMF_ATTACK, K::PRAVEL_FAST_9_HF_ATTACK};
constexpr SLONG PRAVEL_FAST_9_EXP_REL[4] = {K::PRAVEL_FAST_9_LF_EXP_REL, K::PRAVEL_FAST_9_LMF_EXP_REL,
                                            K::PRAVEL_FAST_9_HMF_EXP_REL, K::PRAVEL_FAST_9_HF_EXP_REL};
constexpr SLONG PRAVEL_FAST_9_PK_HOLD_TIME[4] = {1920, 1536, 768, 384};
constexpr SLONG PRAVEL_FAST_9_PK_HOLD_DECAY[4] = {
    K::PRAVEL_FAST_9_LF_PK_HOLD_DECAY, K::PRAVEL_FAST_9_LMF_PK_HOLD_DECAY, K::PRAVEL_FAST_9_HMF_PK_HOLD_DECAY,
    K::PRAVEL_FAST_9_HF_PK_HOLD_DECAY};
constexpr SLONG A0_SOFT_KNEE = 0x00D783A0;
constexpr SLONG A1_SOFT_KNEE = 0x0942CADF;
constexpr SLONG A2_SOFT_KNEE = 0x086C8200;
constexpr SLONG A0_HARD_KNEE = 0;
constexpr SLONG A1_HARD_KNEE = 0x10000000;
constexpr SLONG A2_HARD_KNEE = 0;

// Both tables hold 1/ratio - 1: a ratio of 1 gives 0, and a ratio of 2 gives -0.5, which is the
// word -134,217,728. The compressor's are stored as finished words; the dynamic EQ's stay doubles
// because DynEQSetCutBoostAndEQ still has to choose their sign.
struct sTables
{
    std::array<SLONG, cDynamicsUnit::MBC_RATIO_STEPS> mMBCRatio;
    std::array<double, cDynamicsUnit::DYN_EQ_RATIO_STEPS> mDynEQRatio;
    sTables()
    {
        for (int n = 0; n < cDynamicsUnit::MBC_RATIO_STEPS; ++n)
            mMBCRatio[size_t(n)] = SLONG(std::trunc((1.0 / cDynamicsProgramDefines::MBC_RATIOS[n] - 1.0) * TWO_28));
        // The first 54 ratios fill both ends of the table, the upper half mirrored with the
        // opposite sign: n = 0 sets 0 and 108, n = 53 sets 53 and 55. Entry 54 is the neutral
        // centre, set below.
        for (int n = 0; n < 54; ++n)
        {
            mDynEQRatio[size_t(n)] = 1.0 / cDynamicsProgramDefines::DYN_EQ_RATIOS[n] - 1.0;
            mDynEQRatio[size_t(108 - n)] = -mDynEQRatio[size_t(n)];
        }
        mDynEQRatio[54] = 0.0;
        mDynEQRatio[109] = 0.0;
    }
};
// Built on the first call and shared by all units afterwards, so the work is not repeated per unit
// or per write.
const sTables &Tables()
{
    static const sTables tables;
    return tables;
}

// Needs a count of at least 1; an index below 0 takes the first entry and one past the end takes
// the last.
int ClampIndex(int index, int count) { return index < 0 ? 0 : index >= count ? count - 1 : index; }

// A product held within the 32-bit word instead of overflowing it.
SLONG HeldWord(double x)
{
    // The limits are tested on the double, before the cast, because converting an out-of-range
    // double to an integer is undefined. Infinities end at the limits, and not-a-number, which
    // would fail both comparisons, is turned into 0 first.
    const double t = std::trunc(x);
    if (std::isnan(t))
        return 0;
    return t > 2147483647.0 ? SLONG(2147483647) : t < -2147483648.0 ? SLONG(-2147483647 - 1) : SLONG(t);
}

// Capped at 1.0 from above only: 0.5 becomes 134,217,728 and 3.0 becomes ONE, while a negative
// value keeps its sign and is held by HeldWord.
SLONG Fraction28(double x)
{
    if (x >= 1.0)
        return ONE;
    return HeldWord(x * TWO_28);
}
} // namespace DynamicsUnitCoefficientsDetail

using namespace DynamicsUnitCoefficientsDetail;

SLONG cDynamicsUnit::MBCRatioWord(int step) { return Tables().mMBCRatio[size_t(ClampIndex(step, MBC_RATIO_STEPS))]; }

double cDynamicsUnit::DynEQRatio(int index)
{
    // Codes from 109 up read the first entry, as the processor's own table
    // does; below 0 is clamped.
    if (index >= DYN_EQ_RATIO_STEPS - 1)
        index = 0;
    return Tables().mDynEQRatio[size_t(ClampIndex(index, DYN_EQ_RATIO_STEPS))];
}

// The table stores Q times 256, so an entry of 256 means Q 1.0. A step outside the table uses its
// nearest end.
double cDynamicsUnit::DynEQWidthQ(int step) { return cDynamicsProgramDefines::DYN_EQ_WIDTH_Q[ClampIndex(step, DYN_EQ_WIDTH_STEPS)] / 256.0; }

// A longer time gives a smaller word. With T = 0.01, the exponent is -1/240, the coefficient about
// 0.004158 and the word about 1,116,154. A time of 0 drives the exponential to 0 and so yields
// ONE, not an error.
SLONG cDynamicsUnit::ConvertTimeToExpCoeff(UWORD code)
{
    return Fraction28(1.0 - std::exp(-1.0 / (TimeFromCode(code) * DETECTOR_RATE)));
}

// Inversely proportional to the time: doubling T halves the word. Times so short that the quotient
// reaches 1.0 are all held at ONE.
SLONG cDynamicsUnit::ConvertTimeToLinReleaseCoeff(UWORD code)
{
    return Fraction28(PRAVEL_TEN_DB_STEP_IN_FS / TimeFromCode(code));
}

// Code 32768 is a gain of 0 and one code is a tenth, converted to 8 fraction bits for the lookup:
// 32828 is 60 steps up, 6.0, and becomes 1536. Code 0 would give -838,860 and is held at -32767.
SLONG cDynamicsUnit::GainWord(UWORD code) const
{
    // Codes from a partner or a status are not range-checked: the gain is
    // held within the 16-bit gains the lookup takes.
    const SLONG gain = HeldWord((int(code) - 32768) / 10.0 * 256.0);
    return COEFF_LOOKUP.GetCoeffS3d24(SWORD(gain > 32767 ? 32767 : gain < -32767 ? -32767 : gain), false);
}

// Works in 8 fraction bits: 5120 is 20 x 256, so the quotient is a power of ten as for decibels,
// and its natural log over 16 is the processor's scale. When 256x is 7690 the word is 0; at 2570
// the power is -1 and the word about -38,630,967.
SLONG cDynamicsUnit::ThresholdWord(UWORD code)
{
    const double x = cDynamicsProgramDefines::GetFromOffsetHalved(code);
    const double gain = (std::trunc(256.0 * x) - 7690.0) / 5120.0;
    return HeldWord(std::log(std::pow(10.0, gain)) * 0.0625 * TWO_28);
}

// The address list stands for the processor as well: mProcessor is used without its own test, so
// mAddresses must stay null as long as there is no processor. An entry outside the list is dropped
// silently. The cast keeps the bit pattern of negative values.
void cDynamicsUnit::WriteWord(int entry, SLONG value)
{
    if (!mAddresses || entry < 0 || entry >= sPravelParamAddressList::ENTRIES)
        return;
    mProcessor->WriteCoefficientMemory(mAddresses->mEntries[entry], ULONG(value));
}

// The per-band words are laid out in groups of four, so offset MBC_THRESHOLD + 2 is 0x12 and lands
// on entry 26 + 18 = 44.
void cDynamicsUnit::WriteOffset(int offset, SLONG value) { WriteWord(ENTRY_FIRST_WORD + offset, value); }

// Here an entry addresses a whole section rather than one word. The five coefficients are passed
// on in the order the cBiquadFunctions calls fill them, so neither side can be reordered alone.
void cDynamicsUnit::WriteBiquad(int entry, const double c[5])
{
    if (!mAddresses || entry < 0 || entry >= sPravelParamAddressList::ENTRIES)
        return;
    mProcessor->WriteSection(mAddresses->mEntries[entry], ULONG(CoefficientToWord(c[0], COEFF_SCALE_2_28)),
                             ULONG(CoefficientToWord(c[1], COEFF_SCALE_2_28)),
                             ULONG(CoefficientToWord(c[2], COEFF_SCALE_2_28)),
                             ULONG(CoefficientToWord(c[3], COEFF_SCALE_2_28)),
                             ULONG(CoefficientToWord(c[4], COEFF_SCALE_2_28)));
}

// Finds the group a point belongs to and lets that group's writer run. Most tests end at the first
// point of the next group, so they depend on the order of the point constants; moving a group
// there sends its points to the wrong writer. Several writers handle a whole group and clear all
// its flags, so one call can settle many changes. A point with no group is traced and keeps its
// changed flag.
void cDynamicsUnit::FlushParamToDriver(int point)
{
    if (point == PRAVEL_POINT_TRIM)
        SetPravelTrim();
    else if (point >= PRAVEL_POINT_MBC_THRESHOLD && point < PRAVEL_POINT_MBC_BAND_IN)
        MultiBCompSetThreshold(point);
    else if (point >= PRAVEL_POINT_MBC_BAND_IN && point < PRAVEL_POINT_MBC_RATIO)
        MultiBCompSetGainAndBandIn();
    else if (point >= PRAVEL_POINT_MBC_RATIO && point < PRAVEL_POINT_MBC_FREQ_1)
        MultiBCompSetRatio(point);
    else if (point >= PRAVEL_POINT_MBC_FREQ_1 && point <= PRAVEL_POINT_MBC_SLOPE)
        MultiBCompSetFrequencyAndSlope();
    else if (point == PRAVEL_POINT_MBC_ATTACK_RELEASE_TYPE ||
             (point >= PRAVEL_POINT_MBC_ATTACK && point < PRAVEL_POINT_DYN_EQ_WIDTH))
    {
        // The detector type is shared by the bands, so a new type has to reach all four. A change
        // to one band's attack or release takes the same route and rewrites the others with their
        // current values.
        for (int band = 0; band < NUMBER_OF_BANDS; ++band)
            MultiBCompSetAttackReleaseType(band);
    }
    else if (point == PRAVEL_POINT_MBC_SOFT_KNEE)
        MultiBCompSetSoftKnee();
    else if ((point >= PRAVEL_POINT_DYN_EQ_WIDTH && point < PRAVEL_POINT_DYN_EQ_THRESHOLD) ||
             (point >= PRAVEL_POINT_DYN_EQ_ABOVE_BELOW && point < PRAVEL_POINT_DYN_EQ_BAND_IN))
        DynEQSetCutBoostAndEQ(cDynamicsProgramDefines::GetDynEQBandForParamPoint(point));
    else if (point >= PRAVEL_POINT_DYN_EQ_THRESHOLD && point < PRAVEL_POINT_DYN_EQ_ABOVE_BELOW)
        DynEQSetThreshold(point);
    else if (point >= PRAVEL_POINT_DYN_EQ_BAND_IN && point < PRAVEL_POINT_BYPASS)
        DynEQSetEQIn();
    else if (point == PRAVEL_POINT_BYPASS)
    {
        // The flag is cleared here, while the other branches leave that to the writers they call;
        // SendBypassCoeffs also serves temporary bypasses, which do not come from this point.
        SendBypassCoeffs();
        ClearPointChanged(point);
    }
    else
        ERR_TRACE("Unhandled Param: %d, for: %s", point, GetName());
}

void cDynamicsUnit::SetPravelTrim()
{
    WriteWord(ENTRY_TRIM, GainWord(mPoints[PRAVEL_POINT_TRIM]));
    ClearPointChanged(PRAVEL_POINT_TRIM);
}

void cDynamicsUnit::MultiBCompSetThreshold(int point)
{
    // The band is not checked, so the point has to come from the threshold group, as
    // FlushParamToDriver ensures. Any other point would give an offset in some other group of
    // words.
    const int band = point - PRAVEL_POINT_MBC_THRESHOLD;
    WriteOffset(MBC_THRESHOLD + band, ThresholdWord(mPoints[point]));
    ClearPointChanged(point);
}

void cDynamicsUnit::DynEQSetThreshold(int point)
{
    const int band = point - PRAVEL_POINT_DYN_EQ_THRESHOLD;
    WriteOffset(EQ_THRESHOLD + band, ThresholdWord(mPoints[point]));
    ClearPointChanged(point);
}

void cDynamicsUnit::MultiBCompSetRatio(int point)
{
    const int band = point - PRAVEL_POINT_MBC_RATIO;
    WriteOffset(MBC_RATIO + band, MBCRatioWord(StepFromCode(mPoints[point])));
    ClearPointChanged(point);
}

void cDynamicsUnit::MultiBCompSetSoftKnee()
{
    // A single switch serves all bands. All three knee words are written in both positions, so
    // nothing of the previous curve stays behind.
    const bool soft = IsSwitchOn(mPoints[PRAVEL_POINT_MBC_SOFT_KNEE]);
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        WriteOffset(MBC_KNEE_A0 + band, soft ? A0_SOFT_KNEE : A0_HARD_KNEE);
        WriteOffset(MBC_KNEE_A1 + band, soft ? A1_SOFT_KNEE : A1_HARD_KNEE);
        WriteOffset(MBC_KNEE_A2 + band, soft ? A2_SOFT_KNEE : A2_HARD_KNEE);
    }
    ClearPointChanged(PRAVEL_POINT_MBC_SOFT_KNEE);
}

void cDynamicsUnit::MultiBCompSetGainAndBandIn()
{
    // Counted before anything is written, since having no band in changes what the words of all
    // four bands must be.
    bool anyIn = false;
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        anyIn |= IsSwitchOn(mPoints[PRAVEL_POINT_MBC_BAND_IN + band]);
    // Kept for MultiBCompSetFrequencyAndSlope, which skips the temporary band bypass when no
    // compressor band is in.
    mAllCompressorBandsOut = !anyIn;
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        // With no band in, the bands are silenced on both paths and the single word at
        // ENTRY_ALL_BANDS_OUT is set to 1.0 in their place. This comes before the temporary-bypass
        // test, so it also applies to bands 0 and 1 during such a bypass.
        if (!anyIn)
        {
            WriteOffset(MBC_WET + band, 0);
            WriteOffset(MBC_DRY + band, 0);
            continue;
        }
        // The two lower bands keep the words they have while the temporary bypass runs. Their
        // flags are still cleared at the end, so a gain skipped here is no longer marked as
        // changed.
        if (band < 2 && mTempBandBypass)
            continue;
        // In the three-band type the second crossover is set to the third's frequency, which
        // leaves band 2 no range of its own, so it adds nothing, neither wet nor dry.
        if (band == 2 && *mType == DYNAMICS_TYPE_MBC_3_BAND)
        {
            WriteOffset(MBC_WET + band, 0);
            WriteOffset(MBC_DRY + band, 0);
            continue;
        }
        // A band in is heard through its wet path at its gain; a band out passes dry at 1.0,
        // without the gain, so the bands still add up to the full signal.
        const bool in = IsSwitchOn(mPoints[PRAVEL_POINT_MBC_BAND_IN + band]);
        WriteOffset(MBC_WET + band, in ? GainWord(mPoints[PRAVEL_POINT_MBC_GAIN + band]) : 0);
        WriteOffset(MBC_DRY + band, in ? 0 : ONE);
    }
    WriteWord(ENTRY_ALL_BANDS_OUT, anyIn ? 0 : ONE);
    for (int point = PRAVEL_POINT_MBC_BAND_IN; point < PRAVEL_POINT_MBC_RATIO; ++point)
        ClearPointChanged(point);
}

void cDynamicsUnit::MultiBCompSetFrequencyAndSlope()
{
    // A new slope with the first crossover below 200 Hz briefly bypasses the lower two bands: 150
    // Hz qualifies, 200 Hz does not. The test reads the slope's changed flag, so it must stay
    // ahead of the loop that clears it.
    if (IsPointChanged(PRAVEL_POINT_MBC_SLOPE) &&
        FrequencyFromCode(mPoints[PRAVEL_POINT_MBC_FREQ_1]) < MINIMUM_BYPASS_FREQUENCY && !mAllCompressorBandsOut)
    {
        // The flag starts out true, so one qualifying slope change passes without a bypass and
        // uses it up.
        if (mSkipNextBandBypass)
            mSkipNextBandBypass = false;
        else
            SetTempMBCompBand1And2Bypass(true);
    }
    for (int point = PRAVEL_POINT_MBC_FREQ_1; point <= PRAVEL_POINT_MBC_SLOPE; ++point)
        ClearPointChanged(point);
    // A write already pending reads the points when it runs and so picks up these values; writing
    // now would defeat its delay.
    if (!mBiquadWritePending)
        WriteBiquadCoeffs();
}

void cDynamicsUnit::MultiBCompSetAttackReleaseType(int band)
{
    if (band < 0 || band >= NUMBER_OF_BANDS)
        return;
    // Cleared before the type is checked, so a bad type is reported once per flush instead of
    // staying pending. Clearing the shared type flag for band 0 does not cut off the other bands,
    // because the calling loop does not look at the flags.
    for (int point : {int(PRAVEL_POINT_MBC_ATTACK_RELEASE_TYPE), PRAVEL_POINT_MBC_ATTACK + band,
                      PRAVEL_POINT_MBC_RELEASE + band})
        ClearPointChanged(point);
    const int type = StepFromCode(mPoints[PRAVEL_POINT_MBC_ATTACK_RELEASE_TYPE]);
    // An unknown type returns before any write, leaving the detector on its previous words. Code
    // 32753 is type 0, and each further 16 codes are one type up, so 32833 is type 5.
    if (type < 0 || type > 5)
    {
        ERR_TRACE("Type out of range = %d", type);
        return;
    }
    // Types 0 and 1 alone use these codes; the automatic types take fixed constants, so turning
    // attack or release there rewrites the same words.
    const UWORD attack = mPoints[PRAVEL_POINT_MBC_ATTACK + band];
    const UWORD release = mPoints[PRAVEL_POINT_MBC_RELEASE + band];
    // Drops the low four bits: 131,533 becomes 131,520.
    const SLONG transient = PRAVEL_AUTO_TRANS_REL & ~0xF;
    // Each type fills in just the words it uses, and all are written after the switch, so the
    // zeros switch off what the previous type had set.
    SLONG rmsAttack = 0, rmsRelease = 0, expRelease = 0, linRelease = 0, transientRelease = 0, attackWord = 0;
    switch (type)
    {
    // The one type with a linear release; its RMS words and its exponential release stay 0.
    case 0: // peak
        linRelease = ConvertTimeToLinReleaseCoeff(release);
        attackWord = ConvertTimeToExpCoeff(attack);
        break;
    case 1: // RMS
        rmsAttack = PRAVEL_MAN_RMS_ATTACK;
        rmsRelease = PRAVEL_MAN_RMS_RELEASE;
        expRelease = ConvertTimeToExpCoeff(release);
        attackWord = ConvertTimeToExpCoeff(attack);
        break;
    case 2: // auto punch
        rmsAttack = rmsRelease = PRAVEL_AUTO_PUNCH_RMS;
        expRelease = PRAVEL_AUTO_PUNCH_EXP_REL;
        transientRelease = transient;
        attackWord = PRAVEL_AUTO_PUNCH_ATTACK;
        break;
    case 3: // auto opto
        rmsAttack = rmsRelease = PRAVEL_AUTO_OPTO_RMS;
        expRelease = PRAVEL_AUTO_OPTO_EXP_REL;
        transientRelease = transient;
        attackWord = PRAVEL_AUTO_OPTO_ATTACK;
        break;
    case 4: // slow auto
        expRelease = PRAVEL_SLOW_AUTO_EXP_REL[band];
        attackWord = PRAVEL_SLOW_AUTO_ATTACK[band];
        break;
    default: // fast auto
        expRelease = PRAVEL_AUTO_FAST_EXP_REL[band];
        attackWord = PRAVEL_AUTO_FAST_ATTACK[band];
        break;
    }
    WriteOffset(MBC_RMS_ATTACK + band, rmsAttack);
    WriteOffset(MBC_RMS_RELEASE + band, rmsRelease);
    WriteOffset(MBC_PEAK_HOLD_DECAY + band, PRAVEL_DEFAULT_PK_HOLD_DECAY);
    WriteOffset(MBC_PEAK_HOLD_TIME + band, PRAVEL_DEFAULT_PK_HOLD_TIME);
    WriteOffset(MBC_EXP_RELEASE + band, expRelease);
    WriteOffset(MBC_LINEAR_RELEASE + band, linRelease);
    WriteOffset(MBC_TRANSIENT_RELEASE + band, transientRelease);
    WriteOffset(MBC_ATTACK + band, attackWord);
}

void cDynamicsUnit::WriteBiquadCoeffs()
{
    // A slope outside 0 to 2 leaves both the crossovers and the key filters as they were.
    const int slope = StepFromCode(mPoints[PRAVEL_POINT_MBC_SLOPE]);
    if (slope < 0 || slope > 2)
    {
        ERR_TRACE("Unhandled slope mode %d", slope);
        return;
    }
    double frequencies[3] = {FrequencyFromCode(mPoints[PRAVEL_POINT_MBC_FREQ_1]),
                             FrequencyFromCode(mPoints[PRAVEL_POINT_MBC_FREQ_2]),
                             FrequencyFromCode(mPoints[PRAVEL_POINT_MBC_FREQ_3])};
    if (*mType == DYNAMICS_TYPE_MBC_3_BAND)
        frequencies[1] = frequencies[2];
    // Each crossover takes four sections, two low-pass and then two high-pass, so the second one's
    // low-pass pair is at entries 4 and 5 and its high-pass pair at 6 and 7.
    int entry = 0;
    for (double f : frequencies)
    {
        double lp1[5], lp2[5], hp1[5], hp2[5];
        if (slope == 2)
        {
            cBiquadFunctions::LPF(BUTTERWORTH_Q, f, 1.0, FILTER_PERIOD, FILTER_RATE, lp1[0], lp1[1], lp1[2], lp1[3],
                                  lp1[4]);
            cBiquadFunctions::LPF(BUTTERWORTH_Q, f, 1.0, FILTER_PERIOD, FILTER_RATE, lp2[0], lp2[1], lp2[2], lp2[3],
                                  lp2[4]);
            cBiquadFunctions::HPF(BUTTERWORTH_Q, f, 1.0, FILTER_PERIOD, FILTER_RATE, hp1[0], hp1[1], hp1[2], hp1[3],
                                  hp1[4]);
            cBiquadFunctions::HPF(BUTTERWORTH_Q, f, 1.0, FILTER_PERIOD, FILTER_RATE, hp2[0], hp2[1], hp2[2], hp2[3],
                                  hp2[4]);
        }
        else
        {
            cBiquadFunctions::LPRC(f, 1.0, FILTER_PERIOD, FILTER_RATE, lp1[0], lp1[1], lp1[2], lp1[3], lp1[4]);
            cBiquadFunctions::HPRC(f, 1.0, FILTER_PERIOD, FILTER_RATE, hp1[0], hp1[1], hp1[2], hp1[3], hp1[4]);
            // A first-order section followed by a second-order one with Q 1 makes a third-order
            // Butterworth filter, hence 1.0 here and not BUTTERWORTH_Q.
            if (slope == 1)
            {
                cBiquadFunctions::LPF(1.0, f, 1.0, FILTER_PERIOD, FILTER_RATE, lp2[0], lp2[1], lp2[2], lp2[3],
                                      lp2[4]);
                cBiquadFunctions::HPF(1.0, f, 1.0, FILTER_PERIOD, FILTER_RATE, hp2[0], hp2[1], hp2[2], hp2[3],
                                      hp2[4]);
            }
            else
            {
                // A bell with 0 dB of gain passes the signal unchanged. It fills the second
                // section, which would otherwise go on filtering with the coefficients of a
                // steeper slope.
                cBiquadFunctions::Bell(0.0, f, BUTTERWORTH_Q, 1.0, FILTER_PERIOD, lp2[0], lp2[1], lp2[2], lp2[3],
                                       lp2[4]);
                cBiquadFunctions::Bell(0.0, f, BUTTERWORTH_Q, 1.0, FILTER_PERIOD, hp2[0], hp2[1], hp2[2], hp2[3],
                                       hp2[4]);
            }
        }
        WriteBiquad(entry++, lp1);
        WriteBiquad(entry++, lp2);
        WriteBiquad(entry++, hp1);
        WriteBiquad(entry++, hp2);
    }
    // The compressor's key signal is split at the same crossovers, so its filters have to follow
    // every change made here.
    RefreshSideChainFilters();
}

void cDynamicsUnit::DynEQSetCutBoostAndEQ(int band)
{
    if (band < 0 || band >= NUMBER_OF_BANDS)
    {
        ERR_TRACE("unhandled Band: %d", band);
        return;
    }
    // The five settings are written together, so a change to one of them settles all five for this
    // band; the threshold and the band switch have writers of their own.
    for (int first : {PRAVEL_POINT_DYN_EQ_WIDTH, PRAVEL_POINT_DYN_EQ_FREQUENCY, PRAVEL_POINT_DYN_EQ_CUT_BOOST,
                      PRAVEL_POINT_DYN_EQ_ABOVE_BELOW, PRAVEL_POINT_DYN_EQ_RELEASE})
        ClearPointChanged(first + band);
    // The code is itself the table index, unlike width and release, which go through StepFromCode:
    // 54 is neutral, and 53 and 55 are equal and opposite.
    const double d = DynEQRatio(mPoints[PRAVEL_POINT_DYN_EQ_CUT_BOOST + band]);
    // One ratio word carries the setting and the other is zeroed, so the detector works on one
    // side of the threshold. With d = -0.5, the above position writes 134,217,728 to
    // EQ_RATIO_ABOVE, and the below position writes -134,217,728 to EQ_RATIO_BELOW.
    if (IsSwitchOn(mPoints[PRAVEL_POINT_DYN_EQ_ABOVE_BELOW + band]))
    {
        WriteOffset(EQ_RATIO_BELOW + band, 0);
        WriteOffset(EQ_RATIO_ABOVE + band, SLONG(std::trunc(-d * TWO_28)));
    }
    else
    {
        WriteOffset(EQ_RATIO_BELOW + band, SLONG(std::trunc(d * TWO_28)));
        WriteOffset(EQ_RATIO_ABOVE + band, 0);
    }
    // Release 0 detects with the RMS words and the common peak hold; release 1 zeroes the RMS
    // words and uses a hold per band, longest for the lowest. Any other value is traced and keeps
    // the old detector words, but the filter below is still written.
    const int release = StepFromCode(mPoints[PRAVEL_POINT_DYN_EQ_RELEASE + band]);
    if (release == 0)
    {
        WriteOffset(EQ_RMS_ATTACK + band, PRAVEL_STD_9_RMS_ATTACK);
        WriteOffset(EQ_RMS_RELEASE + band, PRAVEL_STD_9_RMS_RELEASE);
        WriteOffset(EQ_PEAK_HOLD_DECAY + band, PRAVEL_DEFAULT_PK_HOLD_DECAY);
        WriteOffset(EQ_PEAK_HOLD_TIME + band, PRAVEL_DEFAULT_PK_HOLD_TIME);
        WriteOffset(EQ_ATTACK + band, PRAVEL_STD_9_ATTACK[band]);
        WriteOffset(EQ_EXP_RELEASE + band, PRAVEL_STD_9_EXP_REL[band]);
    }
    else if (release == 1)
    {
        WriteOffset(EQ_RMS_ATTACK + band, 0);
        WriteOffset(EQ_RMS_RELEASE + band, 0);
        WriteOffset(EQ_PEAK_HOLD_DECAY + band, PRAVEL_FAST_9_PK_HOLD_DECAY[band]);
        WriteOffset(EQ_PEAK_HOLD_TIME + band, PRAVEL_FAST_9_PK_HOLD_TIME[band]);
        WriteOffset(EQ_ATTACK + band, PRAVEL_FAST_9_ATTACK[band]);
        WriteOffset(EQ_EXP_RELEASE + band, PRAVEL_FAST_9_EXP_REL[band]);
    }
    else
        ERR_TRACE("unhandled release option: %d", release);

    const int width = StepFromCode(mPoints[PRAVEL_POINT_DYN_EQ_WIDTH + band]);
    const double q = DynEQWidthQ(width);
    const double f = FrequencyFromCode(mPoints[PRAVEL_POINT_DYN_EQ_FREQUENCY + band]);
    double c[5];
    // At width 0 or less the two outer bands change from a band-pass to a low-pass or high-pass
    // all-pass form, which takes no Q. The middle bands stay band-pass and use the first Q of the
    // table.
    if (band == 0 && width <= 0)
        cBiquadFunctions::AllpassLPF(f, 1.0, FILTER_PERIOD, c[0], c[1], c[2], c[3], c[4]);
    else if (band == 3 && width <= 0)
        cBiquadFunctions::AllpassHPF(f, 1.0, FILTER_PERIOD, c[0], c[1], c[2], c[3], c[4]);
    else
        cBiquadFunctions::AllpassBPF(q, f, 1.0, FILTER_PERIOD, c[0], c[1], c[2], c[3], c[4]);
    WriteBiquad(ENTRY_DYN_EQ_BIQUAD + band, c);
    // The band's key filter depends on the same settings, so it is renewed together with the audio
    // filter.
    RefreshDynEQSideChainFilter(band);
}

void cDynamicsUnit::DynEQSetEQIn()
{
    // Switches each band between wet and dry at 1.0, with no gain of its own. All four are written
    // and their flags cleared, so several switches changed together need one call.
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        const bool in = IsSwitchOn(mPoints[PRAVEL_POINT_DYN_EQ_BAND_IN + band]);
        WriteOffset(EQ_WET + band, in ? ONE : 0);
        WriteOffset(EQ_DRY + band, in ? 0 : ONE);
        ClearPointChanged(PRAVEL_POINT_DYN_EQ_BAND_IN + band);
    }
}
