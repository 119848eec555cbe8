#include "TouchScreen/Forms/Processing/ProcessingForm.h"

#include "JTNet/Core/Trace.h"

cProcessingForm::cProcessingForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 790, 600)
{
    setObjectName(QStringLiteral("ProcessingForm"));
}

void cProcessingForm::ShowActiveTab()
{
    ++mShowActiveTabCount;
}

void cProcessingForm::SetScreenState(eScreenState state)
{
    TRACE("Processing screen has no screen state %d", int(state));
}
