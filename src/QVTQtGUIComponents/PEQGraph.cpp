#include "QVTQtGUIComponents/PEQGraph.h"

#include "AES-Standards/ValueConversions.h"

namespace PEQGraphDetail
{
constexpr double GRAPH_PI = 3.141592654;
} // namespace PEQGraphDetail

cPEQGraph::cPEQGraph() : mFreqMin(FreqToUWORD(20.0)), mFreqMax(FreqToUWORD(20000.0)) {}

void cPEQGraph::Resize(const QSize &size)
{
    if (size.width() == mWidth)
        return;
    mWidth = UWORD(size.width());
    mHeight = UWORD(size.height());
    UpdateYAxis();
    UpdateXAxis();
}

void cPEQGraph::SetGainRange(signed char bottom, signed char top)
{
    mGainBottom = bottom;
    mGainTop = top;
    UpdateYAxis();
}

void cPEQGraph::UpdateYAxis()
{
    // An empty gain range keeps the old scale rather than dividing by zero.
    if (mGainTop != mGainBottom)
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
        const UWORD word = UWORD(mFreqMin + (int(mFreqMax) - int(mFreqMin)) * i / int(mWidth));
        const double omega = UWORDToFreq(word) * 2.0 * PEQGraphDetail::GRAPH_PI;
        mOmega[i] = omega;
        mOmegaSquared[i] = omega * omega;
    }
}

float cPEQGraph::GetGraphPosFromGain(double dB) const
{
    return float((mGainTop - dB) * mPixelsPerDB + 0.5);
}

float cPEQGraph::YOrigin() const
{
    return float(mGainTop * mPixelsPerDB);
}

float cPEQGraph::GetGraphPosFromFreq(UWORD word) const
{
    if (mFreqMax == mFreqMin)
        return 0.0f;
    return float(int(word) - int(mFreqMin)) * float(mWidth) / float(int(mFreqMax) - int(mFreqMin));
}
