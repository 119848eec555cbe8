/*
 * Takes the panel's values for one band and raises the flag that makes the next paint recompute
 * what depends on them. Threshold and ratio multiplier share a flag, since only their product
 * enters the potential gain. The returned bool lets the graph skip a repaint when nothing changed.
 */
#include "QVTQtGUIComponents/FXUnits/MultiBCompBand.h"

#include <QMutexLocker>

cMultiBCompBand::cMultiBCompBand(const UBYTE *sections, UBYTE sectionCount, UBYTE band)
    : mSections(sections), mSectionCount(sections != nullptr ? sectionCount : 0), mBand(band)
{
}

void cMultiBCompBand::SetPixelWidth(UWORD pixels)
{
    // No flag is raised here, so the zeroed columns stay until the caller forces a recompute; the
    // graph does that by marking its sections' coefficients dirty after a resize.
    mCombined.assign(pixels, std::complex<double>(0.0, 0.0));
    mCrossOverRows.assign(pixels, 0.0);
    mStaticFunction.assign(pixels, std::complex<double>(0.0, 0.0));
    mPotentialFunction.assign(pixels, std::complex<double>(0.0, 0.0));
    mPixelCount = pixels;
}

void cMultiBCompBand::SetLineColour(const QColor &colour)
{
    mLineColour = colour;
    mFillColour = colour.isValid() ? QColor(colour.red(), colour.green(), colour.blue(), FILL_ALPHA) : QColor();
}

// A NaN never equals itself, so it counts as a change in all three.
bool cMultiBCompBand::SetThreshold(double dB)
{
    if (dB == mThreshold)
        return false;
    mThreshold = dB;
    QMutexLocker lock(&mThresholdLock);
    mPotentialGainDirty = true;
    return true;
}

bool cMultiBCompBand::SetGain(double gain)
{
    if (gain == mGain)
        return false;
    mGain = gain;
    QMutexLocker lock(&mGainLock);
    mStaticDirty = true;
    return true;
}

bool cMultiBCompBand::SetRatioMultiplier(double multiplier)
{
    if (multiplier == mRatioMultiplier)
        return false;
    mRatioMultiplier = multiplier;
    QMutexLocker lock(&mThresholdLock);
    mPotentialGainDirty = true;
    return true;
}
