#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectForm.h"

cSourceSelectForm::cSourceSelectForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 770, 502)
{
    setObjectName(QStringLiteral("SourceSelectForm"));
    SetHelpName(QStringLiteral("SourceSelector"));
}
