#include "TouchScreen/Forms/Processing/ProcessingForm.h"

#include "JTNet/Core/Trace.h"
#include "TouchScreen/Forms/Processing/ParametricForm.h"

cProcessingForm::cProcessingForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 790, 600)
{
    setObjectName(QStringLiteral("ProcessingForm"));

    // The channel PEQ page: its links to the surface's channel selector and
    // analysers are made now, so that it follows them before it is shown.
    mChannelParametricForm = new cParametricForm(controlData, false, this);
    mChannelParametricForm->hide();
}

void cProcessingForm::ShowActiveTab()
{
    ++mShowActiveTabCount;
}

void cProcessingForm::SetScreenState(eScreenState state)
{
    TRACE("Processing screen has no screen state %d", int(state));
}
