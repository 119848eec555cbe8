/*
 * Paints the filter curves of the graph's bands over a grid that is kept in a pixmap. Each paint
 * first has the owner refresh the section responses and then the band rows, and only then reads
 * the rows straight from the bands. The view holds no curve data itself, just the cached grid, its
 * flag and the bypass state.
 */
#include "QVTQtGUIComponents/FXUnits/MultiBCompCrossOverWidget.h"

#include "Constants/MultiBandCompConstants.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsGraphView.h"
#include "QVTQtGUIComponents/FXUnits/MultiBCompBand.h"
#include "QVTQtGUIComponents/FXUnits/MultiBCompWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>
#include <QPainterPath>

const QColor cMultiBCompCrossOverWidget::OUT_COLOUR(140, 140, 140);
const QColor &cMultiBCompCrossOverWidget::OUT_FILL_COLOUR = MBC_CROSSOVER_OUT_COLOUR_ALPHA;

cMultiBCompCrossOverWidget::cMultiBCompCrossOverWidget(cMultiBCompWidget *owner, const sGraphStyleData *style,
                                                       const sGainFreqGraphLineData *lines)
    : QWidget(owner), mOwner(owner), mStyle(*style), mLines(*lines)
{
    setObjectName(QStringLiteral("MBC Cross Over View"));
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void cMultiBCompCrossOverWidget::SetBypass(bool bypass)
{
    if (bypass == mBypass)
        return;
    mBypass = bypass;
    cDrawingUtility::Update(this);
}

void cMultiBCompCrossOverWidget::SetScaleDirty()
{
    // Only marks and asks for a repaint; the pixmap is rebuilt inside the next paint, so several
    // calls before it cost one rebuild.
    mScaleDirty = true;
    cDrawingUtility::Update(this);
}

void cMultiBCompCrossOverWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    SetScaleDirty();
}

void cMultiBCompCrossOverWidget::CreateScale()
{
    // Cleared before the early return, so a scale that could not be started is tried again only
    // after the next SetScaleDirty.
    mScaleDirty = false;
    if (!cDynamicsGraphView::StartScale(mScale, size(), mStyle))
        return;
    const int n = mOwner->GetPixelCount();
    const double bottom = height() - 1;
    QPainter painter(&mScale);
    const sGainFreqGraphLineDataWithLegend grid(&mLines, nullptr, nullptr, 0, 0);
    cDynamicsGraphView::DrawGrid(
        painter, grid, mStyle,
        [&](QPainter &p, unsigned short word) {
            // Uses the owner's column count rather than this widget's width, so that a grid line
            // falls on the column where the curves have that frequency.
            const double x = cMultiBCompWidget::GetGraphPosFromFreq(word, n);
            p.drawLine(QLineF(x, 0.0, x, bottom));
        },
        [&](QPainter &p, int dB) {
            const double y = mOwner->GetCrossOverGraphPosFromGain(dB);
            p.drawLine(QLineF(0.0, y, n - 1, y));
        });
}

void cMultiBCompCrossOverWidget::paintEvent(QPaintEvent *)
{
    // Nothing to draw on before the graph has a size.
    if (size().isEmpty() || mOwner->GetPixelCount() < 2)
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mScaleDirty)
        CreateScale();
    painter.drawPixmap(0, 0, mScale);
    // Order matters: the sections must have new responses before the bands multiply them into the
    // rows read below.
    mOwner->UpdatePEQBBands();
    mOwner->UpdateMBCBandsForCrossOver();
    for (int b = 0; b < mOwner->GetBandCount(); ++b)
        PaintBandCurve(mOwner->GetBand(b), painter);
}

void cMultiBCompCrossOverWidget::PaintBandCurve(const cMultiBCompBand *band, QPainter &painter) const
{
    if (band == nullptr || band->mCrossOverRows.size() < 2)
        return;
    const std::vector<double> &rows = band->mCrossOverRows;
    const int n = int(rows.size());
    // One pixel under the view, so that the outline's bottom edge is not seen while the fill still
    // reaches the last row.
    const double below = height() + 1;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(0.0, rows[0]);
    for (int i = 1; i < n; ++i)
        path.lineTo(i, rows[size_t(i)]);
    path.lineTo(n - 1, below);
    path.lineTo(0.0, below);
    path.closeSubpath();
    // Grey replaces the colours only; a band that is out keeps its curve's shape.
    const bool grey = mBypass || !band->mBandIn;
    painter.setPen(QPen(grey ? OUT_COLOUR : band->mLineColour));
    painter.setBrush(grey ? OUT_FILL_COLOUR : band->mFillColour);
    painter.drawPath(path);
}
