#include "TouchScreen/Forms/Setup/VodazuvSetupForm.h"

cVodazuvSetupForm::cVodazuvSetupForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 790, 600)
{
    setObjectName(QStringLiteral("VodazuvSetupForm"));
}

void cVodazuvSetupForm::SetScreenState(eScreenState state)
{
    mScreenState = state;
}
