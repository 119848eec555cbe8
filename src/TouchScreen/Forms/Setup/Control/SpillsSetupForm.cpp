#include "TouchScreen/Forms/Setup/Control/SpillsSetupForm.h"

cSpillsSetupForm::cSpillsSetupForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 770, 502)
{
    setObjectName(QStringLiteral("SpillsSetupForm"));
    SetHelpName(QStringLiteral("DCAMCAOptions"));
}
