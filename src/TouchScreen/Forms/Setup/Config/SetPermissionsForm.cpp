/*
 * Edits a working copy of a user profile, with one tab for each permission group and a list of
 * that group's permissions. Taps on a row's mark, the state button and the two bulk buttons all
 * write to the working copy and then refresh the tab dots. Changing tab deletes the rows and
 * builds new ones from that copy, which is how edits on other tabs survive. Apply and Cancel both
 * take the form off its parent's global layer and differ only in the signal they emit; storing the
 * result is left to the receiver.
 */
#include "TouchScreen/Forms/Setup/Config/SetPermissionsForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/UserProfilesScreenProtocol.h"
#include "QVTCommon/UserProfile/UserPermissionGroups.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QVTQtGUIComponents/TabBar.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Config/PermissionListItem.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace SetPermissionsFormDetail
{
// Translates in a context shared by name, with "Button label" as the disambiguation. Qt returns
// the source text itself when no translation is loaded.
QString ButtonLabel(const char *text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

// The geometry is in unscaled units; the constructor scales the children once they have all been
// created.
cSwitchWidget *Button(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}
} // namespace SetPermissionsFormDetail

cSetPermissionsForm::cSetPermissionsForm(const cUserProfile &profile, cFormBase *parentForm) : cFormBase(parentForm)
{
    setObjectName(QStringLiteral("SetPermissionsForm"));
    // The order matters: scaling needs the finished widgets, and the first list is built while
    // connecting. SetUserProfile comes last because it reports differences by signal to rows that
    // must already exist and be connected.
    CreateUI();
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    ConnectSignalSlots();
    SetUserProfile(profile);
}

cSetPermissionsForm::~cSetPermissionsForm() = default;

void cSetPermissionsForm::CreateUI()
{
    using namespace SetPermissionsFormDetail;
    // May be null, in which case the labels get a default font style and the list keeps the styles
    // it has.
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    resize(WIDTH, HEIGHT);
    mVerticalLayout = new QVBoxLayout(this);
    mVerticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    mVerticalLayout->setContentsMargins(0, 0, 0, 0);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->SetStyle(QStringLiteral("TRANSPARENT"));
    mVerticalLayout->addWidget(mMainPanel);

    mTabBar = new cTabBar(mMainPanel);
    mTabBar->setObjectName(QStringLiteral("mTabBar"));
    mTabBar->setGeometry(0, 0, WIDTH, 40);
    mTabBar->SetStyle(cTabWidgetStyles::GetTopEdgeTabWidgetStyle());
    // The dot is a picture rather than a child widget, so the scaling pass in the constructor does
    // not size it; its size is scaled here.
    const double factor = cScreenScaling::GetScalingFactor();
    const int dotSize = int(DOT_SIZE * factor);
    const QPixmap dot = QPixmap::fromImage(cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(
        QSize(dotSize, dotSize), QStringLiteral("DIRTY_DOT_RED")));
    // Tabs are added in group order, so a tab's index is also its group number. TabChanged and
    // UpdateTabDots rely on that.
    for (int group = 0; group < NUMBER_OF_GROUPS; ++group)
    {
        auto *tab = new cTab(cUserPermissionGroups::GetPermissionGroupName(group), nullptr);
        tab->setParent(this);
        tab->AddTabDot(dot);
        mTabBar->AddTab(tab);
        mTabs[size_t(group)] = tab;
    }
    mTabBar->SetActiveTabIndex(0);

    mTabPanel = new cStyledPanel(mMainPanel);
    mTabPanel->setObjectName(QStringLiteral("mTabPanel"));
    mTabPanel->setGeometry(0, 40, WIDTH, 404);
    mTabPanel->SetStyle(QStringLiteral("TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER"));

    mPermissionsSelect = new cQVTListboxWidget(int(GetControlFlags()), mTabPanel);
    mPermissionsSelect->setObjectName(QStringLiteral("mPermissionsSelect"));
    mPermissionsSelect->setGeometry(10, 10, 405, 384);
    if (fonts != nullptr)
        mPermissionsSelect->SetFontStyles(fonts->mListboxStyle2, fonts->mListboxStyle1, fonts->mListboxStyle3,
                                          fonts->mListboxInactiveStyle);

    mDetailsPanel = new cStyledPanel(mTabPanel);
    mDetailsPanel->setObjectName(QStringLiteral("mDetailsPanel"));
    mDetailsPanel->setGeometry(425, 10, 405, 281);
    mDetailsPanel->SetStyle(QStringLiteral("GREY_INNER_SUB_PANEL"));
    auto *detailsLayout = new QVBoxLayout(mDetailsPanel);
    detailsLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    detailsLayout->setContentsMargins(9, 9, 9, 9);
    mDetailsTextDisplay = new cTextDisplay(QString(), fonts != nullptr ? fonts->mLabelStyle : sFontStyle(),
                                           mDetailsPanel);
    mDetailsTextDisplay->setObjectName(QStringLiteral("mDetailsTextDisplay"));
    mDetailsTextDisplay->SetAlignment(Qt::AlignLeft | Qt::AlignTop);
    detailsLayout->addWidget(mDetailsTextDisplay);

    // Two rows under the details: the selected row's state and the whole
    // tab's, then Apply and the red button under the last two.
    constexpr int ROW_1 = 301;
    constexpr int ROW_2 = 351;
    // The buttons are 113 wide and start 129 apart, which leaves 16 between them: 441 to 554, 570
    // to 683 and 699 to 812.
    constexpr int X[3] = {441, 570, 699};
    mActiveButton = Button(mTabPanel, "mActiveButton", QRect(X[0], ROW_1, 113, 40));
    mEnableAllButton = Button(mTabPanel, "mEnableAllButton", QRect(X[1], ROW_1, 113, 40));
    mDisableAllButton = Button(mTabPanel, "mDisableAllButton", QRect(X[2], ROW_1, 113, 40));
    mApplyButton = Button(mTabPanel, "mApplyButton", QRect(X[1], ROW_2, 113, 40));
    mCancelButton = Button(mTabPanel, "mCancelButton", QRect(X[2], ROW_2, 113, 40));
    SetSwitchStyleAndFonts(mActiveButton, QStringLiteral("LATCHING_GREY_GREEN"));
    mActiveButton->SetLabelText(ButtonLabel("Disabled"), ButtonLabel("Enabled"));
    SetSwitchStyleAndFonts(mEnableAllButton, MOMENTARY_DEFAULT);
    mEnableAllButton->SetLabelText(ButtonLabel("Enable All"), ButtonLabel("Enable All"));
    SetSwitchStyleAndFonts(mDisableAllButton, MOMENTARY_DEFAULT);
    mDisableAllButton->SetLabelText(ButtonLabel("Disable All"), ButtonLabel("Disable All"));
    SetSwitchStyleAndFonts(mApplyButton, MOMENTARY_GREEN);
    mApplyButton->SetLabelText(ButtonLabel("Apply"), ButtonLabel("Apply"));
    SetSwitchStyleAndFonts(mCancelButton, MOMENTARY_RED);
    mCancelButton->SetLabelText(ButtonLabel("Cancel"), ButtonLabel("Cancel"));

    // Prefixed like the profiles page's drivers, so a second screen's page
    // gets a driver of its own.
    mListDriver = new cListboxControlDriverWrapper(
        mPermissionsSelect,
        ApplyPrefix(GetTouchScreenType(), UserProfilesScreenProtocol::PERMISSION_SELECT_DRIVER_NAME).mName,
        GetExternalControllerManager(), cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
    // Gives the driver to the form, which deletes it along with its other children.
    mListDriver->setParent(this);
}

void cSetPermissionsForm::ConnectSignalSlots()
{
    using C = cSetPermissionsForm;
    connect(mTabBar, &cTabBar::TabSelected, this, &C::TabChanged);
    connect(mPermissionsSelect, &cListboxWidget::SelectedItemChanged, this, &C::PermissionSelectionChanged);
    connect(mActiveButton, &cSwitchWidget::StateChangedSignal, this, &C::ActiveButtonStateChanged);
    connect(mEnableAllButton, &cSwitchWidget::Released, this, &C::EnableAllPressed);
    connect(mDisableAllButton, &cSwitchWidget::Released, this, &C::DisableAllPressed);
    connect(mApplyButton, &cSwitchWidget::Released, this, &C::ApplyButtonPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &C::CancelButtonPressed);
    mTabBar->SetActiveTabIndex(0);
    mCurrentGroup = 0;
    // The first fill is a direct call, so it does not depend on the tab bar emitting TabSelected
    // for a tab that is already active.
    UpdatePermissionList();
}

// Rebuilds the rows of the current group. The selection is cleared first because mSelectedItem
// points at a row that is about to be deleted. New rows take their state and their editing flag
// from this form, so they match edits and mode changes made while their tab was not showing.
void cSetPermissionsForm::UpdatePermissionList()
{
    mSelectedItem = nullptr;
    mHasSelection = false;
    mPermissionsSelect->RemoveAndDeleteAllItems();
    for (int permission : cUserPermissionGroups::GetPermissionListForGroup(mCurrentGroup))
    {
        const auto p = eUserPermissions(permission);
        auto *item = new cPermissionListItem(p, mWorkingProfile.HasPermission(p), mModificationsEnabled,
                                             mPermissionsSelect);
        // Qt drops these connections when a row is deleted, so rebuilding the list leaves no stale
        // receivers behind.
        connect(this, &cSetPermissionsForm::PermissionStateChanged, item,
                &cPermissionListItem::PermissionStateChanged);
        connect(this, &cSetPermissionsForm::ModificationsEnabledChanged, item,
                &cPermissionListItem::ModificationsEnabledChanged);
        connect(item, &cPermissionListItem::UserChangedPermission, this, &cSetPermissionsForm::UserChangedPermission);
        mPermissionsSelect->AddItemLater(item);
    }
    // Rows are queued by AddItemLater and taken in together here; row 0 can be selected only after
    // that.
    mPermissionsSelect->UpdateList();
    mPermissionsSelect->SetSelectedIndex(0);
}

void cSetPermissionsForm::TabChanged(UBYTE tab)
{
    // UBYTE has no negative values, so the upper bound is the only check needed. A rejected tab
    // leaves the group and the list as they were.
    if (tab >= NUMBER_OF_GROUPS)
    {
        ERR_TRACE("Invalid permission group %d", int(tab));
        return;
    }
    mTabBar->SetActiveTabIndex(tab);
    mCurrentGroup = tab;
    UpdatePermissionList();
}

// An index out of bounds and an item of another type both end as a null item, which clears the
// selection. ActiveButtonStateChanged then ignores the button until a row is selected again.
void cSetPermissionsForm::PermissionSelectionChanged()
{
    const int index = mPermissionsSelect->GetSelectedIndex();
    auto *item = mPermissionsSelect->IndexIsInBounds(index)
                     ? qobject_cast<cPermissionListItem *>(mPermissionsSelect->GetItemAtIndex(index))
                     : nullptr;
    if (item == nullptr)
    {
        mSelectedItem = nullptr;
        mHasSelection = false;
        ERR_TRACE("Selected list item is NULL");
        return;
    }
    // The selection is recorded before the button is set, because a change of the button is
    // handled by ActiveButtonStateChanged, which writes to mSelectedItem. In the other order the
    // previously selected row could be given the new row's state. mSelectedPermission has a
    // meaning only while mHasSelection is true.
    mSelectedItem = item;
    mSelectedPermission = item->GetPermission();
    mHasSelection = true;
    mActiveButton->SetState(item->GetState() ? 1 : 0);
    mDetailsTextDisplay->SetText(cProjectUIUtility::GetUserPermissionDescription(int(mSelectedPermission)));
}

// Moves the form to another profile without rebuilding the list. If the working copy denies
// permission 3 and the new profile grants it, the copy is changed and the signal turns that row's
// cross into a tick, provided the row is in the current tab. Rows of other tabs read the copy when
// they are built.
void cSetPermissionsForm::SetUserProfile(const cUserProfile &profile)
{
    for (int p = 0; p < NUMBER_OF_USER_PERMISSIONS; ++p)
    {
        const auto permission = eUserPermissions(p);
        const bool flag = profile.HasPermission(permission);
        if (flag != mWorkingProfile.HasPermission(permission))
        {
            mWorkingProfile.SetPermission(flag, permission);
            emit PermissionStateChanged(permission, flag);
        }
        if (mHasSelection && permission == mSelectedPermission)
            mActiveButton->SetState(flag ? 1 : 0);
    }
    // Copies whatever the profile holds besides its permissions. It has to follow the loop: done
    // earlier, it would leave no differences to find, and the rows would not be told.
    mWorkingProfile = profile;
    UpdateTabDots();
}

// The row has already flipped itself when this runs. The mark can be tapped on a row that is not
// the selected one, so the button follows only if the permissions match.
void cSetPermissionsForm::UserChangedPermission(eUserPermissions permission, bool state)
{
    if (mHasSelection && permission == mSelectedPermission)
        mActiveButton->SetState(state ? 1 : 0);
    mWorkingProfile.SetPermission(state, permission);
    UpdateTabDots();
}

void cSetPermissionsForm::ActiveButtonStateChanged(UBYTE state)
{
    if (mSelectedItem == nullptr)
        return;
    const bool granted = state != 0;
    // The row's SetState does not report back through UserChangedPermission, so the working copy
    // has to be written here too.
    mSelectedItem->SetState(granted);
    mWorkingProfile.SetPermission(granted, mSelectedPermission);
    UpdateTabDots();
}

// Changes the rows in the list, which are those of the current tab; other groups keep their
// permissions. Each row and the working copy are written as a pair because the row does not report
// the change. The button and the dots are updated once, after the loop.
void cSetPermissionsForm::SetAllOfTab(bool granted)
{
    for (int index = 0; index < mPermissionsSelect->Count(); ++index)
        if (auto *item = qobject_cast<cPermissionListItem *>(mPermissionsSelect->GetItemAtIndex(index)))
        {
            item->SetState(granted);
            mWorkingProfile.SetPermission(granted, item->GetPermission());
        }
    if (mSelectedItem != nullptr)
        mActiveButton->SetState(mSelectedItem->GetState() ? 1 : 0);
    UpdateTabDots();
}

void cSetPermissionsForm::EnableAllPressed()
{
    SetAllOfTab(true);
}

void cSetPermissionsForm::DisableAllPressed()
{
    SetAllOfTab(false);
}

// A dot marks a group in which at least one permission is denied: four granted and one denied
// shows it, five granted does not, and neither does an empty group. Every group is worked out
// again from the working copy, so callers need not say what they changed.
void cSetPermissionsForm::UpdateTabDots()
{
    for (int group = 0; group < NUMBER_OF_GROUPS; ++group)
    {
        const QList<int> permissions = cUserPermissionGroups::GetPermissionListForGroup(group);
        bool denied = false;
        for (int permission : permissions)
            denied = denied || !mWorkingProfile.HasPermission(eUserPermissions(permission));
        if (denied)
            mTabs[size_t(group)]->SetTabDotActive(0);
        else
            mTabs[size_t(group)]->SetTabDotInactive();
    }
}

// Switches between editing and viewing. Existing rows learn of it from the signal at the end, and
// rows built later read mModificationsEnabled, so both the member and the signal are needed. With
// editing off, Apply is hidden and the red button stays usable as the way out.
void cSetPermissionsForm::SetModificationsEnabled(bool enabled)
{
    using namespace SetPermissionsFormDetail;
    if (enabled == mModificationsEnabled)
        return;
    mModificationsEnabled = enabled;
    mActiveButton->setEnabled(enabled);
    mEnableAllButton->setEnabled(enabled);
    mDisableAllButton->setEnabled(enabled);
    mApplyButton->setVisible(enabled);
    const QString red = enabled ? ButtonLabel("Cancel") : ButtonLabel("Close");
    mCancelButton->SetLabelText(red, red);
    emit ModificationsEnabledChanged(enabled);
}

// Does nothing, and emits nothing, without a parent form. Otherwise the list's disconnection is
// requested and the form leaves the layer before the signal goes out, so a receiver finds it
// already taken down. Neither way resets the working copy; edits stay in it until SetUserProfile
// replaces them.
void cSetPermissionsForm::Leave(bool applied)
{
    if (mParentForm == nullptr)
        return;
    mPermissionsSelect->PublicRequestDisconnection();
    mParentForm->RemoveFromGlobalLayer(this);
    if (applied)
        emit Applied();
    else
        emit Cancelled();
}

void cSetPermissionsForm::ApplyButtonPressed()
{
    Leave(true);
}

// Also serves the button while it reads "Close", so leaving the view-only form emits Cancelled as
// well.
void cSetPermissionsForm::CancelButtonPressed()
{
    Leave(false);
}
