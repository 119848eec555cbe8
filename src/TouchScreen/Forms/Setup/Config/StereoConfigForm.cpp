#include "TouchScreen/Forms/Setup/Config/StereoConfigForm.h"

cStereoConfigForm::cStereoConfigForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 770, 502)
{
    setObjectName(QStringLiteral("StereoConfigForm"));
    SetHelpName(QStringLiteral("StereoConfig"));
}
