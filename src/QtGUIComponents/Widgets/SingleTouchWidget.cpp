#include "QtGUIComponents/Widgets/SingleTouchWidget.h"

#include <QTouchEvent>

cSingleTouchWidget::cSingleTouchWidget(QWidget *parent) : cSquishableWidget(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
}

void cSingleTouchWidget::BeginGesture(QPoint)
{
}

void cSingleTouchWidget::UpdateGesture(QPoint)
{
}

void cSingleTouchWidget::EndGesture(QPoint)
{
}

bool cSingleTouchWidget::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::TouchBegin && type != QEvent::TouchUpdate && type != QEvent::TouchEnd &&
        type != QEvent::TouchCancel)
        return cSquishableWidget::event(event);
    if (!isEnabled())
    {
        event->ignore();
        return false;
    }
    auto *touch = static_cast<QTouchEvent *>(event);
    if (type == QEvent::TouchCancel)
    {
        mActiveTouchPoints.clear();
        event->accept();
        return true;
    }
    const QList<QTouchEvent::TouchPoint> &points = touch->touchPoints();
    if (points.isEmpty())
        return true;
    const QTouchEvent::TouchPoint &first = points.first();
    const QPoint at = first.pos().toPoint();
    if (type == QEvent::TouchBegin)
    {
        mActiveTouchPoints.clear();
        mActiveTouchPoints.append(first.id());
        BeginGesture(at);
    }
    else if (!mActiveTouchPoints.isEmpty() && first.id() == mActiveTouchPoints.first())
    {
        if (type == QEvent::TouchEnd || first.state() == Qt::TouchPointReleased)
        {
            mActiveTouchPoints.clear();
            EndGesture(at);
        }
        else
        {
            UpdateGesture(at);
        }
    }
    event->accept();
    return true;
}
