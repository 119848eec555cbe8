#include "TouchScreen/Forms/Scenes/ScenesTabForm.h"

cScenesTabForm::cScenesTabForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 790, 600)
{
    setObjectName(QStringLiteral("ScenesTabForm"));
}

void cScenesTabForm::SetScreenState(eScreenState state)
{
    mScreenState = state;
}
