#include "TouchScreen/Forms/Setup/Audio/AMM/AMMForm.h"

cAMMForm::cAMMForm(const cControlData &controlData, QWidget *parent) : cPlainForm(controlData, parent, 770, 502)
{
    setObjectName(QStringLiteral("AMMForm"));
    SetHelpName(QStringLiteral("AMM"));
}
