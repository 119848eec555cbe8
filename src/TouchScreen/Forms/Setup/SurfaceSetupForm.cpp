#include "TouchScreen/Forms/Setup/SurfaceSetupForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/MetaTabWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/TitleToolbar.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Metering/MeteringBallisticsForm.h"
#include "TouchScreen/Forms/Setup/Audio/OptionCardParentForm.h"
#include "TouchScreen/Forms/Setup/Audio/PAFLForm.h"
#include "TouchScreen/Forms/Setup/Audio/SIPSafeForm.h"
#include "TouchScreen/Forms/Setup/Audio/SurfaceAudioSyncForm.h"
#include "TouchScreen/Forms/Setup/Audio/USBAudioManagerForm.h"
#include "TouchScreen/Forms/Setup/Config/NetworkFormParent.h"
#include "TouchScreen/Forms/Setup/Control/BrightnessSetupForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm.h"
#include "TouchScreen/Forms/Setup/Control/SpillsSetupForm.h"
#include "TouchScreen/Forms/Setup/Control/StripAssignmentsForm.h"
#include "TouchScreen/Forms/Setup/Control/SurfacePreferencesForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrCustomiseForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSelectForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSimulatorForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrStripAssignForm.h"
#include "TouchScreen/Forms/Setup/TabbedForm.h"

namespace SurfaceSetupFormDetail
{
using F = cSurfaceSetupForm;

constexpr sSetupMainTab MAIN_TABS[] = {
    {"Control", "Control", "ControlSetup"},
    {"Audio", "Audio", "AudioSetup"},
    {"Config", "Config", "ConfigSetup"},
    {"Controllers", "Controllers", "IPControllerSetup"},
};

constexpr sSetupPageTab PAGE_TABS[] = {
    {F::MAIN_CONTROL, "Strip Assign", true, nullptr, "StripAssign", F::PAGE_STRIP_ASSIGN},
    {F::MAIN_CONTROL, "SoftKeys", true, nullptr, "SoftKeys", F::PAGE_SOFT_KEYS},
    {F::MAIN_CONTROL, "Surface Prefs", true, nullptr, "SurfacePrefs", F::PAGE_SURFACE_PREFS},
    {F::MAIN_CONTROL, "Dimmer", true, nullptr, "Dimmer", F::PAGE_DIMMER},
    {F::MAIN_CONTROL, "DCA/MCA Options", false, nullptr, "DCAMCAOptions", F::PAGE_DCA_MCA_OPTIONS},
    {F::MAIN_AUDIO, "PAFL", true, nullptr, "PAFL", F::PAGE_PAFL},
    {F::MAIN_AUDIO, "SIP", true, nullptr, "SIP", F::PAGE_SIP},
    {F::MAIN_AUDIO, "I/O Port", true, nullptr, "IOPort", F::PAGE_IO_PORT},
    {F::MAIN_AUDIO, "Audio Sync", true, nullptr, "AudioSync", F::PAGE_AUDIO_SYNC},
    {F::MAIN_AUDIO, "USB Audio", true, nullptr, "USBAudio", F::PAGE_USB_AUDIO},
    {F::MAIN_AUDIO, "Metering Ballistics", true, nullptr, "MeteringBallistics", F::PAGE_METERING_BALLISTICS},
    {F::MAIN_CONFIG, "Network", true, nullptr, "Network", F::PAGE_NETWORK},
    {F::MAIN_CONTROLLERS, "Device Manager", true, nullptr, "DeviceManager", F::PAGE_DEVICE_MANAGER},
    {F::MAIN_CONTROLLERS, "Quick Setup", true, nullptr, "QuickSetup", F::PAGE_QUICK_SETUP},
    {F::MAIN_CONTROLLERS, "Advanced", true, nullptr, "Advanced", F::PAGE_ADVANCED},
    {F::MAIN_CONTROLLERS, "Simulator", true, nullptr, "Simulator", F::PAGE_SIMULATOR},
};
// Page tabs are numbered as their pages.
static_assert(int(std::size(PAGE_TABS)) == F::NUMBER_OF_PAGES, "one tab per page");

struct sScreenStatePage
{
    int mState;
    F::ePage mPage;
};
constexpr sScreenStatePage SCREEN_STATES[] = {
    {SCREEN_STATE_SURFACE_DIMMER, F::PAGE_DIMMER},
    {SCREEN_STATE_SURFACE_STRIP_ASSIGN, F::PAGE_STRIP_ASSIGN},
    {SCREEN_STATE_SURFACE_AUDIO_SYNC, F::PAGE_AUDIO_SYNC},
    {SCREEN_STATE_SURFACE_USB_AUDIO, F::PAGE_USB_AUDIO},
    {SCREEN_STATE_SURFACE_SOFT_KEYS, F::PAGE_SOFT_KEYS},
    {SCREEN_STATE_SURFACE_SIP, F::PAGE_SIP},
};

constexpr F::ePage CREATE_ALL_ORDER[] = {F::PAGE_PAFL,
                                         F::PAGE_SIP,
                                         F::PAGE_AUDIO_SYNC,
                                         F::PAGE_USB_AUDIO,
                                         F::PAGE_IO_PORT,
                                         F::PAGE_METERING_BALLISTICS,
                                         F::PAGE_STRIP_ASSIGN,
                                         F::PAGE_SOFT_KEYS,
                                         F::PAGE_SURFACE_PREFS,
                                         F::PAGE_DIMMER,
                                         F::PAGE_DCA_MCA_OPTIONS,
                                         F::PAGE_NETWORK,
                                         F::PAGE_DEVICE_MANAGER,
                                         F::PAGE_QUICK_SETUP,
                                         F::PAGE_ADVANCED,
                                         F::PAGE_SIMULATOR};
constexpr F::eMainTab CREATE_ALL_TABS_ORDER[] = {F::MAIN_AUDIO, F::MAIN_CONTROL, F::MAIN_CONFIG, F::MAIN_CONTROLLERS};
} // namespace SurfaceSetupFormDetail

cSurfaceSetupForm::cSurfaceSetupForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent), mUi(new Ui_cTabbedForm),
      mTree("cSurfaceSetupForm", SurfaceSetupFormDetail::MAIN_TABS, NUMBER_OF_MAIN_TABS,
            SurfaceSetupFormDetail::PAGE_TABS, NUMBER_OF_PAGES)
{
    SetHelpName(QStringLiteral("SurfaceSetup"));
    mUi->setupUi(this);
    setObjectName(QStringLiteral("SurfaceSetupForm"));
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    mUi->mTitleToolbar->SetTitle(tr("Surface", "Page title"));

    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    mTree.MakePageTabs(
        [this, holder](int pageTab)
        {
            if (mTree.GetPageEntry(pageTab).mPage != PAGE_NETWORK)
                return;
            connect(holder, &cUIManagerHolder::SurfaceNetworkConnectionCounterChanged, this,
                    &cSurfaceSetupForm::AssignNetworkTabContents);
            connect(holder, &cUIManagerHolder::SurfaceNetworkSettingsManagerChanged, this,
                    &cSurfaceSetupForm::AssignNetworkTabContents);
        });
    cTabGroup *mainGroup = mTree.MakeMainGroup();
    mTree.SetPortPage(PAGE_IO_PORT, [this] { return static_cast<cOptionCardParentForm *>(mPages[PAGE_IO_PORT]); });

    cTabWidget *pane = mUi->mTabWidget;
    connect(pane, &cTabWidget::TabChanged, this, &cSurfaceSetupForm::TabChanged);
    connect(mUi->mMetaTabWidget, &cMetaTabWidget::AboutToChangeTab, this, &cSurfaceSetupForm::AboutToChangeMetaTab);
    pane->Init(static_cast<unsigned short>(40 * cScreenScaling::GetScalingFactor()), 0,
               cTabWidgetStyles::GetMainTabWidgetStyle());
    pane->SetMousePressRedirect(true);
    mTree.AddPageGroups(*pane);
    pane->SetObjectName(QStringLiteral("Sub"));
    mUi->mMetaTabWidget->Init(mainGroup, pane, cTabWidgetStyles::GetTitleTabWidgetStyle());
    mUi->mMetaTabWidget->SetObjectName(QStringLiteral("Main"));

    SetHelpTag(QStringLiteral("AudioSetup"));

    cSocketProxyManager *sockets = holder->GetSocketProxyManager();
    if (sockets != nullptr)
        connect(sockets, &cSocketProxyManager::TopologyChanged, this, &cSurfaceSetupForm::TopologyChanged);
    if (cIPCtlrUIManager *manager = holder->GetSurfaceIPCtlrUIManager())
        connect(manager, &cIPCtlrUIManager::SelectedUnitChanged, this, &cSurfaceSetupForm::SelectedIPCtlrUnitChanged);
    SelectedIPCtlrUnitChanged();
    if (sockets != nullptr)
        mTopology = sockets->GetZorvaneConnection();
}

cSurfaceSetupForm::~cSurfaceSetupForm() = default;

cMetaTabWidget *cSurfaceSetupForm::GetMainTabWidget() const
{
    return mUi->mMetaTabWidget;
}

cTabWidget *cSurfaceSetupForm::GetPageTabWidget() const
{
    return mUi->mTabWidget;
}

cPAFLForm *cSurfaceSetupForm::GetPAFLForm() const
{
    return static_cast<cPAFLForm *>(mPages[PAGE_PAFL]);
}

cFormBase *cSurfaceSetupForm::MakePage(ePage page)
{
    const cControlData &data = *this;
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    QWidget *parent = mUi->mTabWidget->PageParent();
    switch (page)
    {
    case PAGE_STRIP_ASSIGN: return new cStripAssignmentsForm(data, parent);
    case PAGE_SOFT_KEYS: return new cSoftkeySetupForm(data, parent);
    case PAGE_SURFACE_PREFS: return new cSurfacePreferencesForm(data, parent);
    case PAGE_DIMMER: return new cBrightnessSetupForm(data, nullptr);
    case PAGE_DCA_MCA_OPTIONS: return new cSpillsSetupForm(data, parent);
    case PAGE_PAFL: return new cPAFLForm(data, nullptr);
    case PAGE_SIP: return new cSIPSafeForm(data, nullptr);
    case PAGE_IO_PORT: return new cOptionCardParentForm(true, data, this, parent);
    case PAGE_AUDIO_SYNC: return new cSurfaceAudioSyncForm(data, parent);
    case PAGE_USB_AUDIO: return new cUSBAudioManagerForm(data, nullptr);
    case PAGE_METERING_BALLISTICS: return new cMeteringBallisticsForm(data, parent);
    case PAGE_NETWORK:
    {
        auto *network = new cNetworkFormParent(holder->GetSurfaceNetworkConnectionCounter(),
                                               holder->GetSurfaceNetworkSettingsManager(), this, true, false);
        network->SetHelpName(QStringLiteral("SurfaceNetwork"));
        return network;
    }
    case PAGE_DEVICE_MANAGER: return new cIPCtlrSelectForm(false, data, parent);
    case PAGE_QUICK_SETUP: return new cIPCtlrStripAssignForm(false, data, parent);
    case PAGE_ADVANCED: return new cIPCtlrCustomiseForm(false, data, parent);
    case PAGE_SIMULATOR: return new cIPCtlrSimulatorForm(false, data, parent);
    case NUMBER_OF_PAGES: break;
    }
    return nullptr;
}

cFormBase *cSurfaceSetupForm::EnsurePage(int pageTab)
{
    const auto page = ePage(mTree.GetPageEntry(pageTab).mPage);
    if (mPages[size_t(page)] == nullptr)
    {
        cFormBase *form = MakePage(page);
        AddChildForm(form);
        mPages[size_t(page)] = form;
        mTree.GetPageTab(pageTab)->SetLinkedObject(form);
    }
    return mPages[size_t(page)];
}

void cSurfaceSetupForm::ShowPage(int pageTab)
{
    cFormBase *form = EnsurePage(pageTab);
    mUi->mTabWidget->LazyLoadTab(mTree.GetPageTab(pageTab));
    UpdateActiveChildAndInform(form);
}

void cSurfaceSetupForm::TabChanged()
{
    const int pageTab = mTree.CurrentPageTab(*mUi->mTabWidget);
    if (pageTab < 0)
        return;
    if (mTree.GetPageTab(pageTab)->GetLinkedObject() != nullptr)
    {
        UpdateActiveChildAndInform(mPages[size_t(pageTab)]);
        return;
    }
    ShowPage(pageTab);
}

void cSurfaceSetupForm::AboutToChangeMetaTab(UBYTE, UBYTE NewIndex)
{
    if (NewIndex < NUMBER_OF_MAIN_TABS)
        SetHelpTag(QString::fromLatin1(mTree.GetMainEntry(NewIndex).mHelpTag));
}

void cSurfaceSetupForm::AssignNetworkTabContents()
{
    auto *network = static_cast<cNetworkFormParent *>(mPages[PAGE_NETWORK]);
    if (network == nullptr)
        return;
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    network->SetNetworkObjects(holder->GetSurfaceNetworkConnectionCounter(), holder->GetSurfaceNetworkSettingsManager(),
                               true);
}

void cSurfaceSetupForm::TopologyChanged(eZorvaneConnection connection)
{
    mTopology = connection;
}

void cSurfaceSetupForm::SelectedIPCtlrUnitChanged()
{
    const cIPCtlrUIManager *manager = cUIManagerHolder::Instance()->GetSurfaceIPCtlrUIManager();
    mTree.GetPageTab(PAGE_QUICK_SETUP)
        ->SetVisibility(manager == nullptr || manager->GetManagerType() != IPCTLR_MANAGER_TYPE_GPIO);
}

void cSurfaceSetupForm::SetScreenState(eScreenState state)
{
    for (const auto &entry : SurfaceSetupFormDetail::SCREEN_STATES)
        if (entry.mState == int(state))
        {
            mScreenState = state;
            mTree.RequestPage(*mUi->mMetaTabWidget, *mUi->mTabWidget, entry.mPage);
            return;
        }
    ERR_TRACE("Unknown screen state %d", int(state));
}

void cSurfaceSetupForm::ConnectTFTBrightnessControl()
{
    if (mPages[PAGE_DIMMER] == nullptr)
    {
        EnsurePage(PAGE_DIMMER);
        mUi->mTabWidget->StoreTabContents(mTree.GetPageTab(PAGE_DIMMER));
    }
    static_cast<cBrightnessSetupForm *>(mPages[PAGE_DIMMER])->ConnectTFTBrightnessControl();
}

int cSurfaceSetupForm::GetBrightnessConnectCount() const
{
    const auto *dimmer = static_cast<const cBrightnessSetupForm *>(mPages[PAGE_DIMMER]);
    return dimmer != nullptr ? dimmer->GetConnectCount() : 0;
}

bool cSurfaceSetupForm::CanGoToBookmark(const QString &)
{
    return true;
}

BookmarkCandidateList cSurfaceSetupForm::GetBookmarkCandidates() const
{
    return sBookmarkCandidate::PositionVisibleCandidates(mTree.Candidates(), QRect(mapToGlobal(QPoint(0, 0)), size()),
                                                         this, nullptr);
}

void cSurfaceSetupForm::GoToBookmark(const QString &path)
{
    mTree.GoToHead(path, *mUi->mMetaTabWidget, *mUi->mTabWidget);
}

QString cSurfaceSetupForm::GetCurrentFormPath() const
{
    return mTree.CurrentPath(*mUi->mMetaTabWidget, *mUi->mTabWidget);
}

void cSurfaceSetupForm::CreateAllForms()
{
    for (ePage page : SurfaceSetupFormDetail::CREATE_ALL_ORDER)
        ShowPage(page);
}

void cSurfaceSetupForm::CreateAllTabs()
{
    for (eMainTab main : SurfaceSetupFormDetail::CREATE_ALL_TABS_ORDER)
        mUi->mMetaTabWidget->RequestTabChange(mTree.GetMainTab(main));
}
