#include "QtGUIComponents/Widgets/SingleTouchWidget.h"

#include <QTouchEvent>

cSingleTouchWidget::cSingleTouchWidget(QWidget *parent) : cSquishableWidget(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
}

bool cSingleTouchWidget::event(QEvent *event)
{
    switch (event->type())
    {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (testAttribute(Qt::WA_Disabled))
            return false;
        return touchEvent(static_cast<QTouchEvent *>(event));
    default:
        return cSquishableWidget::event(event);
    }
}

bool cSingleTouchWidget::touchEvent(QTouchEvent *event)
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
                mIgnoredPointIds.append(point.id());
            }
            else
            {
                current = point;
                mFollowedPointId = point.id();
                found = true;
            }
        }
        if (point.state() == Qt::TouchPointReleased)
            mIgnoredPointIds.removeAll(point.id());
    }
    mTracking = found;
    if (!found)
    {
        event->accept();
        return true;
    }
    const QPoint at = current.pos().toPoint();
    switch (event->type())
    {
    case QEvent::TouchBegin:
        BeginGesture(at);
        event->accept();
        break;
    case QEvent::TouchUpdate:
        UpdateGesture(at);
        event->accept();
        break;
    case QEvent::TouchEnd:
        EndGesture(at);
        mTracking = false;
        break;
    default:
        break;
    }
    return true;
}
