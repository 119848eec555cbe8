#include "TouchScreen/Forms/Processing/WestProcessingForm.h"

cWestProcessingForm::cWestProcessingForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 112, 541)
{
    setObjectName(QStringLiteral("WestProcessingForm"));
}
