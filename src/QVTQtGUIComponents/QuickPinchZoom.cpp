#include "QVTQtGUIComponents/QuickPinchZoom.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWheelEvent>

#include <algorithm>

namespace QuickPinchZoom
{
// One wheel notch (120 eighths of a degree) changes the zoom by this much.
constexpr double ZOOM_PER_NOTCH = 0.05;

double Clamped(double value, double low, double high)
{
    return std::max(low, std::min(value, high));
}
} // namespace QuickPinchZoom

cQuickPinchZoom::cQuickPinchZoom(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setFiltersChildMouseEvents(true);
}

void cQuickPinchZoom::setZoom(double zoom)
{
    const double bounded = QuickPinchZoom::Clamped(zoom, mMinZoom, std::max(mMinZoom, mMaxZoom));
    if (qFuzzyCompare(bounded, mZoom))
        return;
    mZoom = bounded;
    emit zoomChanged(mZoom);
    KeepWithinContent();
}

void cQuickPinchZoom::setMinZoom(double zoom)
{
    if (qFuzzyCompare(zoom, mMinZoom))
        return;
    mMinZoom = zoom;
    emit minZoomChanged(zoom);
    setZoom(mZoom);
}

void cQuickPinchZoom::setMaxZoom(double zoom)
{
    if (qFuzzyCompare(zoom, mMaxZoom))
        return;
    mMaxZoom = zoom;
    emit maxZoomChanged(zoom);
    setZoom(mZoom);
}

void cQuickPinchZoom::setCellSize(int size)
{
    if (size == mCellSize)
        return;
    mCellSize = size;
    emit cellSizeChanged(size);
}

void cQuickPinchZoom::setOriginOffset(const QPointF &offset)
{
    if (offset == mOriginOffset)
        return;
    mOriginOffset = offset;
    emit originOffsetChanged(offset);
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
        connect(content, &cZoomedContentObject::contentWidthChanged, this, &cQuickPinchZoom::KeepWithinContent,
                Qt::UniqueConnection);
        connect(content, &cZoomedContentObject::contentHeightChanged, this, &cQuickPinchZoom::KeepWithinContent,
                Qt::UniqueConnection);
    }
    emit contentObjectChanged(content);
    KeepWithinContent();
}

void cQuickPinchZoom::panBy(const QPointF &delta)
{
    SetOffset(mOffset + delta);
    KeepWithinContent();
}

void cQuickPinchZoom::zoomToAt(double zoom, const QPointF &point)
{
    const double before = mZoom;
    setZoom(zoom);
    if (before <= 0.0)
        return;
    const double ratio = mZoom / before;
    SetOffset(point - (point - mOffset) * ratio);
    KeepWithinContent();
}

void cQuickPinchZoom::KeepWithinContent()
{
    // Without a content object there is nothing to pan over.
    if (!mContentObject)
    {
        SetOffset(QPointF());
        return;
    }
    const double spareX = std::min(0.0, width() - mContentObject->contentWidth(mZoom));
    const double spareY = std::min(0.0, height() - mContentObject->contentHeight(mZoom));
    SetOffset(QPointF(QuickPinchZoom::Clamped(mOffset.x(), spareX, 0.0),
                      QuickPinchZoom::Clamped(mOffset.y(), spareY, 0.0)));
}

void cQuickPinchZoom::SetOffset(const QPointF &offset)
{
    if (offset == mOffset)
        return;
    mOffset = offset;
    emit offsetChanged(offset);
}

void cQuickPinchZoom::SetMoving(bool moving)
{
    if (moving == mMoving)
        return;
    mMoving = moving;
    emit movingChanged(moving);
}

void cQuickPinchZoom::setNavigationEnabled(bool enabled)
{
    if (enabled == mNavigationEnabled)
        return;
    mNavigationEnabled = enabled;
    if (!enabled)
        SetMoving(false);
    emit navigationEnabledChanged(enabled);
}

void cQuickPinchZoom::wheelEvent(QWheelEvent *event)
{
    if (!mNavigationEnabled)
    {
        event->ignore();
        return;
    }
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0)
    {
        event->ignore();
        return;
    }
    setZoom(mZoom + notches * QuickPinchZoom::ZOOM_PER_NOTCH);
    event->accept();
}

void cQuickPinchZoom::mousePressEvent(QMouseEvent *event)
{
    if (!mNavigationEnabled)
    {
        event->ignore();
        return;
    }
    mLastDragPosition = event->localPos();
    event->accept();
}

void cQuickPinchZoom::mouseMoveEvent(QMouseEvent *event)
{
    SetMoving(true);
    panBy(event->localPos() - mLastDragPosition);
    mLastDragPosition = event->localPos();
    event->accept();
}

void cQuickPinchZoom::mouseReleaseEvent(QMouseEvent *event)
{
    SetMoving(false);
    event->accept();
}

void cQuickPinchZoom::mouseUngrabEvent()
{
    SetMoving(false);
}

void cQuickPinchZoom::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    KeepWithinContent();
}

bool cQuickPinchZoom::childMouseEventFilter(QQuickItem *item, QEvent *event)
{
    Q_UNUSED(item);
    if (!mNavigationEnabled)
        return false;
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    {
        auto *mouse = static_cast<QMouseEvent *>(event);
        mChildPressPosition = mapFromScene(mouse->windowPos());
        mChildPressed = true;
        return false;
    }
    case QEvent::MouseMove:
    {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!mChildPressed || mMoving)
            return false;
        const QPointF here = mapFromScene(mouse->windowPos());
        if ((here - mChildPressPosition).manhattanLength() < QGuiApplication::styleHints()->startDragDistance())
            return false;
        mChildPressed = false;
        grabMouse();
        SetMoving(true);
        mLastDragPosition = mChildPressPosition;
        panBy(here - mLastDragPosition);
        mLastDragPosition = here;
        return true;
    }
    case QEvent::MouseButtonRelease:
        mChildPressed = false;
        return false;
    default:
        return false;
    }
}
