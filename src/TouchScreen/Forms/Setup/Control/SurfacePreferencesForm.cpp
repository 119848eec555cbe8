#include "TouchScreen/Forms/Setup/Control/SurfacePreferencesForm.h"

cSurfacePreferencesForm::cSurfacePreferencesForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 770, 502)
{
    setObjectName(QStringLiteral("SurfacePreferencesForm"));
    SetHelpName(QStringLiteral("SurfacePrefs"));
}
