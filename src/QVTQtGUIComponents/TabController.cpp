/*
 * Carries out tab changes, from the request to the new page on screen. A request asks the current
 * page first: if it agrees, ChangeTab updates bar, group and page; if it refuses, the wanted group
 * and index are kept for ResumeTabChange. Groups must be added and the controller set up before a
 * group can be shown, and a group must be shown before its tabs can be requested. Hiding a tab
 * makes its groups pick a replacement. Deletion runs downwards: the controller deletes its groups,
 * which release their tabs.
 */
#include "QVTQtGUIComponents/TabController.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/HelpBubbleHost.h"
#include "QVTQtGUIComponents/TabBar.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"


// ---------------------------------------------------------------- cTab

cTab::cTab(const QString &label, cTabLinkedObject *contents) : mLabel(label), mLinkedObject(contents)
{
    // Built once from the first label; SetLabel leaves the object name as it is.
    setObjectName(label + QStringLiteral("Tab"));
}

cTab::~cTab()
{
    qDeleteAll(mTabDots);
}

void cTab::SetLabel(const QString &label)
{
    mLabel = label;
    emit LabelChanged(label);
}

void cTab::SetIcon(const QPixmap &icon)
{
    mIcon = icon;
    emit IconChanged(icon);
}

void cTab::AddTabDot(const QPixmap &dot)
{
    mTabDots.append(new QPixmap(dot));
}

void cTab::SetTabDotActive(int index)
{
    // The index is stored without a range check. GetActiveTabDot makes up for that: with two dots,
    // index 2 is kept but yields null, so no dot is drawn.
    if (index == mActiveTabDot)
        return;
    mActiveTabDot = index;
    emit TabDotChanged();
}

void cTab::SetTabDotInactive()
{
    if (mActiveTabDot < 0)
        return;
    mActiveTabDot = -1;
    emit TabDotChanged();
}

const QPixmap *cTab::GetActiveTabDot() const
{
    if (mActiveTabDot < 0 || mActiveTabDot >= mTabDots.size())
        return nullptr;
    return mTabDots.at(mActiveTabDot);
}

void cTab::SetVisibility(bool visible)
{
    if (visible == mVisible)
        return;
    mVisible = visible;
    emit IsVisibleChanged(visible);
    // The new state is stored before the owners hear of it, so their search for a replacement sees
    // it. The loop runs over a copy because a tab change started from here may alter the owner
    // list.
    const QList<cTabGroup *> owners = mOwners;
    for (cTabGroup *owner : owners)
        owner->TabVisibilityChanged(this, visible);
}

void cTab::AddOwner(cTabGroup *group)
{
    mOwners.append(group);
}

void cTab::ReleaseOwner(cTabGroup *group)
{
    mOwners.removeAll(group);
    // The tab may be gone when this returns, so a caller must not touch it afterwards. A tab
    // shared by two groups survives the first release.
    if (mOwners.isEmpty())
        delete this;
}

bool cTab::TabCanClose() const
{
    return mLinkedObject == nullptr || mLinkedObject->TabCanClose();
}

// ---------------------------------------------------------------- cTabGroup

cTabGroup::~cTabGroup()
{
    // The group is emptied before the tabs are released, so it never lists a tab that has already
    // deleted itself.
    const QList<cTab *> tabs = mTabs;
    mTabs.clear();
    mActiveTab = nullptr;
    for (cTab *tab : tabs)
        tab->ReleaseOwner(this);
}

void cTabGroup::AddTab(cTab *tab)
{
    if (tab == nullptr)
        return;
    // Stopping at 255 tabs keeps the highest index at 254, so no real tab gets the value
    // NO_TAB_INDEX, and the count still fits in a byte.
    if (mTabs.size() >= NO_TAB_INDEX)
    {
        ERR_TRACE("A cTabGroup holds at most %d tabs", static_cast<int>(NO_TAB_INDEX));
        return;
    }
    mTabs.append(tab);
    tab->AddOwner(this);
    if (mActiveTab == nullptr)
        mActiveTab = tab;
}

cTab *cTabGroup::AddTab(const QString &label, cTabLinkedObject *contents)
{
    auto *tab = new cTab(label, contents);
    AddTab(tab);
    // No owner means the full group refused the tab. Nobody else would delete it then, so it goes
    // here and the caller gets null.
    if (tab->GetOwners().isEmpty())
    {
        delete tab;
        return nullptr;
    }
    return tab;
}

void cTabGroup::SwapTabIndexes(cTab *a, cTab *b)
{
    const int first = mTabs.indexOf(a);
    const int second = mTabs.indexOf(b);
    if (first < 0 || second < 0)
        return;
    // The active tab is held as a pointer, so it stays active and merely changes its index.
    mTabs.swapItemsAt(first, second);
}

void cTabGroup::SetActiveTab(cTab *tab)
{
    // Null clears the active tab; a tab of another group is ignored. This changes the model alone:
    // neither bar nor page follows.
    if (tab == nullptr || mTabs.contains(tab))
        mActiveTab = tab;
}

UBYTE cTabGroup::GetActiveTabIndex() const
{
    if (mActiveTab == nullptr)
        return 0;
    const int index = mTabs.indexOf(mActiveTab);
    return index < 0 ? NO_TAB_INDEX : static_cast<UBYTE>(index);
}

cTab *cTabGroup::GetReplacementTab(cTab *leaving) const
{
    // The search starts at the active tab, not at the leaving one. An index of 255 is cut to the
    // last tab, and an empty group gives -1. With four tabs and index 2 active, the order is 2, 1,
    // 0, then 2, 3.
    const int start = qMin<int>(GetActiveTabIndex(), mTabs.size() - 1);
    if (start < 0)
        return nullptr;
    for (int i = start; i >= 0; --i)
        if (mTabs.at(i) != leaving && mTabs.at(i)->IsVisible())
            return mTabs.at(i);
    for (int i = start; i < mTabs.size(); ++i)
        if (mTabs.at(i) != leaving && mTabs.at(i)->IsVisible())
            return mTabs.at(i);
    return nullptr;
}

bool cTabGroup::RequestOwnership(cTabControllerAbstract *owner)
{
    // Ownership is granted once; a second request is refused even from the same controller.
    if (mOwner != nullptr)
        return false;
    mOwner = owner;
    return true;
}

void cTabGroup::TabVisibilityChanged(cTab *tab, bool visible)
{
    if (visible || tab != mActiveTab)
        return;
    // Without an owner only the group's own active tab moves.
    const bool shown = mOwner != nullptr && mOwner->GetActiveGroup() == this;
    cTab *replacement = GetReplacementTab(tab);
    if (replacement != nullptr)
    {
        // The request is made while the leaving tab is still the active one, so that its page is
        // asked and its index is reported as the old one.
        if (shown)
            mOwner->RequestTabChange(replacement);
        mActiveTab = replacement;
        return;
    }
    // The controller hides the page of the group's active tab, so the pointer may be cleared only
    // after this call.
    if (shown)
        mOwner->ReportTabGroupIsInvalid(this);
    mActiveTab = nullptr;
}

// ---------------------------------------------------------------- controller

cTabControllerAbstract::~cTabControllerAbstract()
{
    mActiveGroup = nullptr;
    mPausedGroup = nullptr;
    const QList<cTabGroup *> groups = mTabGroups;
    mTabGroups.clear();
    qDeleteAll(groups);
}

bool cTabControllerAbstract::CurrentTabCanClose() const
{
    cTab *tab = GetActiveTab();
    // With nothing shown there is no page to refuse, so the first group can be shown at once.
    return tab == nullptr || tab->TabCanClose();
}

cTab *cTabControllerAbstract::GetActiveTab() const
{
    return mActiveGroup != nullptr ? mActiveGroup->GetActiveTab() : nullptr;
}

void cTabControllerAbstract::AddTabGroup(cTabGroup *group)
{
    if (group == nullptr)
        return;
    if (!group->RequestOwnership(this))
    {
        ERR_TRACE("Can't add a cTabGroup which already has an owner! (did you add this TabGroup to more than one "
                  "TabWidget?)");
        return;
    }
    const int existing = mTabGroups.indexOf(group);
    if (existing >= 0)
    {
        ERR_TRACE("cTabGroup already exists at index %d on cTabWidgetBase", existing);
        return;
    }
    mTabGroups.append(group);
    for (cTab *tab : group->GetTabs())
        HandleTabStorage(tab);
}

void cTabControllerAbstract::ShowTabGroup(cTabGroup *group)
{
    // A new request drops a paused one, even if the new one then fails a check below.
    ResetPausedTabChange();
    if (!mSetUp)
    {
        ERR_TRACE("Can't ShowTabGroup() before the TabWidget is Setup()");
        return;
    }
    if (group == nullptr || !mTabGroups.contains(group))
    {
        ERR_TRACE("TabGroup does not exist on this TabWidget: AddTabGroup first!");
        return;
    }
    if (group == mActiveGroup)
        return;
    if (!CurrentTabCanClose())
    {
        PauseTabChange(group, static_cast<signed char>(mActiveGroup != nullptr ? mActiveGroup->GetActiveTabIndex()
                                                                                : 0));
        NotifyTabChangeRequestBlocked();
        return;
    }
    mActiveGroup = group;
    if (group->GetTabs().isEmpty())
    {
        ERR_TRACE("No tabs to display!");
        return;
    }
    // The bar must list the new group's tabs before ChangeTab marks one of them by index.
    if (mTabBar != nullptr)
        mTabBar->ShowTabGroup(group);
    // The old page has already agreed, so ChangeTab is called directly and no about-to-change
    // notice is sent. A group without an active tab gives index 0 and opens its first tab.
    ChangeTab(group->GetActiveTabIndex());
}

void cTabControllerAbstract::ShowTabGroup(UBYTE index)
{
    if (!mSetUp)
    {
        ERR_TRACE("Can't ShowTabSet() before the TabWidget is Setup()");
        return;
    }
    if (index >= mTabGroups.size())
    {
        ERR_TRACE("No tab group at index %d", static_cast<int>(index));
        return;
    }
    ShowTabGroup(mTabGroups.at(index));
}

void cTabControllerAbstract::RequestTabChange(UBYTE index)
{
    ResetPausedTabChange();
    if (mActiveGroup == nullptr || index >= mActiveGroup->GetNumberOfTabs())
    {
        ERR_TRACE("No tab at index %d of the shown group", static_cast<int>(index));
        return;
    }
    if (CurrentTabCanClose())
    {
        // Sent before the change, while the group still holds the old index. Asking for the tab
        // that is already active is not skipped: its page is asked and displayed again.
        NotifyAboutToChangeTab(mActiveGroup->GetActiveTabIndex(), index);
        ChangeTab(index);
        return;
    }
    PauseTabChange(mActiveGroup, static_cast<signed char>(index));
    NotifyTabChangeRequestBlocked();
}

void cTabControllerAbstract::RequestTabChange(cTab *tab)
{
    if (mActiveGroup == nullptr)
        return;
    const int index = mActiveGroup->GetTabs().indexOf(tab);
    if (index < 0)
        return;
    RequestTabChange(static_cast<UBYTE>(index));
}

// Does not ask the current page; callers that need its consent must get it first, as
// RequestTabChange does.
void cTabControllerAbstract::ChangeTab(UBYTE index)
{
    if (mActiveGroup == nullptr || index >= mActiveGroup->GetNumberOfTabs())
    {
        ERR_TRACE("No tab at index %d of the shown group", static_cast<int>(index));
        return;
    }
    if (mTabBar != nullptr)
        mTabBar->SetActiveTabIndex(index);
    cTab *tab = mActiveGroup->GetTab(index);
    // The group is updated before the page is displayed and listeners are told, so that
    // GetActiveTab already returns the new tab to them.
    mActiveGroup->SetActiveTab(tab);
    DisplayTabContents(tab);
    NotifyTabChanged(index);
    if (mHideHelpOnTabChange)
        HideHelp();
}

void cTabControllerAbstract::HideHelp() const
{
    // Only a dialog that offers a help viewer is asked to hide it.
    for (int type = 0; type < 4; ++type)
    {
        // The cast gives null for a null pointer as well as for a dialog of another kind, so both
        // are passed over.
        if (auto *help = dynamic_cast<cHelpBubbleHost *>(GetUserInterfaceDialogForType(type)))
            help->HideHelp();
    }
}

void cTabControllerAbstract::ResumeTabChange()
{
    if (!IsTabChangePaused())
    {
        ERR_TRACE("Can't ResumeTabChange() with no paused state.");
        return;
    }
    // Copied first, because the reset below clears both members.
    cTabGroup *group = mPausedGroup;
    const UBYTE index = mPausedIndex;
    if (group == mActiveGroup)
    {
        ResetPausedTabChange();
        if (!CurrentTabCanClose())
        {
            // The page still refuses, so the same change is paused again and can be resumed later.
            PauseTabChange(group, static_cast<signed char>(index));
            NotifyTabChangeRequestBlocked();
            return;
        }
        if (index >= group->GetNumberOfTabs())
        {
            ERR_TRACE("Paused tab index %d is not a tab of the shown group", static_cast<int>(index));
            return;
        }
        NotifyAboutToChangeTab(group->GetActiveTabIndex(), index);
        ChangeTab(index);
        return;
    }
    // The paused index came from the group shown when the change was
    // refused; the paused group may have no tab there.
    if (index >= group->GetNumberOfTabs())
    {
        ERR_TRACE("Paused tab index %d is not a tab of the paused group", static_cast<int>(index));
        ResetPausedTabChange();
        return;
    }
    // The tab is chosen before the group is shown, since ShowTabGroup opens whichever tab the
    // group holds as active. It also asks the current page again and clears the pause.
    group->SetActiveTab(group->GetTab(index));
    ShowTabGroup(group);
}

void cTabControllerAbstract::PauseTabChange(cTabGroup *group, signed char index)
{
    mPausedGroup = group;
    // The cast back restores indexes above 127: 200 arrives as -56 and is stored as 200.
    mPausedIndex = static_cast<UBYTE>(index);
}

void cTabControllerAbstract::ResetPausedTabChange()
{
    mPausedGroup = nullptr;
    mPausedIndex = NO_TAB_INDEX;
}

// Stores and displays the tab without changing the active tab, marking the bar or notifying
// listeners.
void cTabControllerAbstract::LazyLoadTab(cTab *tab)
{
    HandleTabStorage(tab);
    DisplayTabContents(tab);
}

void cTabControllerAbstract::ReportActiveTabChanged(cTabGroup *group, cTab *tab)
{
    // A change in a group that is not shown is ignored; in the shown group it goes through the
    // request, so the page can still refuse.
    if (group == mActiveGroup)
        RequestTabChange(tab);
}

void cTabControllerAbstract::ReportTabGroupIsInvalid(cTabGroup *group)
{
    if (group != mActiveGroup)
        return;
    ERR_TRACE("No replacement tabs to show within active group! Handle this with an explicit ShowTabGroup.");
    if (mTabBar != nullptr)
        mTabBar->ClearTabs();
    HideTabContents(group->GetActiveTab());
    // The group stays in the list. Without an active group, a later ShowTabGroup is neither
    // refused by a page nor skipped as already shown, even for this same group.
    mActiveGroup = nullptr;
}

void cTabControllerAbstract::HighlightTab(UBYTE index, bool highlight)
{
    if (mTabBar != nullptr)
        mTabBar->HighlightTab(index, highlight);
}

void cTabControllerAbstractQWidget::SetObjectName(const QString &name)
{
    setObjectName(name + QStringLiteral("TabWidget"));
    // A bar set after this call does not get the name.
    if (GetTabBar() != nullptr)
        GetTabBar()->setObjectName(name + QStringLiteral("TabBar"));
}
