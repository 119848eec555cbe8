#include "QVTQtGUIComponents/Dynamics/DynamicsMBCompSPlaneStruct.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMBCompComplex.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompSPlanePEQBand.h"

sDynamicsMBCompSPlaneStruct::sDynamicsMBCompSPlaneStruct(const cDynamicsMultiBCompSPlanePEQBand *section,
                                                         const sDynamicsMBCompSlopeMode *mode)
{
    if (section == nullptr || mode == nullptr || mode->SectionTypes == nullptr ||
        section->mSlot >= MultiBandCompConstants::SECTIONS)
        return;
    const double w0 = 6.283185308 * UWORDToFreq(section->mFrequency);
    const double k = mode->Mode == PRAVEL_MBC_SLOPE_TWENTY_FOUR ? LINKWITZ_RILEY_K : 1.0;
    switch (mode->SectionTypes[section->mSlot])
    {
    case PRAVEL_BIQUAD_HIGH_PASS_2:
        mB1 = 0.0;
        mB0 = 0.0;
        mA1 = k * w0;
        mA0 = w0 * w0;
        break;
    case PRAVEL_BIQUAD_UNITY:
        mB1 = w0;
        mA1 = w0;
        break;
    case PRAVEL_BIQUAD_HIGH_PASS_1:
        mB2 = 0.0;
        mB0 = 0.0;
        mA2 = 0.0;
        mA0 = w0;
        break;
    case PRAVEL_BIQUAD_LOW_PASS_1:
        mB2 = 0.0;
        mB1 = 0.0;
        mB0 = w0;
        mA2 = 0.0;
        mA0 = w0;
        break;
    case PRAVEL_BIQUAD_LOW_PASS_2:
        mB2 = 0.0;
        mB1 = 0.0;
        mB0 = w0 * w0;
        mA1 = k * w0;
        mA0 = w0 * w0;
        break;
    default:
        break;
    }
}

std::complex<double> sDynamicsMBCompSPlaneStruct::SPlaneFunction(double w, double wSquared) const
{
    return DynamicsMBCompComplex::Divide(std::complex<double>(mB0 - mB2 * wSquared, mB1 * w),
                                         std::complex<double>(mA0 - mA2 * wSquared, mA1 * w));
}

