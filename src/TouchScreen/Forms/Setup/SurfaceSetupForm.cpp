#include "TouchScreen/Forms/Setup/SurfaceSetupForm.h"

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
