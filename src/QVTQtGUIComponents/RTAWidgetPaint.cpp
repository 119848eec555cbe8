// The line and bar views of the analyser display: the level-to-row mapping
// with its 10 dB snapping, the pixmaps bars and meters are cut from, the
// source meter, the bars and the lines.
#include "QVTQtGUIComponents/RTAWidget.h"

#include "QVTCommon/TouchScreen/UIManagers/UIRTAControlManager.h"
#include "QVTQtGUIComponents/DirectPolylinePainter.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace RTAWidgetPaintDetail
{
const QColor BAND(255, 200, 0);
const QColor PEAK_BAND(255, 100, 80);
const QColor RMS_LINE(255, 0, 255, 255);
const QColor RMS_FILL_TOP(255, 0, 255, 77);
const QColor RMS_FILL_BOTTOM(255, 0, 255, 0);
const QColor PEAK_LINE(255, 200, 0, 255);
const QColor MAX_LINE(255, 100, 0, 255);

QColor WithAlpha(const QColor &colour, int alpha)
{
    QColor c = colour;
    c.setAlpha(alpha);
    return c;
}

// A band pixmap: the fill at half the alpha, with an opaque centre line
// when asked for.
QPixmap BandPixmap(QSize size, const QColor &colour, int alpha, bool line)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(WithAlpha(colour, int(alpha * 0.5)));
    if (line)
    {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        QPen pen(WithAlpha(colour, alpha), 3 * cScreenScaling::GetScalingFactor(), Qt::SolidLine, Qt::SquareCap,
                 Qt::BevelJoin);
        painter.setPen(pen);
        painter.drawLine(QPointF(size.width() / 2, 0), QPointF(size.width() / 2, size.height()));
    }
    return QPixmap::fromImage(image);
}

// Copies the bars of bands first..last, each from its top row down to
// `limit`, from a picture of the background with every band lit over its
// whole height. The rows all of them share are one rectangle, gaps
// between the bands included (background in both pictures); the rest is
// done the same way, group by group, above it. A band whose top is at the
// limit has no bar and parts the groups.
void CopyLitBars(QPainter &painter, const QPixmap &lit, const int *tops, const int *lefts, int width, int first,
                 int last, int limit)
{
    int lowest = tops[first];
    for (int i = first + 1; i <= last; ++i)
        lowest = std::max(lowest, tops[i]);
    if (lowest < limit)
    {
        const QRect rect(lefts[first], lowest, lefts[last] + width - lefts[first], limit - lowest);
        painter.drawPixmap(rect.topLeft(), lit, rect);
    }
    for (int i = first; i <= last;)
    {
        if (tops[i] >= lowest)
        {
            ++i;
            continue;
        }
        int j = i;
        while (j < last && tops[j + 1] < lowest)
            ++j;
        CopyLitBars(painter, lit, tops, lefts, width, i, j, lowest);
        i = j + 1;
    }
}
} // namespace RTAWidgetPaintDetail

QPixmap cRTAWidget::CreateBandMeter(QSize Size, int Alpha)
{
    return RTAWidgetPaintDetail::BandPixmap(Size, RTAWidgetPaintDetail::BAND, Alpha, true);
}

QPixmap cRTAWidget::CreateBandMaxMeter(QSize Size, int Alpha)
{
    QImage image(Size, QImage::Format_ARGB32);
    image.fill(QColor(255, 255, 255, Alpha));
    return QPixmap::fromImage(image);
}

QPixmap cRTAWidget::CreatePeakBandMeter(QSize Size, bool On, int Alpha)
{
    return RTAWidgetPaintDetail::BandPixmap(Size, RTAWidgetPaintDetail::PEAK_BAND, Alpha, On);
}

int cRTAWidget::GetMeterRow(GAIN gain, const QRect &graph) const
{
    const double span = mGraphDBMax - mGraphDBMin;
    const double height = graph.bottom() - graph.top();
    const double d = (gain + 4608) / 256.0;
    double y = (mGraphDBMax - d) * height / span + graph.top() + 0.5;
    const double g = std::round(d / 10) * 10; // halves away from zero
    const double h = span * 0.5 / height;
    if (g - h < d && d < g + h)
    {
        const double yg = (mGraphDBMax - g) * height / span + graph.top() + 0.5;
        y = y + std::floor(yg) + 0.5 - yg;
    }
    return int(std::floor(y));
}

float cRTAWidget::GetGraphYPosFromGain(double dB, const QRect &graph) const
{
    return float(double(graph.bottom() - graph.top()) / (mGraphDBMax - mGraphDBMin) * (mGraphDBMax - dB) +
                 graph.top() + 0.5);
}

float cRTAWidget::GetGraphXPosFromFreq(UWORD frequency, const QRect &graph) const
{
    return float(double(int(frequency) - int(mGraphFreqMinWord)) * (graph.right() - graph.left() + 1) /
                 (int(mGraphFreqMaxWord) - int(mGraphFreqMinWord)));
}

void cRTAWidget::GetMeterPixelPositions(GAIN gain, int &row, int &litHeight, const QRect &graph, QSize meterSize,
                                        int meterTop) const
{
    row = GetMeterRow(gain, graph);
    litHeight = meterTop + meterSize.height() - row;
}

void cRTAWidget::PaintSourceMeter(QPainter &painter, UBYTE rta, const QRect &graph, QSize meterSize, UWORD meterX,
                                  int meterTop, const QPixmap &active)
{
    const GAIN level = Data(rta).mSourceLevel;
    if (level >= mSourceMeterMin)
    {
        int row = 0;
        int lit = 0;
        GetMeterPixelPositions(level, row, lit, graph, meterSize, meterTop);
        // A level above the meter's top is drawn from the top.
        const int from = std::max(row, meterTop);
        const int height = meterTop + meterSize.height() - from;
        if (height > 0)
            painter.drawPixmap(QPoint(meterX, from), active, QRect(0, from - meterTop, meterSize.width(), height));
    }
    const GAIN peak = mControlManager != nullptr ? mControlManager->GetRTASourceMeterPeak(rta) : GAIN(-32767);
    if (peak >= mSourceMeterMin)
    {
        const int row = std::max(GetMeterRow(peak, graph), meterTop);
        painter.drawPixmap(QPoint(meterX, row), active, QRect(0, row - meterTop, meterSize.width(), 1));
    }
}

void cRTAWidget::PaintBarRTA(QPainter &painter, UBYTE rta, const sLayout &layout, const sGraph &graph)
{
    PaintSourceMeter(painter, rta, graph.mRect, layout.mMeterSize, layout.mMeterX, graph.mMeterTop,
                     layout.mActiveSource);
    const sRTAProcessedMeterData &data = Data(rta);
    const QSize size = layout.mMeterSize;
    const int meterTop = graph.mMeterTop;
    const int bottom = meterTop + size.height();
    int rows[NUMBER_OF_BANDS];
    int lefts[NUMBER_OF_BANDS];
    // The top row of each ordinary bar taken from the lit picture; the
    // bottom for none.
    int litTops[NUMBER_OF_BANDS];
    const bool fromLitBands = mShowCurrentPeak && !layout.mLitBands.isNull();
    for (int i = 0; i < NUMBER_OF_BANDS; ++i)
    {
        lefts[i] = layout.mBandX[i] - size.width() / 2;
        litTops[i] = bottom;
        if (!mShowCurrentPeak)
            continue;
        int lit = 0;
        GetMeterPixelPositions(data.mCurrentPeak[i], rows[i], lit, graph.mRect, size, meterTop);
        // A level above the top is drawn as a full bar; below the meter's
        // lower limit the lit height is negative: no bar.
        rows[i] = std::max(rows[i], meterTop);
        const bool dominant = mShowMaxRTAOnPeakLed && i == data.mDominantRTABand;
        if (fromLitBands && !dominant && rows[i] < bottom)
            litTops[i] = rows[i];
    }
    if (fromLitBands)
        RTAWidgetPaintDetail::CopyLitBars(painter, layout.mLitBands, litTops, lefts, size.width(), 0,
                                          NUMBER_OF_BANDS - 1, bottom);
    for (int i = 0; i < NUMBER_OF_BANDS; ++i)
    {
        const int left = lefts[i];
        const bool dominant = mShowMaxRTAOnPeakLed && i == data.mDominantRTABand;
        if (mShowCurrentPeak)
        {
            const int row = rows[i];
            const int lit = bottom - row;
            if (dominant)
            {
                if (row - meterTop > 0)
                    painter.drawPixmap(QPoint(left, meterTop), layout.mPeakBandOff,
                                       QRect(0, 0, size.width(), std::min(row - meterTop, size.height())));
                if (lit > 0)
                    painter.drawPixmap(QPoint(left, row), layout.mPeakBandOn,
                                       QRect(0, row - meterTop, size.width(), lit));
            }
            else if (!fromLitBands && lit > 0)
                painter.drawPixmap(QPoint(left, row), layout.mBand, QRect(0, row - meterTop, size.width(), lit));
        }
        else if (dominant)
            painter.drawPixmap(QPoint(left, meterTop), layout.mPeakBandOff);
        if (mShowMax)
        {
            const int r = GetMeterRow(data.mMax[i], graph.mRect);
            if (r >= meterTop && r < meterTop + size.height())
                painter.drawPixmap(QPoint(left, r), layout.mBandMax, QRect(0, r - meterTop, size.width(), 1));
        }
    }
}

void cRTAWidget::PaintLine(QPainter &painter, const QColor &colour, const GAIN *levels, bool filled, bool rawLevels,
                           const QRect &graph, const UWORD *bandX)
{
    const double offset = rawLevels ? 0 : 4608;
    const double scale = double(graph.bottom() - graph.top()) / (mGraphDBMax - mGraphDBMin);
    auto y = [&](GAIN v) { return graph.top() + 0.5 + scale * (mGraphDBMax - (v + offset) / 256.0); };
    const double bottom = graph.bottom() + 1.5;
    // The curve, then the two corners that close the area under it.
    QPointF curve[NUMBER_OF_BANDS + 4];
    int points = 0;
    curve[points++] = QPointF(graph.left() - 1, y(levels[0]));
    double highest = curve[0].y();
    for (int i = 0; i < NUMBER_OF_BANDS; ++i)
    {
        const double row = y(levels[i]);
        highest = std::min(highest, row);
        curve[points++] = QPointF(bandX[i], row);
    }
    curve[points++] = QPointF(graph.right() + 2, y(levels[NUMBER_OF_BANDS - 1]));
    if (filled)
    {
        QLinearGradient gradient(graph.left(), highest, graph.left(), graph.bottom() + 1);
        gradient.setColorAt(0, RTAWidgetPaintDetail::RMS_FILL_TOP);
        gradient.setColorAt(1, RTAWidgetPaintDetail::RMS_FILL_BOTTOM);
        // The area under the curve is filled without antialiasing, at a
        // fraction of the cost: its one soft edge is the curve itself,
        // which the antialiased line drawn next lies over. (Every hint is
        // dropped, as the older high-quality hint alone still antialiases.)
        const QPainter::RenderHints hints = painter.renderHints();
        painter.setRenderHints(hints, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        curve[points] = QPointF(curve[points - 1].x(), bottom);
        curve[points + 1] = QPointF(curve[0].x(), bottom);
        painter.drawPolygon(curve, points + 2);
        painter.setBrush(Qt::NoBrush);
        painter.setRenderHints(hints);
    }
    // The line's ends lie outside the graph's interior: only the curve
    // shows.
    // The direct lines are opaque; a see-through colour is the painter's.
    cDirectPolylinePainter direct(painter, GraphInterior(graph));
    if (colour.alpha() == 255 && direct.IsReady())
    {
        direct.DrawPolyline(curve, points, colour.rgb());
        return;
    }
    painter.setPen(QPen(colour, 1));
    painter.drawPolyline(curve, points);
}

void cRTAWidget::PaintLineRTA(QPainter &painter, UBYTE rta, const sLayout &layout, const sGraph &graph)
{
    PaintSourceMeter(painter, rta, graph.mRect, layout.mMeterSize, layout.mMeterX, graph.mMeterTop,
                     layout.mActiveSource);
    const sRTAProcessedMeterData &data = Data(rta);
    painter.setClipPath(graph.mClip);
    if (mShowRMS)
        PaintLine(painter, RTAWidgetPaintDetail::RMS_LINE, data.mRMS, true, false, graph.mRect, layout.mBandX);
    if (mShowCurrentPeak)
        PaintLine(painter, RTAWidgetPaintDetail::PEAK_LINE, data.mCurrentPeak, false, false, graph.mRect,
                  layout.mBandX);
    if (mShowMax)
        PaintLine(painter, RTAWidgetPaintDetail::MAX_LINE, data.mMax, false, false, graph.mRect, layout.mBandX);
    painter.setClipping(false);
}

void cRTAWidget::PaintSingleLineRTA(QPainter &painter)
{
    painter.drawPixmap(0, 0, mSingle.mBackground);
    PaintLineRTA(painter, mRTANumber, mSingle, {mSingle.mGraph, mSingle.mMeterTop, mSingle.mClip});
}

void cRTAWidget::PaintDualLineRTA(QPainter &painter)
{
    painter.drawPixmap(0, 0, mDual.mBackground);
    PaintLineRTA(painter, 0, mDual, {mDual.mGraph, mDual.mMeterTop, mDual.mClip});
    PaintLineRTA(painter, 1, mDual, {mDual.mLowerGraph, mDual.mLowerMeterTop, mDual.mLowerClip});
}

void cRTAWidget::PaintSingleBarRTA(QPainter &painter)
{
    painter.drawPixmap(0, 0, mSingle.mBackground);
    PaintBarRTA(painter, mRTANumber, mSingle, {mSingle.mGraph, mSingle.mMeterTop, mSingle.mClip});
}

void cRTAWidget::PaintDuaBarRTA(QPainter &painter)
{
    painter.drawPixmap(0, 0, mDual.mBackground);
    PaintBarRTA(painter, 0, mDual, {mDual.mGraph, mDual.mMeterTop, mDual.mClip});
    PaintBarRTA(painter, 1, mDual, {mDual.mLowerGraph, mDual.mLowerMeterTop, mDual.mLowerClip});
}
