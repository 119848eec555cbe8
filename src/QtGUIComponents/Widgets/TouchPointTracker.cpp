/*
 * Picks at most one finger out of each touch event, using the tracked id and the ignored list kept
 * between events. An id of -2 means that no finger is followed.
 */
#include "QtGUIComponents/Widgets/TouchPointTracker.h"

#include <QTouchEvent>

cTouchPointTracker::sChoice cTouchPointTracker::Choose(const QTouchEvent *event)
{
    sChoice choice;
    for (const QTouchEvent::TouchPoint &touch : event->touchPoints())
    {
        const int id = touch.id();
        const bool pressed = touch.state() == Qt::TouchPointPressed;
        if (mIgnoredIds.contains(id))
        {
            if (touch.state() == Qt::TouchPointReleased)
                mIgnoredIds.removeAll(id);
            continue;
        }
        if (mTrackedId != -2)
        {
            if (id == mTrackedId)
            {
                choice.mChosen = true;
                choice.mPoint = touch.pos().toPoint();
                choice.mReleased = touch.state() == Qt::TouchPointReleased;
                if (choice.mReleased)
                    mTrackedId = -2;
            }
            else if (pressed)
                mIgnoredIds.append(id);
        }
        else if (pressed && !choice.mChosen)
        {
            // Reached only if nothing was chosen yet in this event. When followed finger 3 lifts
            // and finger 5 lands in the same event, 5 is ignored and does not take over.
            choice.mChosen = true;
            mTrackedId = id;
            choice.mPoint = touch.pos().toPoint();
        }
        else if (pressed)
            mIgnoredIds.append(id);
    }
    return choice;
}
