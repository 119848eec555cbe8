#include "TouchScreen/Forms/Metering/FXForm.h"

#include "TouchScreen/Forms/Metering/FXControlUnitPanel.h"

cFXForm::cFXForm(const cControlData &controlData, QWidget *parent) : cPlainForm(controlData, parent, 790, 272)
{
    setObjectName(QStringLiteral("FXForm"));
}

cFormBase *cFXForm::CreateFXControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit)
{
    return new cFXControlUnitPanel(name, parentForm, unit);
}
