// The zoom and pan item of the zoomable screens: wheel input zooms between
// the limits, a left-button drag pans, and the pan is kept within the
// content size its content object reports at the current zoom. Content
// drawn inside it translates itself by offset + origin x (1 - zoom).
// Touch drives it too: one finger pans (locked to its first axis until it
// has moved sideways far enough), two pinch, past the zoom limits up to the
// overshoot bounds; released, it settles back into the limits with the
// offset snapped to the cell grid, and a tap while zoomed far out zooms in.
// GUI thread only.
#pragma once

#include "QVTQtGUIComponents/ZoomedContentObject.h"

#include <QEasingCurve>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QTouchEvent>

class QAbstractAnimation;
class QAnimationGroup;
class QParallelAnimationGroup;

class cQuickPinchZoom : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY zoomChanged)
    Q_PROPERTY(double minZoom READ minZoom WRITE setMinZoom NOTIFY minZoomChanged)
    Q_PROPERTY(double maxZoom READ maxZoom WRITE setMaxZoom NOTIFY maxZoomChanged)
    Q_PROPERTY(int cellSize READ cellSize WRITE setCellSize NOTIFY cellSizeChanged)
    Q_PROPERTY(QPointF originOffset READ originOffset WRITE setOriginOffset NOTIFY originOffsetChanged)
    Q_PROPERTY(cZoomedContentObject *contentObject READ contentObject WRITE setContentObject NOTIFY
                   contentObjectChanged)
    Q_PROPERTY(double minZoomOvershoot READ minZoomOvershoot WRITE setMinZoomOvershoot NOTIFY
                   minZoomOvershootChanged)
    Q_PROPERTY(double maxZoomOvershoot READ maxZoomOvershoot WRITE setMaxZoomOvershoot NOTIFY
                   maxZoomOvershootChanged)
    Q_PROPERTY(double scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(QPointF offset READ offset WRITE setOffset NOTIFY offsetChanged)
    // Moving the origin moves the offset with it: nothing moves on screen.
    Q_PROPERTY(QPointF origin READ origin WRITE setOrigin NOTIFY originChanged)
    // What the settling animations drive: the zoom without the rest limits.
    Q_PROPERTY(double animatedZoom READ zoom WRITE StoreZoom)
    Q_PROPERTY(bool moving READ moving NOTIFY movingChanged)
    // Off, the wheel and drags pass to the content instead of panning it.
    Q_PROPERTY(bool navigationEnabled READ navigationEnabled WRITE setNavigationEnabled NOTIFY
                   navigationEnabledChanged)

public:
    explicit cQuickPinchZoom(QQuickItem *parent = nullptr);

    double zoom() const { return mZoom; }
    double minZoom() const { return mMinZoom; }
    double maxZoom() const { return mMaxZoom; }
    int cellSize() const { return mCellSize; }
    QPointF originOffset() const { return mOriginOffset; }
    cZoomedContentObject *contentObject() const { return mContentObject; }
    QPointF offset() const { return mOffset; }
    QPointF origin() const { return mOrigin; }
    bool moving() const { return mMoving || mGesturing || mAnimating; }
    bool gesturing() const { return mGesturing; }
    bool animating() const { return mAnimating; }
    double minZoomOvershoot() const { return mMinZoomOvershoot; }
    double maxZoomOvershoot() const { return mMaxZoomOvershoot; }
    double scaleFactor() const { return mScaleFactor; }
    void setMinZoomOvershoot(double zoom);
    void setMaxZoomOvershoot(double zoom);
    void setScaleFactor(double factor);
    void setOffset(const QPointF &offset);
    void setOrigin(const QPointF &origin);
    bool navigationEnabled() const { return mNavigationEnabled; }
    void setNavigationEnabled(bool enabled);

    void setZoom(double zoom);
    void setMinZoom(double zoom);
    void setMaxZoom(double zoom);
    void setCellSize(int size);
    void setOriginOffset(const QPointF &offset);
    void setContentObject(cZoomedContentObject *content);

    // Moves the content by the delta, kept within the content.
    Q_INVOKABLE void panBy(const QPointF &delta);
    // Zooms so that what lies at `point` (in the item's coordinates) stays
    // there, kept within the content.
    Q_INVOKABLE void zoomToAt(double zoom, const QPointF &point);

public slots:
    // Animate (200 ms) to the zoom with the content under the centre, less
    // half the header size, brought to the middle of the item; the limits
    // apply once the animation ends.
    void zoomToAt(double NewZoom, QPointF Centre, QEasingCurve::Type CurveType);
    void zoomTo(double NewZoom);
    void AnimationFinished();

signals:
    void zoomChanged(double zoom);
    void minZoomChanged(double zoom);
    void maxZoomChanged(double zoom);
    void cellSizeChanged(int size);
    void originOffsetChanged(QPointF offset);
    void contentObjectChanged(cZoomedContentObject *content);
    void offsetChanged(QPointF offset);
    void minZoomOvershootChanged(double zoom);
    void maxZoomOvershootChanged(double zoom);
    void scaleFactorChanged(double factor);
    void originChanged(QPointF origin);
    void movingChanged(bool moving);
    void navigationEnabledChanged(bool enabled);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    // A press on a child stays the child's until it moves past the drag
    // distance; then the drag becomes a pan and the child's press is
    // cancelled, so a pan never taps what lies under it.
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;
    void touchEvent(QTouchEvent *event) override;

private:
    void StoreZoom(double zoom);
    void SetGesturing(bool gesturing);
    void SetAnimating(bool animating);
    void EmitMovingIfChanged(bool before);
    void BeginGesture(const QList<QTouchEvent::TouchPoint> &points);
    void UpdateGesture(const QList<QTouchEvent::TouchPoint> &points);
    void EndGesture(const QList<QTouchEvent::TouchPoint> &points);
    void Flick();
    void NormaliseOriginKeepingPlace();
    void CancelAnimations();
    void StartGroup(QAnimationGroup *group);
    QParallelAnimationGroup *ClampOffsetAndZoom(const QPointF &offset, double zoom);
    QPointF ClampOffsetValue(const QPointF &offset, double zoom) const;
    double SnapValueToCell(double value, double originComponent, double zoom) const;
    QPointF SnapPointToCellAtZoom(const QPointF &point, double zoom) const;
    QAbstractAnimation *AnimateZoomTo(double zoom, QEasingCurve::Type curve);
    QAbstractAnimation *AnimateOffsetTo(const QPointF &offset, QEasingCurve::Type curve);
    bool IsEventWanted(QTouchEvent *event);
    QPointF MapTouchPoint(const QPointF &scenePoint) const;
    double ContentWidth(double zoom) const;
    double ContentHeight(double zoom) const;

    void KeepWithinContent();
    void SetOffset(const QPointF &offset);
    void SetMoving(bool moving);

    double mZoom = 1.0;
    double mMinZoom = 0.1;
    double mMaxZoom = 1.0;
    int mCellSize = 50;
    QPointF mOriginOffset;
    QPointer<cZoomedContentObject> mContentObject;
    QPointF mOffset;
    QPointF mOrigin;
    bool mMoving = false;
    bool mNavigationEnabled = true;
    QPointF mLastDragPosition;
    QPointF mChildPressPosition;
    bool mChildPressed = false;
    double mMinZoomOvershoot = 0.15;
    double mMaxZoomOvershoot = 1.2;
    double mScaleFactor = 100.0;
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
};
