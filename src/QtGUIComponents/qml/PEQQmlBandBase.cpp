/*
 * Holds the parameters of one EQ band and turns a computed filter response into a drawable curve.
 * SetPixelWidth prepares one angular frequency per pixel column from the axis source, and
 * StoreResponse converts the complex values for these columns to dB and to thinned points. Setters
 * for frequency, width and gain only mark the band, leaving the calculation to the graph's tick.
 * An axis source must be set before sizes or drags have any effect.
 */
#include "QtGUIComponents/qml/PEQQmlBandBase.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"

#include <algorithm>
#include <cmath>

// Indexed by the high byte of the width word, in rising order of Q.
const double cPEQQmlBandBase::WIDTH_TO_Q_LOOKUP[NUMBER_OF_WIDTH_VALUES] = {
    0.92,  0.991, 1.073, 1.169, 1.281, 1.415, 1.492, 1.578, 1.673, 1.781, 1.903, 2.041, 2.145,
    2.388, 2.608, 2.872, 3.194, 3.596, 4.319, 4.801, 5.765, 7.209, 8.653, 11.096, 12.022};

namespace PEQQmlBandBaseDetail
{
constexpr double PI = 3.141592654;
// Stands in for the logarithm of zero, which would put an infinite value into the curve and the
// combined sum.
constexpr double SILENT_DB = -80.0;

QColor DefaultFill()
{
    return QColor::fromRgba64(0, 0xFFFF, 0, 0x7F7F);
}

// The word of a column: Fmin + (Fmax - Fmin) * x / W in integers.
UWORD ColumnFrequency(int x, const sPEQGraphAxis &axis)
{
    if (axis.mWidth <= 0)
        return axis.mFreqMin;
    const int clamped = std::clamp(x, 0, axis.mWidth);
    return UWORD(int(axis.mFreqMin) + ((int(axis.mFreqMax) - int(axis.mFreqMin)) * clamped) / axis.mWidth);
}
} // namespace PEQQmlBandBaseDetail

cPEQQmlBandBase::cPEQQmlBandBase(QObject *parent) : QObject(parent)
{
    mFillColour = PEQQmlBandBaseDetail::DefaultFill();
}

// Also drops the axis source, so the band has to be attached again before it can be sized or
// dragged. Gains are in 1/256 dB, which makes the range of 3840 equal to 15 dB either way.
void cPEQQmlBandBase::Init()
{
    mAxisSource = nullptr;
    mFrequency = 10699;
    mWidth = 0;
    mGain = 0;
    mNeedsRecalculation = false;
    mFreqRangeMin = 10699;
    mFreqRangeMax = 56622;
    mGainRangeMin = -3840;
    mGainRangeMax = 3840;
    mWidthMin = 0;
    mWidthMax = 6272;
    mLineWidth = -1.0;
    mBypassed = false;
    mPixelWidth = 0;
    mAddToCombined = true;
    mLineColour = QColor(0, 255, 0);
    mFillColour = PEQQmlBandBaseDetail::DefaultFill();
    mSelected = false;
}

double cPEQQmlBandBase::QForWidth(UWORD width)
{
    // The low byte is dropped: a width of 1600 gives index 6 and a Q of 1.492. The largest width
    // set by Init, 6272, gives index 24. Anything beyond the table is traced and uses its last
    // entry.
    int index = width / 256;
    if (index >= NUMBER_OF_WIDTH_VALUES)
    {
        ERR_TRACE("Width index out of range %d", index);
        index = NUMBER_OF_WIDTH_VALUES - 1;
    }
    return WIDTH_TO_Q_LOOKUP[index];
}

// Does nothing without an axis source or for a negative width. The response starts at 0 dB in all
// columns, so an uncalculated band adds nothing to the combined curve.
void cPEQQmlBandBase::SetPixelWidth(int width)
{
    if (mAxisSource == nullptr || width < 0)
        return;
    const sPEQGraphAxis axis = mAxisSource->GetGraphAxis();
    mPixelWidth = width;
    mResponse.fill(0.0, width + 1);
    mOmega.resize(width + 1);
    mOmegaSquared.resize(width + 1);
    sPEQGraphAxis columns = axis;
    // The columns follow the width passed in, even if the axis source reports another one.
    columns.mWidth = width;
    for (int i = 0; i <= width; ++i)
    {
        const double omega = 2.0 * UWORDToFreq(PEQQmlBandBaseDetail::ColumnFrequency(i, columns)) *
                             PEQQmlBandBaseDetail::PI;
        mOmega[i] = omega;
        mOmegaSquared[i] = omega * omega;
    }
}

// The handle sits at the band's frequency and gain, not on the calculated curve. Without an axis
// source it is the origin.
QPointF cPEQQmlBandBase::graphDragPoint() const
{
    if (mAxisSource == nullptr)
        return QPointF();
    const sPEQGraphAxis axis = mAxisSource->GetGraphAxis();
    const int span = int(axis.mFreqMax) - int(axis.mFreqMin);
    const float x = span != 0 ? float((int(mFrequency) - int(axis.mFreqMin)) * axis.mWidth) / float(span) : 0.0f;
    const float y = float((axis.mTopGain - mGain / 256.0) * axis.mPixelsPerDB + 0.5);
    return QPointF(std::round(x), y);
}

UWORD cPEQQmlBandBase::DragFrequency(int x, const sPEQGraphAxis &axis) const
{
    const UWORD word = PEQQmlBandBaseDetail::ColumnFrequency(x, axis);
    // std::clamp requires a lower limit not above the upper one. If the range is reversed, the
    // inner max makes both limits equal and the band stays at mFreqRangeMin.
    return std::clamp(word, mFreqRangeMin, std::max(mFreqRangeMin, mFreqRangeMax));
}

// Moves the frequency only; the vertical position is ignored here. Unlike SetFrequency it emits
// FreqChanged, which is how a drag reaches the driver while a value from the driver does not
// bounce back.
void cPEQQmlBandBase::setDragPos(int XPos, int)
{
    if (mAxisSource == nullptr)
        return;
    mFrequency = DragFrequency(XPos, mAxisSource->GetGraphAxis());
    emit FreqChanged();
    MarkForRecalculation();
}

void cPEQQmlBandBase::SetBypassed(bool bypassed)
{
    if (bypassed == mBypassed)
        return;
    mBypassed = bypassed;
    MarkForRecalculation();
    emit bypassedChanged();
}

double cPEQQmlBandBase::frequencyRangeMin() const
{
    return UWORDToFreq(mFreqRangeMin);
}

void cPEQQmlBandBase::setFrequencyRangeMin(double hertz)
{
    const UWORD word = FreqToUWORD(hertz);
    // Compared as words, so a change in hertz too small to alter the word emits nothing.
    if (word == mFreqRangeMin)
        return;
    mFreqRangeMin = word;
    emit frequencyRangeMinChanged();
}

double cPEQQmlBandBase::frequencyRangeMax() const
{
    return UWORDToFreq(mFreqRangeMax);
}

void cPEQQmlBandBase::setFrequencyRangeMax(double hertz)
{
    const UWORD word = FreqToUWORD(hertz);
    if (word == mFreqRangeMax)
        return;
    mFreqRangeMax = word;
    emit frequencyRangeMaxChanged();
}

void cPEQQmlBandBase::setGainRangeMin(double dB)
{
    if (dB * 256.0 == double(mGainRangeMin))
        return;
    // Limited before the conversion, since a double that does not fit the integer type has no
    // defined result.
    mGainRangeMin = GAIN(std::clamp(dB * 256.0, -32767.0, 32767.0));
    emit gainRangeMinChanged();
}

void cPEQQmlBandBase::setGainRangeMax(double dB)
{
    if (dB * 256.0 == double(mGainRangeMax))
        return;
    mGainRangeMax = GAIN(std::clamp(dB * 256.0, -32767.0, 32767.0));
    emit gainRangeMaxChanged();
}

void cPEQQmlBandBase::setBandLineColor(const QColor &colour)
{
    mLineColour = colour;
    emit bandLineColorChanged();
}

void cPEQQmlBandBase::setBandFillColor(const QColor &colour)
{
    mFillColour = colour;
    emit bandFillColorChanged();
}

void cPEQQmlBandBase::setBandLineWidth(double width)
{
    if (width == mLineWidth)
        return;
    mLineWidth = width;
    emit bandLineWidthChanged();
}

void cPEQQmlBandBase::setBandSelected(bool selected)
{
    if (selected == mSelected)
        return;
    mSelected = selected;
    emit bandSelectedChanged();
}

void cPEQQmlBandBase::SetFrequency(UWORD Frequency)
{
    if (Frequency == mFrequency)
        return;
    mFrequency = Frequency;
    MarkForRecalculation();
}

void cPEQQmlBandBase::SetWidth(UWORD Width)
{
    if (Width == mWidth)
        return;
    mWidth = Width;
    MarkForRecalculation();
}

void cPEQQmlBandBase::SetGain(UWORD Gain)
{
    if (GAIN(Gain) == mGain)
        return;
    mGain = GAIN(Gain);
    MarkForRecalculation();
}

void cPEQQmlBandBase::SetFrequencyRangeMinMax(UWORD FrequencyRangeMin, UWORD FrequencyRangeMax)
{
    mFreqRangeMin = FrequencyRangeMin;
    mFreqRangeMax = FrequencyRangeMax;
    MarkForRecalculation();
}

// Keeps two forms of the result: mResponse with a dB value per column for the combined sum, and
// mCurve with fewer points for drawing. A magnitude of 1 gives 0 dB, and 0.5 about -6 dB.
void cPEQQmlBandBase::StoreResponse(const QVector<std::complex<double>> &values, const sPEQGraphAxis &axis)
{
    // Guards against values that were calculated for a different width.
    const int count = std::min(values.size(), mResponse.size());
    QVector<QPointF> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i)
    {
        const double magnitude = std::abs(values[i]);
        const double dB = magnitude == 0.0 ? PEQQmlBandBaseDetail::SILENT_DB : 20.0 * std::log10(magnitude);
        mResponse[i] = dB;
        points.append(QPointF(i, float((axis.mTopGain - dB) * axis.mPixelsPerDB + 0.5)));
    }
    mCurve = SimplifyCurve(points);
}

// Squared distance of p1 from the line through p0 and p2: the part of the offset along the line is
// subtracted and the rest measured. For (0,0), (1,1), (2,0) m is -0.5 and the result 1. If p0 and
// p2 coincide, the division gives no finite number, which SimplifyCurve checks for.
double cPEQQmlBandBase::PerpendicularDistanceSquared(const QPointF &p0, const QPointF &p1, const QPointF &p2)
{
    const QPointF d = p2 - p0;
    const QPointF offset = p0 - p1;
    const double m = QPointF::dotProduct(offset, d) / QPointF::dotProduct(d, d);
    const QPointF rest = offset - m * d;
    return QPointF::dotProduct(rest, rest);
}

// Repeats passes until one removes nothing or two points are left. A pass tests the middle of each
// triple and advances by two, so the first and last points survive. Five points on a straight line
// shrink to three and then to two.
QVector<QPointF> cPEQQmlBandBase::SimplifyCurve(const QVector<QPointF> &points)
{
    QVector<QPointF> current = points;
    for (;;)
    {
        const int n = current.size();
        if (n <= 2)
            return current;
        QVector<QPointF> result;
        result.reserve(n);
        int a = 0;
        while (a < n - 2)
        {
            result.append(current[a]);
            const double distance = PerpendicularDistanceSquared(current[a], current[a + 1], current[a + 2]);
            // Coinciding neighbours give no finite distance: the point goes.
            if (std::isfinite(distance) && distance >= THINNING_THRESHOLD)
                result.append(current[a + 1]);
            a += 2;
        }
        // Copies the tail that forms no further triple: one point for an odd count, two for an
        // even one.
        for (; a < n; ++a)
            result.append(current[a]);
        if (result.size() >= n)
            return result;
        current = result;
    }
}
