#include "TouchScreen/Forms/Processing/CompressorForm.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"

cCompressorForm::cCompressorForm(const cControlData &controlData, QWidget *parent) : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("CompressorForm"));
    SetHelpName(QStringLiteral("Comp"));
    const double factor = cScreenScaling::GetScalingFactor();
    setFixedSize(int(790 * factor), int(560 * factor));
}
