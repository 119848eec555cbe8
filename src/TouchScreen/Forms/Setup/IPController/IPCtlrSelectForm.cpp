#include "TouchScreen/Forms/Setup/IPController/IPCtlrSelectForm.h"

cIPCtlrSelectForm::cIPCtlrSelectForm(bool vodazuv, const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 770, 502), mVodAzuv(vodazuv)
{
    setObjectName(QStringLiteral("IPCtlrSelectForm"));
    SetHelpName(QStringLiteral("DeviceManager"));
}
