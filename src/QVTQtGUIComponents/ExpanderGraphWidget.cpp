/*
 * Draws an expander's transfer curve over a cached scale picture and lets the user drag its two
 * points. The level setters store a value under the mutex, mark the curve stale and ask for a
 * repaint; the next paint rebuilds what is due, then draws the curve and places the points. A
 * gesture starts from the positions that paint left, changes the levels under the same mutex and
 * flags them as dragged, for the driver to collect on its tick. Until Init has run, a paint shows
 * only the background and the mouse picks nothing.
 */
#include "QVTQtGUIComponents/ExpanderGraphWidget.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/DynamicsGraphDrawing.h"
#include "QVTQtGUIComponents/ExpanderGraphDriver.h"
#include "QVTQtGUIComponents/FillStyle.h"
#include "QVTQtGUIComponents/ProjectGradients.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/MouseRedirectingManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace ExpanderGraphWidgetDetail
{
// The closest the two thresholds may be dragged, as the gate's gains.
constexpr int THRESHOLD_GAP_GAIN = 556;
// In 1/256 dB: -18432 is -72 dB and 3072 is +12 dB. With the gap of 556 the upper threshold can be
// dragged down to -17876 and the lower one up to 2516.
constexpr int THRESHOLD_MIN_GAIN = -18432;
constexpr int THRESHOLD_MAX_GAIN = 3072;
// Below this gap the fade between the thresholds is too steep to draw.
constexpr float CURVE_GAP_DB = cExpanderGraphWidget::MINIMUM_GAP_DB - 0.5f;
const QColor UPPER_COLOUR(0, 255, 150);
const QColor LOWER_COLOUR(0, 120, 255);
const QColor DEPTH_COLOUR(255, 0, 0);
const QColor GRID_COLOUR(29, 29, 29);
const QColor LABEL_COLOUR(204, 204, 204);
const QColor OTHER_BACKGROUND(11, 11, 11);
const char BACKGROUND_FILE[] = ":/GateGraphLogos/GraphLogos/DTE_GraphBG.svg";

double Factor()
{
    return cScreenScaling::GetScalingFactor();
}

qint16 Trunc16(float value)
{
    return qint16(int(value));
}

// Half as bright again and partly transparent, as the fill of the selected point.
QColor Highlight(const QColor &colour)
{
    QColor light = colour.lighter(150);
    light.setAlpha(150);
    return light;
}

float Clamp(float value, float low, float high)
{
    return std::min(high, std::max(low, value));
}
} // namespace ExpanderGraphWidgetDetail

const signed char cExpanderGraphWidget::DB_LINES[cExpanderGraphWidget::NUMBER_DB_LINES] = {0, -20, -40, -60};

cExpanderGraphWidget::cExpanderGraphWidget(eDrawStyle style, QWidget *parent)
    : cSingleTouchWidget(parent), mStyle(style)
{
    using namespace ExpanderGraphWidgetDetail;
    // Lets the enum travel through queued connections; the name has to match the qualified one in
    // the signal's signature.
    qRegisterMetaType<cExpanderGraphWidget::eExpanderDragPoint>("cExpanderGraphWidget::eExpanderDragPoint");
    const float factor = float(Factor());
    // At least one pixel, however small the screen scaling is.
    mMargin = style == GRAPH_STYLE_PROCESSING ? std::max(1.0f, 2.0f * factor) : std::max(1.0f, factor);
    mLabelFont = cFontManager::Instance()->mScaledFont8.mFont;
    // Qt does not erase the widget before a paint, so paintEvent has to lay down the background
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

cExpanderGraphWidget::~cExpanderGraphWidget()
{
    // The deleter takes the dispatch lock; no message reaches the widget
    // once the driver is gone.
    mDriver.reset();
}

QString cExpanderGraphWidget::StyleName() const
{
    return mStyle == GRAPH_STYLE_EAST ? QStringLiteral("East") : QString();
}

void cExpanderGraphWidget::Init(const char *name)
{
    if (mInitialised)
    {
        ERR_TRACE("Trying to setup %s on a previously set up cExpanderGraphWidget!", name);
        return;
    }
    {
        // Messages may arrive as soon as this lock is released, before mInitialised is set. The
        // setters can take them, as they need only the mutex and a repaint request.
        cSyscallPollLocker lock;
        mDriver = MakeNetObject<cExpanderGraphDriver>(name, this);
    }
    mPrimaryPen = GetDynamicsGraphPrimaryPen(StyleName());
    mSecondaryPen = GetDynamicsGraphSecondaryPen(StyleName());
    mInitialised = true;
    Repaint();
}

void cExpanderGraphWidget::Repaint()
{
    cDrawingUtility::Update(this);
}

void cExpanderGraphWidget::SetBypass(bool bypass)
{
    {
        QMutexLocker lock(&mValuesMutex);
        // Bypass changes the fill colour and not the curve, so no recalculation is marked.
        mBypass = bypass;
    }
    // Asked for after the mutex is released: a paint locks it again, and QMutex is not recursive
    // by default.
    Repaint();
}

void cExpanderGraphWidget::SetUpperThreshold(float dB)
{
    {
        QMutexLocker lock(&mValuesMutex);
        mUpper = dB;
        mRecalculate = true;
    }
    Repaint();
}

void cExpanderGraphWidget::SetLowerThreshold(float dB)
{
    {
        QMutexLocker lock(&mValuesMutex);
        mLower = dB;
        mRecalculate = true;
    }
    Repaint();
}

void cExpanderGraphWidget::SetDepth(float dB)
{
    {
        QMutexLocker lock(&mValuesMutex);
        // Held here as well as in the driver, so the curve and the drag can count on 0 to 60 dB.
        mDepth = ExpanderGraphWidgetDetail::Clamp(dB, MIN_DEPTH_DB, MAX_DEPTH_DB);
        mRecalculate = true;
    }
    Repaint();
}

float cExpanderGraphWidget::GetUpperThreshold() const
{
    QMutexLocker lock(&mValuesMutex);
    return mUpper;
}

float cExpanderGraphWidget::GetLowerThreshold() const
{
    QMutexLocker lock(&mValuesMutex);
    return mLower;
}

float cExpanderGraphWidget::GetDepth() const
{
    QMutexLocker lock(&mValuesMutex);
    return mDepth;
}

bool cExpanderGraphWidget::IsBypassed() const
{
    QMutexLocker lock(&mValuesMutex);
    return mBypass;
}

cExpanderGraphWidget::sDraggedValues cExpanderGraphWidget::GetDraggedValues() const
{
    QMutexLocker lock(&mValuesMutex);
    sDraggedValues values;
    values.mUpper = mUpper;
    values.mLower = mLower;
    values.mDepth = mDepth;
    // The flags are not cleared after a send, so a level once dragged is reported as dragged from
    // then on, even when its present value was received. The driver's comparison with its stored
    // gain sorts that out.
    values.mUpperDragged = !mUpperNotDragged;
    values.mLowerDragged = !mLowerNotDragged;
    values.mDepthDragged = !mDepthNotDragged;
    return values;
}

void cExpanderGraphWidget::RequestLineCalculation()
{
    {
        QMutexLocker lock(&mValuesMutex);
        mRecalculate = true;
    }
    Repaint();
}

void cExpanderGraphWidget::SetDrawScale(bool draw)
{
    if (draw == mDrawScale)
        return;
    mDrawScale = draw;
    UpdateGraphicsProperties();
    Repaint();
}

void cExpanderGraphWidget::UpdateScale()
{
    if (!mDrawScale || !isEnabled())
        return;
    mRebuildGraphics = true;
    Repaint();
}

void cExpanderGraphWidget::ExternalSetCurrentDragpoint(cExpanderGraphWidget::eExpanderDragPoint DragPoint)
{
    // Emits no DragPointSelected, so a handler of that signal can call this without starting a
    // loop.
    mSelected = DragPoint;
    Repaint();
}

void cExpanderGraphWidget::SetPoint(unsigned short column, float dB)
{
    if (column > mW || column >= mCurve.size())
        return;
    // mYScale is negative, which puts loud levels at the top. With mH 184 the scale is -2: +20 dB
    // gives row 0, 0 dB row 40 and -72 dB row 184. A lower level lands below the widget and is
    // clipped.
    mCurve[column] = (dB - MIN_DB) * mYScale + mH;
}

void cExpanderGraphWidget::UpdateSize()
{
    // mW and mH are the last column and row, not the counts, hence the + 1 wherever a size is
    // needed.
    mW = quint16(std::max(0, width() - 1));
    mH = quint16(std::max(0, height() - 1));
    // Pixels per dB, negative on both axes. A scale of 0 marks a widget with no extent, which
    // UpdateGesture tests before it divides.
    mXScale = mW > 0 ? -float(mW) / DB_RANGE : 0.0f;
    mYScale = mH > 0 ? -float(mH) / DB_RANGE : 0.0f;
    mCurve = QVector<float>(int(mW) + 1, float(mH));
}

void cExpanderGraphWidget::UpdateLineCalculation()
{
    using namespace ExpanderGraphWidgetDetail;
    if (mCurve.size() != int(mW) + 1)
        UpdateSize();
    float upper, lower, depth;
    {
        QMutexLocker lock(&mValuesMutex);
        upper = mUpper;
        lower = mLower;
        depth = mDepth;
        // Cleared under the lock that copies the levels. A level set during the calculation marks
        // the curve again and gets its own pass; clearing the flag afterwards would lose it.
        mRecalculate = false;
    }
    // Thresholds closer than this get a hard step at the lower one, which also avoids dividing by
    // a gap near zero. A crossed pair steps there too, because no column is then both above the
    // lower and below the upper.
    const bool fades = std::fabs(upper - lower) >= CURVE_GAP_DB;
    for (int i = 0; i <= int(mW); ++i)
    {
        const float x = mW > 0 ? MIN_DB + float(i) * DB_RANGE / float(mW) : MIN_DB;
        float h = 0.0f;
        if (x < lower)
            h = 1.0f;
        else if (x <= upper && fades)
        {
            const float t = (x - lower) / (upper - lower);
            // Falls from 1 to 0 and is level at both ends, so the curve joins its straight parts
            // without a corner: t = 0 gives 1, t = 0.5 gives 0.25 - 0.75 + 1 = 0.5, t = 1 gives 0.
            h = 2.0f * t * t * t - 3.0f * t * t + 1.0f;
        }
        // In dB this is x - h * depth: an input of -40 with h 0.5 and a depth of 20 leaves at -50.
        const float output =
            20.0f * std::log10(std::pow(10.0f, x / 20.0f) * std::pow(10.0f, -h * depth / 20.0f));
        SetPoint(quint16(i), output);
    }
}

void cExpanderGraphWidget::UpdateGraphicsProperties()
{
    mRebuildGraphics = false;
    // Sizes are set here if no resize or paint has done so yet, as when SetDrawScale is called
    // early.
    if (mCurve.size() != int(mW) + 1)
        UpdateSize();
    CreateScalePixmap();
    const int w = int(mW) + 1;
    const int h = int(mH) + 1;
    mOuterPath = GetDynamicsGraphOuterPath(w, h, StyleName());
    mSilverBrush = cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(w, h));
    mInnerPath = GetDynamicsGraphInnerPath(w, h, int(mMargin), StyleName());
}

void cExpanderGraphWidget::CreateScalePixmap()
{
    using namespace ExpanderGraphWidgetDetail;
    const int w = int(mW) + 1;
    const int h = int(mH) + 1;
    // At least 1 by 1 pixel even for an empty widget, so the painter has something to open on.
    mScalePixmap = QPixmap(w, h);
    if (mStyle == GRAPH_STYLE_PROCESSING)
        mScalePixmap.fill(Qt::black);
    else
        mScalePixmap.fill(OTHER_BACKGROUND);
    QPainter painter(&mScalePixmap);
    if (mStyle != GRAPH_STYLE_PROCESSING)
    {
        QSvgRenderer renderer(QString::fromLatin1(BACKGROUND_FILE));
        if (renderer.isValid())
            renderer.render(&painter, QRectF(0, 0, w, h));
    }
    if (!mDrawScale)
        return;
    quint8 labelHeight = 0;
    quint8 labelWidth = 0;
    // A disabled graph has no labels; the sizes stay 0 and the grid lines run down to the last
    // row.
    if (isEnabled())
    {
        const QFontMetrics metrics(mLabelFont);
        labelHeight = quint8(metrics.height());
        labelWidth = quint8(metrics.horizontalAdvance(QStringLiteral("-60")));
    }
    painter.setPen(QPen(GRID_COLOUR, Factor(), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (signed char level : DB_LINES)
    {
        // Distance from the right edge, positive because both factors are negative or zero. With
        // mW 184 the 0 dB line is -2 * -20 = 40 from the right, at x 144.5; the half pixel centres
        // the line on its column.
        const qint16 column = Trunc16(mXScale * (float(level) - MAX_DB));
        const double x = double(mW) - column + 0.5;
        painter.drawLine(QPointF(x, mMargin), QPointF(x, double(mH) - labelHeight));
        const double y = Trunc16(mYScale * (float(level) - MAX_DB)) + 0.5;
        painter.drawLine(QPointF(mMargin, y), QPointF(double(mW) - mMargin, y));
    }
    if (!isEnabled())
        return;
    painter.setFont(mLabelFont);
    painter.setPen(LABEL_COLOUR);
    for (signed char level : DB_LINES)
    {
        const qint16 column = Trunc16(mXScale * (float(level) - MAX_DB));
        const double centre = double(mW) - column + 0.5;
        const QRectF box(centre - labelWidth / 2.0, double(mH) - labelHeight, labelWidth, labelHeight);
        painter.drawText(box, Qt::AlignCenter, QString::number(int(level)));
    }
}

void cExpanderGraphWidget::DrawExpanderStyleLines(QPainter &painter)
{
    if (mCurve.isEmpty())
        return;
    // The outline starts and runs two pixels below the last row, so the stroke along its base
    // stays out of sight. Filling closes the path from the last column back to the start.
    QPainterPath path(QPointF(mW, mH + 2));
    path.lineTo(QPointF(0, mH + 2));
    for (int i = 0; i < mCurve.size(); ++i)
        path.lineTo(QPointF(i, mCurve[i]));
    QColor fill = IsBypassed() ? mSecondaryPen.color() : mPrimaryPen.color();
    fill.setAlpha(100);
    painter.fillPath(path, fill);
    painter.strokePath(path, mSecondaryPen);
}

void cExpanderGraphWidget::DrawDualThresholdExpanderStyleControlPoints(QPainter &painter)
{
    using namespace ExpanderGraphWidgetDetail;
    float upper, lower, depth;
    {
        QMutexLocker lock(&mValuesMutex);
        upper = mUpper;
        lower = mLower;
        depth = mDepth;
    }
    // The upper point lies where output equals input, as nothing is lost there. For -10 dB on a
    // 184 by 184 graph it is at column 184 - 60 = 124, row 60.
    mUpperPosition = QPoint(int(mW) - Trunc16(mXScale * (upper - MAX_DB)), int((upper - MAX_DB) * mYScale));
    // Drawn at the output left after the full depth. Held to the last row, so a lower threshold of
    // -40 with a depth of 40 gives row 184 instead of 200 and stays within reach.
    mLowerPosition = QPoint(int(mW) - Trunc16(mXScale * (lower - MAX_DB)),
                            std::min(int(mH), int((lower - depth - MAX_DB) * mYScale)));
    const double factor = Factor();
    const int r = int(8.0 * factor);
    const double penWidth = 2.0 * factor;

    painter.setPen(QPen(UPPER_COLOUR, penWidth));
    painter.setBrush(mSelected == EXPANDER_POINT_UPPER ? QBrush(Highlight(UPPER_COLOUR)) : QBrush(Qt::NoBrush));
    painter.drawEllipse(QRect(mUpperPosition.x() - r, mUpperPosition.y() - r, 2 * r, 2 * r));

    const QRectF box(mLowerPosition.x() - r, mLowerPosition.y() - r, 2.0 * r, 2.0 * r);
    if (mSelected == EXPANDER_POINT_LOWER)
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Highlight(LOWER_COLOUR));
        // Qt counts in sixteenths of a degree, counterclockwise from the right. From 45 degrees
        // the positive half turn fills the upper left for the threshold, and the negative one
        // fills the lower right for the depth.
        painter.drawChord(box, 45 * 16, 180 * 16);
        painter.setBrush(Highlight(DEPTH_COLOUR));
        painter.drawChord(box, 45 * 16, -180 * 16);
    }
    painter.setBrush(Qt::NoBrush);
    // Half a pixel along the circle, in degrees: about 3.6 for a radius of 8. Both arcs start this
    // far from 45 degrees, which leaves a small gap between the colours there; they meet at 225.
    const double a = (0.5 / r) * 57.29578;
    painter.setPen(QPen(LOWER_COLOUR, penWidth));
    painter.drawArc(box, int((45.0 + a) * 16), int((180.0 - a) * 16));
    painter.setPen(QPen(DEPTH_COLOUR, penWidth));
    painter.drawArc(box, int((45.0 - a) * 16), int(-(180.0 - a) * 16));
}

void cExpanderGraphWidget::paintEvent(QPaintEvent *)
{
    if (mCurve.isEmpty())
        UpdateSize();
    if (mRebuildGraphics)
        UpdateGraphicsProperties();
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mStyle == GRAPH_STYLE_PROCESSING)
    {
        painter.drawPixmap(0, 0, mScalePixmap);
        painter.setClipPath(mInnerPath);
    }
    else
    {
        // The silver goes down first and the picture is then clipped to the inner path, so the
        // silver remains as a frame. The clip stays on for the curve as well.
        painter.fillPath(mOuterPath, mSilverBrush);
        painter.setClipPath(mInnerPath);
        if (!mScalePixmap.isNull())
            painter.drawPixmap(0, 0, mScalePixmap);
    }
    if (!mInitialised)
        return;
    bool recalculate;
    {
        QMutexLocker lock(&mValuesMutex);
        recalculate = mRecalculate;
    }
    // Called with the mutex released, because UpdateLineCalculation locks it itself.
    if (recalculate)
        UpdateLineCalculation();
    DrawExpanderStyleLines(painter);
    // In the other styles the points are never placed; their positions stay null and
    // FindNearestDragPoint passes them over.
    if (mStyle == GRAPH_STYLE_PROCESSING && isEnabled())
        DrawDualThresholdExpanderStyleControlPoints(painter);
}

void cExpanderGraphWidget::resizeEvent(QResizeEvent *event)
{
    cSingleTouchWidget::resizeEvent(event);
    UpdateSize();
    mRebuildGraphics = true;
    updateGeometry();
    if (mInitialised)
    {
        // UpdateSize has just reset the curve to a flat line. Setting the levels again through the
        // driver marks it stale, so the next paint computes it for the new width. The dispatch
        // lock is taken before the values mutex, the same order as when a message sets a level.
        cSyscallPollLocker lock;
        mDriver->FlushGraphDataToDisplayWin();
    }
}

void cExpanderGraphWidget::changeEvent(QEvent *event)
{
    cSingleTouchWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
    {
        // The labels and the length of the grid lines depend on the enabled state.
        UpdateGraphicsProperties();
        Repaint();
    }
}

cExpanderGraphWidget::eExpanderDragPoint cExpanderGraphWidget::FindNearestDragPoint(QPoint point) const
{
    using namespace ExpanderGraphWidgetDetail;
    const int s = int(Factor());
    quint32 limit = quint32(32.0 * Factor());
    eExpanderDragPoint result = EXPANDER_POINT_NONE;
    const double length = cUIUtility::Distance(mUpperPosition.x(), mUpperPosition.y(), mLowerPosition.x(),
                                               mLowerPosition.y());
    auto box = [s](const QPoint &centre) { return QRect(centre.x() - 8 * s, centre.y() - 8 * s, 16 * s, 16 * s); };
    if (!mUpperPosition.isNull())
    {
        const quint32 d = cUIUtility::GetLocationDelta(point, box(mUpperPosition)).mDistance;
        if (d < limit)
        {
            // With the upper point in reach and the two less than a point's width apart, the lower
            // one wins: at a scaling of 1, points 10 pixels apart give the lower.
            if (quint16(length) < 16 * s)
                return EXPANDER_POINT_LOWER;
            result = EXPANDER_POINT_UPPER;
            // The lower point now has to be strictly nearer than the upper one; a tie stays with
            // the upper.
            limit = d;
        }
    }
    if (!mLowerPosition.isNull() && cUIUtility::GetLocationDelta(point, box(mLowerPosition)).mDistance < limit)
        result = EXPANDER_POINT_LOWER;
    return result;
}

void cExpanderGraphWidget::BeginGesture(QPoint point)
{
    const eExpanderDragPoint picked = FindNearestDragPoint(point);
    if (picked == EXPANDER_POINT_UPPER || picked == EXPANDER_POINT_LOWER)
    {
        const QPoint &position = picked == EXPANDER_POINT_UPPER ? mUpperPosition : mLowerPosition;
        // Keeps the point from jumping to the pointer. A press at (104, 58) on a point at (100,
        // 60) stores (-4, 2), and a move to (105, 58) then aims at (101, 60), one pixel on.
        mGrabOffset = position - point;
        mLastPosition = position;
    }
    // A press away from both points also counts as a change: it deselects and emits
    // EXPANDER_POINT_NONE.
    if (picked != mSelected)
    {
        mSelected = picked;
        emit DragPointSelected(picked);
    }
    Repaint();
}

void cExpanderGraphWidget::UpdateGesture(QPoint point)
{
    using namespace ExpanderGraphWidgetDetail;
    const QPoint target = point + mGrabOffset;
    if (mXScale != 0.0f && mYScale != 0.0f && mSelected != EXPANDER_POINT_NONE)
    {
        // In dB with the sign reversed, as mXScale is negative; the thresholds therefore subtract
        // it. At a scale of -2, ten pixels to the right give -5 and raise the threshold by 5 dB.
        const float delta = float(target.x() - mLastPosition.x()) / mXScale;
        // Held from reading a level to flagging it, so a value set by the driver cannot slip in
        // between and be overwritten unseen.
        QMutexLocker lock(&mValuesMutex);
        if (mSelected == EXPANDER_POINT_LOWER)
        {
            mLower -= delta;
            // A long move in one event would wrap a 16-bit gain: the limits
            // are tested on the whole truncated value.
            const int g = int(mLower * 256.0f);
            if (g < THRESHOLD_MIN_GAIN)
                mLower = MIN_THRESHOLD_DB;
            if (g > THRESHOLD_MAX_GAIN - THRESHOLD_GAP_GAIN)
                mLower = float(THRESHOLD_MAX_GAIN - THRESHOLD_GAP_GAIN) / 256.0f;
            mLowerNotDragged = false;
            // Depth is the lower threshold minus the point's output level, so both directions
            // count. At -2 pixels per dB, ten pixels right raise the threshold and the depth by 5
            // dB and the point keeps its row; ten pixels down add 5 dB of depth alone.
            mDepth = Clamp(mDepth - (delta + float(target.y() - mLastPosition.y()) / mYScale), MIN_DEPTH_DB,
                           MAX_DEPTH_DB);
            mDepthNotDragged = false;
        }
        else
        {
            mUpper -= delta;
            const int g = int(mUpper * 256.0f);
            if (g < THRESHOLD_GAP_GAIN + THRESHOLD_MIN_GAIN)
                mUpper = float(THRESHOLD_GAP_GAIN + THRESHOLD_MIN_GAIN) / 256.0f;
            if (g > THRESHOLD_MAX_GAIN)
                mUpper = MAX_THRESHOLD_DB;
            mUpperNotDragged = false;
        }
        mRecalculate = true;
    }
    Repaint();
    // Stored even when a level was stopped at its limit. The overshoot is forgotten, and a move
    // back takes effect at once.
    mLastPosition = target;
}

// The levels are already stored and the driver collects them on its tick. The selection is kept
// here, while a mouse release clears it.
void cExpanderGraphWidget::EndGesture(QPoint) {}

void cExpanderGraphWidget::mousePressEvent(QMouseEvent *event)
{
    // Only the left button picks a point; another would hand the rotary to
    // a point the user never meant to drag.
    if (!mInitialised || !isEnabled() || event->button() != Qt::LeftButton)
        return;
    BeginGesture(event->localPos().toPoint());
}

void cExpanderGraphWidget::mouseMoveEvent(QMouseEvent *event)
{
    // A move event carries no button() of its own, so the held buttons are tested.
    if (!(event->buttons() & Qt::LeftButton) || mSelected == EXPANDER_POINT_NONE)
        return;
    const QPoint &position = mSelected == EXPANDER_POINT_UPPER ? mUpperPosition : mLowerPosition;
    // ExternalSetCurrentDragpoint can select a point that no paint has placed yet.
    if (position.isNull())
        return;
    UpdateGesture(event->localPos().toPoint());
}

void cExpanderGraphWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Cleared without a signal; the next press on the same point counts as a change and emits
    // DragPointSelected again.
    mSelected = EXPANDER_POINT_NONE;
    Repaint();
}
