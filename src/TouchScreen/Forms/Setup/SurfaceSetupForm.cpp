#include "TouchScreen/Forms/Setup/SurfaceSetupForm.h"

#include "TouchScreen/Forms/Setup/DiagnosticForm.h"

cSurfaceSetupForm::cSurfaceSetupForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 790, 600)
{
    setObjectName(QStringLiteral("SurfaceSetupForm"));
}

void cSurfaceSetupForm::SetScreenState(eScreenState state)
{
    mScreenState = state;
}

void cSurfaceSetupForm::ConnectTFTBrightnessControl()
{
    ++mBrightnessConnectCount;
}

void cSurfaceSetupForm::AboutToShowForm()
{
    if (mDiagnosticForm == nullptr)
    {
        mDiagnosticForm = new cDiagnosticForm(*this, this);
        AddChildForm(mDiagnosticForm);
        mDiagnosticForm->show();
    }
    cPlainForm::AboutToShowForm();
}
