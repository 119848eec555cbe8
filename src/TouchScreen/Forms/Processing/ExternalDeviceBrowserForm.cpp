#include "TouchScreen/Forms/Processing/ExternalDeviceBrowserForm.h"

cExternalDeviceBrowserForm::cExternalDeviceBrowserForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 770, 502)
{
    setObjectName(QStringLiteral("ExternalDeviceBrowserForm"));
    SetHelpName(QStringLiteral("RFDevices"));
}
