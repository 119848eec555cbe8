// A left-button press and a move with the button held, delivered straight to
// a widget (QTest's mouse move carries no buttons on widgets).
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace LeftButtonDrag
{
inline void Press(QWidget *widget, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

inline void MoveTo(QWidget *widget, QPoint to)
{
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}
} // namespace LeftButtonDrag
