// The parametric widget's drawing, selection and gestures.
#include "QVTQtGUIComponents/ParametricWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/FillStyle.h"
#include "QVTQtGUIComponents/HPFBand.h"
#include "QVTQtGUIComponents/LPFBand.h"
#include "QVTQtGUIComponents/PEQBand.h"
#include "QVTQtGUIComponents/PEQGraph.h"
#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/MouseRedirectingManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace ParametricWidgetPaintDetail
{
const QColor GRAPH_AREA(11, 11, 11);
const QColor GRID(90, 90, 90);
const QColor DIM_GRID = QColor(29, 29, 29).darker(200);
const QColor BYPASSED_CURVE(82, 87, 92, 150);
const QColor OVERVIEW(255, 255, 120);
constexpr int CURVE_ALPHA = 100;
constexpr int OVERVIEW_FILL_ALPHA = 100;
constexpr int OVERVIEW_PEN_ALPHA = 180;
constexpr double OVERVIEW_PEN_WIDTH = 2.0;
// Handles: boxes and circles in pixels before scaling.
constexpr double HANDLE_BOX = 16.0;
constexpr double HANDLE_HIT_RADIUS = 32.0;
constexpr double HANDLE_RADIUS = 8.0;
constexpr double HANDLE_PEN = 2.0;

const sFillStyle &BorderFill()
{
    static const sFillStyle fill(false, QColor(167, 169, 172), QColor(230, 230, 230), QColor(167, 169, 172));
    return fill;
}

double Scaling()
{
    return cScreenScaling::GetScalingFactor();
}
} // namespace ParametricWidgetPaintDetail

// ------------------------------------------------------------ scale

void cParametricWidget::CreateScale()
{
    using namespace ParametricWidgetPaintDetail;
    mScaleDirty = false;
    mScale = QPixmap(size().expandedTo(QSize(1, 1)));
    mScale.fill(mBackgroundColour);
    QPainter painter(&mScale);
    cDrawingUtility::SetHighQuality(painter);
    if (!mHideBorder)
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(BorderFill().CreateBrush(QRectF(rect())));
        painter.drawRoundedRect(QRectF(rect()), mBorderRadius, mBorderRadius);
    }
    painter.fillPath(mGraphPath, GRAPH_AREA);
    if (mHideAllGridLines)
        return;
    painter.setClipPath(mGraphPath);
    DrawGrid(painter);
}

void cParametricWidget::DrawGrid(QPainter &painter) const
{
    using namespace ParametricWidgetPaintDetail;
    const cPEQGraph *graph = GetGraph();
    const double penWidth = std::max(1.0, Scaling());
    const double top = mBorderWidth;
    const double bottom = height() - mBorderWidth;
    const bool labelled = isEnabled() || mAlwaysLabelAxes;
    painter.setFont(mScaleFont);

    // Frequency lines: 20, 30 ... 90, 100, 200 ... each decade a major line.
    std::vector<double> minor;
    std::vector<double> major;
    const double low = graph->GetFreqMinHz();
    const double high = graph->GetFreqMaxHz();
    for (double decade = std::pow(10.0, std::floor(std::log10(std::max(low, 1.0)))); decade < high; decade *= 10.0)
        for (int step = 1; step <= 9; ++step)
        {
            const double hz = decade * step;
            if (hz < low - 1e-9 || hz >= high)
                continue;
            const double x = int(graph->GetGraphPosFromFreq(FreqToUWORD(hz))) + penWidth / 2.0;
            if (x < mBorderWidth)
                continue;
            (step == 1 ? major : minor).push_back(x);
        }
    const int *gains = mCutType ? CUT_TYPE_SCALE_VALUES : SCALE_VALUES;
    const int gainCount = mCutType ? CUT_TYPE_NUMBER_SCALE_VALUES : NUMBER_SCALE_VALUES;
    const auto gainLine = [&](int gain) {
        const double y = graph->GetGraphPosFromGain(gain);
        painter.drawLine(QPointF(mBorderWidth, y), QPointF(width() - mBorderWidth, y));
    };
    if (mDimMinorGridLines)
    {
        painter.setPen(QPen(DIM_GRID, penWidth));
        for (double x : minor)
            painter.drawLine(QPointF(x, top), QPointF(x, bottom));
        for (int i = 0; i < gainCount; ++i)
            if (gains[i] != 0)
                gainLine(gains[i]);
    }
    painter.setPen(QPen(GRID, penWidth));
    for (double x : major)
        painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    if (!mDimMinorGridLines)
        for (double x : minor)
            painter.drawLine(QPointF(x, top), QPointF(x, bottom));

    if (labelled)
    {
        painter.setPen(mScaleTextColour);
        const float *values = mUseAltFreqValues ? ALT_FREQ_VALUES : FREQ_VALUES;
        const int count = mUseAltFreqValues ? ALT_NUMBER_FREQ_VALUES : NUMBER_FREQ_VALUES;
        for (int i = 0; i < count; ++i)
        {
            const int x = int(graph->GetGraphPosFromFreq(FreqToUWORD(values[i])));
            painter.drawText(QRect(x - 11, height() - 13, 23, 10), Qt::AlignCenter,
                             JTCCValueInterpreter::GetFrequencyString(values[i], true));
        }
    }
    for (int i = 0; i < gainCount; ++i)
    {
        if (gains[i] == 0 || !mDimMinorGridLines)
        {
            painter.setPen(QPen(GRID, penWidth));
            gainLine(gains[i]);
        }
        if (isEnabled())
        {
            const int y = int(graph->GetGraphPosFromGain(gains[i]));
            painter.setPen(mScaleTextColour);
            painter.drawText(QRect(3, y - 5, 15, 10), Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(std::abs(gains[i])));
        }
    }
}

// ------------------------------------------------------------ curves

void cParametricWidget::UpdateOverview()
{
    if (!mOverviewDirty.exchange(false))
        return;
    const cPEQGraph *graph = GetGraph();
    const int columns = mOverviewResponse.size();
    for (int i = 0; i < columns; ++i)
        mOverviewResponse[i] = 0.0;
    for (const std::unique_ptr<cPEQBand> &band : mBands)
    {
        if (band->GetBandBypass() != 0)
            continue;
        const QVector<double> &response = band->GetResponse();
        for (int i = 0; i < columns && i < response.size(); ++i)
            mOverviewResponse[i] += response[i];
    }
    for (int i = 0; i < columns && i < mOverviewRows.size(); ++i)
        mOverviewRows[i] = float((graph->GetGainTop() - mOverviewResponse[i]) * graph->GetPixelsPerDB() + 0.5);
}

QPainterPath cParametricWidget::CurvePath(const QVector<float> &rows, double zeroRow, double overhang) const
{
    QPainterPath path;
    const double right = GetGraph()->GetWidth() + overhang;
    path.moveTo(-overhang, zeroRow);
    path.lineTo(-overhang, rows.isEmpty() ? zeroRow : rows.first());
    for (int i = 0; i < rows.size(); ++i)
        path.lineTo(i, rows[i]);
    path.lineTo(right, rows.isEmpty() ? zeroRow : rows.last());
    path.lineTo(right, zeroRow);
    path.closeSubpath();
    return path;
}

void cParametricWidget::PaintPEQBandCurve(cPEQBand *band, QPainter &painter)
{
    using namespace ParametricWidgetPaintDetail;
    const double zeroRow = GetGraph()->YOrigin() + 0.5;
    QColor colour = band->GetColour();
    colour.setAlpha(CURVE_ALPHA);
    if (mBypass || band->GetBandBypass() != 0)
        colour = BYPASSED_CURVE;
    painter.save();
    painter.setClipPath(mGraphPath);
    painter.fillPath(CurvePath(band->GetPositions(), zeroRow, 1.0), colour);
    painter.restore();
}

void cParametricWidget::PaintPFBandCurve(cPFBand *filter, QPainter &painter)
{
    using namespace ParametricWidgetPaintDetail;
    if (!filter->IsVisible())
        return;
    const double zeroRow = GetGraph()->YOrigin() + 0.5;
    QColor colour = filter->IsBypassed() ? BYPASSED_CURVE : mFillSeparateCurves ? filter->GetColour() : OVERVIEW;
    if (!filter->IsBypassed())
        colour.setAlpha(CURVE_ALPHA);
    const QPainterPath path = CurvePath(filter->GetPositions(), zeroRow, 0.0);
    painter.save();
    painter.setClipPath(mGraphPath);
    painter.fillPath(path, colour);
    if (!filter->IsFilled())
    {
        QColor pen = OVERVIEW;
        pen.setAlpha(OVERVIEW_PEN_ALPHA);
        painter.strokePath(path, QPen(filter->IsBypassed() ? QColor(82, 87, 92) : pen, OVERVIEW_PEN_WIDTH));
    }
    painter.restore();
}

void cParametricWidget::PaintOverview(bool fill, QPainter &painter)
{
    using namespace ParametricWidgetPaintDetail;
    const double zeroRow = GetGraph()->YOrigin() + 0.5;
    QColor brush = OVERVIEW;
    brush.setAlpha(OVERVIEW_FILL_ALPHA);
    QColor pen = OVERVIEW;
    pen.setAlpha(OVERVIEW_PEN_ALPHA);
    if (mBypass)
    {
        brush = QColor(200, 200, 200, 80);
        pen = QColor(82, 87, 92);
    }
    const QPainterPath path = CurvePath(mOverviewRows, zeroRow, 1.0);
    painter.save();
    painter.setClipPath(mGraphPath);
    if (fill)
        painter.fillPath(path, brush);
    painter.strokePath(path, QPen(pen, OVERVIEW_PEN_WIDTH));
    painter.restore();
}

void cParametricWidget::DrawHandle(QPainter &painter, const cCurveData *curve, bool selected) const
{
    using namespace ParametricWidgetPaintDetail;
    const double s = Scaling();
    QColor colour = curve->GetColour();
    painter.setPen(QPen(colour, HANDLE_PEN * s));
    painter.setBrush(selected ? QBrush(colour.lighter(150)) : QBrush(Qt::NoBrush));
    painter.drawEllipse(QPointF(curve->GetHandleX(), curve->GetHandleY()), HANDLE_RADIUS * s, HANDLE_RADIUS * s);
}

void cParametricWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mScaleDirty)
        CreateScale();
    painter.drawPixmap(0, 0, mScale);
    if (!mSetUp)
        return;
    const cPEQGraph *graph = GetGraph();
    for (cPFBand *filter : {static_cast<cPFBand *>(mHPFBand.get()), static_cast<cPFBand *>(mLPFBand.get())})
        if (filter != nullptr && filter->IsCalculationNeeded() && filter->IsPixelWidthSet())
            filter->UpdateSPlaneCalculation(graph);
    RecalculateBands();
    if (!mBands.empty())
        UpdateOverview();
    // Bypassed filters first, so that active ones lie on top.
    for (bool bypassedPass : {true, false})
        for (cPFBand *filter : {static_cast<cPFBand *>(mHPFBand.get()), static_cast<cPFBand *>(mLPFBand.get())})
            if (filter != nullptr && filter->IsBypassed() == bypassedPass)
                PaintPFBandCurve(filter, painter);
    if (mFillSeparateCurves)
        for (const std::unique_ptr<cPEQBand> &band : mBands)
            PaintPEQBandCurve(band.get(), painter);
    if (mBands.size() > 1)
        PaintOverview(!mFillSeparateCurves, painter);
    if (!isEnabled())
        return;
    if (mBandPass)
    {
        using namespace ParametricWidgetPaintDetail;
        const double s = Scaling();
        painter.setPen(QPen(mBypass ? QColor(82, 87, 92) : QColor(255, 255, 120, 180), HANDLE_PEN * s));
        const QColor fill = mBypass ? QColor(200, 200, 200, 80) : QColor(255, 255, 120, 180);
        painter.setBrush(mSelectedBand == BAND_PASS_SELECTED ? QBrush(fill.lighter(150)) : QBrush(Qt::NoBrush));
        painter.drawEllipse(QPointF(mBandPassHandle), HANDLE_RADIUS * s, HANDLE_RADIUS * s);
        return;
    }
    if (mHPFBand != nullptr && mHPFBand->IsVisible())
        DrawHandle(painter, mHPFBand.get(), mSelectedBand == HPF_BAND_SELECTED);
    if (mLPFBand != nullptr && mLPFBand->IsVisible())
        DrawHandle(painter, mLPFBand.get(), mSelectedBand == LPF_BAND_SELECTED);
    for (size_t i = 0; i < mBands.size(); ++i)
        DrawHandle(painter, mBands[i].get(), mSelectedBand == SWORD(i));
}

void cParametricWidget::RecalculateBands()
{
    const cPEQGraph *graph = GetGraph();
    for (const std::unique_ptr<cPEQBand> &band : mBands)
        if (band->IsCalculationNeeded() && band->IsPixelWidthSet())
        {
            band->UpdateSPlaneCalculation(graph);
            mOverviewDirty = true;
        }
}

// ------------------------------------------------------------ selection

void cParametricWidget::SelectBand(SWORD band, bool emitSignal)
{
    mSelectedBand = band;
    if (emitSignal)
    {
        if (band == BAND_PASS_SELECTED)
            emit BandPassSelected();
        else if (band == LPF_BAND_SELECTED)
            emit LPFBandSelected();
        else if (band == HPF_BAND_SELECTED)
            emit HPFBandSelected();
        else if (band >= 0)
            emit PEQBandSelected(SBYTE(band));
    }
    update();
}

void cParametricWidget::ExternalSelectPEQBand(UBYTE Band)
{
    if (Band >= mBands.size())
    {
        ERR_TRACE("Unhandled band:%d", int(Band));
        return;
    }
    SelectBand(SWORD(Band), false);
}

void cParametricWidget::ExternalSelectHPFBand()
{
    SelectBand(HPF_BAND_SELECTED, false);
}

void cParametricWidget::ExternalSelectLPFBand()
{
    SelectBand(LPF_BAND_SELECTED, false);
}

void cParametricWidget::ExternalSelectBandPassBand()
{
    SelectBand(BAND_PASS_SELECTED, false);
}

// ------------------------------------------------------------ gestures

void cParametricWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isEnabled() && mSetUp)
        BeginGesture(event->pos());
}

void cParametricWidget::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) != 0)
        UpdateGesture(event->pos());
}

void cParametricWidget::mouseReleaseEvent(QMouseEvent *) {}

void cParametricWidget::EndGesture(QPoint) {}

void cParametricWidget::BeginGesture(QPoint point)
{
    using namespace ParametricWidgetPaintDetail;
    const double s = Scaling();
    const int box = int(HANDLE_BOX * s);
    const auto distance = [&](const QPoint &handle) {
        return cUIUtility::GetLocationDelta(point, QRect(handle.x() - box / 2, handle.y() - box / 2, box, box))
            .mDistance;
    };
    const auto handleOf = [](const cCurveData *curve) { return QPoint(curve->GetHandleX(), curve->GetHandleY()); };
    if (mBandPass)
    {
        mDragOffset = mBandPassHandle - point;
        SelectBand(BAND_PASS_SELECTED, true);
        return;
    }
    if (mBands.empty() && (mHPFBand == nullptr) != (mLPFBand == nullptr))
    {
        const cCurveData *filter = mHPFBand != nullptr ? static_cast<const cCurveData *>(mHPFBand.get())
                                                       : static_cast<const cCurveData *>(mLPFBand.get());
        mDragOffset = handleOf(filter) - point;
        SelectBand(mHPFBand != nullptr ? HPF_BAND_SELECTED : LPF_BAND_SELECTED, true);
        return;
    }
    double best = HANDLE_HIT_RADIUS * s;
    SWORD winner = NO_BAND_SELECTED;
    QPoint winnerHandle;
    const auto consider = [&](const cCurveData *curve, SWORD selection) {
        const double d = distance(handleOf(curve));
        if (d < best)
        {
            best = d;
            winner = selection;
            winnerHandle = handleOf(curve);
        }
    };
    if (mHPFBand != nullptr && mHPFBand->IsVisible())
        consider(mHPFBand.get(), HPF_BAND_SELECTED);
    if (mLPFBand != nullptr && mLPFBand->IsVisible())
        consider(mLPFBand.get(), LPF_BAND_SELECTED);
    for (size_t i = 0; i < mBands.size(); ++i)
        consider(mBands[i].get(), SWORD(i));
    if (winner != NO_BAND_SELECTED)
        mDragOffset = winnerHandle - point;
    SelectBand(winner, winner != NO_BAND_SELECTED);
}

void cParametricWidget::UpdateGesture(QPoint point)
{
    constexpr UWORD BAND_PASS_LOWEST = 16791;  // 50 Hz
    constexpr UWORD BAND_PASS_HIGHEST = 53226; // 12 kHz
    if (mSelectedBand == NO_BAND_SELECTED)
        return;
    const QPoint moved = point + mDragOffset;
    const cPEQGraph *graph = GetGraph();
    if (mSelectedBand == BAND_PASS_SELECTED)
    {
        UWORD freq = moved.x() < 0            ? BAND_PASS_LOWEST
                     : moved.x() > width()    ? BAND_PASS_HIGHEST
                                              : graph->GetFreqFromGraphPos(UWORD(moved.x()));
        if (freq < BAND_PASS_LOWEST || freq > BAND_PASS_HIGHEST)
            return;
        SetBandPassFreq(freq);
        return;
    }
    cCurveData *curve = nullptr;
    bool movesGain = false;
    if (mSelectedBand == HPF_BAND_SELECTED)
        curve = mHPFBand.get();
    else if (mSelectedBand == LPF_BAND_SELECTED)
        curve = mLPFBand.get();
    else if (cPEQBand *band = GetBand(mSelectedBand))
    {
        curve = band;
        movesGain = band->DoesEQTypeUseGain();
    }
    if (curve == nullptr)
        return;
    curve->SetHandleX(moved.x());
    if (movesGain)
        curve->SetHandleY(moved.y());
    curve->SanitiseCoords();
    if (movesGain)
        curve->SetGain(GAIN(int(graph->GetGainFromGraphPos(curve))));
    curve->SetFreq(graph->GetFreqFromGraphPos(curve));
    // No signal: the driver finds the change on its next tick.
    mOverviewDirty = true;
    RequestSPlaneCalculation(curve);
}
