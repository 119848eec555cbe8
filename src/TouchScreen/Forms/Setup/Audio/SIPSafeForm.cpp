#include "TouchScreen/Forms/Setup/Audio/SIPSafeForm.h"

cSIPSafeForm::cSIPSafeForm(const cControlData &controlData, cFormBase *parentForm)
    : cPlainForm(controlData, parentForm, 770, 502)
{
    setObjectName(QStringLiteral("SIPSafeForm"));
    SetHelpName(QStringLiteral("SIPSafe"));
}
