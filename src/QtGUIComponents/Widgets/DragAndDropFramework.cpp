/*
 * Runs drag and drop by filtering the events of registered sources and, once a drag is under way,
 * of the drag image. A press records its position, a move past the source's threshold creates the
 * image in the layout's drag layer, further moves pick the receiver to hover, and a release drops
 * on the receiver chosen last. Receiver rectangles are cached in the coordinates of the layout's
 * parent and refreshed when a widget moves or resizes and when a drag begins. Without a layout no
 * drag can start.
 */
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"

#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QMouseEvent>
#include <QTouchEvent>

cReceiverLayoutListener::cReceiverLayoutListener(cDragAndDropFramework *framework)
    : QObject(framework), mFramework(framework)
{
}

bool cReceiverLayoutListener::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        mFramework->QueueGeometryUpdate();
    // The listener only watches: the widget still gets its move or resize.
    return false;
}

cDragAndDropFramework::cDragAndDropFramework(QObject *parent)
    : QObject(parent), mListener(new cReceiverLayoutListener(this))
{
}

cDragAndDropFramework::~cDragAndDropFramework()
{
    // Cleared first, so that the event filter cannot match the image while it is being deleted.
    mDragImageObject = nullptr;
    if (mDragImage != nullptr)
    {
        mDragImage->removeEventFilter(this);
        delete mDragImage.data();
    }
}

QWidget *cDragAndDropFramework::LayoutParent() const
{
    return mLayout != nullptr ? mLayout->parentWidget() : nullptr;
}

void cDragAndDropFramework::SetLayeredWidgetLayout(cLayeredWidgetLayout *layout)
{
    mLayout = layout;
    if (QWidget *parent = LayoutParent())
        parent->installEventFilter(mListener);
}

void cDragAndDropFramework::RegisterSource(cDragSource *source)
{
    if (source != nullptr)
        source->installEventFilter(this);
}

void cDragAndDropFramework::UnRegisterSource(cDragSource *source)
{
    if (source != nullptr)
        source->removeEventFilter(this);
}

QRect cDragAndDropFramework::MapRectToBase(QWidget *widget) const
{
    QWidget *base = LayoutParent();
    if (widget == nullptr || base == nullptr)
        return QRect();
    // Going through global coordinates works wherever the widget sits in the hierarchy. With its
    // origin at global (300, 200) and the base's at (100, 50), the result starts at (200, 150).
    return QRect(base->mapFromGlobal(widget->mapToGlobal(QPoint(0, 0))), widget->size());
}

void cDragAndDropFramework::RegisterReceiver(cDropReceiver *receiver)
{
    if (receiver == nullptr)
        return;
    QWidget *widget = receiver->GetReceiverWidget();
    if (mLayout != nullptr)
    {
        const QRect rect = MapRectToBase(widget);
        mBoundingRect = mReceiverRects.isEmpty() ? rect : mBoundingRect.united(rect);
    }
    // Both lists share one index, so they must grow and shrink together. Without a layout an empty
    // rectangle holds the place until a geometry update.
    mReceiverRects.append(mLayout != nullptr ? MapRectToBase(widget) : QRect());
    mReceivers.append(receiver);
    if (widget != nullptr)
        widget->installEventFilter(mListener);
}

void cDragAndDropFramework::UnRegisterReceiver(cDropReceiver *receiver)
{
    // Backwards, so that a removal does not shift the entries still to be checked; a receiver
    // registered twice loses both entries.
    for (int i = mReceivers.size() - 1; i >= 0; --i)
    {
        if (mReceivers[i] == receiver)
        {
            mReceivers.removeAt(i);
            mReceiverRects.removeAt(i);
        }
    }
    if (mTarget == receiver)
        mTarget = nullptr;
    QueueGeometryUpdate();
}

void cDragAndDropFramework::RequestReceiverGeometryUpdate()
{
    QueueGeometryUpdate();
}

void cDragAndDropFramework::QueueGeometryUpdate()
{
    // Several moves may queue several calls, but the first to complete clears the flag and the
    // rest return at once. The call is made by name, so the method must stay known to Qt's
    // meta-object system.
    mGeometryUpdatePending = true;
    QMetaObject::invokeMethod(this, "UpdateReceiverGeometry", Qt::QueuedConnection);
}

void cDragAndDropFramework::ClearReceivers()
{
    mReceivers.clear();
    mReceiverRects.clear();
    mBoundingRect = QRect();
    mTarget = nullptr;
}

void cDragAndDropFramework::UpdateReceiverGeometry()
{
    if (mLayout == nullptr || !mGeometryUpdatePending || mReceivers.isEmpty())
        return;
    mBoundingRect = QRect();
    for (int i = 0; i < mReceivers.size(); ++i)
    {
        const QRect rect = MapRectToBase(mReceivers[i]->GetReceiverWidget());
        mReceiverRects[i] = rect;
        mBoundingRect = i == 0 ? rect : mBoundingRect.united(rect);
    }
    mGeometryUpdatePending = false;
}

bool cDragAndDropFramework::eventFilter(QObject *watched, QEvent *event)
{
    auto *source = qobject_cast<cDragSource *>(watched);
    // A drag whose source has become null can only be ended: a release on the image does so, and
    // its other events pass through.
    if (source == nullptr && watched == mDragImageObject && mDragging && mDragSource == nullptr)
    {
        if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchEnd)
            EndDrag();
        return false;
    }
    // Events that reach the image are handled as if they had reached the source that is being
    // dragged.
    if (source == nullptr && watched == mDragImageObject && mDragSource != nullptr)
        source = mDragSource;
    if (source == nullptr || !source->IsDraggable())
        return false;
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
        return Pressed(source, static_cast<QMouseEvent *>(event)->globalPos(), false);
    case QEvent::TouchBegin:
    {
        const auto &points = static_cast<QTouchEvent *>(event)->touchPoints();
        if (points.isEmpty())
            return false;
        return Pressed(source, points.first().screenPos().toPoint(), true);
    }
    case QEvent::MouseMove:
        return Moved(source, static_cast<QMouseEvent *>(event)->globalPos());
    case QEvent::TouchUpdate:
    {
        const auto &points = static_cast<QTouchEvent *>(event)->touchPoints();
        if (points.isEmpty())
            return false;
        return Moved(source, points.first().screenPos().toPoint());
    }
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        return Released(source);
    default:
        return false;
    }
}

bool cDragAndDropFramework::Pressed(cDragSource *source, QPoint globalPoint, bool touch)
{
    mPressPosition = globalPoint;
    if (mEmitSourceSignals)
        emit DragSourceMousePressed(source);
    // Qt sends touch updates and the touch end only where the begin was accepted, so a touch is
    // taken; a mouse press goes on to the source.
    return touch;
}

bool cDragAndDropFramework::Moved(cDragSource *source, QPoint globalPoint)
{
    if (mDragging && mDragSource == nullptr)
    {
        EndDrag();
        return true;
    }
    if (mDragImage != nullptr && mDragSource != nullptr)
    {
        if (QWidget *base = LayoutParent())
            mDragImage->move(base->mapFromGlobal(globalPoint) + mImageOffset);
        CheckHover(globalPoint);
        return true;
    }
    const QPoint moved = globalPoint - mPressPosition;
    // The distance is the sum of both axes and must exceed the threshold: with a threshold of 10,
    // a move of (6, -4) is no drag yet, while (6, -5) is.
    if (qAbs(moved.x()) + qAbs(moved.y()) <= source->DragThreshold())
        return false;
    // This may start nothing, for want of a layout or an image. The move is consumed all the same,
    // and the next one tries again.
    BeginDrag(source, globalPoint);
    if (mDragImage != nullptr)
        CheckHover(globalPoint);
    if (mEmitSourceSignals)
        emit DragSourceMouseDragging(source);
    return true;
}

bool cDragAndDropFramework::Released(cDragSource *source)
{
    if (mDragging && mDragSource == nullptr)
    {
        EndDrag();
        return true;
    }
    if (mDragImage != nullptr && mDragSource != nullptr)
    {
        Drop();
        return true;
    }
    if (mEmitSourceSignals)
    {
        emit DragSourceMouseReleased(source);
        return true;
    }
    return false;
}

void cDragAndDropFramework::BeginDrag(cDragSource *source, QPoint globalPoint)
{
    QWidget *base = LayoutParent();
    if (base == nullptr)
        return;
    // Where the receivers are now: a form laid out or moved since they
    // registered (shown full screen, say) has moved them.
    mGeometryUpdatePending = true;
    UpdateReceiverGeometry();
    mDragSource = source;
    cDraggableWidget *image = source->CreateDraggableWidget(globalPoint);
    if (image == nullptr)
    {
        mDragSource = nullptr;
        return;
    }
    mDragImage = image;
    mDragImageObject = image;
    mDragging = true;
    image->installEventFilter(this);
    // The image's geometry is taken as relative to the source and shifted into base coordinates.
    QRect rect = image->geometry().translated(MapRectToBase(source).topLeft());
    // For a pointer lower in the source than the image is tall, the image is shifted. With a
    // source 100 wide, an image 40 high, a scaling factor of 1 and the pointer at y 60, the shift
    // is (-100, 32).
    if (image->height() < source->mapFromGlobal(globalPoint).y())
        rect.translate(-source->width(), image->height() - int(8 * cScreenScaling::GetScalingFactor()));
    mLayout->AddToLayer(sLayeredWidgetDetail{image, rect, UI_LAYER_DRAG_IMAGE, false});
    // Keeps the image at a fixed distance from the pointer. An image at (200, 150) with the
    // pointer at (230, 170) gives (-30, -20), so a pointer at (250, 180) puts it at (220, 160).
    mImageOffset = rect.topLeft() - base->mapFromGlobal(globalPoint);
}

void cDragAndDropFramework::CheckHover(QPoint globalPoint)
{
    mTarget = nullptr;
    const QRect active = mDragImage->ActiveGeometry();
    // A cheap test against the union of all receivers; mHovering makes the leave notice go out
    // once, not on every move outside.
    if (!active.intersects(mBoundingRect))
    {
        if (mHovering)
        {
            mHovering = false;
            Notify();
        }
        return;
    }
    mHovering = true;
    QWidget *base = LayoutParent();
    const QPoint point = base != nullptr ? base->mapFromGlobal(globalPoint) : globalPoint;

    QList<int> candidates;
    if (mPointerHitTest)
    {
        for (int i = 0; i < mReceivers.size(); ++i)
        {
            QWidget *widget = mReceivers[i]->GetReceiverWidget();
            if (widget != nullptr && widget->isVisible() && mReceiverRects[i].contains(point) &&
                mReceivers[i]->CanAcceptDrop(mDragSource))
                candidates.append(i);
        }
        // A single willing receiver under the pointer wins outright. If there are several, only
        // they compete by overlap below; if there are none, all receivers do.
        if (candidates.size() == 1)
            mTarget = mReceivers[candidates.first()];
    }
    if (mTarget == nullptr)
    {
        if (candidates.isEmpty())
            for (int i = 0; i < mReceivers.size(); ++i)
                candidates.append(i);
        qint64 bestArea = 0;
        int bestLeft = 0;
        for (int i : qAsConst(candidates))
        {
            QWidget *widget = mReceivers[i]->GetReceiverWidget();
            if (widget == nullptr || !widget->isVisible())
                continue;
            const QRect overlap = mReceiverRects[i].intersected(active);
            const qint64 area = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
            if (area <= 0 || !mReceivers[i]->CanAcceptDrop(mDragSource))
                continue;
            const int left = widget->mapToGlobal(QPoint(0, 0)).x();
            // The largest overlap wins and a tie goes to the leftmost: 20 x 30 and 25 x 24 are
            // both 600, so a receiver at x 100 beats one at x 400.
            if (area > bestArea || (area == bestArea && left < bestLeft))
            {
                bestArea = area;
                bestLeft = left;
                mTarget = mReceivers[i];
            }
        }
    }
    Notify();
}

void cDragAndDropFramework::Notify()
{
    // Leaves go out before the enter, and both repeat with each move over a target, even to
    // receivers never entered, so the handlers must tolerate repeats.
    for (cDropReceiver *receiver : qAsConst(mReceivers))
        if (receiver != mTarget)
            receiver->HoverLeave();
    if (mTarget != nullptr)
    {
        mDragImage->HoverEnter(mTarget);
        mDragSource->HoverEnterReceiver(mTarget);
        mTarget->HoverEnter(mDragSource);
    }
    else
    {
        if (mDragImage != nullptr)
            mDragImage->HoverLeave();
        if (mDragSource != nullptr)
            mDragSource->HoverLeaveReceivers();
    }
}

void cDragAndDropFramework::EndDrag()
{
    for (cDropReceiver *receiver : qAsConst(mReceivers))
        receiver->HoverLeave();
    if (mDragImage != nullptr)
    {
        if (mLayout != nullptr)
            mLayout->RemoveFromLayer(mDragImage);
        mDragImage->removeEventFilter(this);
        // Deleted later, because this can run inside the event filter of the image itself.
        mDragImage->deleteLater();
    }
    mTarget = nullptr;
    mDragImage = nullptr;
    mDragImageObject = nullptr;
    mDragSource = nullptr;
    mDragging = false;
    mHovering = false;
}

void cDragAndDropFramework::Drop()
{
    cDropReceiver *target = mTarget;
    cDragSource *source = mDragSource;
    if (source == nullptr)
    {
        EndDrag();
        return;
    }
    // The target acts before the source is told, and the source also hears of a drop on nothing,
    // with a null target. EndDrag comes last because it clears the drag's state.
    if (target != nullptr)
        target->DropAction(source);
    source->DropEvent(target);
    EndDrag();
}
