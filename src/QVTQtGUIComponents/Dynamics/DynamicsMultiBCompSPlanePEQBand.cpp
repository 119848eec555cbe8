/*
 * Carries a change through two flags: a new frequency code dirties the coefficients, and
 * rebuilding those dirties the response, which the graph then refills.
 */
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompSPlanePEQBand.h"

cDynamicsMultiBCompSPlanePEQBand::cDynamicsMultiBCompSPlanePEQBand(UBYTE slot, UBYTE band) : mSlot(slot), mBand(band)
{
}

void cDynamicsMultiBCompSPlanePEQBand::SetPixelWidth(UWORD pixels)
{
    // Raises no flag, so the caller marks the coefficients dirty to refill the zeroed columns.
    mResponse.assign(pixels, std::complex<double>(0.0, 0.0));
    mPixelCount = pixels;
}

void cDynamicsMultiBCompSPlanePEQBand::SetFreq(UWORD frequency)
{
    if (frequency == mFrequency)
        return;
    mFrequency = frequency;
    mCoefficientsDirty = true;
}

void cDynamicsMultiBCompSPlanePEQBand::UpdateSPlaneStruct(ePravelMBCompSlopeMode mode)
{
    if (!mCoefficientsDirty)
        return;
    mCoefficientsDirty = false;
    mCoefficients = sDynamicsMBCompSPlaneStruct(this, &sDynamicsMBCompSlopeMode::GetStruct(mode));
    mResponseDirty = true;
}
