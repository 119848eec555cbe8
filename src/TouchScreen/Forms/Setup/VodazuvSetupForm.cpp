#include "TouchScreen/Forms/Setup/VodazuvSetupForm.h"

#include "TouchScreen/Forms/Setup/PAFLForm.h"

cVodazuvSetupForm::cVodazuvSetupForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 790, 600)
{
    setObjectName(QStringLiteral("VodazuvSetupForm"));
    mPAFLForm = new cPAFLForm(controlData, this);
    mPAFLForm->hide();
}

void cVodazuvSetupForm::SetScreenState(eScreenState state)
{
    mScreenState = state;
}
