#include "TouchScreen/Forms/Setup/Config/UserProfilesForm.h"

cUserProfilesForm::cUserProfilesForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 770, 502)
{
    setObjectName(QStringLiteral("UserProfilesForm"));
    SetHelpName(QStringLiteral("UserProfiles"));
}
