#include "TouchScreen/Forms/Metering/MeteringBallisticsForm.h"

cMeteringBallisticsForm::cMeteringBallisticsForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 770, 502)
{
    setObjectName(QStringLiteral("MeteringBallisticsForm"));
    SetHelpName(QStringLiteral("MeteringBallistics"));
}
