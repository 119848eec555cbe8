#include "TouchScreen/Forms/Setup/SurfaceLockForm.h"

cSurfaceLockForm::cSurfaceLockForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 1024, 768)
{
    setObjectName(QStringLiteral("SurfaceLockForm"));
}
