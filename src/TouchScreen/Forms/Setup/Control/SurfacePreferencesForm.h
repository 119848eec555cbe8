// The surface preferences page of the setup screens' page area. Its "Roles"
// button opens the roles panel, made on first use and kept, behind a cover
// for the users without the "Roles" permission.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cPermissionBlockingWidget;
class cRolesPanel;
class cSwitchWidget;

class cSurfacePreferencesForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cSurfacePreferencesForm(const cControlData &controlData, QWidget *parent);

    cSwitchWidget *RolesButton() const { return mRolesButton; }
    // Null until the button was first pressed.
    cRolesPanel *RolesPanel() const { return mRolesPanel; }
    cPermissionBlockingWidget *RolesPanelCover() const { return mRolesPanelCover; }

private slots:
    void RolesButtonPressed();

private:
    cSwitchWidget *mRolesButton = nullptr;
    cRolesPanel *mRolesPanel = nullptr;
    cPermissionBlockingWidget *mRolesPanelCover = nullptr;
};
