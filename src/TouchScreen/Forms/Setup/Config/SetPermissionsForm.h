// The permissions page: the 54 permissions of one user profile in eleven
// group tabs, each row a tick (granted) or a cross (denied), with the
// selected permission's description, and buttons that grant or deny the
// selected one or the whole tab. Edits stay in the page's working copy of
// the profile until Apply; the page that opened it then copies them.
// While the logged-in user is not the administrator the page is read-only
// and its red button closes it.
//
// GUI thread, all of it.
#pragma once

#include "Constants/UserPermissionTexts.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/UserProfile/UserProfile.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QRect>
#include <array>

class cListboxControlDriverWrapper;
class cPermissionListItem;
class cQVTListboxWidget;
class cStyledPanel;
class cSwitchWidget;
class cTab;
class cTabBar;
class cTextDisplay;
class QVBoxLayout;

class cSetPermissionsForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_GROUPS = NUMBER_OF_USER_PERMISSION_GROUPS;
    static constexpr int WIDTH = 840;
    static constexpr int HEIGHT = 463;
    static constexpr int DOT_SIZE = 8;

    // A child form of `parentForm`, showing `profile`.
    cSetPermissionsForm(const cUserProfile &profile, cFormBase *parentForm);
    ~cSetPermissionsForm() override;

    // Loads the profile's flags into the working copy; the tab and the
    // selection stay.
    void SetUserProfile(const cUserProfile &profile);
    void SetModificationsEnabled(bool enabled);
    void SetParentForm(cFormBase *form) { mParentForm = form; }
    void SetLocation(QRect location) { mLocation = location; }
    QRect GetLocation() const { return mLocation; }
    void UpdateTabDots();
    void UpdatePermissionList();

    const cUserProfile &GetWorkingProfile() const { return mWorkingProfile; }
    bool AreModificationsEnabled() const { return mModificationsEnabled; }
    int GetCurrentGroup() const { return mCurrentGroup; }
    cPermissionListItem *GetSelectedItem() const { return mSelectedItem; }
    cTabBar *GetTabBar() const { return mTabBar; }
    cTab *GetTab(int group) const { return mTabs[size_t(group)]; }
    cQVTListboxWidget *GetPermissionList() const { return mPermissionsSelect; }
    cTextDisplay *GetDetailsText() const { return mDetailsTextDisplay; }
    cSwitchWidget *GetActiveButton() const { return mActiveButton; }
    cSwitchWidget *GetEnableAllButton() const { return mEnableAllButton; }
    cSwitchWidget *GetDisableAllButton() const { return mDisableAllButton; }
    cSwitchWidget *GetApplyButton() const { return mApplyButton; }
    cSwitchWidget *GetCancelButton() const { return mCancelButton; }
    cListboxControlDriverWrapper *GetListDriver() const { return mListDriver; }

signals:
    void Applied();
    void Cancelled();
    void PermissionStateChanged(eUserPermissions permission, bool state);
    void ModificationsEnabledChanged(bool enabled);

public slots:
    void PermissionSelectionChanged();
    void ApplyButtonPressed();
    void CancelButtonPressed();
    void ExternalCloseRequest(QPoint) {}
    void TabChanged(UBYTE tab);
    void UserChangedPermission(eUserPermissions permission, bool state);
    void ActiveButtonStateChanged(UBYTE state);
    void EnableAllPressed();
    void DisableAllPressed();

private:
    void CreateUI();
    void ConnectSignalSlots();
    void SetAllOfTab(bool granted);
    void Leave(bool applied);

    QVBoxLayout *mVerticalLayout = nullptr;
    cStyledPanel *mMainPanel = nullptr;
    cTabBar *mTabBar = nullptr;
    cStyledPanel *mTabPanel = nullptr;
    cQVTListboxWidget *mPermissionsSelect = nullptr;
    cStyledPanel *mDetailsPanel = nullptr;
    cTextDisplay *mDetailsTextDisplay = nullptr;
    cSwitchWidget *mActiveButton = nullptr;
    cSwitchWidget *mEnableAllButton = nullptr;
    cSwitchWidget *mDisableAllButton = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mCancelButton = nullptr;
    std::array<cTab *, NUMBER_OF_GROUPS> mTabs{};
    cListboxControlDriverWrapper *mListDriver = nullptr;

    cUserProfile mWorkingProfile;
    QRect mLocation;
    cFormBase *mParentForm = nullptr;
    bool mModificationsEnabled = true;
    cPermissionListItem *mSelectedItem = nullptr;
    eUserPermissions mSelectedPermission = NUMBER_OF_USER_PERMISSIONS;
    bool mHasSelection = false;
    int mCurrentGroup = 0;
};
