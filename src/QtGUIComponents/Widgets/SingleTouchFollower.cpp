/*
 * Reduces multi-touch events to the steps of one finger. Follow picks the point and updates the
 * tracking state, and Handle passes the resulting step to the gestures object. The ignored ids
 * persist between events, so a finger that came second cannot take over while it stays down.
 */
#include "QtGUIComponents/Widgets/SingleTouchFollower.h"

#include <QTouchEvent>

cSingleTouchFollower::sStep cSingleTouchFollower::Follow(QTouchEvent *event)
{
    QTouchEvent::TouchPoint current;
    bool found = false;
    const QList<QTouchEvent::TouchPoint> &points = event->touchPoints();
    for (const QTouchEvent::TouchPoint &point : points)
    {
        if (!mIgnoredPointIds.contains(point.id()))
        {
            if (mTracking)
            {
                if (point.id() == mFollowedPointId)
                {
                    found = true;
                    current = point;
                }
                else
                {
                    mIgnoredPointIds.append(point.id());
                }
            }
            else if (found)
            {
                // Two fingers landing in the same event on an idle widget: the first in the list
                // is followed and the second ignored.
                mIgnoredPointIds.append(point.id());
            }
            else
            {
                current = point;
                mFollowedPointId = point.id();
                found = true;
            }
        }
        // Done after the choice above, so an ignored finger is still passed over in the event that
        // lifts it. Forgetting the id then lets a later touch that reuses it be followed.
        if (point.state() == Qt::TouchPointReleased)
            mIgnoredPointIds.removeAll(point.id());
    }
    // When the followed finger is absent from the event the follower turns idle, and the next
    // point not ignored may own a gesture.
    mTracking = found;
    sStep step;
    if (!found)
    {
        event->accept();
        return step;
    }
    step.mPoint = current.pos().toPoint();
    switch (event->type())
    {
    case QEvent::TouchBegin:
        step.mStep = STEP_BEGIN;
        event->accept();
        break;
    case QEvent::TouchUpdate:
        step.mStep = STEP_UPDATE;
        event->accept();
        break;
    case QEvent::TouchEnd:
        step.mStep = STEP_END;
        // The end point has been used, so the follower is idle again and the next touch may have
        // any id.
        mTracking = false;
        break;
    default:
        break;
    }
    return step;
}

bool cSingleTouchFollower::Handle(QTouchEvent *event, cSingleTouchGestures &gestures)
{
    const sStep step = Follow(event);
    switch (step.mStep)
    {
    case STEP_BEGIN:
        gestures.BeginGesture(step.mPoint);
        break;
    case STEP_UPDATE:
        gestures.UpdateGesture(step.mPoint);
        break;
    case STEP_END:
        gestures.EndGesture(step.mPoint);
        break;
    case STEP_NONE:
        break;
    }
    return true;
}
