/*
 * Drives a two-level tab screen from two static tables: a main tab picks a row of page tabs, and a
 * page tab leads to a page form. A tab change runs through TabChanged to ShowPage, which calls
 * MakePage when the slot in mPages is empty and then makes the page the active child. Screen
 * states and bookmarks only request tabs. The tab tree, built in the constructor, maps between
 * table indices, tab objects and pages. That mapping depends on the tables, the enums in the
 * header and the index constants staying in step.
 */
#include "TouchScreen/Forms/Setup/VodazuvSetupForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/MetaTabWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/TabBar.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/TitleToolbar.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceBrowserForm.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMForm.h"
#include "TouchScreen/Forms/Setup/Audio/AudioSyncForm.h"
#include "TouchScreen/Forms/Setup/Audio/OptionCardParentForm.h"
#include "TouchScreen/Forms/Setup/Audio/SigGenAssignmentForm.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectForm.h"
#include "TouchScreen/Forms/Setup/Audio/TalkbackSourceSelectForm.h"
#include "TouchScreen/Forms/Setup/Config/MixerConfigForm.h"
#include "TouchScreen/Forms/Setup/Config/NetworkFormParent.h"
#include "TouchScreen/Forms/Setup/Config/StereoConfigForm.h"
#include "TouchScreen/Forms/Setup/Config/UserProfilesForm.h"
#include "TouchScreen/Forms/Setup/Control/NameAndColourForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrCustomiseForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSelectForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSimulatorForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrStripAssignForm.h"
#include "TouchScreen/Forms/Setup/MuteGroups/MuteGroupsForm.h"
#include "TouchScreen/Forms/Setup/TabbedForm.h"
#include "TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"

namespace VodazuvSetupFormDetail
{
using F = cVodazuvSetupForm;

// Rows stand in eMainTab order, because the enum values and the tab index given to
// AboutToChangeMetaTab both index this table. A new main tab needs its row and its enum value at
// the same position.
constexpr sSetupMainTab MAIN_TABS[] = {
    {"Config", "Config", "ConfigSetup"}, {"Audio", "Audio", "AudioSetup"},
    {"Talkback", "Talkback", ""},        {"Mute Groups", "MuteGroups", nullptr},
    {"SigGen", "SigGen", "SigGenSetup"}, {"Controllers", "Controllers", "IPControllerSetup"},
};

// A row's position is its page tab index, the number passed to ShowPage and held in the constants
// below. Several rows may name one page, as the mute group rows do. Those eight must stay adjacent
// and in number order, since GoToBookmark reaches them by adding to the first.
constexpr sSetupPageTab PAGE_TABS[] = {
    {F::MAIN_CONFIG, "Mixer Config", true, nullptr, "MixerConfig", F::PAGE_MIXER_CONFIG},
    {F::MAIN_CONFIG, "Input Stereos", true, nullptr, "InputStereos", F::PAGE_INPUT_STEREOS},
    {F::MAIN_CONFIG, "Name & Colour", true, nullptr, "NameAndColour", F::PAGE_NAME_AND_COLOUR},
    {F::MAIN_CONFIG, "Network", true, nullptr, "Network", F::PAGE_NETWORK},
    {F::MAIN_CONFIG, "User Profiles", true, nullptr, "UserProfiles", F::PAGE_USER_PROFILES},
    {F::MAIN_CONFIG, "RF Devices", true, nullptr, "RFDevices", F::PAGE_RF_DEVICES},
    {F::MAIN_AUDIO, "I/O Port", true, nullptr, "IOPort", F::PAGE_IO_PORT},
    {F::MAIN_AUDIO, "Audio Sync", true, nullptr, "AudioSync", F::PAGE_AUDIO_SYNC},
    {F::MAIN_AUDIO, "Source Selector", true, nullptr, "SourceSelector", F::PAGE_SOURCE_SELECTOR},
    {F::MAIN_AUDIO, "AMM", true, nullptr, "AMM", F::PAGE_AMM},
    {F::MAIN_TALKBACK, "Groups", true, "TalkbackAssignTab", "Assign", F::PAGE_TALKBACK_ASSIGN},
    {F::MAIN_TALKBACK, "Settings", true, "TalkbackSettingsTab", "Settings", F::PAGE_TALKBACK_SETTINGS},
    {F::MAIN_MUTE_GROUPS, "1", false, nullptr, "1", F::PAGE_MUTE_GROUPS},
    {F::MAIN_MUTE_GROUPS, "2", false, nullptr, "2", F::PAGE_MUTE_GROUPS},
    {F::MAIN_MUTE_GROUPS, "3", false, nullptr, "3", F::PAGE_MUTE_GROUPS},
    {F::MAIN_MUTE_GROUPS, "4", false, nullptr, "4", F::PAGE_MUTE_GROUPS},
    {F::MAIN_MUTE_GROUPS, "5", false, nullptr, "5", F::PAGE_MUTE_GROUPS},
    {F::MAIN_MUTE_GROUPS, "6", false, nullptr, "6", F::PAGE_MUTE_GROUPS},
    {F::MAIN_MUTE_GROUPS, "7", false, nullptr, "7", F::PAGE_MUTE_GROUPS},
    {F::MAIN_MUTE_GROUPS, "8", false, nullptr, "8", F::PAGE_MUTE_GROUPS},
    {F::MAIN_SIGGEN, "SigGen", false, "SigGenAssignTab", nullptr, F::PAGE_SIGGEN},
    {F::MAIN_CONTROLLERS, "Device Manager", true, nullptr, "DeviceManager", F::PAGE_DEVICE_MANAGER},
    {F::MAIN_CONTROLLERS, "Quick Setup", true, nullptr, "QuickSetup", F::PAGE_QUICK_SETUP},
    {F::MAIN_CONTROLLERS, "Advanced", true, nullptr, "Advanced", F::PAGE_ADVANCED},
    {F::MAIN_CONTROLLERS, "Simulator", true, nullptr, "Simulator", F::PAGE_SIMULATOR},
};
// These constants are row positions in PAGE_TABS and must be updated when a row is inserted or
// moved ahead of them. Six Config, four Audio and two Talkback rows come first, so mute group 1 is
// at 12. The eight groups, SigGen and Device Manager then fill 12 to 21, leaving Quick Setup at
// 22.
constexpr int FIRST_MUTE_GROUP_TAB = 12;
constexpr int AUDIO_SYNC_TAB = 7;
constexpr int IO_PORT_TAB = 6;
constexpr int QUICK_SETUP_TAB = 22;

// The order CreateAllForms makes pages in; the mute groups page comes last.
constexpr F::ePage CREATE_ALL_ORDER[] = {F::PAGE_TALKBACK_ASSIGN,
                                         F::PAGE_TALKBACK_SETTINGS,
                                         F::PAGE_AUDIO_SYNC,
                                         F::PAGE_SOURCE_SELECTOR,
                                         F::PAGE_AMM,
                                         F::PAGE_SIGGEN,
                                         F::PAGE_IO_PORT,
                                         F::PAGE_MIXER_CONFIG,
                                         F::PAGE_INPUT_STEREOS,
                                         F::PAGE_NAME_AND_COLOUR,
                                         F::PAGE_USER_PROFILES,
                                         F::PAGE_RF_DEVICES,
                                         F::PAGE_NETWORK,
                                         F::PAGE_DEVICE_MANAGER,
                                         F::PAGE_QUICK_SETUP,
                                         F::PAGE_ADVANCED,
                                         F::PAGE_SIMULATOR};
constexpr F::eMainTab CREATE_ALL_TABS_ORDER[] = {F::MAIN_AUDIO,       F::MAIN_CONFIG, F::MAIN_TALKBACK,
                                                 F::MAIN_MUTE_GROUPS, F::MAIN_SIGGEN, F::MAIN_CONTROLLERS};
} // namespace VodazuvSetupFormDetail

// Builds in dependent order: the widgets, then the tabs and their groups, then the signal
// connections, and last the two tab widgets that receive the groups. The tree is handed the static
// tables together with their row counts.
cVodazuvSetupForm::cVodazuvSetupForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent), mUi(new Ui_cTabbedForm),
      mTree("cVodazuvSetupForm", VodazuvSetupFormDetail::MAIN_TABS, NUMBER_OF_MAIN_TABS,
            VodazuvSetupFormDetail::PAGE_TABS, int(std::size(VodazuvSetupFormDetail::PAGE_TABS)))
{
    using namespace VodazuvSetupFormDetail;
    SetHelpName(QStringLiteral("VodazuvSetup"));
    mUi->setupUi(this);
    setObjectName(QStringLiteral("VodazuvSetupForm"));
    mUi->mTitleToolbar->SetTitle(tr("VodAzuv", "Page title"));
    // Runs after setupUi, which creates the child widgets, and before the pane's width is read
    // further down for the tab bar's maximum length.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);

    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    mTree.MakePageTabs(
        [this, holder](int pageTab)
        {
            // Only the Network row passes this test, so each holder signal is connected once
            // although the callback is written for any page tab.
            if (mTree.GetPageEntry(pageTab).mPage != PAGE_NETWORK)
                return;
            connect(holder, &cUIManagerHolder::VodAzuvNetworkConnectionCounterChanged, this,
                    &cVodazuvSetupForm::AssignNetworkTabContents);
            connect(holder, &cUIManagerHolder::VodAzuvNetworkSettingsManagerChanged, this,
                    &cVodazuvSetupForm::AssignNetworkTabContents);
        });
    cTabGroup *mainGroup = mTree.MakeMainGroup();
    // The lambda reads mPages when it is called, not now, so it gives null until the I/O Port page
    // has been made and the real form afterwards.
    mTree.SetPortPage(VodazuvSetupFormDetail::IO_PORT_TAB,
                      [this] { return static_cast<cOptionCardParentForm *>(mPages[PAGE_IO_PORT]); });

    cTabWidget *pane = mUi->mTabWidget;
    // Connected before the tab widgets are initialised, so a tab change signalled during that
    // setup already reaches TabChanged and can make the first page.
    connect(pane, &cTabWidget::TabChanged, this, &cVodazuvSetupForm::TabChanged);
    connect(mUi->mMetaTabWidget, &cMetaTabWidget::AboutToChangeTab, this, &cVodazuvSetupForm::AboutToChangeMetaTab);

    // The cast drops the fraction of the scaled size: a factor of 1.5 gives 60, and 1.33 gives 53.
    pane->Init(static_cast<unsigned short>(40 * cScreenScaling::GetScalingFactor()), 0,
               cTabWidgetStyles::GetMainFixedWidthTabWidgetStyle());
    pane->SetMousePressRedirect(true);
    pane->GetTabBar()->SetMaximumLength(static_cast<unsigned short>(pane->width()));
    mTree.AddPageGroups(*pane);
    pane->SetObjectName(QStringLiteral("Sub"));

    mUi->mMetaTabWidget->Init(mainGroup, pane, cTabWidgetStyles::GetTitleTabWidgetStyle());
    mUi->mMetaTabWidget->SetObjectName(QStringLiteral("Main"));

    SetHelpTag(QStringLiteral("AudioSetup"));

    // Without a manager there is nothing to connect to. The slot is still called directly
    // afterwards, so the Quick Setup tab gets its starting visibility without waiting for a
    // signal.
    if (cIPCtlrUIManager *manager = holder->GetVodAzuvIPCtlrUIManager())
        connect(manager, &cIPCtlrUIManager::SelectedUnitChanged, this, &cVodazuvSetupForm::SelectedIPCtlrUnitChanged);
    SelectedIPCtlrUnitChanged();
}

// Defined here because the header only forward-declares Ui_cTabbedForm, and unique_ptr needs the
// complete type to delete it. The entries of mPages are plain pointers, so destroying the array
// deletes no page.
cVodazuvSetupForm::~cVodazuvSetupForm() = default;

cMetaTabWidget *cVodazuvSetupForm::GetMainTabWidget() const
{
    return mUi->mMetaTabWidget;
}

cTabWidget *cVodazuvSetupForm::GetPageTabWidget() const
{
    return mUi->mTabWidget;
}

// Only constructs the form. ShowPage is the caller that adds it as a child, stores it and links it
// to its tabs, so calling this directly would create a second copy of a page that already exists.
cFormBase *cVodazuvSetupForm::MakePage(ePage page)
{
    const cControlData &data = *this;
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    switch (page)
    {
    case PAGE_MIXER_CONFIG: return new cMixerConfigForm(data, nullptr);
    case PAGE_INPUT_STEREOS: return new cStereoConfigForm(data, nullptr);
    case PAGE_NAME_AND_COLOUR: return new cNameAndColourForm(data, nullptr);
    // Takes the connection counter and settings manager the holder has at this moment. Changes
    // signalled before the page existed are therefore picked up here, and later ones arrive
    // through AssignNetworkTabContents.
    case PAGE_NETWORK:
        return new cNetworkFormParent(holder->GetVodAzuvNetworkConnectionCounter(),
                                      holder->GetVodAzuvNetworkSettingsManager(), this, true, false);
    case PAGE_USER_PROFILES: return new cUserProfilesForm(data, nullptr);
    case PAGE_RF_DEVICES: return new cExternalDeviceBrowserForm(data, nullptr);
    case PAGE_IO_PORT: return new cOptionCardParentForm(false, data, this, nullptr);
    case PAGE_AUDIO_SYNC: return new cAudioSyncForm(data, nullptr);
    case PAGE_SOURCE_SELECTOR: return new cSourceSelectForm(data, nullptr);
    case PAGE_AMM: return new cAMMForm(data, nullptr);
    case PAGE_TALKBACK_ASSIGN: return new cTalkbackAssignmentForm(data, true, nullptr);
    case PAGE_TALKBACK_SETTINGS: return new cTalkbackSourceSelectForm(data, nullptr);
    case PAGE_MUTE_GROUPS: return new cMuteGroupsForm(data, nullptr);
    case PAGE_SIGGEN: return new cSigGenAssignmentForm(data, nullptr);
    case PAGE_DEVICE_MANAGER: return new cIPCtlrSelectForm(true, data, nullptr);
    case PAGE_QUICK_SETUP: return new cIPCtlrStripAssignForm(true, data, nullptr);
    case PAGE_ADVANCED: return new cIPCtlrCustomiseForm(true, data, nullptr);
    case PAGE_SIMULATOR: return new cIPCtlrSimulatorForm(true, data, nullptr);
    // Listed so that the switch names every enumerator without a default, which lets a compiler
    // warn when a new page has no case. It leads to the null return.
    case NUMBER_OF_PAGES: break;
    }
    return nullptr;
}

// Takes a row index of PAGE_TABS, not an ePage. Safe to repeat for a page already made: creation
// is skipped, and the tab is loaded and the page activated again.
void cVodazuvSetupForm::ShowPage(int pageTab)
{
    cTab *tab = mTree.GetPageTab(pageTab);
    const auto page = ePage(mTree.GetPageEntry(pageTab).mPage);
    if (mPages[size_t(page)] == nullptr)
    {
        cFormBase *form = MakePage(page);
        AddChildForm(form);
        mPages[size_t(page)] = form;
        // Links every tab that shares the page, not just the one chosen. Opening mute group 3
        // first links tabs 12 to 19 to the same form, so no later group tab makes another.
        for (int index : mTree.PageTabsOf(page))
            mTree.GetPageTab(index)->SetLinkedObject(form);
    }
    mUi->mTabWidget->LazyLoadTab(tab);
    UpdateActiveChildAndInform(mPages[size_t(page)]);
}

// ShowPage has to come first, because it fills the mPages slot that the next line dereferences.
// The page is given the tab's position within its own row, not its table index, which is 14 for
// the tab labelled 3.
void cVodazuvSetupForm::ShowMuteGroups(int pageTab)
{
    ShowPage(pageTab);
    static_cast<cMuteGroupsForm *>(mPages[PAGE_MUTE_GROUPS])->SetMuteGroupNumber(UBYTE(mTree.IndexInGroup(pageTab)));
}

void cVodazuvSetupForm::TabChanged()
{
    const int pageTab = mTree.CurrentPageTab(*mUi->mTabWidget);
    // A negative index means that no page tab is current, so the active child stays as it was.
    if (pageTab < 0)
        return;
    // Mute groups are handled before the linked object test. Once their shared page exists all
    // eight tabs are linked, and that shortcut would activate the page without telling it which
    // group was chosen.
    if (mTree.GetPageEntry(pageTab).mMain == MAIN_MUTE_GROUPS)
    {
        ShowMuteGroups(pageTab);
        return;
    }
    cTab *tab = mTree.GetPageTab(pageTab);
    // A linked object shows that the page was made earlier, so it only needs to become the active
    // child again.
    if (tab->GetLinkedObject() != nullptr)
    {
        UpdateActiveChildAndInform(mPages[size_t(mTree.GetPageEntry(pageTab).mPage)]);
        return;
    }
    ShowPage(pageTab);
}

void cVodazuvSetupForm::AboutToChangeMetaTab(UBYTE, UBYTE NewIndex)
{
    // The index comes from the tab widget and is checked before it is used on the six-row main
    // table.
    if (NewIndex >= NUMBER_OF_MAIN_TABS)
        return;
    const char *tag = mTree.GetMainEntry(NewIndex).mHelpTag;
    // A null tag, as in the Mute Groups row, leaves the help tag of the previous main tab in
    // place.
    if (tag != nullptr)
        SetHelpTag(QString::fromLatin1(tag));
}

// Serves both holder signals. Whichever object changed, both are read again and passed together,
// so the page gets a current pair.
void cVodazuvSetupForm::AssignNetworkTabContents()
{
    auto *network = static_cast<cNetworkFormParent *>(mPages[PAGE_NETWORK]);
    // The signals can arrive before the Network tab was ever opened. Nothing is lost by returning,
    // since MakePage reads the same objects from the holder.
    if (network == nullptr)
        return;
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    network->SetNetworkObjects(holder->GetVodAzuvNetworkConnectionCounter(), holder->GetVodAzuvNetworkSettingsManager(),
                               true);
}

void cVodazuvSetupForm::SelectedIPCtlrUnitChanged()
{
    const cIPCtlrUIManager *manager = cUIManagerHolder::Instance()->GetVodAzuvIPCtlrUIManager();
    // Hides Quick Setup only when a manager exists and its type is GPIO. With no manager the tab
    // stays visible.
    mTree.GetPageTab(VodazuvSetupFormDetail::QUICK_SETUP_TAB)
        ->SetVisibility(manager == nullptr || manager->GetManagerType() != IPCTLR_MANAGER_TYPE_GPIO);
}

void cVodazuvSetupForm::SetScreenState(eScreenState state)
{
    // A state that is not handled here is traced and leaves both mScreenState and the current tabs
    // unchanged.
    if (int(state) != SCREEN_STATE_RACK_AUDIO_SYNC)
    {
        ERR_TRACE("Unknown screen state %d", int(state));
        return;
    }
    mScreenState = state;
    mTree.RequestPage(*mUi->mMetaTabWidget, *mUi->mTabWidget, VodazuvSetupFormDetail::AUDIO_SYNC_TAB);
}

BookmarkCandidateList cVodazuvSetupForm::GetBookmarkCandidates() const
{
    // The form's rectangle is passed in global screen coordinates, its top left corner mapped from
    // the local origin.
    return sBookmarkCandidate::PositionVisibleCandidates(mTree.Candidates(), QRect(mapToGlobal(QPoint(0, 0)), size()),
                                                         this, nullptr);
}

void cVodazuvSetupForm::GoToBookmark(const QString &path)
{
    using namespace VodazuvSetupFormDetail;
    // Mute group paths end in a number that is turned into a tab index here, while other paths are
    // left to the tree.
    if (cSetupTabTree::Head(path).startsWith(QLatin1String("MuteGroups")))
    {
        mUi->mMetaTabWidget->RequestTabChange(mTree.GetMainTab(MAIN_MUTE_GROUPS));
        bool converted = false;
        const int group = path.section(QLatin1Char('/'), 1, 1).toInt(&converted, 10);
        // "MuteGroups/3" gives 12 + 3 - 1 = 14, the tab labelled 3. A missing, non-numeric or
        // out-of-range number, such as "MuteGroups/9", changes the main tab only and requests no
        // group tab.
        if (converted && group >= 1 && group <= 8)
            mUi->mTabWidget->RequestTabChange(mTree.GetPageTab(FIRST_MUTE_GROUP_TAB + group - 1));
        return;
    }
    mTree.GoToHead(path, *mUi->mMetaTabWidget, *mUi->mTabWidget);
}

QString cVodazuvSetupForm::GetCurrentFormPath() const
{
    return mTree.CurrentPath(*mUi->mMetaTabWidget, *mUi->mTabWidget);
}

void cVodazuvSetupForm::CreateAllForms()
{
    using namespace VodazuvSetupFormDetail;
    for (ePage page : CREATE_ALL_ORDER)
    {
        // Takes the first tab that leads to the page, or -1 when no row names it, in which case
        // the page is skipped.
        const int pageTab = mTree.PageTabsOf(page).value(0, -1);
        if (pageTab >= 0)
            ShowPage(pageTab);
    }
    // Makes the shared mute groups page through its first tab and leaves it as the last page
    // activated. ShowMuteGroups is not used, so no group number is set here.
    ShowPage(FIRST_MUTE_GROUP_TAB);
}

void cVodazuvSetupForm::CreateAllTabs()
{
    // Requests the tabs one after another, so Controllers, last in the list, is the final one
    // asked for.
    for (eMainTab main : VodazuvSetupFormDetail::CREATE_ALL_TABS_ORDER)
        mUi->mMetaTabWidget->RequestTabChange(mTree.GetMainTab(main));
}
