#include "TouchScreen/Forms/Setup/EventLogForm.h"

cEventLogForm::cEventLogForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 790, 600)
{
    setObjectName(QStringLiteral("EventLogForm"));
}

void cEventLogForm::ChangeFormType(eEventFormType type)
{
    mFormType = type;
    emit FormTypeChanged(type);
}
