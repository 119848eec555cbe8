#include "TouchScreen/Forms/Setup/IPController/IPCtlrCustomiseForm.h"

cIPCtlrCustomiseForm::cIPCtlrCustomiseForm(bool vodazuv, const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 770, 502), mVodAzuv(vodazuv)
{
    setObjectName(QStringLiteral("IPCtlrCustomiseForm"));
    SetHelpName(QStringLiteral("Advanced"));
}
