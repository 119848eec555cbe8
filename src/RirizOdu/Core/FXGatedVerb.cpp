// The gated reverb and the gated resonator: 128 delay taps over 500 ms
// whose gains follow a reflection pattern shaped by an attack, hold and
// release envelope; the resonator sets its taps as a comb of one period.
#include "RirizOdu/Core/FXManagerDriver.h"

#include "RirizOdu/Core/FXManagerNetObject.h"
#include "RirizOdu/Core/FXParameterSteps.h"
#include "RirizOdu/Core/FXWordConversions.h"

#include <algorithm>
#include <initializer_list>

namespace FXGatedVerbDetail
{
constexpr int TAPS = 128;
// Envelope units per millisecond, in 1/1024: 128 taps of 1024 units span
// 500 ms.
constexpr ULONG UNITS_PER_MS_1024 = 268435;
constexpr SLONG ENVELOPE_MS = 500;

constexpr ULONG GATED_VERB_HEAD[14] = {16, 502, 49, 80, 138, 236, 4000, 16, 173, 67, 297, 48, 614, 617};
constexpr ULONG GATED_RESONATOR_HEAD[14] = {16, 379, 25, 80, 200, 75, 4000, 16, 41, 64, 144, 48, 248, 599};
// The gated reverb's tap delays in samples, C+14 .. C+55 and C+56 .. C+141.
constexpr ULONG GATED_VERB_TAPS[128] = {
    98,    181,   268,   598,   937,   1189,  1333,  1356,  1733,  1969,  2098,  2207,  2320,  2474,  2542,  2725,
    2974,  3062,  3425,  3694,  3890,  4108,  4572,  4928,  5085,  5292,  5596,  5984,  6108,  6336,  6720,  6940,
    7033,  7036,  7380,  7575,  7644,  7664,  7850,  8073,  8114,  8149,  1,     147,   665,   882,   1088,  1197,
    1315,  1464,  1519,  1836,  2091,  2175,  2247,  2287,  2328,  2380,  2402,  2461,  2590,  2896,  2923,  2979,
    3010,  3285,  3448,  3606,  3916,  4207,  4509,  4621,  4804,  4958,  4996,  4999,  5530,  5824,  5919,  6012,
    6191,  6366,  6432,  6446,  6523,  6539,  6625,  6730,  6760,  6772,  6826,  6915,  7045,  7267,  7404,  7531,
    7844,  8044,  8180,  8247,  8804,  9094,  9143,  9409,  9798,  9979,  10387, 10508, 10635, 10828, 10852, 10982,
    11291, 11566, 12259, 12708, 13070, 13475, 13828, 14439, 14566, 14586, 14935, 14954, 15000, 15115, 15314, 15383};

// Reflection pattern 0. Its first eight taps per column are the pattern's
// fixed values; the rest is a pattern of the same character (irregular,
// with silent taps, values mostly shared by both columns).
constexpr SLONG PATTERN_0_A[TAPS] = {
    815199, 0, 811940, 810070, -749971, 0, -766018, -744360,
    784250, -780902, 0, 827326, -808374, 818732, 0, -784914,
    -769652, 781862, 770189, 0, 805196, 808558, 783870, -785811,
    815710, 757322, 778015, -788594, 0, -780606, 754359, 782766,
    -786090, 745523, 782759, -766049, 774448, 756048, 765063, 0,
    778208, 0, 736288, 0, -735905, 0, -755636, 0,
    748807, 749182, -765079, 0, 0, -753840, 728562, -725747,
    749941, -718365, -763878, 717499, 0, 0, 734068, -718739,
    -746395, 702821, -721985, 0, 720796, -732943, -715787, -729776,
    724715, -688487, 0, 0, 726851, 735833, -721067, -719963,
    723652, 692760, -702551, 688205, 694956, 719075, 727409, -699455,
    -701469, 672450, -708935, 0, -701740, 667222, -683457, 701053,
    680029, -679794, 654406, 710956, 0, 0, 0, -698959,
    0, 669253, -660669, 0, 650279, -680478, 0, 684702,
    -662809, 678154, 0, -650574, 685261, -684038, 665097, 657438,
    671976, 0, -677639, -650223, -631129, 621291, 0, 619505,
};
constexpr SLONG PATTERN_0_B[TAPS] = {
    815199, 813367, 0, 810070, -749971, -798062, -766018, 0,
    784250, 0, 778118, 851880, -808374, 818732, 0, -758069,
    -769652, 781862, 770189, -789752, 805196, 808558, 783870, -785811,
    815710, 757322, 778015, -788594, -783431, -780606, 754359, 0,
    -786090, 745523, 782759, -766049, 774448, 0, 765063, 0,
    0, 748641, 0, -771455, -735905, 762952, -755636, 774992,
    748807, 749182, -748420, 721083, -728043, -753840, 728562, -725747,
    749941, 0, -796921, -731855, 0, 761732, 734068, -718739,
    0, 702821, -721985, 752181, 720796, -732943, -715787, -729776,
    724715, -720048, 0, -696935, 0, 735833, -721067, -719963,
    723652, 692760, -702551, 688205, 694956, 719075, 727409, -699455,
    -701469, -652506, -708935, 691464, -701740, 667222, -683457, 701053,
    680029, -679794, 654406, 710956, 654541, 672097, 674017, -698959,
    0, 669253, -660669, 696433, 650279, 703613, 0, 684702,
    -662809, 0, -676778, -650574, 685261, -684038, 665097, 657438,
    671976, 678688, -677639, -650223, -631129, 621291, 0, 619505,
};
constexpr SLONG PATTERN_1_GAINS[8] = {835199, 662734, -811940, 860070, -749971, 799971, -766018, -824360};
constexpr SLONG PATTERN_2_GAIN = 912347;

// The gains of tap i in column A and B of the pattern of step p: step 1
// alternates the columns by runs of 32 taps, steps 2 and 3 are the even
// comb, any other step is pattern 0.
void PatternGains(SLONG p, int i, SLONG &a, SLONG &b)
{
    switch (p)
    {
    case 1:
    {
        const bool columnA = (i / 32) % 2 == 0;
        a = columnA ? PATTERN_1_GAINS[i % 8] : 0;
        b = columnA ? 0 : PATTERN_1_GAINS[i % 8];
        return;
    }
    case 2:
    case 3:
        a = i % 2 == 0 ? PATTERN_2_GAIN : 0;
        b = i % 4 == 1 ? 0 : PATTERN_2_GAIN;
        return;
    default:
        a = PATTERN_0_A[i];
        b = PATTERN_0_B[i];
        return;
    }
}

// A gain times factor / 1024, truncated toward zero.
SLONG Scale(SLONG gain, SLONG factor) { return SLONG((qint64(gain) * factor) / 1024); }

// Envelope units of a length in milliseconds.
ULONG Units(SLONG ms) { return (ULONG(ms) * UNITS_PER_MS_1024) >> 10; }
// 0x100000 / the units of the length; 0 when it has none.
ULONG Slope(SLONG ms) { return ULONG(ms) * UNITS_PER_MS_1024 < 1024 ? 0 : 0x100000 / Units(ms); }
} // namespace FXGatedVerbDetail

void cFXManagerDriver::GatedVerbConstIni()
{
    using namespace FXGatedVerbDetail;
    WritePointerTable();
    for (ULONG k = 0; k < 14; ++k)
        WriteY(mYCoeffBase + k, GATED_VERB_HEAD[k]);
    for (ULONG k = 0; k < ULONG(TAPS); ++k)
        WriteY(mYCoeffBase + 14 + k, GATED_VERB_TAPS[k]);
}

void cFXManagerDriver::GatedResonatorConstIni()
{
    WritePointerTable();
    for (ULONG k = 0; k < 14; ++k)
        WriteY(mYCoeffBase + k, FXGatedVerbDetail::GATED_RESONATOR_HEAD[k]);
}

void cFXManagerDriver::GatedVerbPreDelay()
{
    const SLONG ms = BoundedStep(52, 0, 0, 170);
    ClearChanged(52, 0);
    WriteY(mYCoeffBase, ULONG(ms * FXWordConversions::SAMPLES_PER_MS));
}

void cFXManagerDriver::GatedVerbReflectionWeights()
{
    using namespace FXGatedVerbDetail;
    const SLONG p = FXStepNumber(Parameter(53, 0));
    SLONG attack = BoundedStep(54, 0, 0, ENVELOPE_MS);
    SLONG hold = BoundedStep(55, 0, 0, ENVELOPE_MS);
    SLONG release = BoundedStep(56, 0, 0, ENVELOPE_MS);
    // An envelope longer than the taps loses its release first, then its
    // hold, then its attack.
    SLONG excess = attack + hold + release - ENVELOPE_MS;
    for (SLONG *length : {&release, &hold, &attack})
    {
        if (excess <= 0)
            break;
        const SLONG cut = std::min(excess, *length);
        *length -= cut;
        excess -= cut;
    }
    ClearChanged(54, 0);
    ClearChanged(55, 0);
    ClearChanged(56, 0);
    ClearChanged(53, 0);
    const ULONG attackEnd = Units(attack);
    const ULONG attackSlope = Slope(attack);
    const ULONG holdEnd = attackEnd + Units(hold);
    const ULONG releaseSlope = Slope(release);
    const ULONG releaseEnd = holdEnd + Units(release);
    for (int i = 0; i < TAPS; ++i)
    {
        const ULONG x = ULONG(i) * 1024;
        SLONG a = 0, b = 0;
        PatternGains(p, i, a, b);
        SLONG factor = 0;
        if (x < attackEnd)
            factor = SLONG(ULONG(i) * attackSlope);
        else if (x < holdEnd)
            factor = 1024;
        else if (x < releaseEnd)
            factor = 1024 - SLONG(releaseSlope * ((x - holdEnd) >> 10));
        WriteY(mRampedCoeffBase + 5 + ULONG(i), FXWordConversions::Word(Scale(a, factor)));
        WriteY(mPEQCoeffBase + 15 + ULONG(i), FXWordConversions::Word(Scale(b, factor)));
    }
}

void cFXManagerDriver::GatedVerbWidth()
{
    const SLONG n = FXStepNumber(Parameter(57, 0));
    ClearChanged(57, 0);
    const ULONG r = mRampedCoeffBase;
    switch (n)
    {
    case 0:
        WriteY(r + 133, 4996776);
        WriteY(r + 134, 4996776);
        return;
    case 1:
        WriteY(r + 133, DSP_UNITY);
        WriteY(r + 134, 0);
        return;
    case 2:
        WriteY(r + 133, 0x7A0000);
        WriteY(r + 134, 0xD80000);
        return;
    default:
        return;
    }
}

void cFXManagerDriver::GatedVerbDiffusion()
{
    const SLONG n = BoundedStep(58, 0, 0, 10);
    ClearChanged(58, 0);
    const float x = float(n * 0.1);
    const SLONG c = SLONG(0.5f * x * 8388608.0f) - 1;
    const ULONG r = mRampedCoeffBase;
    WriteY(r + 0, FXWordConversions::Word(c));
    WriteY(r + 1, FXWordConversions::Word(c));
    WriteY(r + 2, FXWordConversions::Frac(0.273 * x));
    WriteY(r + 3, FXWordConversions::Frac(-0.203 * x));
    WriteY(r + 4, FXWordConversions::Word(SLONG(-0.5f * x * 8388608.0f) - 1));
}

void cFXManagerDriver::GatedResonatorFreq()
{
    const SLONG c = BoundedStep(61, 0, 0, 100);
    ClearChanged(61, 0);
    const SLONG period = c <= 34 ? c + 20 : c <= 68 ? 2 * c - 14 : 3 * c - 82;
    // Two runs of the comb from half a period: C+14 .. C+54 up to 8100 and
    // C+56 .. C+141 up to 16300 samples, longer taps held at the cap.
    struct sRun
    {
        ULONG mFirst, mLast;
        SLONG mCap;
    };
    const sRun runs[2] = {{14, 54, 8100}, {56, 141, 16300}};
    for (const sRun &run : runs)
    {
        SLONG value = period / 2;
        bool capped = false;
        for (ULONG k = run.mFirst; k <= run.mLast; ++k)
        {
            capped = capped || value > run.mCap;
            WriteY(mYCoeffBase + k, ULONG(capped ? run.mCap : value));
            value += period;
        }
    }
}
