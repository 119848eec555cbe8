#include "TouchScreen/Forms/East/EastComponentForm.h"

cEastComponentForm::cEastComponentForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 112, 541)
{
    setObjectName(QStringLiteral("EastComponentForm"));
}
