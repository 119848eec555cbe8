/*
 * Builds a crossover section's filter coefficients from its frequency word and the slope mode. A
 * new word or mode only sets a flag; UpdateSPlaneStruct later rebuilds and passes the work on by
 * marking the response dirty, which the graph then evaluates.
 */
#include "QVTQtGUIComponents/FXUnits/MultiBCompSections.h"

#include "AES-Standards/ValueConversions.h"

namespace MultiBCompSectionsDetail
{
// The dynamics family numbers the same kinds from 1.
constexpr SLONG FX_TO_DYNAMICS = sMBCompSPlaneStruct::FX_HIGH_PASS_2 - sDynamicsMBCompSPlaneStruct::PRAVEL_BIQUAD_HIGH_PASS_2;
// The constructor subtracts one offset from the whole range, so both ends must match: 8 becomes 1
// and 12 becomes 5.
static_assert(sMBCompSPlaneStruct::FX_LOW_PASS_2 - FX_TO_DYNAMICS ==
                  sDynamicsMBCompSPlaneStruct::PRAVEL_BIQUAD_LOW_PASS_2,
              "both families list the five kinds in one order");
} // namespace MultiBCompSectionsDetail

sMBCompSPlaneStruct::sMBCompSPlaneStruct(const cMultiBCompSPlanePEQBand *section, const sMBCompSlopeMode *mode)
{
    using namespace MultiBCompSectionsDetail;
    // Leaves the unity coefficients in place, so such a section does not alter its band.
    if (section == nullptr || mode == nullptr || mode->SectionTypes == nullptr ||
        section->mIndex >= MultiBandCompConstants::SECTIONS)
        return;
    const SLONG kind = mode->SectionTypes[section->mIndex];
    // The filter is analogue and wants angular frequency, hence Hz times two pi.
    const double w0 = UWORDToFreq(section->mFrequency) * 6.283185308;
    const double k = mode->Mode == MBC_SLOPE_TWENTY_FOUR ? LINKWITZ_RILEY_K : 1.0;
    // A kind outside the five stays unity.
    if (kind >= FX_HIGH_PASS_2 && kind <= FX_LOW_PASS_2)
        static_cast<sDynamicsMBCompSPlaneStruct &>(*this) = ForType(kind - FX_TO_DYNAMICS, w0, k);
}

cMultiBCompSPlanePEQBand::cMultiBCompSPlanePEQBand(UBYTE index, UBYTE band) : mIndex(index), mBand(band) {}

void cMultiBCompSPlanePEQBand::SetPixelWidth(UWORD pixels)
{
    mResponse.assign(pixels, std::complex<double>(0.0, 0.0));
    mPixelCount = pixels;
}

void cMultiBCompSPlanePEQBand::SetFreq(UWORD frequency)
{
    if (frequency == mFrequency)
        return;
    mFrequency = frequency;
    mCoefficientsDirty = true;
}

void cMultiBCompSPlanePEQBand::UpdateSPlaneStruct(eMBCompSlopeMode mode)
{
    if (!mCoefficientsDirty)
        return;
    // Cleared here, so one change causes one rebuild however many paints follow.
    mCoefficientsDirty = false;
    mCoefficients = sMBCompSPlaneStruct(this, &sMBCompSlopeMode::GetStruct(mode));
    mResponseDirty = true;
}
