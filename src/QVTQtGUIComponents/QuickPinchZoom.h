// The zoom and pan item of the zoomable grids. It draws nothing: the screen
// applies zoom about origin, then offset, to its content, whose size at a
// zoom the content object reports. Touch drives it: one finger pans (locked
// to its first axis until it has moved sideways far enough), two pinch,
// past the zoom limits up to the overshoot bounds; released, it settles back
// into the limits with the offset snapped to the cell grid, and a tap while
// zoomed far out zooms in. A mouse on the content counts as one finger; the
// wheel zooms about the pointer even while navigation is off. The limits
// hold at rest, not for a value set directly.
// GUI thread only.
#pragma once

#include "QVTQtGUIComponents/ZoomedContentObject.h"

#include <QEasingCurve>
#include <QMap>
#include <QParallelAnimationGroup>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QTouchEvent>

class QAbstractAnimation;
class QAnimationGroup;
class QMouseEvent;

class cQuickPinchZoom : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY zoomChanged)
    Q_PROPERTY(double minZoom READ minZoom WRITE setMinZoom NOTIFY minZoomChanged)
    Q_PROPERTY(double maxZoom READ maxZoom WRITE setMaxZoom NOTIFY maxZoomChanged)
    Q_PROPERTY(double minZoomOvershoot READ minZoomOvershoot WRITE setMinZoomOvershoot NOTIFY
                   minZoomOvershootChanged)
    Q_PROPERTY(double maxZoomOvershoot READ maxZoomOvershoot WRITE setMaxZoomOvershoot NOTIFY
                   maxZoomOvershootChanged)
    Q_PROPERTY(double scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY scaleFactorChanged)
    // Moving the origin moves the offset with it: nothing moves on screen.
    Q_PROPERTY(QPointF origin READ origin WRITE setOrigin NOTIFY originChanged)
    Q_PROPERTY(QPointF offset READ offset WRITE setOffset NOTIFY offsetChanged)
    Q_PROPERTY(QPointF originOffset READ originOffset WRITE setOriginOffset NOTIFY originOffsetChanged)
    Q_PROPERTY(int cellSize READ cellSize WRITE setCellSize NOTIFY cellSizeChanged)
    // Off, touches and mouse drags pass to the content; the wheel and
    // zoomTo still zoom.
    Q_PROPERTY(bool navigationEnabled READ navigationEnabled WRITE setNavigationEnabled NOTIFY
                   navigationEnabledChanged)
    Q_PROPERTY(bool moving READ moving NOTIFY movingChanged)
    Q_PROPERTY(cZoomedContentObject *contentObject READ contentObject WRITE setContentObject NOTIFY
                   contentObjectChanged)

public:
    explicit cQuickPinchZoom(QQuickItem *parent = nullptr);

    // The grid pitch a new item starts with is the screens' cell size, which
    // only the layer that knows the screen scaling can tell; it hands it in
    // at start.
    static void SetScreenCellSizeSource(int (*source)());

    double zoom() const { return mZoom; }
    double minZoom() const { return mMinZoom; }
    double maxZoom() const { return mMaxZoom; }
    double minZoomOvershoot() const { return mMinZoomOvershoot; }
    double maxZoomOvershoot() const { return mMaxZoomOvershoot; }
    double scaleFactor() const { return mScaleFactor; }
    QPointF origin() const { return mOrigin; }
    QPointF offset() const { return mOffset; }
    QPointF originOffset() const { return mOriginOffset; }
    int cellSize() const { return mCellSize; }
    bool navigationEnabled() const { return mNavigationEnabled; }
    bool moving() const { return mGesturing || mAnimating; }
    bool gesturing() const { return mGesturing; }
    bool animating() const { return mAnimating; }
    cZoomedContentObject *contentObject() const { return mContentObject; }

    // A zoom of 0 or less is refused: the origin arithmetic divides by it.
    void setZoom(double zoom);
    void setMinZoom(double zoom);
    void setMaxZoom(double zoom);
    void setMinZoomOvershoot(double zoom);
    void setMaxZoomOvershoot(double zoom);
    void setScaleFactor(double factor);
    void setOrigin(const QPointF &origin);
    void setOffset(const QPointF &offset);
    void setOriginOffset(const QPointF &offset);
    void setCellSize(int size);
    void setNavigationEnabled(bool enabled);
    void setContentObject(cZoomedContentObject *content);

public slots:
    // Animate (200 ms) to the zoom with the content under the centre (item
    // coordinates), less half the header size, brought to the middle of the
    // item; the limits apply once the animation ends.
    void zoomToAt(double NewZoom, QPointF Centre, QEasingCurve::Type CurveType = QEasingCurve::OutQuad);
    void zoomTo(double NewZoom);
    void AnimationFinished();

signals:
    void zoomChanged(double zoom);
    void minZoomChanged(double zoom);
    void maxZoomChanged(double zoom);
    void minZoomOvershootChanged(double zoom);
    void maxZoomOvershootChanged(double zoom);
    void scaleFactorChanged(double factor);
    void originChanged(QPointF origin);
    void offsetChanged(QPointF offset);
    void originOffsetChanged(QPointF offset);
    void cellSizeChanged(int size);
    void navigationEnabledChanged(bool enabled);
    void movingChanged();
    void contentObjectChanged(cZoomedContentObject *content);
    // Part of the item's QML face; the content object reports sizes.
    void contentWidthChanged(double width);
    void contentHeightChanged(double height);

protected:
    void touchEvent(QTouchEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    // A press on a child stays the child's until the finger or mouse has
    // moved past the drag distance; then the item takes the gesture and the
    // child is told to let go, so a pan never taps what lies under it.
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;
    // A mouse press on the item itself is ignored; once the item has taken
    // a drag from a child, the mouse is the one finger of a touch gesture.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private slots:
    QParallelAnimationGroup *ClampOffsetAndZoom(QPointF Offset, double Zoom);
    void NormaliseOrigin();
    void ContentChangedSlot();

private:
    void setGesturing(bool gesturing);
    void SetAnimating(bool animating);
    void BeginGesture(const QList<QTouchEvent::TouchPoint> &points);
    void UpdateGesture(const QList<QTouchEvent::TouchPoint> &points);
    void EndGesture(const QList<QTouchEvent::TouchPoint> &points);
    void Flick();
    void CancelAnimations();
    bool HasRunningAnimation() const;
    void StartGroup(QAnimationGroup *group);
    QPointF ClampOffsetValue(const QPointF &offset, double zoom) const;
    double SnapValueToCell(double value, double originComponent, double zoom) const;
    QPointF SnapPointToCellAtZoom(const QPointF &point, double zoom) const;
    QAbstractAnimation *AnimateZoomTo(double zoom, QObject *target, QEasingCurve::Type curve);
    QAbstractAnimation *AnimateOffsetTo(const QPointF &offset, QObject *target, QEasingCurve::Type curve);
    bool IsEventWanted(QTouchEvent *event);
    QTouchEvent ConstructTouchEvent(QMouseEvent *event);
    bool FilterTouch(QQuickItem *item, QTouchEvent *event, bool fromMouse);
    void TakeMouse(QMouseEvent *event);
    // The item holds the mouse grab it took for a drag begun on a child.
    bool HoldsMouse() const;
    QPointF MapTouchPoint(const QPointF &scenePoint) const;
    double ContentWidth(double zoom) const;
    double ContentHeight(double zoom) const;

    double mZoom = 0.4;
    double mMinZoom = 0.2;
    double mMaxZoom = 1.0;
    double mMinZoomOvershoot = 0.15;
    double mMaxZoomOvershoot = 1.2;
    double mScaleFactor = 100.0;
    QPointF mOrigin;
    QPointF mOffset;
    QPointF mOriginOffset;
    int mCellSize;
    bool mNavigationEnabled = true;
    QPointer<cZoomedContentObject> mContentObject;
    bool mGesturing = false;
    bool mAnimating = false;
    bool mAxisLockReleased = false;
    QPointF mGestureStartCentre;
    QMap<int, QPointF> mStartPoints; // touch-point id -> last position
    double mLastZoomRatio = 1.0;
    ulong mLastEventTime = 0;
    double mSmoothedInterval = 0.0;
    bool mTouchPadGesture = false;
    int mTouchPadMode = 0; // 0 undecided, 1 pan only, 2 zoom only
    QTouchEvent::TouchPoint mMousePoint;
};
