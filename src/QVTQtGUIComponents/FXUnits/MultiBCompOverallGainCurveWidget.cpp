/*
 * Turns the bands' complex functions into three dB curves and paints them over a cached grid. A
 * paint lets the owner refresh the bands, which raises this view's flags, then recomputes only the
 * flagged curves and draws them from back to front. The measured reductions arrive on another
 * thread, so the dynamic flag is atomic, while the static and potential flags are plain. Bypass
 * changes the colours and not the computation.
 */
#include "QVTQtGUIComponents/FXUnits/MultiBCompOverallGainCurveWidget.h"

#include "Constants/MultiBandCompConstants.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/TouchScreen/FXUnits/MultiBCompMeterNetObject.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsGraphView.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMBCompComplex.h"
#include "QVTQtGUIComponents/FXUnits/MultiBCompBand.h"
#include "QVTQtGUIComponents/FXUnits/MultiBCompWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <complex>
#include <iterator>

const QColor cMultiBCompOverallGainCurveWidget::GRAPH_LINE_1_IN_COLOR(200, 200, 0);
const QColor cMultiBCompOverallGainCurveWidget::GRAPH_LINE_1_OUT_COLOR(173, 173, 173);
const QColor cMultiBCompOverallGainCurveWidget::GRAPH_LINE_2_IN_COLOR(150, 150, 150);
const QColor cMultiBCompOverallGainCurveWidget::GRAPH_LINE_2_OUT_COLOR(80, 80, 80);
const QColor cMultiBCompOverallGainCurveWidget::GRAPH_LINE_GR_IN_COLOR(255, 0, 0);
const QColor cMultiBCompOverallGainCurveWidget::GRAPH_LINE_GR_OUT_COLOR(173, 173, 173);

namespace MultiBCompOverallGainCurveWidgetDetail
{
// The summed functions of all bands at each column, as rows of the view.
template <typename tTerm>
void SumToRows(const cMultiBCompWidget &owner, std::vector<double> &rows, tTerm term)
{
    // The complex values are added before the change to dB, so phase counts. Two bands at 1.0 give
    // 2.0, about +6 dB, while 0.5 and -0.5 cancel and the column takes ZERO_SUM_DB, because zero
    // has no logarithm.
    const int bands = owner.GetBandCount();
    for (size_t i = 0; i < rows.size(); ++i)
    {
        std::complex<double> sum(0.0, 0.0);
        for (int b = 0; b < bands; ++b)
            sum += term(*owner.GetBand(b), UBYTE(b), i);
        rows[i] = owner.GetOverallGainCurveGraphPosFromGain(
            DynamicsMBCompComplex::Decibels(sum, cMultiBCompOverallGainCurveWidget::ZERO_SUM_DB));
    }
}

std::complex<double> At(const std::vector<std::complex<double>> &values, size_t i)
{
    // A column the band does not have adds nothing to the sum instead of reading past the end.
    return i < values.size() ? values[i] : std::complex<double>(0.0, 0.0);
}
} // namespace MultiBCompOverallGainCurveWidgetDetail

cMultiBCompOverallGainCurveWidget::cMultiBCompOverallGainCurveWidget(cMultiBCompWidget *owner,
                                                                     const sGraphStyleData *style,
                                                                     const sGainFreqGraphLineData *lines,
                                                                     const char *meterName, UBYTE bands)
    : QWidget(owner), mOwner(owner), mStyle(*style), mLines(*lines)
{
    setObjectName(QStringLiteral("MBC Gain Curve View"));
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    {
        // The lock's scope ends before the connect below, so it covers just the creation of the
        // object.
        cSyscallPollLocker lock;
        mMeterObject = MakeNetObject<cMultiBCompMeterNetObject>(meterName, bands);
    }
    // Emitted on the dispatch thread; RepaintMeters only marks and queues.
    connect(mMeterObject.get(), &cDynamicsBandMeterNetObject::RepaintWanted, this, [this] { RepaintMeters(); },
            Qt::DirectConnection);
}

cMultiBCompOverallGainCurveWidget::~cMultiBCompOverallGainCurveWidget()
{
    // Holding the poll lock keeps message dispatch out while the object that calls into this view
    // goes away; the rows and flags it marks still exist at this point.
    cSyscallPollLocker lock;
    mMeterObject.reset();
}

void cMultiBCompOverallGainCurveWidget::SetPixelWidth(UWORD pixels)
{
    // Sets the sizes but raises no flag; the zeroed rows are filled once the owner's band updates
    // mark the curves dirty.
    mPixelCount = pixels;
    mStaticRows.assign(pixels, 0.0);
    mDynamicRows.assign(pixels, 0.0);
    mPotentialRows.assign(pixels, 0.0);
    // For 3 pixels the columns become 0 1 2 2 1 0 0: out along one curve, back along the other,
    // and the start once more. The last entry is the 0 that assign left there.
    mPolygonColumns.assign(size_t(2 * pixels + 1), 0);
    for (UWORD i = 0; i < pixels; ++i)
    {
        mPolygonColumns[i] = i;
        mPolygonColumns[size_t(pixels + i)] = UWORD(pixels - 1 - i);
    }
    mPolygonPointCount = UWORD(mPolygonColumns.size());
}

void cMultiBCompOverallGainCurveWidget::SetBypass(bool bypass)
{
    if (bypass == mBypass)
        return;
    mBypass = bypass;
    cDrawingUtility::Update(this);
}

void cMultiBCompOverallGainCurveWidget::SetScaleDirty()
{
    mScaleDirty = true;
    cDrawingUtility::Update(this);
}

void cMultiBCompOverallGainCurveWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    SetScaleDirty();
}

void cMultiBCompOverallGainCurveWidget::RepaintMeters()
{
    // The flag goes up before the repaint is asked for, so that the paint this causes finds it
    // set.
    mDynamicDirty.store(true);
    cDrawingUtility::Update(this);
}

void cMultiBCompOverallGainCurveWidget::SetStaticAndDynamicDirty()
{
    // The dynamic curve is the static function times the measured gains, so a new static function
    // makes both out of date.
    mStaticDirty = true;
    mDynamicDirty.store(true);
}

void cMultiBCompOverallGainCurveWidget::UpdateMBCOverallStaticGainCurvePixelY()
{
    using namespace MultiBCompOverallGainCurveWidgetDetail;
    if (!mStaticDirty)
        return;
    // Requires the owner's band update to have run in this paint, since the sum reads each band's
    // mStaticFunction as it stands.
    mStaticDirty = false;
    ++mStaticRuns;
    SumToRows(*mOwner, mStaticRows,
              [](const cMultiBCompBand &band, UBYTE, size_t i) { return At(band.mStaticFunction, i); });
}

void cMultiBCompOverallGainCurveWidget::UpdateMBCOverallPotentialGainCurvePixelY()
{
    using namespace MultiBCompOverallGainCurveWidgetDetail;
    if (!mPotentialDirty)
        return;
    // Has its own flag, as a changed threshold or ratio moves this curve and leaves the other two
    // as they are.
    mPotentialDirty = false;
    ++mPotentialRuns;
    SumToRows(*mOwner, mPotentialRows,
              [](const cMultiBCompBand &band, UBYTE, size_t i) { return At(band.mPotentialFunction, i); });
}

void cMultiBCompOverallGainCurveWidget::UpdateMBCOverallDynamicGainCurvePixelY()
{
    using namespace MultiBCompOverallGainCurveWidgetDetail;
    // Test and clear are one atomic step made before the gains are read. A meter message that
    // comes in during the computation sets the flag again, and the next paint takes its values.
    if (!mDynamicDirty.exchange(false))
        return;
    ++mDynamicRuns;
    // Each band's gain once per pass, not once per column.
    double gains[cMultiBCompWidget::MAX_BANDS];
    // Entries beyond the band count keep the neutral gain, and the loop below is also bounded by
    // the array's size.
    std::fill(std::begin(gains), std::end(gains), cMultiBCompMeterNetObject::ZERO_GAIN);
    for (int b = 0; b < mOwner->GetBandCount() && b < cMultiBCompWidget::MAX_BANDS; ++b)
        gains[b] = mMeterObject->GetMeterGain(UBYTE(b));
    // The measured gain is real, so it scales a band's response and leaves its phase alone. With a
    // static value of 1.0 and a gain of 0.5 the band contributes 0.5.
    SumToRows(*mOwner, mDynamicRows, [&gains](const cMultiBCompBand &band, UBYTE b, size_t i) {
        return DynamicsMBCompComplex::Multiply(At(band.mStaticFunction, i), std::complex<double>(gains[b], 0.0));
    });
}

void cMultiBCompOverallGainCurveWidget::CreateScale()
{
    mScaleDirty = false;
    if (!cDynamicsGraphView::StartScale(mScale, size(), mStyle))
        return;
    // The columns are the owner's, as the curves use one row per column and the grid must line up
    // with them.
    const int n = mOwner->GetPixelCount();
    const double bottom = height() - 1;
    QPainter painter(&mScale);
    const sGainFreqGraphLineDataWithLegend grid(&mLines, nullptr, nullptr, 0, 0);
    cDynamicsGraphView::DrawGrid(
        painter, grid, mStyle,
        [&](QPainter &p, unsigned short word) {
            const double x = cMultiBCompWidget::GetGraphPosFromFreq(word, n);
            p.drawLine(QLineF(x, 0.0, x, bottom));
        },
        [&](QPainter &p, int dB) {
            // The same mapping places the curves' rows, so a grid line and a curve at the same dB
            // meet at the same y.
            const double y = mOwner->GetOverallGainCurveGraphPosFromGain(dB);
            p.drawLine(QLineF(0.0, y, n - 1, y));
        });
}

void cMultiBCompOverallGainCurveWidget::PaintLine(QPainter &painter, const std::vector<double> &rows,
                                                  const QColor &colour) const
{
    QVector<QLineF> lines;
    // n rows give n - 1 segments. The loop tests i + 1 against the size because size() - 1 would
    // wrap round for an empty vector.
    lines.reserve(int(rows.size()));
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        lines.append(QLineF(double(i), rows[i], double(i + 1), rows[i + 1]));
    painter.setPen(QPen(colour));
    painter.drawLines(lines);
}

void cMultiBCompOverallGainCurveWidget::PaintGRPolygon(QPainter &painter) const
{
    const size_t n = mPixelCount;
    // The path below indexes all three arrays without further checks, so their sizes must agree
    // with the pixel count.
    if (n < 2 || mPolygonColumns.size() != 2 * n + 1 || mStaticRows.size() != n || mDynamicRows.size() != n)
        return;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(mPolygonColumns[0], mStaticRows[0]);
    for (size_t i = 1; i < n; ++i)
        path.lineTo(mPolygonColumns[i], mStaticRows[i]);
    // Runs back from the last column: polygon entry n + j holds column n - 1 - j, which is why the
    // dynamic row takes the same index. Mixing the two orders would cross the outline.
    for (size_t j = 0; j < n; ++j)
        path.lineTo(mPolygonColumns[n + j], mDynamicRows[n - 1 - j]);
    path.lineTo(mPolygonColumns[2 * n], mStaticRows[0]);
    path.closeSubpath();
    painter.setPen(QPen(mBypass ? GRAPH_LINE_GR_OUT_COLOR : GRAPH_LINE_GR_IN_COLOR));
    painter.setBrush(mBypass ? MBC_GRAPH_LINE_GR_OUT_COLOR_ALPHA : MBC_GRAPH_LINE_GR_IN_COLOR_ALPHA);
    painter.drawPath(path);
}

void cMultiBCompOverallGainCurveWidget::paintEvent(QPaintEvent *)
{
    // Nothing to draw on before the graph has a size.
    if (size().isEmpty() || mPixelCount < 2)
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mScaleDirty)
        CreateScale();
    painter.drawPixmap(0, 0, mScale);
    // Must come first, because it raises the flags that the three updates below test.
    mOwner->UpdateMBCBandsForOverallGainCurve();
    UpdateMBCOverallStaticGainCurvePixelY();
    UpdateMBCOverallPotentialGainCurvePixelY();
    UpdateMBCOverallDynamicGainCurvePixelY();
    // Later drawing covers earlier drawing, so this order decides which curve stays visible where
    // they meet.
    PaintLine(painter, mPotentialRows, mBypass ? GRAPH_LINE_2_OUT_COLOR : GRAPH_LINE_2_IN_COLOR);
    PaintGRPolygon(painter);
    PaintLine(painter, mStaticRows, mBypass ? GRAPH_LINE_1_OUT_COLOR : GRAPH_LINE_1_IN_COLOR);
}
