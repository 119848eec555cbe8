#include "TouchScreen/Forms/IO/IOForm.h"

cIOForm::cIOForm(const cControlData &controlData, QWidget *parent) : cPlainForm(controlData, parent, 1024, 768)
{
    setObjectName(QStringLiteral("IOForm"));
}

void cIOForm::SetScreenState(eScreenState state)
{
    mScreenState = state;
}

void cIOForm::InitFullScreen()
{
    mFullScreenInitialised = true;
}
