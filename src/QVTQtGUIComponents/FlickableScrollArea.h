// Scroll areas that scroll by dragging their content: past a threshold a
// drag scrolls and a release flicks on with a constant deceleration; below
// it, presses, moves and releases go on to the control underneath through
// a transparent overlay. One finger at a time.
//
// The permission-blocking area stops releases while the current user lacks
// a permission and tells the user why in a popup.
#pragma once

#include <QPointF>
#include <QPointer>
#include <QScrollArea>

#include "Constants/UserPermissionTexts.h"
#include "QtGUIComponents/Widgets/TouchPointTracker.h"

class cCustomScrollBar;
class cFormBase;
class cPopupMessage;
class QTimer;
class QTouchEvent;

class cFlickableScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    // The clock of the fling: milliseconds since midnight. Tests replace it;
    // null restores the time of day. GUI thread.
    using tTimeOfDayClock = int (*)();
    static void SetTimeOfDayClock(tTimeOfDayClock clock);

    // GUI thread, all of it.
    explicit cFlickableScrollArea(QWidget *parent = nullptr);
    ~cFlickableScrollArea() override;

    void setWidget(QWidget *widget);
    void StopScroll();
    void SetScrolling(bool scrolling);
    bool IsScrolling() const { return mScrolling; }
    void MousePressAction(const QPointF &position, qint64 timestamp);
    void MouseReleaseAction();
    void MouseMoveAction(const QPointF &position, qint64 timestamp = 0);
    void BeginGesture(bool scrollPass, QPoint point, qint64 timestamp);
    void UpdateGesture(bool scrollPass, QPoint point, qint64 timestamp);
    void EndGesture(bool scrollPass, QPoint point);

    QWidget *GetOverlay() const { return mOverlay; }
    QWidget *GetPassThroughTarget() const { return mTarget; }
    float GetVerticalVelocity() const { return mVerticalVelocity; }
    float GetHorizontalVelocity() const { return mHorizontalVelocity; }

    // Owners set these directly.
    bool mVerticalFlickEnabled = false;
    bool mHorizontalFlickEnabled = false;
    int mVerticalThreshold = 0;
    int mHorizontalThreshold = 0;

signals:
    void ScrollingSignal(bool Scrolling);

public slots:
    void SetSurpressScrolling(bool SurpressScrolling);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    // Whether the target may have the event; release is true for a release.
    virtual bool CheckClickPassThroughPermission(bool release, QWidget *target);

private slots:
    void ScrollTimer();

private:
    void FindTarget(const QPoint &overlayPoint);
    void PassMouseEvent(QMouseEvent *event);
    void PostMouse(QEvent::Type type, const QPoint &local);
    void PostMouse(QEvent::Type type, const QPoint &local, Qt::MouseButtons buttons);
    // Picks the one finger this event is about, once per event.
    void ChooseTouchPoint(QTouchEvent *event);
    bool HandleTouchEvent(QTouchEvent *event, bool scrollPass);

    QWidget *mOverlay = nullptr;
    bool mScrolling = false;
    bool mStopped = false;
    QPointF mLastPoint;
    float mVerticalVelocity = 0.0f;
    float mHorizontalVelocity = 0.0f;
    QTimer *mScrollTimer = nullptr;
    bool mTracking = false;
    QPoint mLastCursorPosition;
    int mLastTickTime = 0;
    // The press may delete the control it reaches; the pointer then clears.
    QPointer<QWidget> mTarget;
    bool mScrollingSuppressed = false;
    bool mTouchActive = false;
    cTouchPointTracker mTouch;
    // The followed finger in the event being filtered.
    cTouchPointTracker::sChoice mTouchChoice;
    cCustomScrollBar *mVerticalBar = nullptr;
    cCustomScrollBar *mHorizontalBar = nullptr;
};

class cFlickableScrollAreaPermissionBlocking : public cFlickableScrollArea
{
    Q_OBJECT
public:
    // GUI thread, all of it. The form may be null: no popup then.
    cFlickableScrollAreaPermissionBlocking(QWidget *parent, cFormBase *form, eUserPermissions permission,
                                           bool localPopup);
    ~cFlickableScrollAreaPermissionBlocking() override;

    void Init(eUserPermissions permission);
    void SetPermission(eUserPermissions permission);
    bool GetPermissionState() const;
    bool IsBlocked() const { return mBlocked; }
    void SetWillCreatePopup(bool willCreate);
    void DestroyPopup();
    void CreatePopup();
    cPopupMessage *GetPopup() const { return mPopup; }

public slots:
    void PermissionChanged(bool granted, eUserPermissions permission);

protected:
    bool CheckClickPassThroughPermission(bool release, QWidget *target) override;

private:
    cFormBase *mForm;
    cPopupMessage *mPopup = nullptr;
    eUserPermissions mPermission{};
    bool mBlocked = false;
    bool mLocalPopup;
    bool mWillCreatePopup = true;
};
