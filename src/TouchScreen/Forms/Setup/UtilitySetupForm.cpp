#include "TouchScreen/Forms/Setup/UtilitySetupForm.h"

cUtilitySetupForm::cUtilitySetupForm(const cControlData &controlData, cEventLogForm *eventLog, QWidget *parent)
    : cPlainForm(controlData, parent, 790, 600), mEventLog(eventLog)
{
    setObjectName(QStringLiteral("UtilitySetupForm"));
}
