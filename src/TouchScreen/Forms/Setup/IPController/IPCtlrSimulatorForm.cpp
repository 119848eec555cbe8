#include "TouchScreen/Forms/Setup/IPController/IPCtlrSimulatorForm.h"

cIPCtlrSimulatorForm::cIPCtlrSimulatorForm(bool vodazuv, const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 770, 502), mVodAzuv(vodazuv)
{
    setObjectName(QStringLiteral("IPCtlrSimulatorForm"));
    SetHelpName(QStringLiteral("Simulator"));
}
