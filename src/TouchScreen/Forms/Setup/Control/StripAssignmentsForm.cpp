#include "TouchScreen/Forms/Setup/Control/StripAssignmentsForm.h"

cStripAssignmentsForm::cStripAssignmentsForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 770, 502)
{
    setObjectName(QStringLiteral("StripAssignmentsForm"));
    SetHelpName(QStringLiteral("StripAssign"));
}
