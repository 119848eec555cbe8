#include "TouchScreen/Forms/Processing/GraphicEQForm.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"

cGraphicEQForm::cGraphicEQForm(const cControlData &controlData, QWidget *parent) : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("GraphicEQForm"));
    SetHelpName(QStringLiteral("NEQ"));
    const double factor = cScreenScaling::GetScalingFactor();
    setFixedSize(int(790 * factor), int(560 * factor));
}
