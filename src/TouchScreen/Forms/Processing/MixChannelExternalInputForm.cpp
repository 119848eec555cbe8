#include "TouchScreen/Forms/Processing/MixChannelExternalInputForm.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"

cMixChannelExternalInputForm::cMixChannelExternalInputForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("MixChannelExternalInputForm"));
    SetHelpName(QStringLiteral("ExtIn"));
    const double factor = cScreenScaling::GetScalingFactor();
    setFixedSize(int(790 * factor), int(560 * factor));
}

void cMixChannelExternalInputForm::ChangeChannel(cChannel *Channel) { mChannel = Channel; }
