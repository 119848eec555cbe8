#include "TouchScreen/Forms/Processing/FiltersForm.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"

cFiltersForm::cFiltersForm(const cControlData &controlData, QWidget *parent) : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("FiltersForm"));
    SetHelpName(QStringLiteral("Filter"));
    const double factor = cScreenScaling::GetScalingFactor();
    setFixedSize(int(790 * factor), int(560 * factor));
}

void cFiltersForm::TryToTFTConnectFilter(bool highPass)
{
    if (!isVisible() && !IsShown())
        return;
    ++mTFTConnectRequests;
    mLastTFTConnectHighPass = highPass;
}
