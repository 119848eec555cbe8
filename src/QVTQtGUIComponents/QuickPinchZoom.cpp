/*
 * Turns touch, touch pad, wheel and mouse input into a zoom and an offset, then settles the view
 * with animations. Mouse drags are rewritten as one-finger touches, so they share touchEvent and
 * its BeginGesture, UpdateGesture and EndGesture. The content's left or top edge lies at offset +
 * origin * (1 - zoom), and the band, clamp and origin code rest on that formula. StartGroup plays
 * a flick, tap zoom or settle, and AnimationFinished settles again until nothing is left to
 * animate. A new gesture or zoomToAt first cancels what is running, since animations write the
 * same two values.
 */
#include "QVTQtGUIComponents/QuickPinchZoom.h"

#include "JTNet/Core/Trace.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QTouchDevice>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace QuickPinchZoom
{
// A wheel delta in eighths of a degree becomes this much zoom: 120 a notch,
// so 0.125 a notch.
constexpr double WHEEL_DELTA_PER_ZOOM = 960.0;
// A finger that has moved this far (|dx| + |dy|) pans instead of tapping.
constexpr double DRAG_DISTANCE = 20.0;
// The axis lock lets go once the sideways distance reaches half the main
// one, at most this far.
constexpr double AXIS_LOCK_LIMIT = 60.0;
// Zoomed out below this, a tap zooms in to it.
constexpr double TAP_ZOOM = 0.4;
constexpr int SETTLE_MS = 200;
// The touch point that stands for the mouse.
constexpr int MOUSE_POINT_ID = -1;
// The grid pitch at a scaling of 1, until the screens' cell size is known.
constexpr int UNSCALED_CELL_SIZE = 50;

int (*gScreenCellSizeSource)() = nullptr;

int ScreenCellSize()
{
    if (gScreenCellSizeSource == nullptr)
    {
        static bool told = false;
        if (!told)
            TRACE("not wired: the screens' cell size for the zoom items");
        told = true;
        return UNSCALED_CELL_SIZE;
    }
    return gScreenCellSizeSource();
}

// If the range is reversed, the low end wins.
double Clamped(double value, double low, double high)
{
    return std::max(low, std::min(value, high));
}

QPointF Centre(const QList<QPointF> &points)
{
    if (points.isEmpty())
        return QPointF();
    QPointF sum;
    for (const QPointF &point : points)
        sum += point;
    return sum / points.size();
}

double Deviation(const QList<QPointF> &points)
{
    if (points.isEmpty())
        return 0.0;
    // The mean distance from the centre measures how far the fingers are spread: points at 0 and
    // 100 on one axis give 50, a single point gives 0.
    const QPointF centre = Centre(points);
    double sum = 0.0;
    for (const QPointF &point : points)
        sum += std::hypot(point.x() - centre.x(), point.y() - centre.y());
    const double deviation = sum / points.size();
    if (std::isnan(deviation))
        ERR_TRACE("Deviation is nan");
    return deviation;
}

double Manhattan(const QPointF &point)
{
    return std::abs(point.x()) + std::abs(point.y());
}
} // namespace QuickPinchZoom

cQuickPinchZoom::cQuickPinchZoom(QQuickItem *parent)
    : QQuickItem(parent), mCellSize(QuickPinchZoom::ScreenCellSize()), mMousePoint(QuickPinchZoom::MOUSE_POINT_ID)
{
    // Released stands for no mouse drag under way; mouseUngrabEvent relies on it.
    mMousePoint.setState(Qt::TouchPointReleased);
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
    // Without this Qt would not call childMouseEventFilter, and drags begun on a child would never
    // reach the gesture code.
    setFiltersChildMouseEvents(true);
}

void cQuickPinchZoom::SetScreenCellSizeSource(int (*source)())
{
    // An item reads the source once, in its constructor, so install it before the first item is
    // built; afterwards only setCellSize changes an item's pitch.
    QuickPinchZoom::gScreenCellSizeSource = source;
}

// ------------------------------------------------------------ properties

void cQuickPinchZoom::setZoom(double zoom)
{
    // The origin arithmetic divides by the zoom.
    if (!(zoom > 0.0))
    {
        // NaN ends up here too, as it is not above 0.
        ERR_TRACE("Zoom %f refused: it must be above 0", zoom);
        return;
    }
    if (zoom == mZoom)
        return;
    mZoom = zoom;
    emit zoomChanged(mZoom);
}

void cQuickPinchZoom::setMinZoom(double zoom)
{
    if (zoom == mMinZoom)
        return;
    mMinZoom = zoom;
    emit minZoomChanged(zoom);
}

void cQuickPinchZoom::setMaxZoom(double zoom)
{
    if (zoom == mMaxZoom)
        return;
    mMaxZoom = zoom;
    emit maxZoomChanged(zoom);
}

void cQuickPinchZoom::setMinZoomOvershoot(double zoom)
{
    if (zoom == mMinZoomOvershoot)
        return;
    mMinZoomOvershoot = zoom;
    emit minZoomOvershootChanged(zoom);
}

void cQuickPinchZoom::setMaxZoomOvershoot(double zoom)
{
    if (zoom == mMaxZoomOvershoot)
        return;
    mMaxZoomOvershoot = zoom;
    emit maxZoomOvershootChanged(zoom);
}

void cQuickPinchZoom::setScaleFactor(double factor)
{
    if (factor == mScaleFactor)
        return;
    mScaleFactor = factor;
    emit scaleFactorChanged(factor);
}

void cQuickPinchZoom::setOrigin(const QPointF &origin)
{
    if (origin == mOrigin)
        return;
    // Moving the origin must not move the picture, so the offset makes up for it. At zoom 2, going
    // from origin 0 to 100 adds (0 - 100) * (1 - 2) = 100 to the offset, and the edge stays at 100
    // + 100 * (1 - 2) = 0.
    mOffset += (mOrigin - origin) * (1.0 - mZoom);
    mOrigin = origin;
    emit originChanged(mOrigin);
    emit offsetChanged(mOffset);
}

void cQuickPinchZoom::setOffset(const QPointF &offset)
{
    if (offset == mOffset)
        return;
    mOffset = offset;
    emit offsetChanged(offset);
}

void cQuickPinchZoom::setOriginOffset(const QPointF &offset)
{
    if (offset == mOriginOffset)
        return;
    mOriginOffset = offset;
    emit originOffsetChanged(offset);
}

void cQuickPinchZoom::setCellSize(int size)
{
    if (size == mCellSize)
        return;
    mCellSize = size;
    emit cellSizeChanged(size);
}

void cQuickPinchZoom::setNavigationEnabled(bool enabled)
{
    if (enabled == mNavigationEnabled)
        return;
    mNavigationEnabled = enabled;
    emit navigationEnabledChanged(enabled);
}

void cQuickPinchZoom::setContentObject(cZoomedContentObject *content)
{
    if (content == mContentObject)
        return;
    if (mContentObject)
        disconnect(mContentObject, nullptr, this, nullptr);
    mContentObject = content;
    if (content)
    {
        connect(content, &cZoomedContentObject::contentWidthChanged, this, &cQuickPinchZoom::ContentChangedSlot);
        connect(content, &cZoomedContentObject::contentHeightChanged, this, &cQuickPinchZoom::ContentChangedSlot);
    }
    emit contentObjectChanged(content);
}

void cQuickPinchZoom::setGesturing(bool gesturing)
{
    if (gesturing == mGesturing)
        return;
    const bool before = moving();
    mGesturing = gesturing;
    if (moving() != before)
        emit movingChanged();
}

void cQuickPinchZoom::SetAnimating(bool animating)
{
    if (animating == mAnimating)
        return;
    const bool before = moving();
    mAnimating = animating;
    if (moving() != before)
        emit movingChanged();
}

void cQuickPinchZoom::ContentChangedSlot()
{
    // During a gesture or animation the new size is left for later: EndGesture and
    // AnimationFinished settle the view with the size they find then.
    if (!mGesturing && !mAnimating)
        StartGroup(ClampOffsetAndZoom(mOffset, mZoom));
}

double cQuickPinchZoom::ContentWidth(double zoom) const
{
    // Without a content object there is no content to keep in view.
    return mContentObject ? mContentObject->contentWidth(zoom) : 0.0;
}

double cQuickPinchZoom::ContentHeight(double zoom) const
{
    return mContentObject ? mContentObject->contentHeight(zoom) : 0.0;
}

QPointF cQuickPinchZoom::MapTouchPoint(const QPointF &scenePoint) const
{
    // For an item that is only moved, the two shifts cancel out: with the item at 50, scene
    // position 80 gives 30 + 50 = 80.
    return mapFromScene(scenePoint) + mapToScene(QPointF(0, 0));
}

void cQuickPinchZoom::NormaliseOrigin()
{
    if (qFuzzyIsNull(mOrigin.x()) && qFuzzyIsNull(mOrigin.y()))
        return;
    setOrigin(QPointF());
}

// ------------------------------------------------------------ input

void cQuickPinchZoom::wheelEvent(QWheelEvent *event)
{
    // Wheel events the system makes up (a touch pad's scrolling) are not
    // a wheel turned by the user.
    if (event->source() != Qt::MouseEventNotSynthesized)
    {
        event->ignore();
        return;
    }
    const QPoint angle = event->angleDelta();
    // The axis that turned further decides, the vertical one on a tie: (120, -240) counts as -240
    // and takes 0.25 off the zoom.
    const int delta = std::abs(angle.x()) > std::abs(angle.y()) ? angle.x() : angle.y();
    zoomToAt(mZoom + delta / QuickPinchZoom::WHEEL_DELTA_PER_ZOOM, event->position(), QEasingCurve::Linear);
    event->accept();
}

// Rewrites a mouse event as a one-finger touch. mMousePoint keeps the finger's position between
// calls, so a release reports the place of the last press or move. Type None means the event is
// not for the gesture, and callers must test for it.
QTouchEvent cQuickPinchZoom::ConstructTouchEvent(QMouseEvent *event)
{
    // A touch reaches this item as touch: its mouse copy is left alone.
    if (event->source() != Qt::MouseEventNotSynthesized)
        return QTouchEvent(QEvent::None);
    const QPointF at(std::round(event->globalPos().x()), std::round(event->globalPos().y()));
    QEvent::Type type = QEvent::None;
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        mMousePoint.setState(Qt::TouchPointPressed);
        mMousePoint.setPos(at);
        mMousePoint.setScenePos(at);
        mMousePoint.setScreenPos(at);
        mMousePoint.setLastPos(at);
        mMousePoint.setStartPos(at);
        type = QEvent::TouchBegin;
        break;
    case QEvent::MouseMove:
        mMousePoint.setState(Qt::TouchPointMoved);
        mMousePoint.setLastPos(mMousePoint.pos());
        mMousePoint.setPos(at);
        mMousePoint.setScenePos(at);
        mMousePoint.setScreenPos(at);
        type = QEvent::TouchUpdate;
        break;
    case QEvent::MouseButtonRelease:
        mMousePoint.setState(Qt::TouchPointReleased);
        type = QEvent::TouchEnd;
        break;
    default:
        return QTouchEvent(QEvent::None);
    }
    QTouchEvent touch(type, nullptr, Qt::NoModifier, mMousePoint.state(), {mMousePoint});
    touch.setTimestamp(event->timestamp());
    return touch;
}

bool cQuickPinchZoom::childMouseEventFilter(QQuickItem *item, QEvent *event)
{
    if (!mNavigationEnabled)
        return false;
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    {
        QTouchEvent touch = ConstructTouchEvent(static_cast<QMouseEvent *>(event));
        if (touch.type() == QEvent::None)
            return false;
        return FilterTouch(item, &touch, true);
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return FilterTouch(item, static_cast<QTouchEvent *>(event), false);
    default:
        return false;
    }
}

bool cQuickPinchZoom::FilterTouch(QQuickItem *item, QTouchEvent *touch, bool fromMouse)
{
    // The gesture follows the touch from the start, even while the child still keeps it; the
    // result only decides whether the child gets the event.
    touchEvent(touch);
    // Zoomed out, the release is kept from the child, so that a tap zooms in without also
    // clicking. The test still works after touchEvent, because the tap zoom has only started its
    // animation: at 0.3, mZoom is still 0.3.
    if (touch->type() == QEvent::TouchEnd || touch->type() == QEvent::TouchCancel)
        return mZoom < QuickPinchZoom::TAP_ZOOM || IsEventWanted(touch);
    if (!IsEventWanted(touch))
        return false;
    // The child lets go of what it took for a tap.
    QCoreApplication::postEvent(item, new QTouchEvent(QEvent::TouchCancel));
    // A child that took the press as a mouse press still holds the mouse
    // and would take the release as a click: the item takes the mouse, as
    // the window hands a touch over to a filtering parent.
    if (fromMouse && window() != nullptr && window()->mouseGrabberItem() != this)
        grabMouse();
    return true;
}

void cQuickPinchZoom::TakeMouse(QMouseEvent *event)
{
    if (!mNavigationEnabled)
    {
        event->ignore();
        return;
    }
    QTouchEvent touch = ConstructTouchEvent(event);
    if (touch.type() == QEvent::None)
    {
        event->ignore();
        return;
    }
    touchEvent(&touch);
    event->accept();
}

void cQuickPinchZoom::mousePressEvent(QMouseEvent *event)
{
    // A press on the item itself, outside every child, is no gesture: the
    // mouse becomes one only through a drag begun on a child.
    event->ignore();
}

bool cQuickPinchZoom::HoldsMouse() const
{
    return window() != nullptr && window()->mouseGrabberItem() == this;
}

void cQuickPinchZoom::mouseMoveEvent(QMouseEvent *event)
{
    if (HoldsMouse())
        TakeMouse(event);
    else
        event->ignore();
}

void cQuickPinchZoom::mouseReleaseEvent(QMouseEvent *event)
{
    if (HoldsMouse())
        TakeMouse(event);
    else
        event->ignore();
}

void cQuickPinchZoom::mouseUngrabEvent()
{
    // The mouse taken away mid-drag (a popup, the window losing it) ends
    // the gesture, so the item does not stay moving.
    if (mMousePoint.state() == Qt::TouchPointReleased)
        return;
    mMousePoint.setState(Qt::TouchPointReleased);
    QTouchEvent touch(QEvent::TouchEnd, nullptr, Qt::NoModifier, Qt::TouchPointReleased, {mMousePoint});
    touchEvent(&touch);
}

// ------------------------------------------------------------ touch and settling

void cQuickPinchZoom::touchEvent(QTouchEvent *event)
{
    if (!mNavigationEnabled)
        return;
    const QList<QTouchEvent::TouchPoint> &points = event->touchPoints();
    const bool touchPad = event->device() != nullptr && event->device()->type() == QTouchDevice::TouchPad;
    bool begin = false, update = false, end = false;
    // One touch pad event can hold a landing, a moving and a lifting finger together, so the
    // phases come from the point states and may all be set; they are then handled in the order
    // begin, update, end. Other devices give one phase per event.
    if (touchPad)
    {
        const Qt::TouchPointStates states = event->touchPointStates();
        begin = states.testFlag(Qt::TouchPointPressed);
        update = states.testFlag(Qt::TouchPointMoved);
        end = states.testFlag(Qt::TouchPointReleased);
    }
    else
    {
        switch (event->type())
        {
        case QEvent::TouchBegin:
            begin = true;
            break;
        case QEvent::TouchUpdate:
        case QEvent::TouchCancel:
            update = true;
            break;
        case QEvent::TouchEnd:
            end = true;
            break;
        default:
            QQuickItem::touchEvent(event);
            return;
        }
    }
    if (begin)
    {
        if (touchPad)
            mTouchPadGesture = true;
        mLastEventTime = event->timestamp();
        BeginGesture(points);
    }
    if (update)
    {
        const ulong now = event->timestamp();
        // A running sum in which older intervals fade: steady steps of 16 give 16, 20, 21 and so
        // on. Without timestamps it is 0, which Flick replaces by 1.
        mSmoothedInterval =
            (now != 0 && mLastEventTime != 0) ? mSmoothedInterval * 0.25 + double(now - mLastEventTime) : 0.0;
        mLastEventTime = now;
        UpdateGesture(points);
    }
    if (end)
    {
        EndGesture(points);
        mLastEventTime = 0;
        if (touchPad)
            mTouchPadGesture = false;
    }
    event->accept();
}

void cQuickPinchZoom::BeginGesture(const QList<QTouchEvent::TouchPoint> &points)
{
    using namespace QuickPinchZoom;
    mTouchPadMode = 0;
    CancelAnimations();
    // The division below needs the origin at 0, where the offset alone is the content's edge. With
    // offset 100, zoom 0.5 and fingers at 300, the origin becomes (300 - 100) / 0.5 = 400;
    // setOrigin then moves the offset to -100, and zooming leaves point 400 at -100 + 400 = 300,
    // under the fingers.
    NormaliseOrigin();
    mLastZoomRatio = 1.0;
    QList<QPointF> unreleased;
    for (const QTouchEvent::TouchPoint &point : points)
        if (!(point.state() & Qt::TouchPointReleased))
            unreleased.append(MapTouchPoint(point.scenePos()));
    mGestureStartCentre = Centre(unreleased);
    // The content point under the fingers becomes the zoom centre.
    setOrigin((mGestureStartCentre - mOffset) / mZoom);
    mStartPoints.clear();
    for (const QTouchEvent::TouchPoint &point : points)
        if (!(point.state() & Qt::TouchPointReleased))
            mStartPoints.insert(point.id(), MapTouchPoint(point.scenePos()));
}

void cQuickPinchZoom::UpdateGesture(const QList<QTouchEvent::TouchPoint> &points)
{
    using namespace QuickPinchZoom;
    QList<int> present;
    for (const QTouchEvent::TouchPoint &point : points)
    {
        present.append(point.id());
        // Old and new centres must cover the same fingers. With fingers at 100 and 300, lifting
        // the second would otherwise shift the centre from 200 to 100 and make the view jump.
        if (point.state() & Qt::TouchPointReleased)
            mStartPoints.remove(point.id());
    }
    for (int id : mStartPoints.keys())
        if (!present.contains(id))
            mStartPoints.remove(id);
    const QList<QPointF> before = mStartPoints.values();
    // A finger that has just landed takes part from the next update on.
    QList<QPointF> now;
    for (const QTouchEvent::TouchPoint &point : points)
        if ((point.state() & (Qt::TouchPointPressed | Qt::TouchPointMoved | Qt::TouchPointStationary)) &&
            mStartPoints.contains(point.id()))
            now.append(MapTouchPoint(point.scenePos()));

    const QPointF delta = Centre(now) - Centre(before);
    QPointF pan = mTouchPadGesture ? delta * 2 : delta;
    if (!mGesturing && (Manhattan(pan) > DRAG_DISTANCE || now.size() >= 2))
        setGesturing(true);
    if (!mAxisLockReleased)
    {
        // The lock looks at the whole travel since the gesture began, not at this step. Travel
        // (30, 80) has the limit min(60, 40) = 40, above 30, so sideways panning is held; (50, 80)
        // passes it and frees both axes until the gesture ends.
        const QPointF travel = Centre(now) - mGestureStartCentre;
        if (std::min(AXIS_LOCK_LIMIT, std::abs(travel.y()) / 2) > std::abs(travel.x()))
            pan.setX(0);
        else if (std::min(AXIS_LOCK_LIMIT, std::abs(travel.x()) / 2) > std::abs(travel.y()))
            pan.setY(0);
        else
            mAxisLockReleased = true;
    }
    // Rubber band: past the content's edge each step shrinks.
    const auto band = [this](double step, double offset, double origin, double view, double size) {
        // L and R are the content's edges after the step. With view 800, size 1000 and L at 50,
        // the smaller distance is 50, so the step is divided by 50 / 10 + 1 = 6 and 12 becomes 2.
        const double L = offset + step + origin * (1.0 - mZoom);
        const double R = L + size;
        if ((view > R && (L < 0 || view > size)) || (L > 0 && R > view))
            return step / (std::min(std::abs(L), std::abs(view - R)) / 10.0 + 1.0);
        return step;
    };
    pan.setX(band(pan.x(), mOffset.x(), mOrigin.x(), width(), ContentWidth(mZoom)));
    pan.setY(band(pan.y(), mOffset.y(), mOrigin.y(), height(), ContentHeight(mZoom)));

    double ratio = 1.0;
    double g = 1.0;
    if (now.size() >= 2)
    {
        const double d0 = Deviation(before);
        const double d1 = Deviation(now);
        if (d0 < 0)
            ERR_TRACE("Problem with mathematics");
        if (before.size() == 1 && d0 != 0)
            ERR_TRACE("Point appears to have deviated from itself!");
        // The added 1 prevents a division by zero when the fingers start on one spot; a spread
        // going from 99 to 109 gives 1.1.
        ratio = (d1 + 1) / (d0 + 1);
        // Past a limit the zoom slows down as it nears the overshoot bound. With maximum 2.0,
        // overshoot 2.2 and zoom 2.0, a ratio of 1.1 gives 1 + 0.1 * 2 * 0.2 = 1.04.
        if (ratio * mZoom > mMaxZoom)
            g = 1 + (ratio - 1) * 2 * (mMaxZoomOvershoot - mZoom);
        else if (ratio * mZoom < mMinZoom)
            g = 1 + (ratio - 1) * 2 * (mZoom - mMinZoomOvershoot);
        else
            g = ratio;
    }
    // A touch pad gesture is settled once as zoom only (2) or pan only (1), with the pinch tested
    // first; until then (0) it does both.
    if (mTouchPadGesture && mTouchPadMode == 0)
    {
        if (now.size() >= 2 && (ratio < 0.96 || ratio > 1.04))
            mTouchPadMode = 2;
        else if (Manhattan(delta) > 5)
            mTouchPadMode = 1;
    }
    if (!(mTouchPadGesture && mTouchPadMode == 2))
        setOffset(mOffset + pan);
    if (!(mTouchPadGesture && mTouchPadMode == 1))
    {
        setZoom(g * mZoom);
        mLastZoomRatio = g;
    }
    // The current points become the base of the next update, so the pan and ratio above are steps
    // between events, not totals.
    mStartPoints.clear();
    for (const QTouchEvent::TouchPoint &point : points)
        if (!(point.state() & Qt::TouchPointReleased))
            mStartPoints.insert(point.id(), MapTouchPoint(point.scenePos()));
}

void cQuickPinchZoom::EndGesture(const QList<QTouchEvent::TouchPoint> &points)
{
    using namespace QuickPinchZoom;
    QList<QPointF> all;
    // Released points count here, since at the end of a touch all of them are released.
    for (const QTouchEvent::TouchPoint &point : points)
        all.append(MapTouchPoint(point.scenePos()));
    const QPointF centre = Centre(all);
    // A finger that ends at (12, 7) from its start has moved 19 and still taps; (12, 9) makes 21
    // and does not. A touch pad gesture counts as a tap however far it went.
    const bool tap = Manhattan(centre - mGestureStartCentre) < DRAG_DISTANCE || mTouchPadGesture;
    if (tap && mZoom < TAP_ZOOM)
        zoomToAt(TAP_ZOOM, centre, QEasingCurve::OutQuad);
    else
        Flick();
    mAxisLockReleased = false;
    // Comes after the tap zoom or flick, which has set mAnimating if it started an animation, so
    // the two flags are not both false in between.
    if (mGesturing)
        setGesturing(false);
    mTouchPadMode = 0;
    // A settle cut short by this gesture never reports that it finished:
    // when the gesture starts nothing new, the item is at rest, or a screen
    // that holds its cells while the item moves would hold them for good.
    if (!HasRunningAnimation())
        SetAnimating(false);
}

void cQuickPinchZoom::Flick()
{
    using namespace QuickPinchZoom;
    // Carries the last pinch step on, less so for slow events. From zoom 1.0 with ratio 1.1, an
    // interval of 19 gives 1.005, too small a change to animate; with no interval it gives 1.095,
    // which is animated.
    double z = mZoom * (1 + 0.95 * (mLastZoomRatio - 1) / (mSmoothedInterval != 0.0 ? mSmoothedInterval : 1.0));
    z = Clamped(z, mMinZoomOvershoot, mMaxZoomOvershoot);
    const QPointF target = SnapPointToCellAtZoom(mOffset, z);
    mLastZoomRatio = 1.0;
    QParallelAnimationGroup *parallel = nullptr;
    const bool zoomAnimated = std::abs(z - mZoom) > 0.05;
    if (zoomAnimated)
    {
        parallel = new QParallelAnimationGroup(this);
        parallel->addAnimation(AnimateZoomTo(z, this, QEasingCurve::OutQuad));
    }
    const double distance = Manhattan(target - mOffset);
    QSequentialAnimationGroup *sequence = nullptr;
    if (distance > DRAG_DISTANCE || zoomAnimated)
    {
        if (parallel == nullptr)
            parallel = new QParallelAnimationGroup(this);
        parallel->addAnimation(AnimateOffsetTo(target, this, QEasingCurve::OutQuad));
        sequence = new QSequentialAnimationGroup(this);
        sequence->addAnimation(parallel);
    }
    if (distance <= DRAG_DISTANCE && target != mOffset)
        setOffset(target);
    // Worked out for the place the first stage will reach, and played after it, so the view glides
    // on before it springs back inside its limits.
    QParallelAnimationGroup *clamp = ClampOffsetAndZoom(distance > DRAG_DISTANCE ? target : mOffset,
                                                        zoomAnimated ? z : mZoom);
    if (clamp != nullptr)
    {
        if (sequence == nullptr)
            sequence = new QSequentialAnimationGroup(this);
        sequence->addAnimation(clamp);
    }
    if (sequence != nullptr)
        StartGroup(sequence);
}

QPointF cQuickPinchZoom::ClampOffsetValue(const QPointF &offset, double zoom) const
{
    const auto axis = [](double o, double origin, double zoom, double view, double size) {
        // Works on the content's edge and turns the result back into an offset at the end. With
        // view 800 and size 1000, an edge at -300 leaves a gap on the right and moves to -200, and
        // an edge at 50 moves to 0. Content of size 500 at edge 100 also moves to 0.
        const double before = o + origin * (1.0 - zoom);
        double L = before;
        if (view > L + size)
        {
            if (L < 0)
                L = std::min(view - size, 0.0);
            else if (view > size)
                L = 0;
        }
        if (before > 0 && before + size > view)
            L = 0;
        return L - origin * (1.0 - zoom);
    };
    return QPointF(axis(offset.x(), mOrigin.x(), zoom, width(), ContentWidth(zoom)),
                   axis(offset.y(), mOrigin.y(), zoom, height(), ContentHeight(zoom)));
}

double cQuickPinchZoom::SnapValueToCell(double value, double originComponent, double zoom) const
{
    // The pitch as seen on screen: a cell of 50 at zoom 0.5 is 25 wide.
    const double cell = mCellSize * zoom;
    // No grid to snap to.
    if (!(cell > 0.0))
        return value;
    return std::round(value + std::remainder(std::abs(value), cell) -
                      std::remainder(std::abs(originComponent * (1.0 - zoom)), cell) + 0.5);
}

QPointF cQuickPinchZoom::SnapPointToCellAtZoom(const QPointF &point, double zoom) const
{
    return QPointF(SnapValueToCell(point.x(), mOrigin.x(), zoom), SnapValueToCell(point.y(), mOrigin.y(), zoom));
}

// Limits the zoom first, because the offset's limits and the grid depend on it. Corrections of up
// to DRAG_DISTANCE are applied at once, so a call can move the view and still return null; larger
// ones come back as a group that the caller must start or add to another.
QParallelAnimationGroup *cQuickPinchZoom::ClampOffsetAndZoom(QPointF offset, double zoom)
{
    using namespace QuickPinchZoom;
    // If the maximum is set below the minimum, the minimum is used for both.
    const double limited = Clamped(zoom, mMinZoom, std::max(mMinZoom, mMaxZoom));
    const QPointF target = SnapPointToCellAtZoom(ClampOffsetValue(offset, limited), limited);
    QParallelAnimationGroup *group = nullptr;
    if (limited != zoom)
    {
        group = new QParallelAnimationGroup(this);
        group->addAnimation(AnimateZoomTo(limited, this, QEasingCurve::InOutQuad));
    }
    if (target == offset)
        return group;
    if (Manhattan(target - offset) > DRAG_DISTANCE)
    {
        if (group == nullptr)
            group = new QParallelAnimationGroup(this);
        group->addAnimation(AnimateOffsetTo(target, this, QEasingCurve::InOutQuad));
    }
    else
    {
        setOffset(target);
    }
    return group;
}

QAbstractAnimation *cQuickPinchZoom::AnimateZoomTo(double zoom, QObject *target, QEasingCurve::Type curve)
{
    // No start value is given, so the animation begins at whatever zoom holds when it starts
    // running. The settle that Flick queues as a second stage needs this.
    auto *animation = new QPropertyAnimation(target, "zoom", target);
    animation->setEasingCurve(curve);
    animation->setEndValue(zoom);
    animation->setDuration(QuickPinchZoom::SETTLE_MS);
    return animation;
}

QAbstractAnimation *cQuickPinchZoom::AnimateOffsetTo(const QPointF &offset, QObject *target,
                                                     QEasingCurve::Type curve)
{
    auto *animation = new QPropertyAnimation(target, "offset", target);
    animation->setEasingCurve(curve);
    animation->setEndValue(offset);
    animation->setDuration(QuickPinchZoom::SETTLE_MS);
    return animation;
}

// Takes over the group: an empty one is deleted here, a started one deletes itself when it stops.
// Null is allowed and means there is nothing to settle.
void cQuickPinchZoom::StartGroup(QAnimationGroup *group)
{
    if (group == nullptr)
        return;
    if (group->animationCount() == 0)
    {
        delete group;
        return;
    }
    SetAnimating(true);
    // Queued, so the next settle starts only after the finished group has completed its stop. By
    // then a new group may be running, which AnimationFinished checks.
    connect(group, &QAbstractAnimation::finished, this, &cQuickPinchZoom::AnimationFinished, Qt::QueuedConnection);
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void cQuickPinchZoom::CancelAnimations()
{
    // Adding an animation to a group makes the group its parent, so the direct children are the
    // outer groups, and stopping one stops what it holds. mAnimating is left as it is; the caller
    // starts a new group or, as EndGesture does, clears it.
    for (QAbstractAnimation *animation : findChildren<QAbstractAnimation *>(QString(), Qt::FindDirectChildrenOnly))
    {
        animation->stop();
        animation->deleteLater();
    }
}

bool cQuickPinchZoom::HasRunningAnimation() const
{
    for (QAbstractAnimation *animation : findChildren<QAbstractAnimation *>(QString(), Qt::FindDirectChildrenOnly))
        if (animation->state() == QAbstractAnimation::Running)
            return true;
    return false;
}

void cQuickPinchZoom::AnimationFinished()
{
    if (HasRunningAnimation())
        return;
    SetAnimating(false);
    // Ends the cycle once zoom and offset are within their limits and on the grid, as the call
    // then returns null.
    StartGroup(ClampOffsetAndZoom(mOffset, mZoom));
}

void cQuickPinchZoom::zoomToAt(double NewZoom, QPointF Centre, QEasingCurve::Type CurveType)
{
    CancelAnimations();
    NormaliseOrigin();
    const QPointF origin = (Centre - mOffset) / mZoom - mOriginOffset / 2;
    setOrigin(origin);
    // Brings the chosen content point to the middle of the view: with width 800 and origin 300 the
    // offset becomes 100, and 100 + 300 = 400. Clamping and snapping may shift it. NewZoom itself
    // is not limited here; the settle after the animation does that.
    const QPointF target = SnapPointToCellAtZoom(
        ClampOffsetValue(QPointF(width() / 2, height() / 2) - origin, NewZoom), NewZoom);
    auto *group = new QParallelAnimationGroup(this);
    group->addAnimation(AnimateOffsetTo(target, this, CurveType));
    group->addAnimation(AnimateZoomTo(NewZoom, this, CurveType));
    StartGroup(group);
}

void cQuickPinchZoom::zoomTo(double NewZoom)
{
    zoomToAt(NewZoom, boundingRect().center(), QEasingCurve::OutQuad);
}

// Decides whether the gesture takes the touch from the child: two points are enough, a single one
// must have moved more than DRAG_DISTANCE and still be down. It measures from mGestureStartCentre,
// so touchEvent must have handled the press before.
bool cQuickPinchZoom::IsEventWanted(QTouchEvent *event)
{
    using namespace QuickPinchZoom;
    const QList<QTouchEvent::TouchPoint> &points = event->touchPoints();
    if (points.size() >= 2)
    {
        event->accept();
        return true;
    }
    QList<QPointF> unreleased;
    for (const QTouchEvent::TouchPoint &point : points)
        if (point.state() != Qt::TouchPointReleased)
            unreleased.append(MapTouchPoint(point.scenePos()));
    if (points.size() == 1 && !unreleased.isEmpty() &&
        Manhattan(Centre(unreleased) - mGestureStartCentre) > DRAG_DISTANCE)
    {
        event->accept();
        return true;
    }
    return false;
}
