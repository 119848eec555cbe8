/*
 * Builds one side's device manager page and keeps it in step with two managers: the status
 * manager, which knows what each slot is assigned to, and the UI manager, which holds the side's
 * selected type and slot. A pick in a list or a change of tab is only passed to the UI manager;
 * its SelectedUnitChanged signal then brings the page up to date, and the buttons read the
 * selected type back from it. Status changes refill single rows, and unit finder signals rebuild
 * the list of available units of one type. Lists, drivers and popups are stored by manager type,
 * which differs from the tab order, so tab numbers go through TAB_TYPES first. Either manager may
 * be null, and the page then stands without that part of its behaviour.
 */
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSelectForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/IPCtlrDeviceManagerProtocol.h"
#include "QVTCommon/Protocol/IPCtlrUINetworkProtocol.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/Protocol/UnitFindProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/IPCtlrUINetworkSettingsManager.h"
#include "QVTCommon/TouchScreen/IPCtlrUIUnitNameNetObject.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "JTNet/QT/UnitFinderNotifier.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrAvailableUnitsForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrMainBackgroundForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrManagerSlotListboxItem.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrNetworkForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrPopupParts.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrUnitNameForm.h"
#include "TouchScreen/Forms/Unconnected/TargetPageParts.h"

#include <QColor>
#include <QCoreApplication>

namespace IPCtlrSelectFormDetail
{
namespace IPH = IPControllerHolderProtocol;
// The manager type of each tab, in tab order.
constexpr int TAB_TYPES[cIPCtlrSelectForm::NUMBER_OF_TYPES] = {IPCTLR_MANAGER_TYPE_2, IPCTLR_MANAGER_TYPE_0,
                                                               IPCTLR_MANAGER_TYPE_1, IPCTLR_MANAGER_TYPE_GPIO};
// Runs parallel to TAB_TYPES, so the two must be reordered together: tab 0 reads "NR 2" and shows
// the list of IPCTLR_MANAGER_TYPE_2. LIST_NAMES below is indexed by type instead.
const char *const TAB_CAPTIONS[cIPCtlrSelectForm::NUMBER_OF_TYPES] = {"NR 2", "NR 5", "NR 9", "GPIO"};
// The lists' object names, by manager type.
const char *const LIST_NAMES[cIPCtlrSelectForm::NUMBER_OF_TYPES] = {"mNR5Listbox", "mNR9Listbox", "mNR2Listbox",
                                                                    "mNRG9Listbox"};

// Guards the arrays indexed by type. The -1 that SelectedType gives without a UI manager fails
// here, so callers need no separate test for it.
bool KnownType(int type)
{
    return type >= 0 && type < cIPCtlrSelectForm::NUMBER_OF_TYPES;
}

// Joins the discovered unit's name prefix and the side's fixed holder name. While no unit has been
// discovered the prefix is left out and the fixed name stands alone. The constructor stores the
// result once, so a later discovery does not change the name this page uses.
std::string HolderName(bool vodazuv)
{
    // Held over both the lookup and the read of the prefix, so the discovery object is used under
    // the same lock it was fetched under.
    cSyscallPollLocker lock;
    std::string holder;
    if (vodazuv)
    {
        if (const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
            holder = rack->GetNamePrefix();
        holder += IPH::RACK_HOLDER_NAME;
    }
    else
    {
        if (const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
            holder = surface->GetNamePrefix();
        holder += IPH::SURFACE_HOLDER_NAME;
    }
    return holder;
}
} // namespace IPCtlrSelectFormDetail

cIPCtlrSelectForm::cIPCtlrSelectForm(bool vodazuv, const cControlData &controlData, QWidget *parent)
    : cIPCtlrSelectForm(vodazuv, controlData, parent, sIPCtlrSideManagers::FromHolder())
{
}

// The order of the steps matters: the network objects and the widgets must exist before the popups
// that are handed them, and the popups before the signals are connected to them. The manager
// pointers are set in the initialiser list because CreateUI already passes them on to the
// background.
cIPCtlrSelectForm::cIPCtlrSelectForm(bool vodazuv, const cControlData &controlData, QWidget *parent,
                                     const sIPCtlrSideManagers &managers)
    : cFormBase(controlData, parent), mVodAzuv(vodazuv), mSides(managers), mStatusManager(managers.Status(vodazuv)),
      mUIManager(managers.UI(vodazuv)), mHolderName(IPCtlrSelectFormDetail::HolderName(vodazuv))
{
    using namespace IPCtlrSelectFormDetail;
    namespace D = IPCtlrDeviceManagerProtocol;
    namespace N = IPCtlrUINetworkProtocol;
    setObjectName(QStringLiteral("IPCtlrSelectForm"));
    SetHelpName(QStringLiteral("IPCtrlrDeviceManager"));
    resize(WIDTH, HEIGHT);

    {
        const int screen = GetTouchScreenType();
        cSyscallPollLocker lock;
        // Both objects belong to the same holder and differ by side and by screen type through
        // their prefixed names. They are made before the network and unit name popups, which
        // receive the raw pointers while this form keeps ownership.
        mNetworkSettings = MakeNetObject<cIPCtlrUINetworkSettingsManager>(
            ApplyPrefix(screen, vodazuv ? N::RACK_NETWORK_MANAGER_NAME : N::SURFACE_NETWORK_MANAGER_NAME),
            mHolderName.c_str());
        mUnitName = MakeNetObject<cIPCtlrUnitNameNetObject>(
            ApplyPrefix(screen, vodazuv ? N::RACK_UNIT_NAME_OBJECT_NAME : N::SURFACE_UNIT_NAME_OBJECT_NAME),
            mHolderName.c_str());
    }
    CreateUI();
    // Comes after CreateUI because the menu sizes its own parts with GetScaledGeometry, while
    // CreateUI scales whatever children the page has by its end.
    CreateOptionsMenu();
    // Made after the page is scaled: each popup scales itself.
    for (int tab = 0; tab < NUMBER_OF_TYPES; ++tab)
    {
        // The loop runs in tab order but stores by type: tab 0 fills the entry of
        // IPCTLR_MANAGER_TYPE_2, not entry 0.
        const int type = TAB_TYPES[tab];
        mAvailableUnits[size_t(type)] =
            new cIPCtlrAvailableUnitsForm(D::AvailableUnitsName(vodazuv, type), eIPControllerManagerType(type),
                                          mStatusManager, this, *this, this, &mSides);
    }
    // Shows the units found before this page existed; the finder's signals, connected below, cover
    // the later ones.
    for (int type = 0; type < NUMBER_OF_TYPES; ++type)
        UpdateAvailableUnits(type);
    // CreateLists announced the first selection before SelectedUnitChanged was connected, so the
    // state of the remove button is worked out here by hand.
    UpdateSwitches();
    UpdateUnitPanel();

    mNetworkForm = new cIPCtlrNetworkForm(this, mNetworkSettings.get(), this);
    mNetworkForm->hide();
    mUnitNameForm = new cIPCtlrUnitNameForm(this, mUnitName.get(), this, &mSides);
    mUnitNameForm->hide();

    cUnitFinderNotifier *finder = cUnitFinderNotifier::Instance();
    // Found and lost share one slot, since either way the whole list of that unit's type is read
    // again.
    connect(finder, &cUnitFinderNotifier::UnitFound, this, &cIPCtlrSelectForm::PopulateUnitsList);
    connect(finder, &cUnitFinderNotifier::UnitLost, this, &cIPCtlrSelectForm::PopulateUnitsList);
    connect(mLists[IPCTLR_MANAGER_TYPE_0], &cQVTListboxWidget::SelectedItemChanged, this,
            &cIPCtlrSelectForm::NR5ListboxSelectedItemChanged);
    connect(mLists[IPCTLR_MANAGER_TYPE_1], &cQVTListboxWidget::SelectedItemChanged, this,
            &cIPCtlrSelectForm::NR9ListboxSelectedItemChanged);
    connect(mLists[IPCTLR_MANAGER_TYPE_2], &cQVTListboxWidget::SelectedItemChanged, this,
            &cIPCtlrSelectForm::NR2ListboxSelectedItemChanged);
    connect(mLists[IPCTLR_MANAGER_TYPE_GPIO], &cQVTListboxWidget::SelectedItemChanged, this,
            &cIPCtlrSelectForm::NRG9ListboxSelectedItemChanged);
    connect(mAssignUnitSwitch, &cSwitchWidget::Released, this, &cIPCtlrSelectForm::AssignUnitSwitchPressed);
    connect(mNetworkSettingsSwitch, &cSwitchWidget::Released, this, &cIPCtlrSelectForm::NetworkSettingsSwitchPressed);
    connect(mNameSwitch, &cSwitchWidget::Released, this, &cIPCtlrSelectForm::UnitNameSwitchPressed);
    connect(mRemoveUnitSwitch, &cSwitchWidget::Released, this, &cIPCtlrSelectForm::RemoveUnitSwitchPressed);
    connect(mUnitsTabWidget, &cTabWidget::TabChanged, this, &cIPCtlrSelectForm::TabChanged);
    // These two signals tell a popup which slot it is to edit; the button handlers emit them just
    // before they display the popup.
    connect(this, &cIPCtlrSelectForm::UpdateNetworkSettingsForm, mNetworkForm,
            &cIPCtlrNetworkForm::SelectedManagerSlotChanged);
    connect(this, &cIPCtlrSelectForm::UpdateUnitNameForm, mUnitNameForm,
            &cIPCtlrUnitNameForm::SelectedManagerSlotChanged);
    if (mStatusManager != nullptr)
        connect(mStatusManager, &cIPCtlrStatusManager::IPCtlrStatusChanged, this,
                &cIPCtlrSelectForm::IPCtlrStatusChanged);
    if (mUIManager != nullptr)
        connect(mUIManager, &cIPCtlrUIManager::SelectedUnitChanged, this, &cIPCtlrSelectForm::SelectedUnitChangedSlot);
    // Both callbacks recompute the inhibit line from scratch, so it does not matter which of the
    // two changes comes first. The starting state was already set at the end of CreateUI.
    if (cRemoteConnectionState *remote = cUIManagerHolder::GetRemoteConnectionState())
    {
        remote->FollowConnectionState(this, [this] { ConnectionStateChanged(); });
        remote->FollowInhibits(this, [this] { ConnectionStateChanged(); });
    }
    // Runs after the status signal is connected, so a change during set-up is caught either by
    // this pass or by the signal. Without a status manager RefillItem returns at once and the rows
    // stay as they were made.
    for (int type = 0; type < NUMBER_OF_TYPES; ++type)
        for (int slot = 0; slot < IPH::SlotsOfType(type); ++slot)
            RefillItem(type, slot);
}

// The drivers are deleted by hand while their lists still exist; the lists are child widgets and
// go later, in the base class destructor. The poll lock is taken here as it was when the drivers
// were made.
cIPCtlrSelectForm::~cIPCtlrSelectForm()
{
    cSyscallPollLocker lock;
    // Iterates by reference so that the array entry itself is nulled, not a copy of the pointer.
    for (cListboxControlDriverWrapper *&driver : mListDrivers)
    {
        delete driver;
        driver = nullptr;
    }
}

// Puts a permission blocker for IP controller set-up on each button it makes, which covers the
// add, remove, name and network buttons. A new button that changes a controller should be made
// here too, or it will not follow that permission.
cSwitchWidget *cIPCtlrSelectForm::MakeSwitch(QWidget *parent, const char *name, const QString &style,
                                             const QString &text, QRect rect)
{
    cSwitchWidget *button = IPCtlrPopupParts::MakeButton(parent, name, style, text, rect);
    new cPermissionBlockingWidget(button, this, PERMISSION_42_IP_CONTROLLER_SETUP, true);
    return button;
}

// All geometry in here and in CreateLists is in unscaled design units; the two scaling calls near
// the end convert the whole tree in one go. A widget added after them would keep its raw size
// unless it scales itself.
void cIPCtlrSelectForm::CreateUI()
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mBackgroundFrame = new QWidget(this);
    mBackgroundFrame->setObjectName(QStringLiteral("mBackgroundFrame"));
    mBackgroundFrame->setGeometry(10, 12, cIPCtlrMainBackgroundForm::WIDTH, cIPCtlrMainBackgroundForm::HEIGHT);
    mBackground = new cIPCtlrMainBackgroundForm(mUIManager, mStatusManager, mBackgroundFrame);
    // Has the same rectangle as the background frame and is made after it, so as the later sibling
    // it is stacked on top.
    mMainFrame = new QWidget(this);
    mMainFrame->setObjectName(QStringLiteral("mMainFrame"));
    mMainFrame->setGeometry(10, 12, cIPCtlrMainBackgroundForm::WIDTH, cIPCtlrMainBackgroundForm::HEIGHT);

    mUnitsTabWidget = new cTabWidget(mMainFrame);
    mUnitsTabWidget->setObjectName(QStringLiteral("mUnitsTabWidget"));
    mUnitsTabWidget->setGeometry(12, 45, 440, 370);
    // The bar and the page area together fill the widget: 32 + 338 = 370, the height set above. A
    // change to one of the three numbers needs the others adjusted.
    mUnitsTabWidget->Init(QRect(0, 0, 440, 32), QRect(0, 32, 440, 338),
                          cTabWidgetStyles::GetTopEdgeShortTabWidgetStyle());
    // Needs the tab widget, whose page parent the lists are created in, and must come before the
    // scaling so that the lists are scaled with the rest.
    CreateLists();
    mAssignUnitSwitch = MakeSwitch(mMainFrame, "mAssignUnitSwitch", MOMENTARY_GREEN, tr("Add Device"),
                                   QRect(40, 428, 160, 40));
    mRemoveUnitSwitch = MakeSwitch(mMainFrame, "mRemoveUnitSwitch", MOMENTARY_RED, tr("Remove Device"),
                                   QRect(264, 428, 160, 40));

    mUnitSettingsPanel = new cStyledPanel(mMainFrame);
    mUnitSettingsPanel->setObjectName(QStringLiteral("mUnitSettingsPanel"));
    mUnitSettingsPanel->setGeometry(466, 45, 278, 200);
    mUnitSettingsPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mUnitSettingsPanel->SetFont(fonts->mPanelTitleStyle);
    mNameSwitch = MakeSwitch(mUnitSettingsPanel, "mNameSwitch", "MOMENTARY_YELLOW", tr("Unit Name"),
                             QRect(60, 60, 160, 40));
    mNetworkSettingsSwitch = MakeSwitch(mUnitSettingsPanel, "mNetworkSettingsSwitch", "MOMENTARY_BLUE",
                                        tr("Network"), QRect(60, 130, 160, 40));

    mInhibitLabel = new cTextDisplay(
        tr("Vantor connections to %1 IP Controllers are currently not enabled. See System tab.")
            .arg(mVodAzuv ? QStringLiteral("VodAzuv") : QStringLiteral("Surface")),
        fonts->mYellowTextStyle, mMainFrame);
    mInhibitLabel->setObjectName(QStringLiteral("mInhibitLabel"));
    mInhibitLabel->SetAlignment(Qt::AlignCenter);
    mInhibitLabel->setGeometry(466, 260, 278, 120);
    mInhibitLabel->hide();

    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    // The title height is an argument, not a widget's geometry, so the scaling above does not
    // reach it and the factor is applied by hand: at a factor of 1.5 it is 48. The value is passed
    // as a byte, which holds for factors below 8.
    mUnitSettingsPanel->SetTitle(QString(), static_cast<unsigned char>(32 * cScreenScaling::GetScalingFactor()));
    ConnectionStateChanged();
}

// Builds the menu first and ties it to the preferences afterwards, so without a preferences client
// both switches still exist but are connected to nothing.
void cIPCtlrSelectForm::CreateOptionsMenu()
{
    const QString title = tr("Device Manager Options");
    mOptionsMenu = new cFormContextMenu(cQVTScreenScaling::GetScaledGeometry(0, 0, 240, 200).size(), this, title,
                                        Qt::Vertical, QColor(0, 0, 255, 190).darker(200), false);
    mOptionsMenu->setObjectName(QStringLiteral("DeviceManagerOptions"));
    SetContextMenu(mOptionsMenu);
    mOptionsMenu->SetMenuPanelTitle(title);
    mDisconnectIPCtrlsSwitch =
        MakeOptionSwitch("DisconnectIPCtrlsSwitch", tr("Disconnect IP controllers\nwhen surface locked"), 45);
    mDisconnectGPIOCtrlsSwitch =
        MakeOptionSwitch("DisconnectGPIOCtrlsSwitch", tr("Disconnect GPIO devices\nwhen surface locked"), 120);

    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cPreferencesManagerClient *preferences = holder != nullptr ? holder->GetPreferencesManagerClient() : nullptr;
    if (preferences == nullptr)
        return;
    // The stored values are loaded before the switches are connected to the client below, so
    // opening the page writes nothing back.
    DisconnectIPCtrlsOptionChanged(preferences->GetBoolPreference(PREF_DISCONNECT_IP_CONTROLLERS_ON_SURFACE_LOCK));
    DisconnectGPIOCtrlsOptionChanged(
        preferences->GetBoolPreference(PREF_DISCONNECT_GPIO_CONTROLLERS_ON_SURFACE_LOCK));
    connect(preferences, &cPreferencesManagerClient::DisconnectIPControllersOnSurfaceLockChanged, this,
            &cIPCtlrSelectForm::DisconnectIPCtrlsOptionChanged);
    connect(preferences, &cPreferencesManagerClient::DisconnectGPIOControllersOnSurfaceLockChanged, this,
            &cIPCtlrSelectForm::DisconnectGPIOCtrlsOptionChanged);
    // A state set from the preference comes back as the value held: the
    // client sends nothing for it.
    connect(mDisconnectIPCtrlsSwitch, &cSwitchWidget::StateChangedSignal, preferences,
            &cPreferencesManagerClient::SetDisconnectIPControllersOnSurfaceLock);
    connect(mDisconnectGPIOCtrlsSwitch, &cSwitchWidget::StateChangedSignal, preferences,
            &cPreferencesManagerClient::SetDisconnectGPIOControllersOnSurfaceLock);
}

// `top` is in design units and is scaled here. The labelled rows are 70 high, so tops of 45 and
// 120 leave a gap of 5 between the first row's end at 115 and the second.
cSwitchWidget *cIPCtlrSelectForm::MakeOptionSwitch(const char *name, const QString &text, int top)
{
    QWidget *panel = mOptionsMenu->GetMenuPanel();
    auto *button = new cSwitchWidget(panel);
    button->setFixedSize(cQVTScreenScaling::GetScaledGeometry(0, 0, 55, 30).size());
    SetSwitchStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
    // The text is carried by the labelled component beside the switch, so the switch's own caption
    // is left empty.
    button->SetLabelText(QString());
    auto *label = new cLabeledComponent(text, cTouchScreenFontManager::Instance()->mLabelStyle, button, panel);
    label->setGeometry(cQVTScreenScaling::GetScaledGeometry(10, top, 220, 70));
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// Makes the lists in type order, then adds them to the tab group in tab order.
void cIPCtlrSelectForm::CreateLists()
{
    using namespace IPCtlrSelectFormDetail;
    namespace D = IPCtlrDeviceManagerProtocol;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    for (int type = 0; type < NUMBER_OF_TYPES; ++type)
    {
        auto *list = new cQVTListboxWidget(0, mUnitsTabWidget->PageParent());
        list->setObjectName(QString::fromLatin1(LIST_NAMES[type]));
        list->SetFontStyles(fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle3,
                            fonts->mListboxInactiveStyle);
        QList<cAbstractListItem *> items;
        // One row per slot, added in slot order, so a row's index is its slot number. The rest of
        // the page relies on this when it passes a list's selected index on as a slot.
        for (int slot = 0; slot < IPH::SlotsOfType(type); ++slot)
            items.append(new cIPCtlrManagerSlotListboxItem(UBYTE(slot), this));
        list->AddItems(items);
        {
            cSyscallPollLocker lock;
            mListDrivers[size_t(type)] = new cListboxControlDriverWrapper(
                list, ApplyPrefix(GetTouchScreenType(), D::UnitsListName(mVodAzuv, type)),
                GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);
        }
        list->SetSelectedIndex(0, true);
        mLists[size_t(type)] = list;
    }
    mTabGroup = new cTabGroup;
    for (int tab = 0; tab < NUMBER_OF_TYPES; ++tab)
        mTabGroup->AddTab(QCoreApplication::translate("cUICommonTr", TAB_CAPTIONS[tab], "Tab label"),
                          mLists[size_t(TAB_TYPES[tab])]);
    mUnitsTabWidget->AddTabGroup(mTabGroup);
    mUnitsTabWidget->ShowTabGroup(mTabGroup);
    // TabChanged is not connected yet, so the first tab's selection is announced by hand. The type
    // named here has to stay the same as TAB_TYPES[0].
    if (mUIManager != nullptr)
        mUIManager->SelectedSlotChanged(IPCTLR_MANAGER_TYPE_2, UWORD(mLists[IPCTLR_MANAGER_TYPE_2]->GetSelectedIndex()));
}

cQVTListboxWidget *cIPCtlrSelectForm::GetList(int type) const
{
    return IPCtlrSelectFormDetail::KnownType(type) ? mLists[size_t(type)] : nullptr;
}

cIPCtlrAvailableUnitsForm *cIPCtlrSelectForm::GetAvailableUnitsForm(int type) const
{
    return IPCtlrSelectFormDetail::KnownType(type) ? mAvailableUnits[size_t(type)] : nullptr;
}

// Null for an unknown type, for a slot outside the list and for a row of another class, so callers
// can pass the current selection unchecked and test only the result.
cIPCtlrManagerSlotListboxItem *cIPCtlrSelectForm::GetItem(int type, int slot) const
{
    const cQVTListboxWidget *list = GetList(type);
    if (list == nullptr || !list->IndexIsInBounds(slot))
        return nullptr;
    return qobject_cast<cIPCtlrManagerSlotListboxItem *>(list->GetItemAtIndex(slot));
}

void cIPCtlrSelectForm::RefillItem(int type, int slot)
{
    cIPCtlrManagerSlotListboxItem *item = GetItem(type, slot);
    if (item == nullptr || mStatusManager == nullptr)
        return;
    item->SetStatus(mStatusManager->GetIPStatus(type, slot));
    // Needs no check of the type: a non-null item from GetItem has already shown it to be known.
    // The row is not repainted by SetStatus here; the list is asked to repaint.
    mLists[size_t(type)]->update();
}

// Hands the popup the complete set of units currently found for the type, not a difference, so one
// call serves for arrivals and losses alike. The type must be 0 to 3, as the array is indexed
// without a check.
void cIPCtlrSelectForm::UpdateAvailableUnits(int type)
{
    const char *findString = UnitFindProtocol::IPControllerFindString(type);
    if (findString == nullptr || mAvailableUnits[size_t(type)] == nullptr)
        return;
    QList<cUnitAddressResolver::sFoundUnit> units;
    for (const cUnitAddressResolver::sFoundUnit &unit : TargetPageParts::FoundUnitsOf(findString))
        units.append(unit);
    mAvailableUnits[size_t(type)]->UpdateItems(units);
}

// The unit only serves to pick the type by its find text. Units that match none of the four types
// are ignored, and the search stops at the first match.
void cIPCtlrSelectForm::PopulateUnitsList(const cUnitAddressResolver::sFoundUnit &unit)
{
    for (int type : {0, 1, 2, 3})
        if (unit.mFindText == UnitFindProtocol::IPControllerFindString(type))
        {
            UpdateAvailableUnits(type);
            return;
        }
}

// Read from the UI manager rather than from the visible tab, so the page follows the side's
// selection even when it was changed elsewhere.
int cIPCtlrSelectForm::SelectedType() const
{
    return mUIManager != nullptr ? int(mUIManager->GetCurrentKind()) : -1;
}

int cIPCtlrSelectForm::SelectedSlot() const
{
    return mUIManager != nullptr ? int(mUIManager->GetCurrentSlot()) : -1;
}

cIPCtlrManagerSlotListboxItem *cIPCtlrSelectForm::SelectedItem() const
{
    return GetItem(SelectedType(), SelectedSlot());
}

// Removing is possible only for a slot with a target host, so an unassigned slot disables the
// button. With no known type selected the button stays enabled, and pressing it merely clears the
// unit panel.
void cIPCtlrSelectForm::UpdateSwitches()
{
    const int type = SelectedType();
    bool enabled = true;
    if (IPCtlrSelectFormDetail::KnownType(type))
        enabled = mStatusManager != nullptr && !mStatusManager->GetIPStatus(type, SelectedSlot()).mTargetHost.isEmpty();
    mRemoveUnitSwitch->setEnabled(enabled);
}

void cIPCtlrSelectForm::ClearUnitPanel()
{
    mUnitSettingsPanel->SetTitle(QString(), static_cast<unsigned char>(32 * cScreenScaling::GetScalingFactor()));
    mUnitSettingsPanel->setEnabled(false);
}

// Clears first, so each early return leaves the panel untitled and disabled. Disabling the panel
// also disables the name and network buttons, which are its children.
void cIPCtlrSelectForm::UpdateUnitPanel()
{
    ClearUnitPanel();
    const cIPCtlrManagerSlotListboxItem *item = SelectedItem();
    // State 3 is the value SelectedIsConnected tests as well; the two must agree, or the buttons
    // would be enabled and do nothing.
    if (item == nullptr || item->GetState() != 3)
        return;
    mUnitSettingsPanel->SetTitle(item->GetTargetName(),
                                 static_cast<unsigned char>(32 * cScreenScaling::GetScalingFactor()));
    mUnitSettingsPanel->setEnabled(true);
}

// Turns the tab number into a type, for example tab 1, "NR 5", into IPCTLR_MANAGER_TYPE_0, and
// then selects whatever row that list already had. UBYTE is unsigned, so only the upper bound
// needs a check.
void cIPCtlrSelectForm::TabChanged(UBYTE tab)
{
    if (tab >= NUMBER_OF_TYPES)
    {
        ERR_TRACE("Unhandled Tab: %d", int(tab));
        return;
    }
    ListSelectionChanged(IPCtlrSelectFormDetail::TAB_TYPES[tab]);
}

// Touches no widget itself: the buttons and the panel follow when the UI manager reports the
// change. A list without a selected row sends nothing, which leaves the earlier selection in
// force. The type must be a known one.
void cIPCtlrSelectForm::ListSelectionChanged(int type)
{
    const int index = mLists[size_t(type)]->GetSelectedIndex();
    if (mUIManager != nullptr && index >= 0)
        mUIManager->SelectedSlotChanged(type, UWORD(index));
}

// The slot takes no argument that would tell the lists apart, so each list has its own, and the
// type is fixed in the body.
void cIPCtlrSelectForm::NR5ListboxSelectedItemChanged()
{
    ListSelectionChanged(IPCTLR_MANAGER_TYPE_0);
}

void cIPCtlrSelectForm::NR9ListboxSelectedItemChanged()
{
    ListSelectionChanged(IPCTLR_MANAGER_TYPE_1);
}

void cIPCtlrSelectForm::NR2ListboxSelectedItemChanged()
{
    ListSelectionChanged(IPCTLR_MANAGER_TYPE_2);
}

void cIPCtlrSelectForm::NRG9ListboxSelectedItemChanged()
{
    ListSelectionChanged(IPCTLR_MANAGER_TYPE_GPIO);
}

void cIPCtlrSelectForm::SelectedUnitChangedSlot()
{
    UpdateSwitches();
    UpdateUnitPanel();
    // While the page is hidden only its buttons and panel are updated. When it is shown, the lists
    // of all types but the selected one are asked to disconnect; with no selection that is all
    // four.
    if (!IsShown())
        return;
    const int type = SelectedType();
    for (int other = 0; other < NUMBER_OF_TYPES; ++other)
        if (other != type)
            mLists[size_t(other)]->PublicRequestDisconnection();
}

void cIPCtlrSelectForm::AssignUnitSwitchPressed()
{
    const int type = SelectedType();
    if (!IPCtlrSelectFormDetail::KnownType(type))
        return;
    cIPCtlrAvailableUnitsForm *form = mAvailableUnits[size_t(type)];
    // Fills in the slot's present target, so the user can edit an existing address; an unassigned
    // slot gives an empty text.
    if (mStatusManager != nullptr)
        form->SetNameEditText(mStatusManager->GetIPStatus(type, SelectedSlot()).mTargetHost);
    const int index = mLists[size_t(type)]->GetSelectedIndex();
    if (index >= 0)
        form->SetTargetSlotAndDisplay(UBYTE(index));
}

// Frees the slot by assigning it an empty name. The row is cleared at once instead of waiting for
// the status signal, which refills it when it arrives. With no row selected the index is negative:
// nothing is assigned and GetItem gives null.
void cIPCtlrSelectForm::RemoveUnitSwitchPressed()
{
    const int type = SelectedType();
    if (IPCtlrSelectFormDetail::KnownType(type))
    {
        const int index = mLists[size_t(type)]->GetSelectedIndex();
        if (mStatusManager != nullptr && index >= 0)
            mStatusManager->AssignUnitToSlot(type, index, QString());
        if (cIPCtlrManagerSlotListboxItem *item = GetItem(type, index))
        {
            item->Clear();
            mLists[size_t(type)]->update();
        }
    }
    ClearUnitPanel();
}

bool cIPCtlrSelectForm::SelectedIsConnected() const
{
    const cIPCtlrManagerSlotListboxItem *item = SelectedItem();
    return item != nullptr && item->GetState() == 3;
}

void cIPCtlrSelectForm::NetworkSettingsSwitchPressed()
{
    if (!SelectedIsConnected())
        return;
    // Sender and receiver live in the same thread, so the signal is a direct call: the popup has
    // its type and slot before Display runs. Swapping the two lines would show it with the
    // previous slot's.
    emit UpdateNetworkSettingsForm(eIPControllerManagerType(SelectedType()), UBYTE(SelectedSlot()));
    mNetworkForm->Display();
}

void cIPCtlrSelectForm::UnitNameSwitchPressed()
{
    if (!SelectedIsConnected())
        return;
    emit UpdateUnitNameForm(eIPControllerManagerType(SelectedType()), UBYTE(SelectedSlot()));
    mUnitNameForm->Display();
}

// The row is refilled first because UpdateUnitPanel reads the state from the row, not from the
// status manager. The button and panel are refreshed for a change in any slot, which costs little
// and saves comparing it with the selection.
void cIPCtlrSelectForm::IPCtlrStatusChanged(eIPControllerManagerType type, UWORD slot)
{
    if (IPCtlrSelectFormDetail::KnownType(int(type)))
        RefillItem(int(type), int(slot));
    else
        ERR_TRACE("Unhandled eIPControllerManagerType %d", int(type));
    UpdateSwitches();
    UpdateUnitPanel();
}

// The line shows only when the side is not connected and its inhibit is set: with the inhibit set,
// connecting hides it and losing the connection brings it back. Without a remote connection state
// it stays hidden.
void cIPCtlrSelectForm::ConnectionStateChanged()
{
    const cRemoteConnectionState *remote = cUIManagerHolder::GetRemoteConnectionState();
    bool inhibited = false;
    if (remote != nullptr)
    {
        const bool connected = mVodAzuv ? remote->IsConnectedToRack() : remote->IsConnectedToSurface();
        const bool inhibit = mVodAzuv ? remote->RackInhibitsIPControllers() : remote->SurfaceInhibitsIPControllers();
        inhibited = !connected && inhibit;
    }
    mInhibitLabel->setVisible(inhibited);
}

// Serves both the first load of the preference and its later changes, so the switch follows a
// value that was set elsewhere.
void cIPCtlrSelectForm::DisconnectIPCtrlsOptionChanged(bool disconnect)
{
    if (mDisconnectIPCtrlsSwitch != nullptr)
        mDisconnectIPCtrlsSwitch->SetState(disconnect ? 1 : 0);
}

void cIPCtlrSelectForm::DisconnectGPIOCtrlsOptionChanged(bool disconnect)
{
    if (mDisconnectGPIOCtrlsSwitch != nullptr)
        mDisconnectGPIOCtrlsSwitch->SetState(disconnect ? 1 : 0);
}
