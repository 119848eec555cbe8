/*
 * Keeps one band's control values, its per-column buffers and the position of its drag point. The
 * value setters store a change, mark as dirty only what depends on it directly and report it; they
 * compute no curve and ask for no repaint. Vertically, y is 0 at +18 dB and grows downwards by the
 * widget's pixels per dB, so limits and drag point must be worked out again when that scale
 * changes.
 */
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompBand.h"

#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompWidget.h"

#include <QMutexLocker>

#include <cmath>

cDynamicsMultiBCompBand::cDynamicsMultiBCompBand(cDynamicsMultiBCompWidget *widget, const UBYTE *fourBandList,
                                                 UBYTE fourBandLength, const UBYTE *threeBandList,
                                                 UBYTE threeBandLength, ePravelMBCBandSubType band)
    : mWidget(widget), mFourBandList(fourBandList), mFourBandLength(fourBandLength), mThreeBandList(threeBandList),
      mThreeBandLength(threeBandLength), mBand(band)
{
}

void cDynamicsMultiBCompBand::SetPixelWidth(UWORD pixels)
{
    // Old columns are discarded, not resampled: the buffers hold zeros until the curves are
    // computed again.
    mCrossOverResponse.assign(pixels, std::complex<double>(0.0, 0.0));
    mCrossOverY.assign(pixels, 0.0);
    mStaticFunction.assign(pixels, std::complex<double>(0.0, 0.0));
    mPotentialFunction.assign(pixels, std::complex<double>(0.0, 0.0));
    mPixelCount = pixels;
    // The limits come first, because the drag point is clamped to them.
    SetRangeCoords();
    CalculateDragPointY();
}

void cDynamicsMultiBCompBand::SetRange(SWORD minimum, SWORD maximum)
{
    // For example, -1664 becomes -6.5 dB; an integer division would lose the half.
    mRangeMinimum = minimum / 256.0;
    mRangeMaximum = maximum / 256.0;
    SetRangeCoords();
}

double cDynamicsMultiBCompBand::ClampedY(double y) const
{
    // The bottom is the larger y and belongs to the minimum gain.
    if (y > mBottomY)
        return mBottomY;
    if (y < mTopY)
        return mTopY;
    return y;
}

void cDynamicsMultiBCompBand::SetRangeCoords()
{
    const double perDB = mWidget->GetGainPixelsPerDB();
    // At 10 pixels per dB, a range of -6.5 to 18 dB gives a top of 0 and a bottom of 245.
    mTopY = SLONG((18.0 - mRangeMaximum) * perDB);
    mBottomY = SLONG((18.0 - mRangeMinimum) * perDB);
    QMutexLocker lock(&mDragLock);
    SanitiseCoords();
}

void cDynamicsMultiBCompBand::CalculateDragPointY()
{
    QMutexLocker lock(&mDragLock);
    mDragY = ClampedY((18.0 - mGainDB) * mWidget->GetGainPixelsPerDB());
}

// Takes no lock itself: the caller must hold mDragLock, which is not recursive, so locking here
// would deadlock SetRangeCoords.
void cDynamicsMultiBCompBand::SanitiseCoords() { mDragY = ClampedY(mDragY); }

void cDynamicsMultiBCompBand::SetDragPointX(double x)
{
    QMutexLocker lock(&mDragLock);
    mDragX = x;
}

void cDynamicsMultiBCompBand::SetDragPointY(double y)
{
    QMutexLocker lock(&mDragLock);
    // Moves only the point, within the range; the stored gain stays as it is until SetGain.
    mDragY = ClampedY(y);
}

double cDynamicsMultiBCompBand::GetDragX() const
{
    QMutexLocker lock(&mDragLock);
    return mDragX;
}

double cDynamicsMultiBCompBand::GetDragY() const
{
    QMutexLocker lock(&mDragLock);
    return mDragY;
}

void cDynamicsMultiBCompBand::SetColours(const QColor &point, const QColor &outline, const QColor &fillTop,
                                         const QColor &fillBottom)
{
    mPointColour = point;
    mOutlineColour = outline;
    mFillTopColour = fillTop;
    mFillBottomColour = fillBottom;
}

bool cDynamicsMultiBCompBand::SetGain(UWORD code)
{
    if (code == mGainCode)
        return false;
    mGainCode = code;
    // The code counts tenths of a dB around 32768: 32828 gives 6.0 dB, a linear gain of about
    // 1.995.
    mGainDB = (int(code) - 32768) / 10.0;
    mLinearGain = std::pow(10.0, mGainDB / 20.0);
    {
        // The inner scope releases the static lock before CalculateDragPointY takes the drag lock,
        // so the two are not held together here.
        QMutexLocker lock(&mStaticLock);
        mStaticDirty = true;
    }
    CalculateDragPointY();
    return true;
}

bool cDynamicsMultiBCompBand::SetThreshold(double dB)
{
    // NaN never equals itself, so it counts as a change.
    if (dB == mThreshold)
        return false;
    mThreshold = dB;
    // The static function is response times make-up gain and does not use the threshold, so its
    // flag stays as it is.
    QMutexLocker lock(&mPotentialLock);
    mPotentialValueDirty = true;
    return true;
}

bool cDynamicsMultiBCompBand::SetRatioMultiplier(double multiplier)
{
    if (multiplier == mRatioMultiplier)
        return false;
    mRatioMultiplier = multiplier;
    QMutexLocker lock(&mPotentialLock);
    mPotentialValueDirty = true;
    return true;
}
