#include "TouchScreen/Forms/Ganging/GangingForm.h"

cGangingForm::cGangingForm(const cControlData &controlData, QWidget *parent) : cPlainForm(controlData, parent, 790, 600)
{
    setObjectName(QStringLiteral("GangingForm"));
}
