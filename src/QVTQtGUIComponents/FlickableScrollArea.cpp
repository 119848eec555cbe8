#include "QVTQtGUIComponents/FlickableScrollArea.h"

#include "Constants/PopupButtons.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTQtGUIComponents/CustomScrollBar.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTime>
#include <QTimer>
#include <QTouchEvent>

#include <cmath>

namespace FlickableScrollAreaDetail
{
int TimeOfDay()
{
    const QTime now = QTime::currentTime();
    return now.isValid() ? now.msecsSinceStartOfDay() : 0;
}

cFlickableScrollArea::tTimeOfDayClock gClock = &TimeOfDay;

constexpr int TICK_MS = 20;
constexpr float VELOCITY_LIMIT = 1000.0f;
constexpr float STOP_VELOCITY = 10.0f;
const QPoint FORGET_POINT(-1000, -1000);

float Clamp(float value)
{
    return std::max(-VELOCITY_LIMIT, std::min(VELOCITY_LIMIT, value));
}
} // namespace FlickableScrollAreaDetail

void cFlickableScrollArea::SetTimeOfDayClock(tTimeOfDayClock clock)
{
    FlickableScrollAreaDetail::gClock = clock != nullptr ? clock : &FlickableScrollAreaDetail::TimeOfDay;
}

cFlickableScrollArea::cFlickableScrollArea(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(" * { background-color: rgba(0, 0, 0, 0); border-color: rgba(0, 0, 0, 0) } ");
    const double s = cScreenScaling::GetScalingFactor();
    const auto length = static_cast<unsigned char>(static_cast<int>(28 * s));
    const auto thickness = static_cast<unsigned char>(static_cast<int>(8 * s));
    mVerticalBar = new cCustomScrollBar(this, false, length, thickness, QColor(0, 0, 0));
    mHorizontalBar = new cCustomScrollBar(this, true, length, thickness, QColor(0, 0, 0));
    setVerticalScrollBar(mVerticalBar);
    setHorizontalScrollBar(mHorizontalBar);
    mOverlay = new QWidget(this);
    mOverlay->setAttribute(Qt::WA_AcceptTouchEvents);
    mOverlay->installEventFilter(this);
    mScrollTimer = new QTimer(this);
    connect(mScrollTimer, &QTimer::timeout, this, &cFlickableScrollArea::ScrollTimer);
}

cFlickableScrollArea::~cFlickableScrollArea() = default;

void cFlickableScrollArea::setWidget(QWidget *widget)
{
    QScrollArea::setWidget(widget);
    if (widget != nullptr)
    {
        widget->installEventFilter(this);
        mOverlay->resize(widget->size());
    }
    // The overlay takes the input over the content from beneath it: the
    // viewport lets mouse and touch through to it. With no widget stacked
    // above the content, a control there that paints itself whole (a meter,
    // fifty times a second) is repainted on its own, not with every widget
    // over it.
    mOverlay->raise();
    viewport()->raise();
    viewport()->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void cFlickableScrollArea::StopScroll()
{
    mStopped = true;
    SetScrolling(false);
}

void cFlickableScrollArea::SetSurpressScrolling(bool SurpressScrolling)
{
    mScrollingSuppressed = SurpressScrolling;
}

void cFlickableScrollArea::PostMouse(QEvent::Type type, const QPoint &local)
{
    PostMouse(type, local, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton);
}

void cFlickableScrollArea::PostMouse(QEvent::Type type, const QPoint &local, Qt::MouseButtons buttons)
{
    if (mTarget.isNull())
        return;
    QCoreApplication::postEvent(mTarget, new QMouseEvent(type, local, mTarget->mapToGlobal(local), Qt::LeftButton,
                                                         buttons, Qt::NoModifier));
}

void cFlickableScrollArea::SetScrolling(bool scrolling)
{
    mScrolling = scrolling;
    if (scrolling)
    {
        mLastTickTime = FlickableScrollAreaDetail::gClock();
        mLastCursorPosition = QCursor::pos();
        mScrollTimer->start(FlickableScrollAreaDetail::TICK_MS);
        // The control under the finger forgets the press without a click:
        // both events still hold the left button, as the finger is down.
        PostMouse(QEvent::MouseMove, FlickableScrollAreaDetail::FORGET_POINT, Qt::LeftButton);
        PostMouse(QEvent::MouseButtonRelease, FlickableScrollAreaDetail::FORGET_POINT, Qt::LeftButton);
    }
    else
    {
        mScrollTimer->stop();
        mVerticalVelocity = 0.0f;
        mHorizontalVelocity = 0.0f;
    }
    emit ScrollingSignal(scrolling);
}

void cFlickableScrollArea::MousePressAction(const QPointF &position, qint64)
{
    mStopped = false;
    mLastPoint = position;
    mTracking = true;
    SetScrolling(false);
}

void cFlickableScrollArea::MouseReleaseAction()
{
    mTracking = false;
}

void cFlickableScrollArea::MouseMoveAction(const QPointF &position, qint64)
{
    QPointF d = position - mLastPoint;
    if (!mScrolling && !mStopped)
    {
        const bool vertical = mVerticalFlickEnabled && std::abs(d.y()) > mVerticalThreshold &&
                              verticalScrollBar()->maximum() != 0;
        const bool horizontal = mHorizontalFlickEnabled && std::abs(d.x()) > mHorizontalThreshold &&
                                horizontalScrollBar()->maximum() != 0;
        if (vertical || horizontal)
        {
            SetScrolling(true);
            d = QPointF(0, 0);
        }
    }
    if (mScrolling && !mStopped)
    {
        horizontalScrollBar()->setValue(static_cast<int>(horizontalScrollBar()->value() - d.x()));
        verticalScrollBar()->setValue(static_cast<int>(verticalScrollBar()->value() - d.y()));
        mLastPoint = position;
    }
}

void cFlickableScrollArea::ScrollTimer()
{
    const int now = FlickableScrollAreaDetail::gClock();
    int dt = now - mLastTickTime;
    if (dt < 0)
        dt = FlickableScrollAreaDetail::TICK_MS;
    mLastTickTime = now;
    if (mTracking)
    {
        const QPoint cursor = QCursor::pos();
        if (dt > 0)
        {
            mHorizontalVelocity =
                FlickableScrollAreaDetail::Clamp((cursor.x() - mLastCursorPosition.x()) * 1000.0f / dt);
            mVerticalVelocity = FlickableScrollAreaDetail::Clamp((cursor.y() - mLastCursorPosition.y()) * 1000.0f / dt);
        }
        mLastCursorPosition = cursor;
    }
    else
    {
        QScrollBar *horizontal = horizontalScrollBar();
        QScrollBar *vertical = verticalScrollBar();
        horizontal->setValue(static_cast<int>(horizontal->value() - mHorizontalVelocity * dt / 1000.0f));
        vertical->setValue(static_cast<int>(vertical->value() - mVerticalVelocity * dt / 1000.0f));
        const auto slow = [dt](float &velocity, QScrollBar *bar) {
            if (dt > std::abs(velocity) || bar->value() == bar->minimum() || bar->value() == bar->maximum())
                velocity = 0.0f;
            else
                velocity += velocity > 0 ? -dt : dt;
        };
        slow(mHorizontalVelocity, horizontal);
        slow(mVerticalVelocity, vertical);
    }
    if (std::abs(mVerticalVelocity) < FlickableScrollAreaDetail::STOP_VELOCITY &&
        std::abs(mHorizontalVelocity) < FlickableScrollAreaDetail::STOP_VELOCITY)
        SetScrolling(false);
}

void cFlickableScrollArea::wheelEvent(QWheelEvent *event)
{
    QAbstractScrollArea::wheelEvent(event);
}

bool cFlickableScrollArea::CheckClickPassThroughPermission(bool, QWidget *)
{
    return true;
}

void cFlickableScrollArea::FindTarget(const QPoint &overlayPoint)
{
    mOverlay->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    viewport()->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    QWidget *found = childAt(overlayPoint + mOverlay->pos());
    viewport()->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    mOverlay->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    mTarget = found == mOverlay ? nullptr : found;
}

void cFlickableScrollArea::PassMouseEvent(QMouseEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress)
        FindTarget(event->localPos().toPoint());
    const bool ends = type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
    if (!mTarget.isNull() && CheckClickPassThroughPermission(type == QEvent::MouseButtonRelease, mTarget))
    {
        const QPoint local = mTarget->mapFromGlobal(event->globalPos());
        QCoreApplication::postEvent(mTarget, new QMouseEvent(type, local, event->globalPos(), event->button(),
                                                             event->buttons(), event->modifiers()));
    }
    if (ends)
        mTarget = nullptr;
}

void cFlickableScrollArea::ChooseTouchPoint(QTouchEvent *event)
{
    mTouchChoice = mTouch.Choose(event);
    mTouchActive = mTouchChoice.mChosen;
}

bool cFlickableScrollArea::HandleTouchEvent(QTouchEvent *event, bool scrollPass)
{
    if (!mTouchChoice.mChosen)
    {
        event->accept();
        return true;
    }
    const qint64 stamp = static_cast<qint64>(event->timestamp());
    switch (event->type())
    {
    case QEvent::TouchBegin:
        BeginGesture(scrollPass, mTouchChoice.mPoint, stamp);
        break;
    case QEvent::TouchUpdate:
        // The followed finger may lift while others stay down: its end.
        if (mTouchChoice.mReleased)
        {
            EndGesture(scrollPass, mTouchChoice.mPoint);
            mTouchActive = false;
        }
        else
            UpdateGesture(scrollPass, mTouchChoice.mPoint, stamp);
        break;
    case QEvent::TouchEnd:
        EndGesture(scrollPass, mTouchChoice.mPoint);
        mTouchActive = false;
        break;
    default:
        break;
    }
    event->accept();
    return true;
}

void cFlickableScrollArea::BeginGesture(bool scrollPass, QPoint point, qint64 timestamp)
{
    if (scrollPass)
    {
        MousePressAction(point, timestamp);
        return;
    }
    FindTarget(point);
    if (!mTarget.isNull() && CheckClickPassThroughPermission(false, mTarget))
        PostMouse(QEvent::MouseButtonPress, mTarget->mapFromGlobal(mOverlay->mapToGlobal(point)));
}

void cFlickableScrollArea::UpdateGesture(bool scrollPass, QPoint point, qint64 timestamp)
{
    if (scrollPass)
    {
        if (!mScrollingSuppressed)
            MouseMoveAction(point, timestamp);
        return;
    }
    if (!mTarget.isNull() && CheckClickPassThroughPermission(false, mTarget))
        PostMouse(QEvent::MouseMove, mTarget->mapFromGlobal(mOverlay->mapToGlobal(point)));
}

void cFlickableScrollArea::EndGesture(bool scrollPass, QPoint point)
{
    if (scrollPass)
    {
        MouseReleaseAction();
        return;
    }
    if (!mTarget.isNull() && CheckClickPassThroughPermission(true, mTarget))
        PostMouse(QEvent::MouseButtonRelease, mTarget->mapFromGlobal(mOverlay->mapToGlobal(point)));
    mTarget = nullptr;
}

bool cFlickableScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget() && watched != nullptr)
    {
        if (event->type() == QEvent::Resize)
            mOverlay->resize(widget()->size());
        return false;
    }
    if (watched != mOverlay)
        return QScrollArea::eventFilter(watched, event);

    const QEvent::Type type = event->type();
    const bool touch = type == QEvent::TouchBegin || type == QEvent::TouchUpdate || type == QEvent::TouchEnd ||
                       type == QEvent::TouchCancel;
    switch (type)
    {
    case QEvent::MouseButtonPress:
        MousePressAction(static_cast<QMouseEvent *>(event)->screenPos(), 0);
        break;
    case QEvent::MouseButtonRelease:
        MouseReleaseAction();
        break;
    case QEvent::MouseMove:
        if (!mScrollingSuppressed)
            MouseMoveAction(static_cast<QMouseEvent *>(event)->screenPos());
        break;
    case QEvent::Wheel:
        wheelEvent(static_cast<QWheelEvent *>(event));
        return true;
    default:
        if (touch)
        {
            ChooseTouchPoint(static_cast<QTouchEvent *>(event));
            HandleTouchEvent(static_cast<QTouchEvent *>(event), true);
        }
        break;
    }
    if (mScrolling)
        return QScrollArea::eventFilter(watched, event);
    if (touch)
        return HandleTouchEvent(static_cast<QTouchEvent *>(event), false);
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
        type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove)
    {
        PassMouseEvent(static_cast<QMouseEvent *>(event));
        return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

// ---------------------------------------------------------------- permission blocking

cFlickableScrollAreaPermissionBlocking::cFlickableScrollAreaPermissionBlocking(QWidget *parent, cFormBase *form,
                                                                               eUserPermissions permission,
                                                                               bool localPopup)
    : cFlickableScrollArea(parent), mForm(form), mLocalPopup(localPopup)
{
    Init(permission);
}

cFlickableScrollAreaPermissionBlocking::~cFlickableScrollAreaPermissionBlocking()
{
    DestroyPopup();
}

namespace FlickableScrollAreaDetail
{
cUIUserProfileManager *ProfileManager()
{
    return cUIManagerHolder::Instance()->GetUserProfileManager();
}
} // namespace FlickableScrollAreaDetail

void cFlickableScrollAreaPermissionBlocking::Init(eUserPermissions permission)
{
    mPopup = nullptr;
    mBlocked = false;
    mWillCreatePopup = true;
    mPermission = permission;
    if (cUIUserProfileManager *manager = FlickableScrollAreaDetail::ProfileManager())
    {
        mBlocked = !manager->GetCurrentUserPermission(permission);
        connect(manager, &cUIUserProfileManager::PermissionChanged, this,
                &cFlickableScrollAreaPermissionBlocking::PermissionChanged);
    }
}

void cFlickableScrollAreaPermissionBlocking::SetPermission(eUserPermissions permission)
{
    mPermission = permission;
    cUIUserProfileManager *manager = FlickableScrollAreaDetail::ProfileManager();
    mBlocked = manager != nullptr && !manager->GetCurrentUserPermission(permission);
}

bool cFlickableScrollAreaPermissionBlocking::GetPermissionState() const
{
    cUIUserProfileManager *manager = FlickableScrollAreaDetail::ProfileManager();
    return manager == nullptr || manager->GetCurrentUserPermission(mPermission);
}

void cFlickableScrollAreaPermissionBlocking::PermissionChanged(bool granted, eUserPermissions permission)
{
    if (permission == mPermission)
        mBlocked = !granted;
}

void cFlickableScrollAreaPermissionBlocking::SetWillCreatePopup(bool willCreate)
{
    if (willCreate == mWillCreatePopup)
        return;
    mWillCreatePopup = willCreate;
    if (!willCreate)
        DestroyPopup();
}

void cFlickableScrollAreaPermissionBlocking::DestroyPopup()
{
    if (mPopup == nullptr)
        return;
    // Off its layer first, so that no layer keeps a dead widget.
    mPopup->Close();
    delete mPopup;
    mPopup = nullptr;
}

void cFlickableScrollAreaPermissionBlocking::CreatePopup()
{
    if (mForm == nullptr)
        return;
    mPopup = new cPopupMessage(mForm, tr("User Permissions"),
                               tr("Current user does not have permission to modify these settings"), BUTTONS_OK,
                               static_cast<eMessageIcon>(0), mLocalPopup, true, nullptr, false);
}

bool cFlickableScrollAreaPermissionBlocking::CheckClickPassThroughPermission(bool release, QWidget *target)
{
    if (!release || !mBlocked)
        return true;
    if (mWillCreatePopup)
    {
        if (mPopup == nullptr)
            CreatePopup();
        if (mPopup != nullptr)
            mPopup->Display(UI_LAYER_POPUP);
        if (target != nullptr)
            QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseMove, QPointF(-1000, -1000),
                                                                target->mapToGlobal(QPoint(-1000, -1000)),
                                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    }
    return false;
}
