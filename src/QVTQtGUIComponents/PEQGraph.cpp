/*
 * Converts between frequency words or gains and pixel positions, and keeps a table of angular
 * frequencies with one entry per column. Resize and the two range setters store their input and
 * then rebuild the scale or table that depends on it; the conversions only read the result. Until
 * a gain range is set the vertical scale keeps its default, and the table is empty until there is
 * a width.
 */
#include "QVTQtGUIComponents/PEQGraph.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/CurveData.h"

#include <algorithm>

namespace PEQGraphDetail
{
constexpr double GRAPH_PI = 3.141592654;
} // namespace PEQGraphDetail

// The hertz members' defaults in the header state the same two limits, so the two places have to
// change together.
cPEQGraph::cPEQGraph() : mFreqMin(FreqToUWORD(20.0)), mFreqMax(FreqToUWORD(20000.0)) {}

void cPEQGraph::Resize(const QSize &size)
{
    // A taller or shorter widget of the same width still needs the curves on
    // its own rows; only the column tables depend on the width alone.
    mHeight = UWORD(std::max(0, size.height()));
    // A graph laid out before its owner gave it a gain range has no scale
    // to work out yet; SetGainRange does it.
    if (mGainRangeSet)
        UpdateYAxis();
    const UWORD width = UWORD(std::max(0, size.width()));
    // The table's size is checked as well as the width, so a table that does not match is rebuilt.
    if (width == mWidth && mOmega.size() == int(width))
        return;
    mWidth = width;
    UpdateXAxis();
}

void cPEQGraph::SetGainRange(signed char bottom, signed char top)
{
    mGainBottom = bottom;
    mGainTop = top;
    mGainRangeSet = true;
    UpdateYAxis();
}

void cPEQGraph::UpdateYAxis()
{
    // An empty gain range keeps the old scale rather than dividing by zero.
    if (mGainTop == mGainBottom)
    {
        ERR_TRACE("cPEQGraph: empty gain range %d dB, vertical scale kept", int(mGainTop));
        return;
    }
    // A height of 300 and a range of -15 to 15 dB give 10 pixels per dB.
    mPixelsPerDB = double(mHeight) / double(mGainTop - mGainBottom);
}

void cPEQGraph::SetFreqRange(UWORD low, UWORD high)
{
    mFreqMin = low;
    mFreqMax = high;
    mFreqMinHz = UWORDToFreq(low);
    mFreqMaxHz = UWORDToFreq(high);
    UpdateXAxis();
}

void cPEQGraph::UpdateXAxis()
{
    mOmega.resize(mWidth);
    mOmegaSquared.resize(mWidth);
    for (int i = 0; i < mWidth; ++i)
    {
        // Column 0 is the low word; the high word would fall on column mWidth, one past the last.
        // Without columns the loop does not run, so nothing is divided by zero.
        const UWORD word = UWORD(mFreqMin + (int(mFreqMax) - int(mFreqMin)) * i / int(mWidth));
        const double omega = UWORDToFreq(word) * 2.0 * PEQGraphDetail::GRAPH_PI;
        mOmega[i] = omega;
        mOmegaSquared[i] = omega * omega;
    }
}

float cPEQGraph::GetGraphPosFromGain(double dB) const
{
    // With a top of 15 dB and 10 pixels per dB, 0 dB gives 150.5, which truncates to row 150.
    return float((mGainTop - dB) * mPixelsPerDB + 0.5);
}

float cPEQGraph::YOrigin() const
{
    return float(mGainTop * mPixelsPerDB);
}

float cPEQGraph::GetGraphPosFromFreq(UWORD word) const
{
    if (mFreqMax == mFreqMin)
    {
        ERR_TRACE("cPEQGraph: empty frequency axis at %d", int(mFreqMin));
        return 0.0f;
    }
    return float(int(word) - int(mFreqMin)) * float(mWidth) / float(int(mFreqMax) - int(mFreqMin));
}

UWORD cPEQGraph::GetFreqFromGraphPos(UWORD x) const
{
    if (mWidth == 0)
    {
        ERR_TRACE("cPEQGraph: no columns to take a frequency from");
        return mFreqMin;
    }
    return UWORD(int(mFreqMin) + (int(mFreqMax) - int(mFreqMin)) * int(x) / int(mWidth));
}

UWORD cPEQGraph::GetFreqFromGraphPos(const cCurveData *curve) const
{
    const UWORD x = UWORD(curve->GetHandleX());
    // At the ends the limit word itself is returned, because a word worked back from a pixel is
    // rounded and could miss the limit.
    if (x <= curve->GetRangeLeft())
        return curve->GetFreqRangeMin();
    if (x >= curve->GetRangeRight())
        return curve->GetFreqRangeMax();
    return GetFreqFromGraphPos(x);
}

double cPEQGraph::GetGainFromGraphPos(UWORD y) const
{
    if (mPixelsPerDB == 0.0)
    {
        ERR_TRACE("cPEQGraph: no vertical scale to take a gain from");
        return mGainTop * 256.0;
    }
    // With a top of 15 dB and 10 pixels per dB, row 100 is 5 dB, returned as 1280.
    return (mGainTop - y / mPixelsPerDB) * 256.0;
}

double cPEQGraph::GetGainFromGraphPos(const cCurveData *curve) const
{
    const UWORD y = UWORD(curve->GetHandleY());
    if (y <= curve->GetRangeTop())
        return curve->GetGainRangeMaxDB() * 256.0;
    if (y >= curve->GetRangeBottom())
        return curve->GetGainRangeMinDB() * 256.0;
    return GetGainFromGraphPos(y);
}
