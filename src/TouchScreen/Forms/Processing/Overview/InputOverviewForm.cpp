#include "TouchScreen/Forms/Processing/Overview/InputOverviewForm.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"

cInputOverviewForm::cInputOverviewForm(const cControlData &controlData, cProcessingForm *processingForm, QWidget *parent)
    : cFormBase(controlData, parent), mProcessingForm(processingForm)
{
    setObjectName(QStringLiteral("InputOverviewForm"));
    SetHelpName(QStringLiteral("Overview"));
    const double factor = cScreenScaling::GetScalingFactor();
    setFixedSize(int(790 * factor), int(560 * factor));
}
