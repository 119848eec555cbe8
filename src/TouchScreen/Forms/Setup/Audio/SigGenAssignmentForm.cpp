#include "TouchScreen/Forms/Setup/Audio/SigGenAssignmentForm.h"

cSigGenAssignmentForm::cSigGenAssignmentForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 770, 502)
{
    setObjectName(QStringLiteral("SigGenAssignmentForm"));
    SetHelpName(QStringLiteral("SigGen"));
}
