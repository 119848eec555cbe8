/*
 * Turns a curve's stored parameters into pixels: the handle's position, the area it may occupy and
 * a row for each graph column. SetPixelWidth drives this for a new graph width, in a fixed order:
 * size the buffers, convert the range, place the handle, clamp it, then ask the owner to
 * recalculate. StoreMagnitude fills one column at a time and needs buffers that are already sized.
 * The parameter, range and handle accessors lock for themselves, so a method already holding a
 * group's mutex must use its fields directly.
 */
#include "QVTQtGUIComponents/CurveData.h"

#include "QVTQtGUIComponents/PEQGraph.h"
#include "QVTQtGUIComponents/ParametricWidgetBase.h"

#include <QMutexLocker>

#include <cmath>

namespace CurveDataDetail
{
constexpr double SILENT_DB = -80.0;
} // namespace CurveDataDetail

cCurveData::cCurveData(cParametricWidgetBase *owner) : mOwner(owner) {}

void cCurveData::SetPixelWidth(const cPEQGraph *graph)
{
    const int width = graph->GetWidth();
    const float zeroRow = float(int(graph->GetGraphPosFromGain(0.0)));
    // Every column starts as a flat 0 dB line, which stays visible until StoreMagnitude overwrites
    // it.
    mResponse.fill(0.0, width);
    mPositions.fill(zeroRow, width);
    SetRangeCoords();
    {
        // Both positions are worked out before mCoordLock is taken, because GetFreq and GetGain
        // lock mutexes of their own. A stored gain of 1536 is 1536 / 256 = 6 dB.
        const int x = int(graph->GetGraphPosFromFreq(GetFreq()));
        const int y = int(graph->GetGraphPosFromGain(GetGain() / 256.0));
        QMutexLocker lock(&mCoordLock);
        mHandleX = x;
        mHandleY = y;
    }
    SanitiseCoords();
    // Set before the owner is asked, so a calculation started from within the request already
    // finds the width set.
    mPixelWidthSet = true;
    if (mOwner != nullptr)
        mOwner->RequestSPlaneCalculation(this);
}

void cCurveData::SetRangeCoords()
{
    SetFreqRangeCoords();
    SetGainRangeCoords();
}

void cCurveData::SetFreqRangeCoords()
{
    // Without an owner there is no scale to convert with, so the range pixels keep their last
    // values, 0 at first.
    if (mOwner == nullptr)
        return;
    // Read ahead of the lock: these getters take mRangeLock themselves, and a QMutex is not
    // recursive by default, so calling them under it would deadlock.
    const UWORD low = GetFreqRangeMin();
    const UWORD high = GetFreqRangeMax();
    QMutexLocker lock(&mRangeLock);
    mRangeLeft = SWORD(mOwner->GetGraphPosFromFreq(low));
    mRangeRight = SWORD(mOwner->GetGraphPosFromFreq(high));
}

void cCurveData::SetGainRangeCoords()
{
    if (mOwner == nullptr)
        return;
    QMutexLocker lock(&mRangeLock);
    mRangeTop = SWORD(mOwner->GetGraphPosFromGain(mGainRangeMaxDB));
    mRangeBottom = SWORD(mOwner->GetGraphPosFromGain(mGainRangeMinDB));
}

void cCurveData::SanitiseCoords()
{
    // The limits are copied out so that mRangeLock is released before mCoordLock is taken. Rows
    // grow downwards, so bottom is the larger limit: with rows 20 to 220, a handle at 250 moves to
    // 220.
    SWORD left, right, top, bottom;
    {
        QMutexLocker lock(&mRangeLock);
        left = mRangeLeft;
        right = mRangeRight;
        top = mRangeTop;
        bottom = mRangeBottom;
    }
    QMutexLocker lock(&mCoordLock);
    if (mHandleX > right)
        mHandleX = right;
    else if (mHandleX < left)
        mHandleX = left;
    if (mHandleY > bottom)
        mHandleY = bottom;
    else if (mHandleY < top)
        mHandleY = top;
}

void cCurveData::SetRange(UWORD freqMin, UWORD freqMax, GAIN gainMin, GAIN gainMax)
{
    SetFreqRange(freqMin, freqMax);
    SetGainRange(gainMin, gainMax);
}

void cCurveData::SetFreqRange(UWORD freqMin, UWORD freqMax)
{
    QMutexLocker lock(&mRangeLock);
    mFreqRangeMin = freqMin;
    mFreqRangeMax = freqMax;
}

void cCurveData::SetGainRange(GAIN gainMin, GAIN gainMax)
{
    {
        QMutexLocker lock(&mRangeLock);
        mGainRangeMinDB = gainMin / 256.0;
        mGainRangeMaxDB = gainMax / 256.0;
    }
    // Called only after the block above has released mRangeLock, which it takes again.
    SetGainRangeCoords();
}

void cCurveData::SetColour(const QColor &colour)
{
    mColour = colour;
    if (mOwner != nullptr)
        mOwner->update();
}

void cCurveData::SetGain(GAIN gain)
{
    WriteLocked(mGainLock, mGain, gain);
}

GAIN cCurveData::GetGain() const
{
    return ReadLocked(mGainLock, mGain);
}

void cCurveData::SetFreq(UWORD freq)
{
    WriteLocked(mFreqLock, mFreq, freq);
}

UWORD cCurveData::GetFreq() const
{
    return ReadLocked(mFreqLock, mFreq);
}

void cCurveData::SetWidth(UWORD width)
{
    WriteLocked(mWidthLock, mWidth, width);
}

UWORD cCurveData::GetWidth() const
{
    return ReadLocked(mWidthLock, mWidth);
}

UWORD cCurveData::GetFreqRangeMin() const
{
    return ReadLocked(mRangeLock, mFreqRangeMin);
}

UWORD cCurveData::GetFreqRangeMax() const
{
    return ReadLocked(mRangeLock, mFreqRangeMax);
}

double cCurveData::GetGainRangeMinDB() const
{
    return ReadLocked(mRangeLock, mGainRangeMinDB);
}

double cCurveData::GetGainRangeMaxDB() const
{
    return ReadLocked(mRangeLock, mGainRangeMaxDB);
}

SWORD cCurveData::GetRangeLeft() const
{
    return ReadLocked(mRangeLock, mRangeLeft);
}

SWORD cCurveData::GetRangeRight() const
{
    return ReadLocked(mRangeLock, mRangeRight);
}

SWORD cCurveData::GetRangeTop() const
{
    return ReadLocked(mRangeLock, mRangeTop);
}

SWORD cCurveData::GetRangeBottom() const
{
    return ReadLocked(mRangeLock, mRangeBottom);
}

void cCurveData::SetHandleX(int x)
{
    WriteLocked(mCoordLock, mHandleX, x);
}

void cCurveData::SetHandleY(int y)
{
    WriteLocked(mCoordLock, mHandleY, y);
}

int cCurveData::GetHandleX() const
{
    return ReadLocked(mCoordLock, mHandleX);
}

int cCurveData::GetHandleY() const
{
    return ReadLocked(mCoordLock, mHandleY);
}

void cCurveData::StoreMagnitude(int column, double magnitude, const cPEQGraph *graph)
{
    // Until SetPixelWidth has run both buffers are empty, so every column is dropped here.
    if (column < 0 || column >= mResponse.size() || column >= mPositions.size())
        return;
    // log10(0) is minus infinity, so exact silence gets a finite level instead. Other magnitudes
    // are not floored: 0.5 gives about -6 dB, 0.00001 gives -100 dB.
    const double dB = magnitude == 0.0 ? CurveDataDetail::SILENT_DB : 20.0 * std::log10(magnitude);
    mResponse[column] = dB;
    // Distance below the top gain, in pixels: with a top of 15 dB and 10 pixels per dB, 0 dB lands
    // on row 150.5.
    mPositions[column] = float((graph->GetGainTop() - dB) * graph->GetPixelsPerDB() + 0.5);
}
