// The graphic EQ's band sections and the compensation of the interaction
// between neighbouring bands.
#include "RirizOdu/Core/GraphicEQ/GraphicEQUnit.h"

#include "AES-Standards/ValueConversions.h"
#include "RirizOdu/Core/GraphicEQConstants.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/CoefficientWord.h"
#include "RirizOdu/Core/GraphicEQBandErrorApproximationConsts.h"
#include "RirizOdu/Core/GraphicEQBiquadCalculationConsts.h"

#include <cmath>
#include <cstdlib>

namespace GraphicEQBandCalculation
{
// Correction sets: scale and exponent for passes 1, 2 and 3.
struct sCorrectionSet
{
    // Both arrays are indexed by pass, from 0. An exponent has to be an odd whole number: the
    // error may be negative, and an even power would lose its sign while a fractional one would
    // give NaN.
    double mScale[3];
    double mExponent[3];
};
const sCorrectionSet CORRECTION_SETS[4] = {
    {{0.00092, 0.00092, 0.00092}, {3, 3, 3}},
    {{0.05, 0.05, 0.08}, {1, 1, 1}},
    {{0.07, 0.2, 0.35}, {1, 1, 1}},
    {{0.11, 0.0007, 0.0007}, {1, 3, 3}},
};

// The shared tail of the constant-Q shapes: numerator and denominator
// s-terms gK and c over s^2 + ... + w^2.
void Peaking(double K, double w, double numerator, double denominator, double &b0, double &b1, double &b2,
             double &c2)
{
    // Bilinear transform of (s^2 + numerator + w^2) / (s^2 + denominator + w^2), with K as the
    // scale of s. The s-terms arrive already multiplied by K.
    const double K2 = K * K;
    const double w2 = w * w;
    const double D = K2 + denominator + w2;
    b0 = (K2 + numerator + w2) / D;
    // The middle term is the same above and below the fraction line, so b1 also serves as the
    // feedback coefficient and is not returned twice.
    b1 = 2.0 * (w2 - K2) / D;
    b2 = (K2 - numerator + w2) / D;
    // Returned negated, ready to be added in the feedback path; callers negate b1 for the same
    // reason.
    c2 = -(K2 - denominator + w2) / D;
}
} // namespace GraphicEQBandCalculation

// At the centre frequency the gain is the ratio of the numerator s-term to the denominator s-term,
// and each shape picks terms whose ratio is A. At 0 dB the two terms are equal in all three
// shapes, so the section is flat.
void cGraphicEQUnit::Bell(double gainDb, UBYTE band, eGEQBellType bellType, double &b0, double &b1, double &b2,
                          double &c2)
{
    const sGraphicEQBiquadCalculationConsts &k = g28BandGraphicEQBiquadCalculationConsts;
    const double A = std::pow(10.0, gainDb / 20.0);
    const double w = k.mOmega[band];
    const double K = k.mBilinearK[band];
    if (bellType == GEQ_HYBRID_BOOST_BELL)
    {
        // (1 + gg) / (1 - gg) equals A: at 20 dB, A is 10, gg is 9/11 and the terms stand at 20/11
        // to 2/11.
        const double gg = (A - 1.0) / (A + 1.0);
        GraphicEQBandCalculation::Peaking(K, w, (gg + 1.0) * k.mHybridWidth[band] * K,
                                          (1.0 - gg) * k.mHybridWidth[band] * K, b0, b1, b2, c2);
        return;
    }
    // The width shrinks as the gain grows in either direction: the divisor is 1.1 at 0 dB and 5.58
    // at 10 dB. It can't fall below 1.1, so the division is always defined.
    const double l = bellType == GEQ_NON_CONST_Q_BELL ? k.mNonConstQWidth[band] / (0.0448 * gainDb * gainDb + 1.1)
                                                      : k.mConstQWidth[band];
    // A boost widens the numerator and a cut widens the denominator, which makes a cut the exact
    // inverse of the boost of the same size. At -20 dB, A is 0.1 and the denominator term is ten
    // times the numerator term.
    const double g = A >= 1.0 ? A * l : l;
    const double c = A >= 1.0 ? l * K : (l / A) * K;
    GraphicEQBandCalculation::Peaking(K, w, g * K, c, b0, b1, b2, c2);
}

// Gives the five words of a band at 0 dB without touching the unit's state. b0 is 1 and b2 equals
// -c2, so zeros and poles cancel. The word order must match CalculateNewGEQCoeffs.
void cGraphicEQUnit::FlatBandWords(UBYTE band, SLONG words[5])
{
    double b0, b1, b2, c2;
    Bell(0.0, band, GEQ_CONST_Q_BELL, b0, b1, b2, c2);
    words[0] = CoefficientToWord(b0, COEFF_SCALE_2_28);
    words[1] = CoefficientToWord(b1, COEFF_SCALE_2_28);
    words[2] = CoefficientToWord(b2, COEFF_SCALE_2_28);
    words[3] = CoefficientToWord(-b1, COEFF_SCALE_2_28);
    words[4] = CoefficientToWord(c2, COEFF_SCALE_2_28);
}

float cGraphicEQUnit::ConstQApproxBellError(UBYTE distance, float gain)
{
    const sGraphicEQBandErrorApproximationConsts &e = gGraphicEQBandErrorApproximationConsts;
    // The fit is made on the magnitude and the sign put back at the end, since the square terms
    // would otherwise turn a cut into a boost.
    const float a = std::fabs(gain);
    float error;
    switch (distance)
    {
    case 1:
        error = e.ConstQLinear1 * a + e.ConstQSquare1 * a * a;
        break;
    case 2:
        error = e.ConstQLinear2 * a + e.ConstQCube2 * a * a * a;
        break;
    case 3:
        error = e.ConstQLinear3 * a + e.ConstQSquare3 * a * a + e.ConstQCube3 * a * a * a;
        break;
    default:
        ERR_TRACE("Unhandled OffsetDistance for ConstQApproxBellError");
        return 0.0f;
    }
    return gain < 0 ? -error : error;
}

float cGraphicEQUnit::NonConstQApproxBellError(UBYTE distance, float gain)
{
    if (distance < 1 || distance > sGraphicEQBandErrorApproximationConsts::NUMBER_OF_DISTANCES)
        return 0.0f;
    const float a = std::fabs(gain);
    // The table has eight entries per dB and the nearest is taken: 2.3 dB gives index 18, the
    // entry for 2.25 dB. Larger gains use the last entry.
    int index = int(a * 8.0f + 0.5f);
    if (index > sGraphicEQBandErrorApproximationConsts::NON_CONST_Q_ENTRIES - 1)
        index = sGraphicEQBandErrorApproximationConsts::NON_CONST_Q_ENTRIES - 1;
    const float error = gGraphicEQBandErrorApproximationConsts.NonConstQError[distance - 1][index];
    return gain < 0 ? -error : error;
}

float cGraphicEQUnit::HybridBoostApproxBellError(UBYTE distance, float gain)
{
    if (distance < 1 || distance > sGraphicEQBandErrorApproximationConsts::NUMBER_OF_DISTANCES)
        return 0.0f;
    const sGraphicEQBandErrorApproximationConsts &e = gGraphicEQBandErrorApproximationConsts;
    const float a = std::fabs(gain);
    const float error = e.HybridBoostLinear[distance - 1] * a + e.HybridBoostCube[distance - 1] * a * a * a;
    return gain < 0 ? -error : error;
}

// Estimates in dB how much the neighbours within the radius add at this band; the band's own gain
// is left out. Each neighbour's own bell type selects the estimate, because it is that neighbour's
// curve that spills over. Bands beyond either end are skipped, so band 0 with radius 2 sums bands
// 1 and 2 only.
float cGraphicEQUnit::ApproxTotalBandError(UBYTE band, UBYTE radius, UBYTE bandCount, const float *gains,
                                           const eGEQBellType *bellTypes)
{
    float total = 0.0f;
    for (int offset = -int(radius); offset <= int(radius); ++offset)
    {
        // Worked out as int, so that band 0 minus 1 is seen as negative instead of wrapping to
        // 255.
        const int neighbour = int(band) + offset;
        if (offset == 0 || neighbour < 0 || neighbour >= bandCount)
            continue;
        const UBYTE distance = UBYTE(std::abs(offset));
        switch (bellTypes[neighbour])
        {
        case GEQ_CONST_Q_BELL:
            total += ConstQApproxBellError(distance, gains[neighbour]);
            break;
        case GEQ_NON_CONST_Q_BELL:
            total += NonConstQApproxBellError(distance, gains[neighbour]);
            break;
        case GEQ_HYBRID_BOOST_BELL:
            total += HybridBoostApproxBellError(distance, gains[neighbour]);
            break;
        default:
            ERR_TRACE("Unhandled eGEQBellType (%d)", int(bellTypes[neighbour]));
            break;
        }
    }
    return total;
}

// Reduces each fader gain by a share of what its neighbours add, then flags the bands whose result
// moved. It must run before CalculateNewGEQCoeffs, which uses the gains, bell types and flags left
// here.
void cGraphicEQUnit::ModifyGainsForCombinationalGainReduction()
{
    int set[BANDS];
    float gains[BANDS];
    UBYTE type = *mType;
    if (type > GEQ_LAST_GRAPHIC_TYPE)
    {
        ERR_TRACE("Unhandled GEQType(%d)", type);
        type = 0;
    }
    for (int band = 0; band < BANDS; ++band)
    {
        // Faders hold 1/256 dB steps, so 1536 is 6 dB.
        gains[band] = float(UWORDToGain(mFaders[band])) / 256.0f;
        mNegative[band] = gains[band] < 0;
        switch (type)
        {
        case 1:
            mBellType[band] = GEQ_NON_CONST_Q_BELL;
            set[band] = 1;
            break;
        case 2:
            mBellType[band] = GEQ_CONST_Q_BELL;
            set[band] = 2;
            break;
        case 3:
            // Boosts and cuts use different shapes here. The choice follows the fader's sign and
            // is not revisited when the passes alter the gain.
            mBellType[band] = mNegative[band] ? GEQ_CONST_Q_BELL : GEQ_HYBRID_BOOST_BELL;
            set[band] = mNegative[band] ? 0 : 3;
            break;
        default:
            mBellType[band] = GEQ_CONST_Q_BELL;
            set[band] = 0;
            break;
        }
    }
    auto pass = [&](int k, int band) {
        // Pass k looks k + 1 bands to each side, so the radius grows from 1 to 3.
        const float error = ApproxTotalBandError(UBYTE(band), UBYTE(k + 1), BANDS, gains, mBellType);
        const GraphicEQBandCalculation::sCorrectionSet &c = GraphicEQBandCalculation::CORRECTION_SETS[set[band]];
        // Updates the gain in place, so bands handled later in the pass see corrected neighbours.
        // With set 1 in the first pass, an error of 4 dB takes off 0.2 dB.
        gains[band] -= float(std::pow(double(error), c.mExponent[k]) * c.mScale[k]);
    };
    for (int band = 0; band < BANDS; ++band)
        pass(0, band);
    // Runs downwards, against the other two passes. Since the gains change in place, another
    // direction would give other results.
    for (int band = BANDS - 1; band >= 0; --band)
        pass(1, band);
    for (int band = 0; band < BANDS; ++band)
        pass(2, band);
    for (int band = 0; band < BANDS; ++band)
    {
        // Cut to whole 1/256 dB steps, which a float holds exactly. The comparison below is
        // therefore reliable, and a smaller movement causes no new coefficients.
        const float quantised = std::trunc(gains[band] * 256.0f) / 256.0f;
        mCorrectedGain[band] = quantised;
        if (quantised != mAppliedGain[band])
        {
            mAppliedGain[band] = quantised;
            // Only set here, never cleared, so a request still waiting from elsewhere survives.
            mRecalculate[band] = true;
        }
    }
}

// Recomputes only the flagged bands, so moving one fader costs no more than the bands its
// correction reaches.
void cGraphicEQUnit::CalculateNewGEQCoeffs()
{
    for (UBYTE band = 0; band < BANDS; ++band)
    {
        if (!mRecalculate[band])
            continue;
        mRecalculate[band] = false;
        double b0, b1, b2, c2;
        Bell(mAppliedGain[band], band, mBellType[band], b0, b1, b2, c2);
        // Five words per band, stored back to back: band 3 has words 15 to 19. They are stored
        // before the driver and the peers are told of the band.
        SLONG *words = mBandWords + 5 * band;
        words[0] = CoefficientToWord(b0, COEFF_SCALE_2_28);
        words[1] = CoefficientToWord(b1, COEFF_SCALE_2_28);
        words[2] = CoefficientToWord(b2, COEFF_SCALE_2_28);
        words[3] = CoefficientToWord(-b1, COEFF_SCALE_2_28);
        words[4] = CoefficientToWord(c2, COEFF_SCALE_2_28);
        SendBandCoeffsToDriver(band);
        InformBandWords(band);
        MarkChanged();
    }
}
