#include "TouchScreen/Forms/Setup/IPController/IPCtlrStripAssignForm.h"

cIPCtlrStripAssignForm::cIPCtlrStripAssignForm(bool vodazuv, const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 770, 502), mVodAzuv(vodazuv)
{
    setObjectName(QStringLiteral("IPCtlrStripAssignForm"));
    SetHelpName(QStringLiteral("QuickSetup"));
}
