#include "TouchScreen/Forms/Setup/Control/NameAndColourForm.h"

cNameAndColourForm::cNameAndColourForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 770, 502)
{
    setObjectName(QStringLiteral("NameAndColourForm"));
    SetHelpName(QStringLiteral("NameAndColour"));
}
