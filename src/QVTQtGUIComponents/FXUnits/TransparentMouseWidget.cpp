#include "QVTQtGUIComponents/FXUnits/TransparentMouseWidget.h"

#include <QMouseEvent>

cTransparentMouseWidget::cTransparentMouseWidget(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void cTransparentMouseWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit Pressed();
    QWidget::mousePressEvent(event);
}

void cTransparentMouseWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit Released();
    QWidget::mouseReleaseEvent(event);
}
