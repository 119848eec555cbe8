// The page on which the current role's filters ("Role Safes") are edited:
// what scene recalls leave alone while that role is in use. Its net object
// follows the role: a new role moves its links to that role's managers.
// The editor is locked while the user lacks the "Roles" permission.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafesPageForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeNetObject.h"

#include <string>

class cRoleFilterForm : public cSceneSafesPageForm
{
    Q_OBJECT
public:
    // GUI thread. Links to the managers of the role current now.
    cRoleFilterForm(const cControlData &controlData, QWidget *parent);
    ~cRoleFilterForm() override;

    cUISceneSafeNetObject<RoleFilters> *GetNetObject() const { return mNetObject.get(); }
    UBYTE GetRoleID() const { return mRoleID; }

    // Edits made for the old role are dropped first: sent after the move
    // they would land on the new role's filters.
    void ChangeRole(unsigned char NewRoleID);

public slots:
    void UserPermissionChanged(bool NewPermission, eUserPermissions Permission);

private:
    void CreateUI();
    void LinkRole(bool remove);

    tNetObjectPtr<cUISceneSafeNetObject<RoleFilters>> mNetObject;
    UBYTE mRoleID = 0;
};
