/*
 * Draws filled band curves over a cached grid pixmap and turns drags on three crossover points
 * into frequency codes for the driver. Painting is pull-based: setters store state and request a
 * repaint, and paintEvent rebuilds the grid if it is dirty, has the graph refresh its bands, then
 * reads the curves from it. A drag runs through BeginGesture, which picks a point, UpdateGesture,
 * which reports codes, and EndMouseGesture, with mSelection as the shared state and -1 meaning
 * nothing is held. Point positions come in through SetFreqDragPoints, which must run before
 * SetFreqValues because the hovers are placed at the stored x values.
 */
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompCrossOverWidget.h"

#include "Constants/MultiBandCompConstants.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompWidget.h"
#include "QVTQtGUIComponents/DynamicsImages.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontUtility.h"
#include "QtGUIComponents/Widgets/JTCCTextHover.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTouchEvent>

#include <algorithm>

const QColor cDynamicsMultiBCompCrossOverWidget::OUT_COLOUR(140, 140, 140);
const QColor &cDynamicsMultiBCompCrossOverWidget::OUT_COLOUR_ALPHA = MBC_CROSSOVER_OUT_COLOUR_ALPHA;
const QColor cDynamicsMultiBCompCrossOverWidget::DRAG_POINT_PEN(230, 230, 25);
const QColor cDynamicsMultiBCompCrossOverWidget::HIGHLIGHTED_FILL(247, 173, 52, 220);

namespace DynamicsMultiBCompCrossOverWidgetDetail
{
const QColor HOVER_TEXT(255, 255, 255);
// Indexed by crossover number, so the order has to match eDynMBCFreqParam and mDragPoints;
// UpdateGesture takes the limits of the dragged frequency from here.
const ePravelParamType FREQUENCY_TYPES[3] = {PRAVEL_TYPE_MBC_FREQ_1, PRAVEL_TYPE_MBC_FREQ_2, PRAVEL_TYPE_MBC_FREQ_3};
} // namespace DynamicsMultiBCompCrossOverWidgetDetail

// A null style or null lines falls back to built-in colours and an empty grid. The copies in
// mStyle and mLines must exist before CreateLabels runs, because the hovers are built from a
// pointer to the font inside mStyle.
cDynamicsMultiBCompCrossOverWidget::cDynamicsMultiBCompCrossOverWidget(iDynamicsMultiBCompFreqDriver *driver,
                                                                       cDynamicsMultiBCompWidget *graph,
                                                                       const sGraphStyleData *style,
                                                                       const sGainFreqGraphLineDataWithLegend *lines)
    : cDynamicsGraphView(graph), mDriver(driver), mGraph(graph),
      mStyle(style != nullptr ? *style
                              : sGraphStyleData(sFont(), 0, 0, 0, 0, QColor(0, 70, 80), QColor(0, 89, 99),
                                                QColor(0, 0, 0, 0), QColor(0, 145, 160))),
      mLines(lines != nullptr ? *lines : sGainFreqGraphLineDataWithLegend(nullptr, nullptr, nullptr, 0, 0))
{
    setObjectName(QStringLiteral("MBC Cross Over View"));
    CreateLabels();
}

void cDynamicsMultiBCompCrossOverWidget::CreateLabels()
{
    sFontStyle style{&mStyle.mFont, &DynamicsMultiBCompCrossOverWidgetDetail::HOVER_TEXT};
    for (int k = 0; k < CROSSOVERS; ++k)
    {
        // Passing this as the parent leaves deletion of the hovers to Qt, so there is no matching
        // delete.
        mHovers[size_t(k)] = new cJTCCTextHover(style, style, &CC_FORMAT_FREQ_HZ, this);
        mHovers[size_t(k)]->setObjectName(QStringLiteral("MBC Crossover Hover %1").arg(k + 1));
        mHovers[size_t(k)]->EnableVisuals(false);
    }
}

cJTCCTextHover *cDynamicsMultiBCompCrossOverWidget::GetHover(int crossover) const
{
    return crossover >= 0 && crossover < CROSSOVERS ? mHovers[size_t(crossover)] : nullptr;
}

bool cDynamicsMultiBCompCrossOverWidget::CrossoverUsed(int crossover) const
{
    // With three bands only two crossovers remain, and the middle one, index 1, drops out.
    // Painting and hit testing both ask here, so an unused point can be neither seen nor grabbed.
    return !(mGraph->IsThreeBand() && crossover == 1);
}

void cDynamicsMultiBCompCrossOverWidget::SetScaleDirty()
{
    mScaleDirty = true;
    update();
}

void cDynamicsMultiBCompCrossOverWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    SetScaleDirty();
}

void cDynamicsMultiBCompCrossOverWidget::SetBypass(bool bypass)
{
    if (bypass == mBypass)
        return;
    mBypass = bypass;
    update();
}

void cDynamicsMultiBCompCrossOverWidget::SetDrawDragPoints(bool draw)
{
    if (draw == mDrawDragPoints)
        return;
    mDrawDragPoints = draw;
    // Dropping the selection stops a drag in progress, since UpdateGesture ignores movement while
    // mSelection is -1.
    if (!draw)
        mSelection = -1;
    for (cJTCCTextHover *hover : mHovers)
        hover->EnableVisuals(draw);
    update();
}

// Stores the value unchecked but tells the driver only about 0 to 2, so -1 can be passed to clear
// the selection. The cast relies on the enum values being equal to the crossover indices.
void cDynamicsMultiBCompCrossOverWidget::SelectFreq(int crossover)
{
    mSelection = crossover;
    if (crossover >= 0 && crossover < CROSSOVERS && mDriver != nullptr)
        mDriver->MultiBCompFrequencyDragpointActive(eDynMBCFreqParam(crossover));
    update();
}

// Sets x only; y belongs to CreateScale, which centres the points vertically. No repaint is
// requested here.
void cDynamicsMultiBCompCrossOverWidget::SetFreqDragPoints(int x1, int x2, int x3)
{
    mDragPoints[0].setX(x1);
    mDragPoints[1].setX(x2);
    mDragPoints[2].setX(x3);
}

QPointF cDynamicsMultiBCompCrossOverWidget::GetFreqDragPoint(int crossover) const
{
    return crossover >= 0 && crossover < CROSSOVERS ? mDragPoints[size_t(crossover)] : QPointF();
}

void cDynamicsMultiBCompCrossOverWidget::SetFreqValues(UWORD f1, UWORD f2, UWORD f3, bool show)
{
    const UWORD codes[CROSSOVERS] = {f1, f2, f3};
    // The hover x is read from mDragPoints, so calling this before SetFreqDragPoints would place
    // the new texts at the old positions.
    for (int k = 0; k < CROSSOVERS; ++k)
        mHovers[size_t(k)]->SetCCValue(codes[k], int(mDragPoints[size_t(k)].x()), 0, false, show);
}

void cDynamicsMultiBCompCrossOverWidget::SetFreqsTFTActive(bool first, bool second, bool third)
{
    const std::array<bool, CROSSOVERS> flags{first, second, third};
    if (flags == mHighlighted)
        return;
    mHighlighted = flags;
    update();
}

// Acts on index 1, the crossover that CrossoverUsed rejects in three-band mode. The animation is
// stopped before hiding.
void cDynamicsMultiBCompCrossOverWidget::HideFreq2TextHover(bool hide)
{
    if (hide)
    {
        mHovers[1]->StopAnimation(false);
        mHovers[1]->hide();
    }
    else
        mHovers[1]->show();
}

// ------------------------------------------------------------ painting

void cDynamicsMultiBCompCrossOverWidget::CreateScale()
{
    // Cleared before anything can fail, so if StartScale returns false the grid is not retried on
    // every paint but only after the next SetScaleDirty.
    mScaleDirty = false;
    const int w = width();
    const int h = height();
    const int n = mGraph->GetPixelCount();
    // Done ahead of the early return so that the points are centred even when no pixmap could be
    // started.
    for (QPointF &point : mDragPoints)
        point.setY(h / 2);
    if (!StartScale(mScale, QSize(w, h), mStyle))
        return;
    const sFont &font = mStyle.mFont;
    const QFontMetrics metrics(font.mFont);
    QPainter painter(&mScale);
    painter.setFont(font.mFont);
    // Vertical grid lines end at yb, which leaves a strip below them for the frequency legends.
    const int yb = h - font.mHeight - mStyle.mFreqLegendTopSpace - mStyle.mFreqLegendBottomSpace;
    const double perDB = mGraph->GetCrossOverPixelsPerDB();
    DrawGrid(
        painter, mLines, mStyle,
        [&](QPainter &p, unsigned short code) {
            const double x = cDynamicsMultiBCompWidget::GetGraphPosFromFreq(code, n);
            p.drawLine(QPointF(x, 0), QPointF(x, yb));
        },
        [&](QPainter &p, int gain) {
            // 0 dB lies on the top edge and attenuation grows downwards: at 20 pixels per dB, a
            // gain of -3 is drawn at y = 60.
            const double y = (0.0 - gain) * perDB;
            p.drawLine(QPointF(0, y), QPointF(n - 1, y));
        });
    painter.setPen(mStyle.mTextColour);
    for (int i = 0; i < mLines.mNumFreqLegends && mLines.mFreqLegends != nullptr; ++i)
    {
        const sGraphLegend &legend = mLines.mFreqLegends[i];
        const int x = int(cDynamicsMultiBCompWidget::GetGraphPosFromFreq(legend.mPosition, n));
        // Half the text width is subtracted to centre the legend under its frequency line.
        painter.drawText(x - metrics.horizontalAdvance(legend.mText) / 2,
                         h - font.mDescent - mStyle.mFreqLegendBottomSpace, legend.mText);
    }
}

void cDynamicsMultiBCompCrossOverWidget::PaintBandCurve(const cDynamicsMultiBCompBand *band, QPainter &painter) const
{
    const std::vector<double> &curve = mGraph->GetCrossOverY(int(band->GetBand()));
    // An empty curve has to leave here, because curve[0] and curve.size() - 1 below need at least
    // one entry.
    if (curve.empty())
        return;
    const int h = height();
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(0, curve[0]);
    for (size_t i = 1; i < curve.size(); ++i)
        path.lineTo(double(i), curve[i]);
    // The area is closed one pixel below the widget, which keeps the bottom edge of the outline
    // out of sight.
    path.lineTo(double(curve.size() - 1), h + 1);
    path.lineTo(0, h + 1);
    path.closeSubpath();
    // The band's own colours need both conditions; a bypassed view or a band that is out gets the
    // grey pair.
    if (!mBypass && band->GetBandIn())
    {
        QLinearGradient gradient(0, 0, 0, h);
        gradient.setColorAt(0, band->GetFillTopColour());
        gradient.setColorAt(1, band->GetFillBottomColour());
        painter.setBrush(gradient);
        painter.setPen(band->GetOutlineColour());
    }
    else
    {
        painter.setBrush(OUT_COLOUR_ALPHA);
        painter.setPen(OUT_COLOUR);
    }
    painter.drawPath(path);
}

void cDynamicsMultiBCompCrossOverWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mScaleDirty)
        CreateScale();
    if (!mScale.isNull())
        painter.drawPixmap(0, 0, mScale);
    // Both updates come before the loop because PaintBandCurve reads the curves the graph holds.
    mGraph->UpdatePEQBBands();
    mGraph->UpdateMBCBandsForCrossOver();
    for (int b = 0; b < 4; ++b)
        if (!(mGraph->IsThreeBand() && b == PRAVEL_MBC_BAND_2))
            PaintBandCurve(mGraph->GetBand(b), painter);
    if (mDrawDragPoints)
    {
        const QImage marker = cDynamicsImages::HeldTFTHollowCentre16();
        for (int k = 0; k < CROSSOVERS; ++k)
        {
            if (!CrossoverUsed(k))
                continue;
            PaintDragPoint(painter, mDragPoints[size_t(k)].toPoint(), DRAG_POINT_PEN, mHighlighted[size_t(k)],
                           HIGHLIGHTED_FILL, marker);
        }
    }
    const int w = width();
    const int h = height();
    // Left, right and bottom are framed; the top edge is left open.
    painter.setPen(mStyle.mLightLineColour);
    painter.drawLine(w, 0, w, h - 1);
    painter.drawLine(w - 1, 0, w - 1, h - 1);
    painter.drawLine(w - 1, h, 0, h);
    painter.drawLine(w - 1, h - 1, 0, h - 1);
    painter.drawLine(0, h - 1, 0, 0);
    painter.drawLine(1, h - 1, 1, 0);
}

// ------------------------------------------------------------ input

void cDynamicsMultiBCompCrossOverWidget::EndMouseGesture()
{
    mSelection = -1;
    update();
}

void cDynamicsMultiBCompCrossOverWidget::BeginGesture(const QPoint &point)
{
    const double s = cScreenScaling::GetScalingFactor();
    // The reach of a grab, in scaled pixels. The comparison below is strict, so at scale 1 a
    // distance of 31 counts and 32 does not.
    quint32 best = quint32(32 * s);
    int candidate = -1;
    // Runs from the highest crossover down, and an equal distance does not replace the candidate.
    // Where points overlap, the higher one wins, which is also the one painted on top.
    for (int k = CROSSOVERS - 1; k >= 0; --k)
    {
        if (!CrossoverUsed(k))
            continue;
        const QPointF &centre = mDragPoints[size_t(k)];
        const QRect square(int(centre.x() - 8 * s), int(centre.y() - 8 * s), int(16 * s), int(16 * s));
        const quint32 distance = cUIUtility::GetLocationDelta(point, square).mDistance;
        if (distance < best)
        {
            best = distance;
            candidate = k;
        }
    }
    if (candidate < 0)
    {
        if (mSelection != -1)
        {
            mSelection = -1;
            update();
        }
        return;
    }
    // Keeps the point from jumping to the pointer. A point at x = 200 grabbed at 205 gives an
    // offset of -5, so moving the pointer to 215 asks for 210.
    mDragOffset = mDragPoints[size_t(candidate)] - QPointF(point);
    SelectFreq(candidate);
    for (cJTCCTextHover *hover : mHovers)
        hover->AnimateValueText();
}

void cDynamicsMultiBCompCrossOverWidget::UpdateGesture(const QPoint &point)
{
    using namespace DynamicsMultiBCompCrossOverWidgetDetail;
    const int x = std::max(0, std::min(width(), point.x()));
    if (mSelection < 0 || mSelection >= CROSSOVERS)
        return;
    // Guards the division below against a pixel count of zero.
    const int n = std::max(1, int(mGraph->GetPixelCount()));
    // The pointer was clamped to the widget before the offset is added, so xi can still fall
    // slightly below 0 or beyond the width. That is why the code goes through RangeLimitValue
    // before it is reported.
    const int xi = int(x + mDragOffset.x());
    // Linear mapping from pixels to frequency codes: with n = 600, xi = 0 gives AES_FREQ_MIN and
    // xi = 300 the code halfway to AES_FREQ_MAX.
    const int code = cDynamicsMultiBCompWidget::AES_FREQ_MIN +
                     ((cDynamicsMultiBCompWidget::AES_FREQ_MAX - cDynamicsMultiBCompWidget::AES_FREQ_MIN) * xi) / n;
    const sPravelParamTypeRecord &range = cDynamicsProgramDefines::GetParameterType(FREQUENCY_TYPES[mSelection]);
    if (mDriver != nullptr)
        mDriver->MultiBCompFrequencyDragged(eDynMBCFreqParam(mSelection),
                                            cDynamicsProgramDefines::RangeLimitValue(code, range.mMinimum,
                                                                                     range.mMaximum));
}
