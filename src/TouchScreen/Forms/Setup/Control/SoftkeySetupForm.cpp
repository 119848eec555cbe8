#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm.h"

cSoftkeySetupForm::cSoftkeySetupForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 770, 502)
{
    setObjectName(QStringLiteral("SoftkeySetupForm"));
    SetHelpName(QStringLiteral("SoftKeys"));
}
