#include "TouchScreen/Forms/Processing/Overview/MultiChannelOverviewForm.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"

cMultiChannelOverviewForm::cMultiChannelOverviewForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("MultiChannelOverviewForm"));
    SetHelpName(QStringLiteral("Bank"));
    const double factor = cScreenScaling::GetScalingFactor();
    setFixedSize(int(790 * factor), int(560 * factor));
}
