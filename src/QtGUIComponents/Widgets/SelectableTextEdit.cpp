/*
 * Lets one finger place the cursor and select text by replaying its gesture as left-button mouse
 * events. Touch events go to the follower, which calls the gesture methods here, and these call
 * the editor's mouse handlers directly.
 */
#include "QtGUIComponents/Widgets/SelectableTextEdit.h"

#include <QMouseEvent>
#include <QTouchEvent>

cSelectableTextEdit::cSelectableTextEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
}

bool cSelectableTextEdit::event(QEvent *event)
{
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseTrackingChange:
        // QWidget's dispatch, so that the viewport's tracking is left alone
        // and the editor's handlers see events sent to the editor itself.
        return QWidget::event(event);
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // Refused before the follower sees it, so its tracking state does not change while the
        // editor is disabled.
        if (!isEnabled())
            return false;
        return mFollower.Handle(static_cast<QTouchEvent *>(event), *this);
    default:
        return QPlainTextEdit::event(event);
    }
}

void cSelectableTextEdit::BeginGesture(QPoint point)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(point), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    mousePressEvent(&press);
}

void cSelectableTextEdit::UpdateGesture(QPoint point)
{
    // The second button argument is the set of buttons held down; the editor extends the selection
    // on a move only while the left one is in it.
    QMouseEvent move(QEvent::MouseMove, QPointF(point), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    mouseMoveEvent(&move);
}

void cSelectableTextEdit::EndGesture(QPoint point)
{
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(point), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    mouseReleaseEvent(&release);
}
