// The zoom and pan item of the zoomable screens: wheel input zooms between
// the limits, a left-button drag pans, and the pan is kept within the
// content size its content object reports at the current zoom. Content
// drawn inside it translates itself by offset + origin x (1 - zoom).
// GUI thread only.
#pragma once

#include "QVTQtGUIComponents/ZoomedContentObject.h"

#include <QPointF>
#include <QPointer>
#include <QQuickItem>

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
    Q_PROPERTY(QPointF offset READ offset NOTIFY offsetChanged)
    Q_PROPERTY(QPointF origin READ origin NOTIFY originChanged)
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
    bool moving() const { return mMoving; }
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

signals:
    void zoomChanged(double zoom);
    void minZoomChanged(double zoom);
    void maxZoomChanged(double zoom);
    void cellSizeChanged(int size);
    void originOffsetChanged(QPointF offset);
    void contentObjectChanged(cZoomedContentObject *content);
    void offsetChanged(QPointF offset);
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

private:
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
};
