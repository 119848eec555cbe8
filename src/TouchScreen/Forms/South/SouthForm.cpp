#include "TouchScreen/Forms/South/SouthForm.h"

cSouthForm::cSouthForm(const cControlData &controlData, QWidget *parent) : cPlainForm(controlData, parent, 1024, 163)
{
    setObjectName(QStringLiteral("SouthForm"));
}
