#include "TouchScreen/Forms/East/EastSetupForm.h"

#include "JTNet/Core/Trace.h"

cEastSetupForm::cEastSetupForm(const cControlData &, cFormBase *parentForm) : cFormBase(parentForm)
{
    setObjectName(QStringLiteral("EastSetupForm"));
    hide();
}

void cEastSetupForm::Display()
{
    ++mDisplayCount;
    mOpen = true;
    static bool traced = false;
    if (!traced)
        ERR_TRACE("not wired: east setup page editor");
    traced = true;
}

void cEastSetupForm::ForceCloseAndDestroy()
{
    if (!mOpen)
        return;
    mOpen = false;
    hide();
}
