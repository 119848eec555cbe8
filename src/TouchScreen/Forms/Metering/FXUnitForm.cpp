#include "TouchScreen/Forms/Metering/FXUnitForm.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"

cFXUnitForm::cFXUnitForm(const cControlData &controlData, cTabWidget *tabWidget)
    : cFormBase(controlData, nullptr), mTabWidget(tabWidget)
{
    setObjectName(QStringLiteral("FXUnitForm"));
    SetHelpName(QStringLiteral("FXUnit"));
    const double factor = cScreenScaling::GetScalingFactor();
    setFixedSize(int(790 * factor), int(560 * factor));
}
