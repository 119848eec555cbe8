#include "TouchScreen/Forms/Metering/FXForm.h"

cFXForm::cFXForm(const cControlData &controlData, QWidget *parent) : cPlainForm(controlData, parent, 790, 272)
{
    setObjectName(QStringLiteral("FXForm"));
}
