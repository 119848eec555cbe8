#include "TouchScreen/Forms/Processing/Overview/MixOverviewForm.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"

cMixOverviewForm::cMixOverviewForm(const cControlData &controlData, cProcessingForm *processingForm, QWidget *parent)
    : cFormBase(controlData, parent), mProcessingForm(processingForm)
{
    setObjectName(QStringLiteral("MixOverviewForm"));
    SetHelpName(QStringLiteral("Overview"));
    const double factor = cScreenScaling::GetScalingFactor();
    setFixedSize(int(790 * factor), int(560 * factor));
}
