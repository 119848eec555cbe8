#include "TouchScreen/Forms/Processing/DynamicsLibraryForm.h"

#include "JTNet/Core/Trace.h"

cDynamicsLibraryForm::cDynamicsLibraryForm(QWidget *parent, const char *name) : QWidget(parent)
{
    setObjectName(QStringLiteral("DynamicsLibraryForm - %1").arg(QLatin1String(name != nullptr ? name : "")));
    hide();
}

void cDynamicsLibraryForm::SetDynamicsUnit(int unit)
{
    mUnit = unit;
    if (unit >= 0 && !mToldNotWired)
    {
        mToldNotWired = true;
        TRACE("not wired: Kiv6 library list and commands");
    }
}
