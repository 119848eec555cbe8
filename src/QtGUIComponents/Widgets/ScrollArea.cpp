/*
 * Turns mouse and touch input into one drag gesture that moves the scroll bars. Both inputs share
 * the last point and the moved flag, which is cleared when a gesture begins and survives its end,
 * so a release can still tell a tap from a drag.
 */
#include "QtGUIComponents/Widgets/ScrollArea.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTouchEvent>

cScrollArea::cScrollArea(QWidget *parent) : QScrollArea(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
}

void cScrollArea::BeginGesture(QPoint point)
{
    mLastPoint = point;
    mMoved = false;
    mDragging = true;
}

void cScrollArea::UpdateGesture(QPoint point)
{
    // A move with no gesture open starts one here, so the content does not jump by the distance
    // from an old point.
    if (!mDragging)
    {
        BeginGesture(point);
        return;
    }
    if (point.x() != mLastPoint.x())
    {
        // The content follows the finger: a move from x 100 to 90 with the bar at 20 sets 30. The
        // bar clamps the value while the last point still advances, so reversing at an end scrolls
        // at once.
        horizontalScrollBar()->setValue(mLastPoint.x() + horizontalScrollBar()->value() - point.x());
        mLastPoint.setX(point.x());
        mMoved = true;
    }
    if (point.y() != mLastPoint.y())
    {
        verticalScrollBar()->setValue(mLastPoint.y() + verticalScrollBar()->value() - point.y());
        mLastPoint.setY(point.y());
        mMoved = true;
    }
}

void cScrollArea::EndGesture(QPoint)
{
    mDragging = false;
}

void cScrollArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    BeginGesture(event->localPos().toPoint());
    event->accept();
}

void cScrollArea::mouseMoveEvent(QMouseEvent *event)
{
    UpdateGesture(event->localPos().toPoint());
    event->accept();
}

void cScrollArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mDragging = false;
    // A tap goes on to the parent; a drag of the content ends here.
    if (mMoved)
        event->accept();
    else
        event->ignore();
}

void cScrollArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends this in place of the second press, and no gesture begins here; a drag that follows
    // starts at its first move, in UpdateGesture.
    event->accept();
}

bool cScrollArea::event(QEvent *event)
{
    switch (event->type())
    {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (!isEnabled())
            return false;
        return touchEvent(static_cast<QTouchEvent *>(event));
    default:
        return QScrollArea::event(event);
    }
}

bool cScrollArea::touchEvent(QTouchEvent *event)
{
    const cTouchPointTracker::sChoice choice = mTouch.Choose(event);
    mTouchActive = choice.mChosen;
    // Accepted before the choice is checked, so touches without a chosen point do not travel on to
    // the parent.
    event->accept();
    if (!choice.mChosen)
        return true;
    if (event->type() == QEvent::TouchBegin)
        BeginGesture(choice.mPoint);
    else if (event->type() == QEvent::TouchEnd || choice.mReleased)
    {
        // A chosen finger can lift while others stay down, and Qt then reports an update, not an
        // end; the released flag closes the gesture in that case.
        EndGesture(choice.mPoint);
        mTouchActive = false;
    }
    else if (event->type() == QEvent::TouchUpdate)
        UpdateGesture(choice.mPoint);
    return true;
}
