/*
 * Turns a crossover section into the coefficients of its analogue transfer function and evaluates
 * that at a given angular frequency. The constructor finds the type by the section's slot in the
 * slope mode's table, and ForType changes only the coefficients that differ from the default 1.0.
 */
#include "QVTQtGUIComponents/Dynamics/DynamicsMBCompSPlaneStruct.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMBCompComplex.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompSPlanePEQBand.h"

sDynamicsMBCompSPlaneStruct::sDynamicsMBCompSPlaneStruct(const cDynamicsMultiBCompSPlanePEQBand *section,
                                                         const sDynamicsMBCompSlopeMode *mode)
{
    // Returning early keeps all coefficients at 1.0; numerator and denominator are then equal and
    // the response is 1.
    if (section == nullptr || mode == nullptr || mode->SectionTypes == nullptr ||
        section->mSlot >= MultiBandCompConstants::SECTIONS)
        return;
    const double w0 = 6.283185308 * UWORDToFreq(section->mFrequency);
    // At w0 a second-order section has magnitude 1/k: about 0.707 (-3 dB) with the Slope 24
    // damping, 1 (0 dB) with k = 1.
    const double k = mode->Mode == PRAVEL_MBC_SLOPE_TWENTY_FOUR ? LINKWITZ_RILEY_K : 1.0;
    *this = ForType(mode->SectionTypes[section->mSlot], w0, k);
}

sDynamicsMBCompSPlaneStruct sDynamicsMBCompSPlaneStruct::ForType(SLONG type, double w0, double k)
{
    sDynamicsMBCompSPlaneStruct c;
    switch (type)
    {
    case PRAVEL_BIQUAD_HIGH_PASS_2:
        c.mB1 = 0.0;
        c.mB0 = 0.0;
        c.mA1 = k * w0;
        c.mA0 = w0 * w0;
        break;
    case PRAVEL_BIQUAD_UNITY:
        c.mB1 = w0;
        c.mA1 = w0;
        break;
    // The untouched mB1 and mA1 stay 1.0, which gives s / (s + w0).
    case PRAVEL_BIQUAD_HIGH_PASS_1:
        c.mB2 = 0.0;
        c.mB0 = 0.0;
        c.mA2 = 0.0;
        c.mA0 = w0;
        break;
    case PRAVEL_BIQUAD_LOW_PASS_1:
        c.mB2 = 0.0;
        c.mB1 = 0.0;
        c.mB0 = w0;
        c.mA2 = 0.0;
        c.mA0 = w0;
        break;
    case PRAVEL_BIQUAD_LOW_PASS_2:
        c.mB2 = 0.0;
        c.mB1 = 0.0;
        c.mB0 = w0 * w0;
        c.mA1 = k * w0;
        c.mA0 = w0 * w0;
        break;
    default:
        break;
    }
    return c;
}

std::complex<double> sDynamicsMBCompSPlaneStruct::SPlaneFunction(double w, double wSquared) const
{
    // With s = jw, s squared is -w squared, so the second-order terms are subtracted from the real
    // parts and the first-order terms form the imaginary parts.
    return DynamicsMBCompComplex::Divide(std::complex<double>(mB0 - mB2 * wSquared, mB1 * w),
                                         std::complex<double>(mA0 - mA2 * wSquared, mA1 * w));
}

