#include "TouchScreen/Forms/Setup/Control/SurfacePreferencesForm.h"

#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Scenes/RolesPanel.h"

#include <QCoreApplication>

cSurfacePreferencesForm::cSurfacePreferencesForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 770, 502)
{
    setObjectName(QStringLiteral("SurfacePreferencesForm"));
    SetHelpName(QStringLiteral("SurfacePrefs"));

    mRolesButton = new cSwitchWidget(this);
    mRolesButton->setObjectName(QStringLiteral("mRolesButton"));
    mRolesButton->setGeometry(cQVTScreenScaling::GetScaledGeometry(20, 20, 140, 40));
    SetSwitchStyleAndFonts(mRolesButton, QStringLiteral("MOMENTARY_DEFAULT"));
    mRolesButton->SetLabelText(QCoreApplication::translate("cSurfacePreferencesForm", "Roles"));
    connect(mRolesButton, &cSwitchWidget::Released, this, &cSurfacePreferencesForm::RolesButtonPressed);
}

void cSurfacePreferencesForm::RolesButtonPressed()
{
    if (mRolesPanel == nullptr)
    {
        mRolesPanel = new cRolesPanel(this, this);
        mRolesPanelCover = new cPermissionBlockingWidget(mRolesPanel, this, PERMISSION_48_ROLES, true);
    }
    mRolesPanel->Display();
}
