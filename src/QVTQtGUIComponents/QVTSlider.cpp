#include "QVTQtGUIComponents/QVTSlider.h"

#include <QMouseEvent>

#include <cmath>

const char *const cQVTSlider::STYLE_SHEET =
    "QSlider::groove:horizontal {background-color: rgb(110, 110, 110);height: 18px;border-radius: 9px; }"
    "QSlider::groove:horizontal:disabled {background-color: rgba(50, 50, 50, 150);height: 18px;border-radius: 9px; }"
    "QSlider::handle:horizontal {background-color: rgb(236, 236, 236);width: 18px;border-width: 5px;border-color: "
    "rgb(30, 30, 30);border-radius: 9px; }"
    "QSlider::handle:horizontal:disabled {background-color: rgba(236, 236, 236, 100);width: 18px;border-radius: "
    "9px; }"
    "QSlider::sub-page {background-color: rgb(57, 101, 150);border-radius: 9px; }"
    "QSlider::sub-page:disabled {background-color: rgba(0, 0, 0, 0);border-radius: 9px; }";

cQVTSlider::cQVTSlider(QWidget *parent) : QSlider(parent)
{
    setStyleSheet(QString::fromLatin1(STYLE_SHEET));
}

void cQVTSlider::mousePressEvent(QMouseEvent *event)
{
    const int x = qRound(event->localPos().x());
    const float fraction = float(x) / float(width());
    const int value = int(std::trunc(fraction * float(maximum())));
    setValue(value);
    event->accept();
    // QSlider's own handling starts a drag when the handle is now under the
    // press; elsewhere on the groove it would page a step further (and on
    // while held), past where the user pressed.
    QSlider::mousePressEvent(event);
    if (sliderPosition() != value || repeatAction() != SliderNoAction)
    {
        setRepeatAction(SliderNoAction);
        setValue(value);
    }
}
