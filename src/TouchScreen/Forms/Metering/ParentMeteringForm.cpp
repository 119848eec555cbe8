#include "TouchScreen/Forms/Metering/ParentMeteringForm.h"

cParentMeteringForm::cParentMeteringForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 790, 600)
{
    setObjectName(QStringLiteral("ParentMeteringForm"));
}
