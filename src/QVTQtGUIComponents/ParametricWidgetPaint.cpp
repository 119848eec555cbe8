// The parametric widget's scale and curves.
#include "QVTQtGUIComponents/ParametricWidget.h"

#include "Constants/Colours.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/EQGraphGrid.h"
#include "QVTQtGUIComponents/FillStyle.h"
#include "QVTQtGUIComponents/HPFBand.h"
#include "QVTQtGUIComponents/LPFBand.h"
#include "QVTQtGUIComponents/PEQBand.h"
#include "QVTQtGUIComponents/PEQGraph.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>

#include <cmath>

namespace ParametricWidgetPaintDetail
{
const QColor GRAPH_AREA(11, 11, 11);
const QColor GRID(90, 90, 90);
// A reference, so the shared colour is read when painting and not while this file's constants are
// being initialised.
const QColor &DIM_GRID = GRAPH_SCALE_LINE_COLOUR;
const QColor &BYPASSED_CURVE = GRAPH_FILL_COLOUR;
const QColor OVERVIEW(255, 255, 120);
constexpr int CURVE_ALPHA = 100;
constexpr int OVERVIEW_FILL_ALPHA = 100;
constexpr int OVERVIEW_PEN_ALPHA = 180;
constexpr double OVERVIEW_PEN_WIDTH = 2.0;

const sFillStyle &BorderFill()
{
    // Built on the first call and kept, so rebuilding the scale does not construct the style
    // again.
    static const sFillStyle fill(false, QColor(167, 169, 172), QColor(230, 230, 230), QColor(167, 169, 172));
    return fill;
}
} // namespace ParametricWidgetPaintDetail

// ------------------------------------------------------------ scale

void cParametricWidget::CreateScale()
{
    using namespace ParametricWidgetPaintDetail;
    mScaleDirty = false;
    // At least 1 x 1, because a QPainter cannot paint on a null pixmap, which an empty widget size
    // would give.
    mScale = QPixmap(size().expandedTo(QSize(1, 1)));
    // Stays visible outside the rounded corners, and all round the graph when the border is
    // hidden.
    mScale.fill(mBackgroundColour);
    QPainter painter(&mScale);
    cDrawingUtility::SetHighQuality(painter);
    if (!mHideBorder)
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(BorderFill().CreateBrush(QRectF(rect())));
        painter.drawRoundedRect(QRectF(rect()), mBorderRadius, mBorderRadius);
    }
    // Painted over the filled border rectangle, which leaves the border showing only as a ring
    // around the graph path.
    painter.fillPath(mGraphPath, GRAPH_AREA);
    if (mHideAllGridLines)
        return;
    painter.setClipPath(mGraphPath);
    DrawGrid(painter);
}

void cParametricWidget::DrawGrid(QPainter &painter) const
{
    using namespace ParametricWidgetPaintDetail;
    sEQGraphGrid grid;
    grid.mBorderWidth = mBorderWidth;
    grid.mWidth = width();
    grid.mHeight = height();
    grid.mGrid = GRID;
    grid.mDimGrid = DIM_GRID;
    grid.mDimMinorLines = mDimMinorGridLines;
    // Table and count must switch on the same flag: the cut table has 4 entries and the normal one
    // 5, so a mismatch would read past the end or lose a line.
    grid.mGains = mCutType ? CUT_TYPE_SCALE_VALUES : SCALE_VALUES;
    grid.mGainCount = mCutType ? CUT_TYPE_NUMBER_SCALE_VALUES : NUMBER_SCALE_VALUES;
    grid.mFrequencies = mUseAltFreqValues ? ALT_FREQ_VALUES : FREQ_VALUES;
    grid.mFrequencyCount = mUseAltFreqValues ? ALT_NUMBER_FREQ_VALUES : NUMBER_FREQ_VALUES;
    // A disabled widget loses its gain labels, but keeps the frequency labels if they are always
    // wanted. The labels are part of the cached scale, so a change of the enabled state shows only
    // once the scale is rebuilt.
    grid.mLabelFrequencies = isEnabled() || mAlwaysLabelAxes;
    grid.mLabelGains = isEnabled();
    grid.mFont = mScaleFont;
    grid.mTextColour = mScaleTextColour;
    grid.Paint(painter, *GetGraph());
}

// ------------------------------------------------------------ curves

void cParametricWidget::UpdateOverview()
{
    // Reads and clears the flag in one step, so a change flagged while the sum is running stays
    // set and leads to another update.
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
        // Responses are in dB, so bands in series simply add: +6 dB and -2 dB at one column give
        // +4 dB. Bypassed bands add nothing.
        const QVector<double> &response = band->GetResponse();
        for (int i = 0; i < columns && i < response.size(); ++i)
            mOverviewResponse[i] += response[i];
    }
    // Rows count downwards from the top gain. With a top of 15 dB and 4 pixels per dB, a sum of 6
    // dB lands on row (15 - 6) * 4 + 0.5 = 36.5.
    for (int i = 0; i < columns && i < mOverviewRows.size(); ++i)
        mOverviewRows[i] = float((graph->GetGainTop() - mOverviewResponse[i]) * graph->GetPixelsPerDB() + 0.5);
}

// Builds a closed outline between the curve and the 0 dB row, one point per pixel column, so
// boosts fill above that row and cuts below it. The overhang moves the vertical ends outside the
// graph's columns, where the clip path can hide them when the outline is stroked. Without rows it
// collapses to a line along 0 dB.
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
    // Replaces the colour after the alpha was set, so a bypassed band is drawn with the alpha of
    // the bypass colour itself.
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
    const cPEQGraph *graph = GetGraph();
    const double zeroRow = graph->YOrigin() + 0.5;
    // The compact filter views show only the cut: 0 dB sits just below the
    // top edge.
    const bool compact = mMode == PEQ_MODE_HPF_7 || mMode == PEQ_MODE_LPF_9;
    QColor colour;
    if (filter->IsBypassed())
        colour = BYPASSED_CURVE;
    else
    {
        // Compact views use the filter's small colour. Otherwise the filter has its own colour
        // when curves are filled separately, and the overview colour when they are not.
        colour = compact ? filter->GetSmallColour() : mFillSeparateCurves ? filter->GetColour() : OVERVIEW;
        colour.setAlpha(CURVE_ALPHA);
    }
    // The path stays open: an outlined filter is stroked along its curve and
    // its two ends only, never back along the 0 dB row, while a fill closes
    // it by itself.
    const QVector<float> &rows = filter->GetPositions();
    QPainterPath path;
    if (compact)
    {
        // Moves the curve up. With the origin at row 60 the shift is 57.5, so a point at row 60.5
        // is drawn at row 3 and one at 100.5 at row 43.
        const double shift = double(graph->YOrigin()) - 2.5;
        path.moveTo(0.0, graph->GetHeight());
        for (int i = 0; i < rows.size(); ++i)
            path.lineTo(i, rows[i] - shift);
        // A curve that ends above the bottom edge is led to the bottom right corner, so the fill
        // closes along the edge and not diagonally across the graph. One that ends below the edge
        // is already out of view.
        if (!rows.isEmpty() && rows.last() - shift < graph->GetHeight())
            path.lineTo(graph->GetWidth(), graph->GetHeight());
    }
    else
    {
        path.moveTo(0.0, zeroRow);
        for (int i = 0; i < rows.size(); ++i)
            path.lineTo(i, rows[i]);
        path.lineTo(graph->GetWidth(), zeroRow);
    }
    painter.save();
    painter.setClipPath(mGraphPath);
    painter.fillPath(path, colour);
    if (!filter->IsFilled())
    {
        QColor pen = OVERVIEW;
        pen.setAlpha(OVERVIEW_PEN_ALPHA);
        painter.strokePath(path, QPen(filter->IsBypassed() ? QColor(82, 87, 92) : pen, OVERVIEW_PEN_WIDTH,
                                      Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    }
    painter.restore();
}

// With fill false only the line is drawn, so bands filled in their own colours stay visible
// beneath it.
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

void cParametricWidget::Redraw()
{
    // Without the flag the repaint could find the old frame still valid and just show it again.
    mFrameDirty = true;
    cDrawingUtility::Update(this);
}

// Packs visibility and bypass of both filters into one number, two bits each. A visible, bypassed
// high-pass with a visible, active low-pass gives 1 + 2 + 4 = 7. It is never negative, so the
// initial mFrameFilterLook of -1 always differs.
int cParametricWidget::FilterLook() const
{
    // The flags callers may set on the filter bands themselves.
    int look = 0;
    if (mHPFBand != nullptr)
        look |= (mHPFBand->IsVisible() ? 1 : 0) | (mHPFBand->IsBypassed() ? 2 : 0);
    if (mLPFBand != nullptr)
        look |= (mLPFBand->IsVisible() ? 4 : 0) | (mLPFBand->IsBypassed() ? 8 : 0);
    return look;
}

bool cParametricWidget::IsFrameStale() const
{
    if (mFrameDirty || mScaleDirty || mOverviewDirty || mFrame.size() != size())
        return true;
    if (FilterLook() != mFrameFilterLook)
        return true;
    // A hidden filter is not drawn, so its pending calculation does not cost a new frame; showing
    // it changes FilterLook, which does.
    for (cPFBand *filter : {static_cast<cPFBand *>(mHPFBand.get()), static_cast<cPFBand *>(mLPFBand.get())})
        if (filter != nullptr && filter->IsVisible() && filter->IsCalculationNeeded())
            return true;
    for (const std::unique_ptr<cPEQBand> &band : mBands)
        if (band->IsCalculationNeeded())
            return true;
    return false;
}

void cParametricWidget::paintEvent(QPaintEvent *)
{
    // A paint with nothing changed (another window passing over, a parent's
    // repaint) only blits the last frame.
    if (IsFrameStale())
    {
        // Cleared before painting, so a Redraw request that arrives meanwhile survives and the
        // next paint builds a new frame.
        mFrameDirty = false;
        mFrameFilterLook = FilterLook();
        if (mFrame.size() != size())
            mFrame = QPixmap(size().expandedTo(QSize(1, 1)));
        QPainter framePainter(&mFrame);
        PaintFrame(framePainter);
    }
    // The frame's painter has ended with its block by now, so the pixmap is no longer being
    // painted on when it is drawn to the widget.
    QPainter painter(this);
    painter.drawPixmap(0, 0, mFrame);
}

// Draws from back to front: scale, filters, band fills, overview line and control points.
void cParametricWidget::PaintFrame(QPainter &painter)
{
    cDrawingUtility::SetHighQuality(painter);
    if (mScaleDirty)
        CreateScale();
    painter.drawPixmap(0, 0, mScale);
    // Until the widget is set up there are no curves to calculate, so only the scale appears.
    if (!IsSetUp())
        return;
    // Must come before UpdateOverview, which sums the bands' calculated responses.
    RecalculateCurves();
    if (!mBands.empty())
        UpdateOverview();
    // In band-pass mode the filled overview stands in for the separate filter and band curves.
    if (mBandPass)
    {
        PaintOverview(true, painter);
        DrawControlPoints(painter);
        return;
    }
    // Bypassed filters first, so that active ones lie on top.
    for (bool bypassedPass : {true, false})
        for (cPFBand *filter : {static_cast<cPFBand *>(mHPFBand.get()), static_cast<cPFBand *>(mLPFBand.get())})
            if (filter != nullptr && filter->IsBypassed() == bypassedPass)
                PaintPFBandCurve(filter, painter);
    if (mFillSeparateCurves)
        for (const std::unique_ptr<cPEQBand> &band : mBands)
            PaintPEQBandCurve(band.get(), painter);
    // A single band gets no overview, as the sum would only repeat its own curve. With separately
    // filled bands the overview is a line without fill.
    if (mBands.size() > 1)
        PaintOverview(!mFillSeparateCurves, painter);
    DrawControlPoints(painter);
}
