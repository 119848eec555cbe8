#include "QVTQtGUIComponents/FXUnits/FXUniversalBackPanel.h"

#include "QVTQtGUIComponents/FXGUIIdentity.h"

#include <QPainter>

cFXUniversalBackPanel::cFXUniversalBackPanel(cFormBase *parentForm, cFXUnit *unit) : cFormBase(parentForm), mUnit(unit)
{
    setObjectName(QStringLiteral("cFXUniversalBackPanel"));
    setFixedSize(cFXGUIIdentity::GetFXSize());
}

void cFXUniversalBackPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(30, 32, 40));
}
