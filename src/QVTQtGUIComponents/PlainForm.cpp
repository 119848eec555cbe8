#include "QVTQtGUIComponents/PlainForm.h"

#include "QVTQtGUIComponents/QVTScreenScaling.h"

#include <QPainter>

cPlainForm::cPlainForm(const cControlData &controlData, QWidget *parent, int width, int height)
    : cFormBase(controlData, parent)
{
    resize(cQVTScreenScaling::GetScaledGeometry(0, 0, width, height).size());
}

QColor cPlainForm::BackgroundColour()
{
    return QColor(14, 12, 13);
}

// The form base keeps its own background transparent: the form fills itself.
void cPlainForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), BackgroundColour());
}
