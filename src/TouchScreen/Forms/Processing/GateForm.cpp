#include "TouchScreen/Forms/Processing/GateForm.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"

cGateForm::cGateForm(const cControlData &controlData, QWidget *parent) : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("GateForm"));
    SetHelpName(QStringLiteral("Gate"));
    const double factor = cScreenScaling::GetScalingFactor();
    setFixedSize(int(790 * factor), int(560 * factor));
}
