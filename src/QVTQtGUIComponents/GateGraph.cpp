/*
 * Shows a gate's or ducker's transfer curve and lets the user drag its depth and threshold points.
 * Driver values come in through DriverValueReceived and are held to their ranges, while drags
 * change the same members and DriverTick sends them out. The grid and labels live in a pixmap that
 * is rebuilt at the next paint once marked dirty, and the curve and points are drawn over it each
 * time. Painting also stores the positions of the two points, and the mouse handlers use those for
 * hit tests, so they work on what was last drawn.
 */
#include "QVTQtGUIComponents/GateGraph.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/DynamicsFormsProtocol.h"
#include "QVTQtGUIComponents/DynamicsGraphDrawing.h"
#include "QVTQtGUIComponents/DynamicsGraphDriver.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace GateGraphDetail
{
namespace D = DynamicsFormsProtocol;

constexpr int IN = D::P_GATE_GRAPH_IN - PARAMETER_BASE;
constexpr int DEPTH = D::P_GATE_GRAPH_DEPTH - PARAMETER_BASE;
constexpr int THRESHOLD = D::P_GATE_GRAPH_THRESHOLD - PARAMETER_BASE;
constexpr int TYPE = D::P_GATE_GRAPH_TYPE - PARAMETER_BASE;

const QColor DEPTH_COLOUR(237, 28, 36);
const QColor THRESHOLD_COLOUR(255, 242, 0);
const QColor PLOT_COLOUR(11, 11, 11);

double S() { return cScreenScaling::GetScalingFactor(); }

// A level outside the range becomes the nearer limit.
float HeldDepth(float dB) { return std::min(cGateGraph::MAX_DEPTH_DB, std::max(cGateGraph::MIN_DEPTH_DB, dB)); }
float HeldThreshold(float dB)
{
    return std::min(cGateGraph::MAX_THRESHOLD_DB, std::max(cGateGraph::MIN_THRESHOLD_DB, dB));
}

// The converted word counts in 1/256 dB, so -5120 becomes -20 dB.
float WordToDB(int word) { return float(UWORDToGain(UWORD(word))) / 256.0f; }

// What a drag sends: the level in 1/256 dB, truncated to 16 bits.
UWORD DBToWord(float dB) { return GainToUWORD(GAIN(SWORD(int(dB * 256.0f)))); }

} // namespace GateGraphDetail

const signed char cGateGraph::DB_LINES[cGateGraph::NUMBER_DB_LINES] = {0, -20, -40, -60};

cGateGraph::cGateGraph(QWidget *parent) : cDynamicsGraphBase(parent)
{
    SetCurrentDragPoint(GATE_POINT_NONE);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

cGateGraph::~cGateGraph() = default;

// Works once: a second call is traced and changes nothing. Until it has run, the widget paints
// just the scale and ignores the mouse.
void cGateGraph::Init(const char *name)
{
    if (IsInitialised())
    {
        ERR_TRACE("Trying to setup %s on a previously set up cGateGraph!", name != nullptr ? name : "");
        return;
    }
    // In, depth, threshold, type.
    InitDriver(name, {1, 2, 2, 1});
    if (name != nullptr)
        setObjectName(QString::fromLatin1(name));
    mPrimaryPen = GetDynamicsGraphPrimaryPen(mStyleName);
    mSecondaryPen = GetDynamicsGraphSecondaryPen(mStyleName);
    cDrawingUtility::Update(this);
}

void cGateGraph::SetStyle(const QString &styleName)
{
    mStyleName = styleName;
    mPrimaryPen = GetDynamicsGraphPrimaryPen(mStyleName);
    mSecondaryPen = GetDynamicsGraphSecondaryPen(mStyleName);
    // The outline depends on the style too, so the cached scale must be drawn again.
    UpdateScale();
}

void cGateGraph::ScaleFontStyleChanged()
{
    if (mDrawScale && isEnabled())
        UpdateScale();
}

float cGateGraph::MouseDeltaToThreshold(SWORD delta) const
{
    // The two minus signs cancel: moving right raises the threshold, and a move across the whole
    // width is worth DB_RANGE.
    return GetThreshold() - float(delta) / (-float(width()) / DB_RANGE);
}

float cGateGraph::MouseDeltaToDepth(SWORD delta) const
{
    // Screen y grows downwards, so moving down increases the depth, by DB_RANGE over the full
    // height.
    return GetDepth() - float(delta) / (-float(height()) / DB_RANGE);
}

UWORD cGateGraph::GetDistanceBetweenPointsAsScalar(const QPoint &a, const QPoint &b)
{
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    // The fraction is dropped: 10 across and 10 down give 14.
    return UWORD(std::sqrt(dx * dx + dy * dy));
}

void cGateGraph::SetBypass(bool bypass)
{
    mBypass = bypass;
    cDrawingUtility::Update(this);
}

void cGateGraph::SetType(int type)
{
    mType = type;
    cDrawingUtility::Update(this);
}

// Leaves the untouched flags as they are, so setting values here does not by itself make
// DriverTick send them.
void cGateGraph::ChangeValue(float depth, float threshold)
{
    SetDepth(depth);
    SetThreshold(threshold);
    cDrawingUtility::Update(this);
}

void cGateGraph::SetThreshold(float dB) { mThreshold = GateGraphDetail::HeldThreshold(dB); }

void cGateGraph::SetDepth(float dB) { mDepth = GateGraphDetail::HeldDepth(dB); }

void cGateGraph::SetDrawScale(bool draw)
{
    if (mDrawScale == draw)
        return;
    mDrawScale = draw;
    UpdateScale();
}

void cGateGraph::SetOpaqueCornerColour(const QColor &colour)
{
    mCornerColour = colour;
    // The widget promises to paint all its pixels (WA_OpaquePaintEvent), and this colour fills the
    // corners outside the outline, so it must not be transparent.
    mCornerColour.setAlpha(255);
    UpdateScale();
}

void cGateGraph::UpdateScale()
{
    // Marking and drawing are separate, so several setters in a row cost one rebuild at the next
    // paint.
    mGraphicsDirty = true;
    update();
}

void cGateGraph::ExternalSetCurrentDragpoint(cGateGraph::eGateDragPoint DragPoint)
{
    SetCurrentDragPoint(int(DragPoint));
}

// Copies depth and threshold from the driver into the graph, dropping any values the graph held.
// Nothing is sent.
void cGateGraph::FlushDriverValues()
{
    using namespace GateGraphDetail;
    const cDynamicsGraphDriver *driver = GetDriver();
    if (driver == nullptr)
        return;
    SetDepth(WordToDB(driver->GetValue(DEPTH)));
    SetThreshold(WordToDB(driver->GetValue(THRESHOLD)));
}

bool cGateGraph::DriverValueAcceptable(int, int) const
{
    // Every level is shown held to its range; a type the graph does not
    // know draws the diagonal.
    return true;
}

void cGateGraph::DriverValueReceived(int index)
{
    using namespace GateGraphDetail;
    const cDynamicsGraphDriver *driver = GetDriver();
    if (driver == nullptr)
        return;
    switch (index)
    {
    // The driver's value says "in", the graph keeps the opposite: 0 means bypassed.
    case IN: mBypass = driver->GetValue(IN) == 0; break;
    case DEPTH:
    case THRESHOLD: FlushDriverValues(); break;
    case TYPE:
        mType = driver->GetValue(TYPE);
        // Noted as it arrives, not at every paint that meets it: the gate
        // unit keeps such a type and runs it as a gate, so it is no fault.
        if (mType < GATE_TYPE_GATE || mType > GATE_TYPE_SOURCE_EXPANDER)
            TRACE("Unhandled Type: %d", int(mType));
        break;
    default: break;
    }
}

void cGateGraph::DriverTick(cDynamicsGraphDriver &driver)
{
    using namespace GateGraphDetail;
    // A value the user never dragged is the rack's: it is not sent back.
    const struct
    {
        bool mUntouched;
        float mDB;
        int mIndex;
    } rows[] = {{mDepthUntouched, GetDepth(), DEPTH}, {mThresholdUntouched, GetThreshold(), THRESHOLD}};
    for (const auto &row : rows)
    {
        if (row.mUntouched)
            continue;
        // Compared as words, so a drag too small to change the 1/256 dB step sends nothing.
        const UWORD word = DBToWord(row.mDB);
        if (int(word) != driver.GetValue(row.mIndex))
            driver.SendWord(row.mIndex, word);
    }
}

// Painting and dragging divide by the width and height, so their handlers check this first.
bool cGateGraph::Drawable() const { return width() >= 2 && height() >= 2; }

void cGateGraph::CreateScalePixmap()
{
    using namespace GateGraphDetail;
    const int w = width();
    const int h = height();
    mScalePixmap = QPixmap(std::max(1, w), std::max(1, h));
    // The corner colour goes over everything first; the plot then covers all but the corners
    // outside the outline.
    mScalePixmap.fill(mCornerColour);
    QPainter painter(&mScalePixmap);
    painter.fillPath(GetDynamicsGraphOuterPath(w, h, mStyleName), PLOT_COLOUR);
    // The grid only with the scale; the labels whenever the graph is enabled.
    PaintDynamicsGraphScale(painter, w, h,
                            sDynamicsGraphScale{mDrawScale, isEnabled(), false, GetScaleFont(), GetScaleTextColour()});
    mGraphicsDirty = false;
}

void cGateGraph::DrawLines(QPainter &painter) const
{
    const int w = width();
    const int h = height();
    const float threshold = GetThreshold();
    // Both axes span 92 dB, from +20 at the right and top to -72 at the left and bottom. On a 460
    // by 460 graph a threshold of -26 gives xt = 230, so the step is at x = 230, and a depth of 20
    // is 100 pixels.
    const int xt = int((20.0f - threshold) * w / 92.0f);
    const int depth = int(GetDepth() * h / 92.0f);
    const int type = GetType();
    const bool bypassed = IsBypassed();
    QPainterPath path;
    for (int x = 0; x <= w; ++x)
    {
        // The base line is the diagonal, where output equals input. A gate lowers it left of the
        // threshold, a ducker from the threshold on; any other type keeps the plain diagonal.
        int offset = 0;
        if (type == GATE_TYPE_GATE && x < w - xt)
            offset = depth;
        else if (type == GATE_TYPE_DUCKER && x >= w - xt)
            offset = depth;
        const QPointF point(x, h - double(x) * h / w + offset);
        if (x == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    const QPen &pen = bypassed ? mSecondaryPen : mPrimaryPen;
    // Closes the area under the curve for the fill. The right side runs one pen width outside the
    // widget, so its stroke is not seen.
    path.lineTo(w + pen.widthF(), 0);
    path.lineTo(w + pen.widthF(), h);
    path.closeSubpath();
    painter.fillPath(path, bypassed ? GetDynamicsGraphBypassedFillColour() : GetDynamicsGraphActiveFillColour());
    painter.strokePath(path, pen);
}

void cGateGraph::DrawControlPoints(QPainter &painter)
{
    using namespace GateGraphDetail;
    const int w = width();
    const int h = height();
    const float threshold = GetThreshold();
    const int xt = int((20.0f - threshold) * w / 92.0f);
    const int y = int((20.0f - threshold) * h / 92.0f);
    // The threshold point lies on the diagonal and the depth point straight below it, stopped at
    // the bottom edge. On a 460 by 460 graph, threshold -26 and depth 20 give (230, 230) and (230,
    // 330).
    mThresholdPosition = QPoint(w - xt, y);
    mDepthPosition = QPoint(w - xt, std::min(h, y + int(GetDepth() * h / 92.0f)));

    DrawDynamicsGraphThresholdMarker(painter, y, THRESHOLD_COLOUR, 0.0);

    const int current = GetCurrentDragPoint();
    // Drawn before the threshold point, which therefore lies on top where the two overlap.
    DrawDynamicsGraphPoint(painter, mDepthPosition, DEPTH_COLOUR, current == GATE_POINT_DEPTH || current == GATE_POINT_BOTH);
    DrawDynamicsGraphPoint(painter, mThresholdPosition, THRESHOLD_COLOUR,
              current == GATE_POINT_THRESHOLD || current == GATE_POINT_BOTH);
}

void cGateGraph::paintEvent(QPaintEvent *)
{
    if (!Drawable())
        return;
    // The size is compared as well, so a pixmap of the wrong size is never used even if nobody
    // marked it dirty.
    if (mGraphicsDirty || mScalePixmap.size() != size())
        CreateScalePixmap();
    QPainter painter(this);
    painter.drawPixmap(0, 0, mScalePixmap);
    if (!IsInitialised())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    // Keeps the curve and points out of the corners, which the scale pixmap has already painted.
    painter.setClipPath(GetDynamicsGraphOuterPath(width(), height(), mStyleName));
    DrawLines(painter);
    if (isEnabled())
        DrawControlPoints(painter);
}

void cGateGraph::resizeEvent(QResizeEvent *event)
{
    cDynamicsGraphBase::resizeEvent(event);
    mGraphicsDirty = true;
    if (IsInitialised())
        FlushDriverValues();
    update();
}

void cGateGraph::changeEvent(QEvent *event)
{
    cDynamicsGraphBase::changeEvent(event);
    // The labels in the cached scale are drawn for an enabled graph only, so the pixmap must
    // follow the state.
    if (event->type() == QEvent::EnabledChange)
        UpdateScale();
}

// Answers the point within 32 scaled pixels of the pointer, the nearer one if both qualify. Points
// less than 16 scaled pixels apart count as one pair, so reaching either gives GATE_POINT_BOTH. A
// null position is skipped, which covers points not drawn yet.
cGateGraph::eGateDragPoint cGateGraph::FindNearestDragPoint(const QPoint &point) const
{
    using namespace GateGraphDetail;
    const double s = S();
    eGateDragPoint result = GATE_POINT_NONE;
    double best = 32.0 * s;
    const bool paired = GetDistanceBetweenPointsAsScalar(mDepthPosition, mThresholdPosition) < 16.0 * s;
    if (!mDepthPosition.isNull())
    {
        const double distance = DynamicsGraphPointDistance(point, mDepthPosition);
        if (distance < best)
        {
            if (paired)
                return GATE_POINT_BOTH;
            result = GATE_POINT_DEPTH;
            best = distance;
        }
    }
    // best now holds the depth point's distance if that was in reach, so the threshold must be
    // strictly nearer; a tie stays with depth.
    if (!mThresholdPosition.isNull() && DynamicsGraphPointDistance(point, mThresholdPosition) < best)
        result = paired ? GATE_POINT_BOTH : GATE_POINT_THRESHOLD;
    return result;
}

void cGateGraph::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !IsInitialised() || !isEnabled() || !Drawable())
        return;
    const QPoint pointer = event->pos();
    mDepthAtStart = GetDepth();
    const eGateDragPoint nearest = FindNearestDragPoint(pointer);
    if (nearest == GATE_POINT_DEPTH || nearest == GATE_POINT_THRESHOLD || nearest == GATE_POINT_BOTH)
    {
        const QPoint at = nearest == GATE_POINT_DEPTH ? mDepthPosition : mThresholdPosition;
        // Remembers how far off centre the point was grabbed, so it does not jump to the pointer:
        // a point at x = 100 grabbed at 105 gives -5, which later moves add back. A pair is held
        // by its threshold point.
        mOffset = at - pointer;
        mLastPosition = at;
    }
    // A press away from both points clears the selection, and that is signalled like any other
    // change.
    if (nearest != GetCurrentDragPoint())
    {
        SetCurrentDragPoint(nearest);
        emit DragPointSelected(nearest);
    }
    update();
}

void cGateGraph::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !IsInitialised() || !Drawable())
        return;
    const int current = GetCurrentDragPoint();
    if (current == GATE_POINT_NONE)
        return;
    const QPoint p = event->pos() + mOffset;
    float depth = GetDepth();
    float threshold = GetThreshold();
    if (current == GATE_POINT_DEPTH)
    {
        // Each move adds its own small step to the present value, which SetDepth holds to its
        // range. Movement beyond a limit is not remembered, so turning back takes effect at once.
        depth = MouseDeltaToDepth(SWORD(p.y() - mLastPosition.y()));
        mDepthUntouched = false;
    }
    if (current == GATE_POINT_THRESHOLD || current == GATE_POINT_BOTH)
    {
        threshold = MouseDeltaToThreshold(SWORD(p.x() - mLastPosition.x()));
        mThresholdUntouched = false;
    }
    if (current == GATE_POINT_BOTH)
    {
        // With both points held, sideways movement sets the threshold, and the distance from the
        // diagonal sets the depth. On a 460 by 460 graph, p = (230, 240) is 10 pixels below the
        // diagonal and adds 10 * DB_RANGE / 460 dB to the depth at the press. This is measured
        // from the start, not step by step, so following the diagonal keeps the depth.
        const double diagonal = height() - double(p.x()) * height() / width();
        depth = mDepthAtStart - float(SWORD(int(p.y() - diagonal))) / (-float(height()) / DB_RANGE);
        mDepthUntouched = false;
    }
    SetDepth(depth);
    SetThreshold(threshold);
    mLastPosition = p;
    update();
}

// A single grabbed point stays selected and highlighted after the release. A pair is looked up
// again at the pointer, using the positions of the last paint, and no DragPointSelected is emitted
// for the result.
void cGateGraph::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Both points grabbed together part again into the nearer one.
    if (GetCurrentDragPoint() == GATE_POINT_BOTH)
        SetCurrentDragPoint(FindNearestDragPoint(event->pos()));
    update();
}
