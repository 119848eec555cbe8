/*
 * Opts the widget in to touch events and passes them to the follower, which calls the subclass's
 * gesture methods; other events go to the base class.
 */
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
        // Checked first, so refused events leave the follower's state alone.
        if (testAttribute(Qt::WA_Disabled))
            return false;
        return mFollower.Handle(static_cast<QTouchEvent *>(event), *this);
    default:
        return cSquishableWidget::event(event);
    }
}

