#include "TouchScreen/Forms/Setup/Control/BrightnessSetupForm.h"

cBrightnessSetupForm::cBrightnessSetupForm(const cControlData &controlData, cFormBase *parentForm)
    : cPlainForm(controlData, parentForm, 770, 502)
{
    setObjectName(QStringLiteral("BrightnessSetupForm"));
    SetHelpName(QStringLiteral("BrightnessSetup"));
}

void cBrightnessSetupForm::ConnectTFTBrightnessControl()
{
    ++mConnectCount;
}
