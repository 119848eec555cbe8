/*
 * Ties the safes editor to the filters of the role in use. Setting up creates the net object
 * first, then the editor, then the lock and the links, as each step uses the ones before. Links
 * are made and removed by manager names built from mRoleID, so that field must name the linked
 * role whenever links are removed.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/RoleFilterForm.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/UISceneSafeProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/QuickScenesWidget.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafesPages.h"

#include <QString>

namespace RoleFilterFormDetail
{
// "<unit prefix><manager> <role id + 1>".
std::string RoleManagerName(const std::string &prefix, const char *format, UBYTE role)
{
    // `format` must take exactly one int. Role id 0 becomes number 1 in the name.
    return prefix + QString::asprintf(format, int(role) + 1).toStdString();
}
} // namespace RoleFilterFormDetail

cRoleFilterForm::cRoleFilterForm(const cControlData &controlData, QWidget *parent)
    : cSceneSafesPageForm(controlData, parent)
{
    SetHelpTag(QStringLiteral("RoleFilters"));
    setObjectName(QStringLiteral("cRoleFilterForm"));
    setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 0, 790, 560));
    CreateUI();
}

cRoleFilterForm::~cRoleFilterForm() = default;

void cRoleFilterForm::CreateUI()
{
    namespace P = UISceneSafeProtocol;
    {
        // The inner scope releases the lock as soon as the net object exists, so the editor is
        // built without holding it.
        cSyscallPollLocker lock;
        mNetObject = MakeNetObject<cUISceneSafeNetObject<RoleFilters>>(
            ApplyPrefix(GetTouchScreenType(), P::ROLE_FILTERS_OBJECT_NAME), SceneSafesPages::SceneSafeManager());
    }
    SetNetObject(mNetObject.get());
    CreateEditor(cSceneSafeNode::RoleFilter, tr("Role Safes"), tr("Unsaved Changes"),
                 tr("There are modifications to the role filters\nwhich have not been applied.\n\n"
                    "What would you like to do?"));
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cUIUserProfileManager *users = holder ? holder->GetUserProfileManager() : nullptr;
    if (users != nullptr)
        connect(users, &cUIUserProfileManager::PermissionChanged, this, &cRoleFilterForm::UserPermissionChanged);
    // Without a profile manager the permission cannot be read, and the editor stays locked.
    GetQuickScenesWidget()->SetLocked(users == nullptr || !users->GetCurrentUserPermission(PERMISSION_48_ROLES));
    cUIRoleManager *roles = holder ? holder->GetUIRoleManager() : nullptr;
    // Without a role manager the page stays on role id 0. The role must be known before LinkRole,
    // and role changes are connected only after it, so ChangeRole finds links to remove.
    mRoleID = roles ? roles->GetCurrentRoleID() : 0;
    LinkRole(false);
    if (roles != nullptr)
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &cRoleFilterForm::ChangeRole);
}

void cRoleFilterForm::LinkRole(bool remove)
{
    namespace P = UISceneSafeProtocol;
    // The strings are named locals so that the c_str() pointers stay valid during the call.
    const std::string rack =
        RoleFilterFormDetail::RoleManagerName(cDiscovery::NamePrefix(), P::RACK_ROLE_MANAGER_FORMAT, mRoleID);
    const std::string surface =
        RoleFilterFormDetail::RoleManagerName(cSurfaceDiscovery::NamePrefix(), P::SURFACE_ROLE_MANAGER_FORMAT, mRoleID);
    mNetObject->CreateAssignments(remove, rack.c_str(), surface.c_str());
}

void cRoleFilterForm::ChangeRole(unsigned char NewRoleID)
{
    DiscardEdits();
    // Must run before mRoleID changes. Going from role id 2 to 5, this removes the links to the
    // managers numbered 3, and the second call links those numbered 6.
    LinkRole(true);
    mRoleID = NewRoleID;
    LinkRole(false);
}

void cRoleFilterForm::UserPermissionChanged(bool NewPermission, eUserPermissions Permission)
{
    if (Permission == PERMISSION_48_ROLES)
        GetQuickScenesWidget()->SetLocked(!NewPermission);
}
