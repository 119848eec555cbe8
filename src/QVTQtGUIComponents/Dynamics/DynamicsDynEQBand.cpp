/*
 * Works out the response curve of one EQ band in pixels and keeps the band's drag point within its
 * allowed rectangle. AllPassResponse turns type, frequency and Q into a complex value per column,
 * and ResponseCurve combines these with a linear gain into y positions, so a change of gain alone
 * needs only the second step. SetPixelWidth has to come first, since both steps fill the vectors
 * as they are and do not resize them. Frequency, drag point and static gain each have their own
 * mutex.
 */
#include "QVTQtGUIComponents/Dynamics/DynamicsDynEQBand.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsDynEQWidget.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace DynamicsDynEQBandDetail
{
constexpr double TWO_PI = 2.0 * 3.141592654;
} // namespace DynamicsDynEQBandDetail

cDynamicsDynEQBand::cDynamicsDynEQBand(cDynamicsDynEQWidget *widget, ePravelDynEQBandSubType band)
    : mWidget(widget), mBand(band)
{
}

cDynamicsDynEQBand::~cDynamicsDynEQBand() = default;

void cDynamicsDynEQBand::SetPixelWidth(int width)
{
    const size_t w = size_t(std::max(0, width));
    const double y0 = mWidget->GetZeroLine();
    // Until the first calculation the curves lie flat on the zero line. A negative width counts as
    // 0 and empties them.
    mAllPass.assign(w, std::complex<double>(0.0, 0.0));
    mStaticCurve.assign(w, y0);
    mDynamicCurve.assign(w, y0);
    // The limits must be up to date before SanitiseCoords applies them to the new drag point.
    SetRangeCoords();
    {
        // The block frees the lock before SanitiseCoords takes it again, which would deadlock on a
        // non-recursive mutex. GetFreq takes the frequency lock inside this one, so code that
        // needs both must keep that order.
        QMutexLocker lock(&mDragPointLock);
        mDragPoint = QPointF(mWidget->GetGraphPosFromFreq(GetFreq()), mWidget->GetGraphPosFromGain(mStaticGain));
    }
    SanitiseCoords();
    mWidget->RequestSPlaneCalculation(this, true);
}

void cDynamicsDynEQBand::SetRange(UWORD minimum, UWORD maximum, short gainMinimum, short gainMaximum)
{
    // The limits may come in either order. Gains are in 1/256 dB, so 1536 means 6 dB.
    mFrequencyMinimum = std::min(minimum, maximum);
    mFrequencyMaximum = std::max(minimum, maximum);
    mGainMinimum = std::min(gainMinimum, gainMaximum) / 256.0;
    mGainMaximum = std::max(gainMinimum, gainMaximum) / 256.0;
    SetRangeCoords();
}

void cDynamicsDynEQBand::SetRangeCoords()
{
    mXMin = int(mWidget->GetGraphPosFromFreq(mFrequencyMinimum));
    mXMax = int(mWidget->GetGraphPosFromFreq(mFrequencyMaximum));
    // Pixel y grows downwards, so the largest gain gives the top limit. SanitiseYCoord relies on
    // the top being no greater than the bottom.
    mYTop = int(mWidget->GetGraphPosFromGain(mGainMaximum));
    mYBottom = int(mWidget->GetGraphPosFromGain(mGainMinimum));
}

void cDynamicsDynEQBand::SanitiseCoords()
{
    QMutexLocker lock(&mDragPointLock);
    mDragPoint.setX(std::max(double(mXMin), std::min(double(mXMax), mDragPoint.x())));
    mDragPoint.setY(SanitiseYCoord(mDragPoint.y()));
}

double cDynamicsDynEQBand::SanitiseYCoord(double y) const
{
    return std::max(double(mYTop), std::min(double(mYBottom), y));
}

void cDynamicsDynEQBand::SetColours(const QColor &dragPoint, const QColor &line, const QColor &polyTop,
                                    const QColor &polyBottom)
{
    mDragPointColour = dragPoint;
    mLineColour = line;
    mPolyTopColour = polyTop;
    mPolyBottomColour = polyBottom;
}

void cDynamicsDynEQBand::SetFreq(UWORD frequency)
{
    QMutexLocker lock(&mFrequencyLock);
    mFrequency = std::max(mFrequencyMinimum, std::min(mFrequencyMaximum, frequency));
}

UWORD cDynamicsDynEQBand::GetFreq() const
{
    QMutexLocker lock(&mFrequencyLock);
    return mFrequency;
}

QPointF cDynamicsDynEQBand::GetDragPoint() const
{
    QMutexLocker lock(&mDragPointLock);
    return mDragPoint;
}

void cDynamicsDynEQBand::SetDragPointX(double x, bool sanitise)
{
    {
        QMutexLocker lock(&mDragPointLock);
        mDragPoint.setX(x);
    }
    if (sanitise)
        SanitiseCoords();
}

void cDynamicsDynEQBand::SetDragPointY(double y)
{
    QMutexLocker lock(&mDragPointLock);
    // Unlike SetDragPointX, this offers no limiting; y stays as given until SanitiseCoords next
    // runs.
    mDragPoint.setY(y);
}

void cDynamicsDynEQBand::SetStaticGainCalculationDirty()
{
    QMutexLocker lock(&mStaticGainLock);
    mStaticGainDirty = true;
}

double cDynamicsDynEQBand::ActionSpan() const { return mAboveBelow ? mThreshold : FLOOR_DB - mThreshold; }

double cDynamicsDynEQBand::LimitedGain(double span, double ratio)
{
    // A threshold of -20 dB acting above it with a ratio of 0.5 gives 20 * 0.5 = +10 dB before the
    // limits apply.
    const double gain = -span * ratio;
    return std::max(cDynamicsDynEQWidget::LOWER_GAIN_LIMIT, std::min(cDynamicsDynEQWidget::UPPER_GAIN_LIMIT, gain));
}

void cDynamicsDynEQBand::CalculateStaticGain()
{
    {
        QMutexLocker lock(&mStaticGainLock);
        mStaticGain = LimitedGain(ActionSpan(), mRatioG);
        // Cleared under the same lock as the calculation, so a request made afterwards sets the
        // flag again and is not lost.
        mStaticGainDirty = false;
    }
    mStaticCurveDirty = true;
    // The drag point follows the new gain. Its lock is taken after the static gain lock is
    // released, so the two are not nested here.
    SetDragPointY(mWidget->GetGraphPosFromGain(mStaticGain));
}

void cDynamicsDynEQBand::CalculateSPlane(const std::vector<double> &omega, const std::vector<double> &omegaSquared)
{
    const double w0 = DynamicsDynEQBandDetail::TWO_PI * UWORDToFreq(GetFreq());
    AllPassResponse(mEQType, w0, mQ, omega, omegaSquared, mAllPass);
    mSPlaneDirty = false;
}

void cDynamicsDynEQBand::CalculateCurve(double linearGain, std::vector<double> &curve) const
{
    ResponseCurve(mAllPass, linearGain, 16.0 + mWidget->GetGainOffset(), mWidget->GetPixelsPerDB(), curve);
}

void cDynamicsDynEQBand::AllPassResponse(int type, double w0, int q256, const std::vector<double> &omega,
                                         const std::vector<double> &omegaSquared,
                                         std::vector<std::complex<double>> &allPass)
{
    const double w0Squared = w0 * w0;
    // A width of 0 would divide by zero; the narrowest Q stands for it.
    const double q = std::max(1, q256) / 256.0;
    // The shortest vector sets the count; any further elements of allPass keep their old values.
    const size_t n = std::min({allPass.size(), omega.size(), omegaSquared.size()});
    for (size_t i = 0; i < n; ++i)
    {
        const double w = omega[i];
        switch (type)
        {
        case PRAVEL_DYN_EQ_LOW_SHELF:
            // Runs from -1 at zero frequency towards +1 far above w0. ResponseCurve gives the full
            // gain at -1 and leaves the level unchanged at +1, so the gain acts on the low end.
            // The high shelf is the same with the sign reversed.
            allPass[i] = std::complex<double>(-w0, w) / std::complex<double>(w0, w);
            break;
        case PRAVEL_DYN_EQ_HIGH_SHELF:
            allPass[i] = std::complex<double>(w0, -w) / std::complex<double>(w0, w);
            break;
        default:
        {
            // At w = w0 the real part is 0 and the quotient is -1, the full gain; far away on
            // either side it nears +1. A larger Q shrinks the imaginary part and so narrows the
            // bell.
            const double real = w0Squared - omegaSquared[i];
            const double imaginary = w * w0 / q;
            allPass[i] = std::complex<double>(real, -imaginary) / std::complex<double>(real, imaginary);
            break;
        }
        }
    }
}

void cDynamicsDynEQBand::ResponseCurve(const std::vector<std::complex<double>> &allPass, double linearGain,
                                       double topDB, double pixelsPerDB, std::vector<double> &curve)
{
    const size_t n = std::min(curve.size(), allPass.size());
    for (size_t i = 0; i < n; ++i)
    {
        const std::complex<double> &a = allPass[i];
        const std::complex<double> h = (1.0 + a) * 0.5 + linearGain * (1.0 - a) * 0.5;
        const double magnitude = std::abs(h);
        // A zero magnitude has no logarithm, and a division by zero in the all-pass step can leave
        // a value that is not finite; both are drawn at FLOOR_DB.
        const double level = magnitude > 0.0 && std::isfinite(magnitude) ? 20.0 * std::log10(magnitude) : FLOOR_DB;
        // A level equal to topDB lands on y = 0. With a top of 16 dB, 10 pixels per dB and a level
        // of 6 dB, y is 100.
        curve[i] = (topDB - level) * pixelsPerDB;
    }
}
