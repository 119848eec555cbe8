#include "TouchScreen/Forms/Routing/RoutingForm.h"

cRoutingForm::cRoutingForm(const cControlData &controlData, QWidget *parent) : cPlainForm(controlData, parent, 790, 600)
{
    setObjectName(QStringLiteral("RoutingForm"));
}

void cRoutingForm::ShowDCAOptions()
{
    ++mDCAOptionsCount;
}
