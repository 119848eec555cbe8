#include "TouchScreen/Forms/Metering/FXForm.h"

#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "TouchScreen/Forms/Metering/FXControlUnitPanel.h"

namespace FXFormDetail
{
constexpr int NUMBER_OF_FX_UNITS = 16;
} // namespace FXFormDetail

cFXForm::cFXForm(const cControlData &controlData, QWidget *parent) : cPlainForm(controlData, parent, 790, 272)
{
    setObjectName(QStringLiteral("FXForm"));
}

cFormBase *cFXForm::CreateFXControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit)
{
    return new cFXControlUnitPanel(name, parentForm, unit);
}

void cFXForm::FXUnitSelected(UBYTE unit, bool detachExternalController)
{
    if (unit >= FXFormDetail::NUMBER_OF_FX_UNITS)
    {
        ERR_TRACE("No FX unit %d to select", int(unit));
        return;
    }
    if (unit == mSelectedUnit)
        return;
    if (detachExternalController && GetExternalControllerManager() != nullptr)
        GetExternalControllerManager()->DisconnectCurrentWidget();
    mSelectedUnit = unit;
}
