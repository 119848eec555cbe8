/*
 * Shows the channels of the active Shure and Sennheiser devices as one sorted list, with controls
 * to switch the systems on and off, locate a device, add one and undo socket associations. The
 * list items are made once and kept in mItems; RebuildDeviceChannelList picks, sorts and lends
 * them to the list whenever a name, an assignment, a system state or the sort order changes.
 * Presses post requests to the two managers, and the display changes when the managers signal
 * back. Steps that drop associations go through a yes/no popup first, whose answer
 * ActionPopupResult carries out.
 */
#include "TouchScreen/Forms/Processing/ExternalDeviceBrowserPanel.h"

#include "Constants/StyleKeys.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"
#include "QVTQtGUIComponents/HighlightWidget.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/RFDeviceManufacturerImages.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceBrowserOptionsForm.h"
#include "TouchScreen/Forms/Processing/SennheiserMediaControlAddDevicePopup.h"

#include <algorithm>
#include <string>

namespace ExternalDeviceBrowserPanelDetail
{
using cPanel = cExternalDeviceBrowserPanel;
// Positions in this file are in unscaled units; the constructor scales the children in one pass
// once they are all placed.
constexpr int LIST_X = 10;
constexpr int LIST_Y = 34;
const QColor STRIP_FILL(82, 87, 92);
const QColor STRIP_BORDER(209, 211, 212);
const QColor TICK_BORDER(255, 255, 255);

const sFontStyle &Font(sFontStyle cTouchScreenFontManager::*style)
{
    return cTouchScreenFontManager::StyleOf(style);
}

cTextDisplay *Text(QWidget *parent, const QString &text, const char *name, QRect rect,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *display = new cTextDisplay(text, Font(&cTouchScreenFontManager::mSmallLabelStyle), parent);
    display->setObjectName(QLatin1String(name));
    display->setGeometry(rect);
    display->SetAlignment(alignment);
    return display;
}

// The sort key of a row; equal keys keep the collection order.
bool Before(cPanel::eDeviceListOrder order, const cExternalRFDeviceListItemBase *a,
            const cExternalRFDeviceListItemBase *b)
{
    switch (order)
    {
    case cPanel::ORDER_DEVICE:
        // The comparison is by text and ignores case, so a name ending in 10 sorts before the same
        // name ending in 2. The same holds for channel and node order.
        return a->GetDeviceName().compare(b->GetDeviceName(), Qt::CaseInsensitive) < 0;
    case cPanel::ORDER_CHANNEL:
        return a->GetChannelText().compare(b->GetChannelText(), Qt::CaseInsensitive) < 0;
    case cPanel::ORDER_ASSIGNED:
        // Sources are grouped by type first and then compared as numbers, so within one type
        // source 3 comes before source 12.
        if (a->GetAudioSource().mSourceType != b->GetAudioSource().mSourceType)
            return a->GetAudioSource().mSourceType < b->GetAudioSource().mSourceType;
        return a->GetAudioSource().mSourceNumber < b->GetAudioSource().mSourceNumber;
    // Shares its branch with the default, so an order value outside the enum still gives a
    // consistent sort, by node name.
    case cPanel::ORDER_NODE:
    default:
        return a->GetNodeName().compare(b->GetNodeName(), Qt::CaseInsensitive) < 0;
    }
}

const QString DISABLE_TEXT = QStringLiteral(
    "Disable communication with %1.\nAll associations between external device channels\nand sockets will be "
    "removed.\n\nNote, VodAzuv must be power-cycled\nto end device detection.");
} // namespace ExternalDeviceBrowserPanelDetail

// The owner must not be null: the set-up menu is registered with it at the end. The build order
// matters. The list, strip and buttons must exist before the state slots run, since those touch
// the ticks, buttons and capacity text, and the items must exist before the first rebuild, which
// reads the first item of each slot.
cExternalDeviceBrowserPanel::cExternalDeviceBrowserPanel(cFormBase *owner, const cControlData &controlData,
                                                         QWidget *parent, const char *namePrefix, bool browserMode)
    : cFormBase(owner), mOwner(owner), mBrowserMode(browserMode)
{
    using namespace ExternalDeviceBrowserPanelDetail;
    // The owner lends its control data; the one given is the same.
    Q_UNUSED(controlData);
    // The owner lends the control data while another widget may host the panel. Changing the
    // parent hides a widget in Qt; ExternalRFSystemActiveStateChanged shows the panel again if a
    // system is active.
    if (parent != nullptr && parent != owner)
        setParent(parent);
    setObjectName(QStringLiteral("ExternalDeviceBrowserPanel"));
    setAttribute(Qt::WA_AcceptTouchEvents);
    resize(770, 502);
    // These pointers serve the connections and posts below. ShureActive and SennheiserActive look
    // their manager up again on each call. Either pointer may be null, hence the checks before
    // each use.
    mShure = ShureManager();
    mSennheiser = SennheiserManager();

    mBackground = new cStyledPanel(this);
    mBackground->setObjectName(QStringLiteral("DeviceBrowserBackground"));
    mBackground->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mBackground->setGeometry(0, 0, 770, 502);

    // Building a std::string from a null pointer is undefined, so a null prefix becomes an empty
    // one.
    const std::string prefix = namePrefix != nullptr ? namePrefix : "";
    BuildList();
    mListDriver = new cListboxControlDriverWrapper(
        mDeviceList, ApplyPrefix(GetTouchScreenType(), (prefix + " External Devices List").c_str()),
        GetExternalControllerManager(), cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
    mDeviceList->setObjectName(QStringLiteral("ExternalDevicesList"));
    if (mShure != nullptr)
        connect(mShure, &cUIExternalDeviceManager::DeviceCapacityUpdated, this,
                &cExternalDeviceBrowserPanel::DeviceCapacityExceededStateChanged);
    if (mSennheiser != nullptr)
        connect(mSennheiser, &cUISennheiserMediaControlManager::DeviceCapacityUpdated, this,
                &cExternalDeviceBrowserPanel::DeviceCapacityExceededStateChanged);
    // The signals tell of later changes only, so the present state is read once here. It needs
    // mCapacityText, which BuildList has made.
    DeviceCapacityExceededStateChanged();

    BuildStrip();
    BuildButtons();
    BuildAssociationPanel();
    MakeAssociationDrivers(namePrefix);
    // Drivers name their controls after themselves; the panel's names go
    // back on.
    mDeviceList->setObjectName(QStringLiteral("ExternalDevicesList"));
    // Both signals lead to the same slot, because the row under the selection can change when the
    // list's contents do, without the user picking another one.
    connect(mDeviceList, &cListboxWidget::SelectedItemChanged, this,
            &cExternalDeviceBrowserPanel::AvailableDeviceSelectedItemChanged);
    connect(mDeviceList, &cListboxWidget::ListModified, this,
            &cExternalDeviceBrowserPanel::AvailableDeviceSelectedItemChanged);

    MakeItems();

    mPreferences = cUIManagerHolder::Instance() != nullptr
                       ? cUIManagerHolder::Instance()->GetPreferencesManagerClient()
                       : nullptr;
    if (mPreferences != nullptr)
    {
        connect(mPreferences, &cPreferencesManagerClient::RFDeviceListSortModeChanged, this,
                &cExternalDeviceBrowserPanel::PreferenceManagerSortOrderChanged);
        // Brings in the stored order before the first rebuild. mOptionsForm does not exist yet; it
        // gets the order when the menu is built at the end.
        PreferenceManagerSortOrderChanged(
            mPreferences->GetPreference(PREF_RF_DEVICE_LIST_SORT_MODE));
    }
    // Needed even after the stored order was read, as PreferenceManagerSortOrderChanged returns
    // without a rebuild when the order is the one already set.
    RebuildDeviceChannelList();

    if (cSocketProxyManager *proxies =
            cUIManagerHolder::Instance() != nullptr ? cUIManagerHolder::Instance()->GetSocketProxyManager() : nullptr)
    {
        connect(proxies, &cSocketProxyManager::TopologyChanged, this, &cExternalDeviceBrowserPanel::TopologyChanged);
        TopologyChanged(proxies->GetZorvaneConnection());
    }
    mGroupSelect->setEnabled(false);
    if (!mBrowserMode)
        mSocketField->SetMouseControlSuspended(true);

    if (mShure != nullptr)
        connect(mShure, &cUIExternalDeviceManager::ShureSystemActiveUpdated, this,
                &cExternalDeviceBrowserPanel::ExternalRFSystemActiveStateChanged);
    if (mSennheiser != nullptr)
        connect(mSennheiser, &cUISennheiserMediaControlManager::SystemEnabledSignal, this,
                &cExternalDeviceBrowserPanel::ExternalRFSystemActiveStateChanged);
    // Sets the first visibility, ticks and button states from the managers; without it the panel
    // would wait for the next change of either system.
    ExternalRFSystemActiveStateChanged();

    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    // The scaling pass above is for the children, so the panel's own size is scaled separately
    // from the same 770 by 502.
    resize(cQVTScreenScaling::GetScaledGeometry(0, 0, 770, 502).size());
    // Comes last because the options form is handed mOrder, which the stored preference has
    // settled by now.
    CreateSetupMenuPopup();
}

// The panel owns the items and the list merely borrows them. The rows come off the list first,
// because the list widget is a child and outlives this body; it would otherwise be left holding
// pointers to deleted items.
cExternalDeviceBrowserPanel::~cExternalDeviceBrowserPanel()
{
    mDeviceList->RemoveAllItems();
    for (auto &slot : mItems)
        for (cExternalRFDeviceListItemBase *&item : slot)
        {
            delete item;
            item = nullptr;
        }
    mSocketList.clear();
}

// Gives null when there is no manager holder, so callers must check the result. SennheiserManager
// follows the same rule.
cUIExternalDeviceManager *cExternalDeviceBrowserPanel::ShureManager()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUIExternalDeviceManager() : nullptr;
}

cUISennheiserMediaControlManager *cExternalDeviceBrowserPanel::SennheiserManager()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUISennheiserMediaControlManager() : nullptr;
}

// Asks the manager afresh instead of keeping a flag, so the answer cannot lag behind the manager's
// state. A missing manager counts as inactive.
bool cExternalDeviceBrowserPanel::ShureActive()
{
    const cUIExternalDeviceManager *manager = ShureManager();
    return manager != nullptr && manager->GetShureSystemActive();
}

bool cExternalDeviceBrowserPanel::SennheiserActive()
{
    const cUISennheiserMediaControlManager *manager = SennheiserManager();
    return manager != nullptr && manager->IsSystemEnabled();
}

void cExternalDeviceBrowserPanel::BuildList()
{
    using namespace ExternalDeviceBrowserPanelDetail;
    const char *captions[5] = {QT_TR_NOOP("Node"), QT_TR_NOOP("Device"), QT_TR_NOOP("Channel"),
                               QT_TR_NOOP("Assigned"), QT_TR_NOOP("Status")};
    for (int column = 0; column < 5; ++column)
    {
        // The first entry of COLUMN_X has no caption, hence the offset of one. A header reaches
        // from its own column's left edge to the next one's; the last has no next column and ends
        // at 760, the right edge of the list.
        const int left = LIST_X + cExternalRFDeviceListItemBase::COLUMN_X[column + 1];
        const int right = column < 4 ? LIST_X + cExternalRFDeviceListItemBase::COLUMN_X[column + 2] : LIST_X + 750;
        // The object name is built from the untranslated caption, giving HeaderNode in any
        // language. The temporary string lives until the call returns, by which time its text has
        // been copied into the name.
        Text(mBackground, tr(captions[column]), (std::string("Header") + captions[column]).c_str(),
             QRect(left, 8, right - left, 22));
    }
    mDeviceList = new cQVTListboxWidget(int(GetControlFlags()), mBackground);
    mDeviceList->setGeometry(LIST_X, LIST_Y, 750, 240);
    cQVTListboxWidget::tListFontStyles styles;
    // The list keeps its own fonts if the styles cannot be had.
    if (cQVTListboxWidget::GetListFontStyles(styles))
        mDeviceList->SetFontStyles(styles[0], styles[1], styles[2], styles[3]);

    mCapacityText = Text(mBackground, QString(), "CapacityText", QRect(LIST_X, 276, 750, 20), Qt::AlignCenter);
    mCapacityText->hide();
}

// Returns the tile and hands its tick back through the reference, so one call fills both members.
// The tile is built without its press area, which BuildStrip lays on top.
cHighlightWidget *cExternalDeviceBrowserPanel::MakeTile(int x, const QImage &logo, cHighlightWidget *&tick,
                                                        const char *name)
{
    using namespace ExternalDeviceBrowserPanelDetail;
    auto *tile = new cHighlightWidget(mStrip, QString(), QString(), STRIP_FILL, true, false);
    tile->setObjectName(QLatin1String(name));
    tile->SetTextVisible(false);
    tile->SetIconVisible(false);
    tile->setGeometry(x, 6, 230, 42);
    auto *image = new cImageWidget(tile);
    image->setObjectName(QStringLiteral("Logo"));
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Scales the logo to a height of 26 and keeps its proportions: 200 by 52 becomes 100 by 26. A
    // missing logo gets a 120 by 26 space, and the lower limit of 1 on the height avoids dividing
    // by zero.
    const QSize size = logo.isNull() ? QSize(120, 26) : logo.size() * (26.0 / std::max(1, logo.height()));
    // The width limit of 180 ends the logo at 188 at most, clear of the tick that starts at 200.
    image->setGeometry(8, 8, std::min(size.width(), 180), 26);
    image->SetImage(logo, cImageWidget::STRETCHED);

    tick = new cHighlightWidget(tile, QString(), QString(), STRIP_FILL, true, false);
    tick->setObjectName(QStringLiteral("%1Tick").arg(QLatin1String(name)));
    tick->SetBorderColour(TICK_BORDER);
    tick->SetTextVisible(false);
    // The icon size is multiplied by the scaling factor here, while the tick's geometry below
    // stays unscaled for the later pass. At a factor of 1.5 the icon is 33 pixels and its offset
    // is -16.
    const int tickSize = int(22 * cScreenScaling::GetScalingFactor());
    tick->SetIndicatorIcon(QStringLiteral("TICK"), QSize(tickSize, tickSize));
    tick->SetImageOffset(-(tickSize / 2));
    tick->SetIconVisible(false);
    tick->setGeometry(200, 10, 22, 22);
    return tile;
}

void cExternalDeviceBrowserPanel::BuildStrip()
{
    using namespace ExternalDeviceBrowserPanelDetail;
    mStrip = new cHighlightWidget(mBackground, QString(), QString(), STRIP_FILL, true, false);
    mStrip->setObjectName(QStringLiteral("EnabledDevicesStrip"));
    mStrip->SetBorderColour(STRIP_BORDER);
    mStrip->SetTextVisible(false);
    mStrip->SetIconVisible(false);
    mStrip->setGeometry(LIST_X, 300, 750, 54);
    Text(mStrip, tr("Enabled Devices: "), "EnabledDevicesLabel", QRect(10, 0, 170, 54));
    cRFDeviceManufacturerImages *images = cRFDeviceManufacturerImages::Held();
    // Without the held images the tiles get a null image, for which MakeTile reserves a default
    // space.
    mShureTile = MakeTile(190, images != nullptr ? images->GetShureLogo() : QImage(), mShureTick, "ShureTile");
    mSennheiserTile = MakeTile(440, images != nullptr ? images->GetSennheiserLogoWhite() : QImage(),
                               mSennheiserTick, "SennheiserTile");
    // Made after the logo and the tick, so it lies above them and takes presses over the whole 230
    // by 42 tile. Giving it a smaller area would leave parts of the tile dead.
    mShurePress = new cColouredWidget(mShureTile, Qt::transparent);
    mShurePress->setObjectName(QStringLiteral("ShureTilePress"));
    mShurePress->setGeometry(0, 0, 230, 42);
    mShurePress->SetMouseReportingEnabled(true);
    mSennheiserPress = new cColouredWidget(mSennheiserTile, Qt::transparent);
    mSennheiserPress->setObjectName(QStringLiteral("SennheiserTilePress"));
    mSennheiserPress->setGeometry(0, 0, 230, 42);
    mSennheiserPress->SetMouseReportingEnabled(true);
    // The ticks show what the managers report, not what was pressed. A press leaves them alone;
    // they change in ExternalRFSystemActiveStateChanged once the system's state has changed.
    mShureTick->SetIconVisible(ShureActive());
    mSennheiserTick->SetIconVisible(SennheiserActive());
    connect(mShurePress, &cColouredWidget::Pressed, this, &cExternalDeviceBrowserPanel::EnableShureButtonPressed);
    connect(mSennheiserPress, &cColouredWidget::Pressed, this,
            &cExternalDeviceBrowserPanel::EnableSennheiserButtonPressed);
}

cSwitchWidget *cExternalDeviceBrowserPanel::MakeButton(QWidget *parent, const char *name, const QString &label,
                                                       const QString &style, QRect rect)
{
    auto *button = new cSwitchWidget(parent);
    button->setObjectName(QLatin1String(name));
    SetSwitchStyleAndFonts(button, style);
    button->SetLabelText(label);
    button->setGeometry(rect);
    return button;
}

void cExternalDeviceBrowserPanel::BuildButtons()
{
    mLocateButton = MakeButton(mBackground, "LocateShureButton", tr("Locate Shure"), "MOMENTARY_YELLOW",
                               QRect(10, 372, 200, 50));
    // Stays off until a Shure row is selected while the Shure system is active;
    // AvailableDeviceSelectedItemChanged decides that.
    mLocateButton->setEnabled(false);
    connect(mLocateButton, &cSwitchWidget::Released, this, &cExternalDeviceBrowserPanel::LocateButtonPressed);
    mAddButton = MakeButton(mBackground, "AddSennheiserDeviceButton", tr("Add Sennheiser Device"),
                            MOMENTARY_GREEN, QRect(10, 436, 200, 50));
    mAddButton->setEnabled(SennheiserActive());
    connect(mAddButton, &cSwitchWidget::Released, this,
            &cExternalDeviceBrowserPanel::AddNewSennheiserDeviceButtonPressed);
}

// Makes an item for every channel of every possible device, Shure slots first and Sennheiser slots
// after them. Items are made even where the manager or device is null, so no entry of mItems is
// left empty and the rebuild can read the first item of a slot without a check.
void cExternalDeviceBrowserPanel::MakeItems()
{
    for (int device = 0; device < cUIExternalDeviceManager::NUMBER_OF_DEVICES; ++device)
    {
        cUIExternalDevice *shure = mShure != nullptr ? mShure->GetExternalDevice(UBYTE(device)) : nullptr;
        for (int channel = 0; channel < CHANNELS_PER_SLOT; ++channel)
        {
            auto *item = new cExternalDeviceListItem(UBYTE(device), UBYTE(channel), shure);
            item->InitialiseStateAndConnections();
            connect(item, &cExternalRFDeviceListItemBase::ChannelAssignedUpdated, this,
                    &cExternalDeviceBrowserPanel::RebuildDeviceChannelList);
            mItems[size_t(device)][size_t(channel)] = item;
        }
        // Names belong to the device, so they are followed through channel 0 alone. Following
        // every channel would rebuild the list several times for one rename.
        cExternalRFDeviceListItemBase *first = mItems[size_t(device)][0];
        connect(first, &cExternalRFDeviceListItemBase::NodeNameUpdated, this,
                &cExternalDeviceBrowserPanel::RebuildDeviceChannelList);
        connect(first, &cExternalRFDeviceListItemBase::DeviceNameUpdated, this,
                &cExternalDeviceBrowserPanel::RebuildDeviceChannelList);
        // A channel becoming valid or invalid adds or removes a row, so the device itself is
        // followed too.
        if (shure != nullptr)
            connect(shure, &cUIExternalDevice::ChannelValidityChanged, this,
                    &cExternalDeviceBrowserPanel::RebuildDeviceChannelList);
    }
    for (int device = 0; device < cUISennheiserMediaControlManager::NUMBER_OF_DEVICES; ++device)
    {
        // Sennheiser devices are numbered from 0 in their own manager but stored behind the Shure
        // ones, so Sennheiser device 2 sits two slots after the last Shure slot plus one.
        const size_t slot = size_t(cUIExternalDeviceManager::NUMBER_OF_DEVICES + device);
        cUISennheiserMediaControlDevice *sennheiser =
            mSennheiser != nullptr ? mSennheiser->GetExternalDevice(UBYTE(device)) : nullptr;
        for (int channel = 0; channel < CHANNELS_PER_SLOT; ++channel)
        {
            auto *item = new cSennheiserDeviceListItem(UBYTE(device), UBYTE(channel), sennheiser);
            item->InitialiseStateAndConnections();
            connect(item, &cExternalRFDeviceListItemBase::ChannelAssignedUpdated, this,
                    &cExternalDeviceBrowserPanel::RebuildDeviceChannelList);
            mItems[slot][size_t(channel)] = item;
        }
        cExternalRFDeviceListItemBase *first = mItems[slot][0];
        connect(first, &cExternalRFDeviceListItemBase::NodeNameUpdated, this,
                &cExternalDeviceBrowserPanel::RebuildDeviceChannelList);
        connect(first, &cExternalRFDeviceListItemBase::DeviceNameUpdated, this,
                &cExternalDeviceBrowserPanel::RebuildDeviceChannelList);
    }
}

// Follows the data of one item at a time. DisconnectCurrentItem must come first when another item
// is held, or the old one would go on refreshing the panel.
void cExternalDeviceBrowserPanel::ConnectCurrentItem(cExternalRFDeviceListItemBase *item)
{
    mCurrentItem = item;
    if (item != nullptr)
        connect(item, &cExternalRFDeviceListItemBase::DataUpdated, this,
                &cExternalDeviceBrowserPanel::UpdateInfoToCurrentDevice);
}

void cExternalDeviceBrowserPanel::DisconnectCurrentItem()
{
    if (mCurrentItem != nullptr)
        disconnect(mCurrentItem, &cExternalRFDeviceListItemBase::DataUpdated, this,
                   &cExternalDeviceBrowserPanel::UpdateInfoToCurrentDevice);
    mCurrentItem = nullptr;
}

// Empties the list and fills it again from mItems. A slot gives rows if its system is active and
// its node name is set, and then one row for each valid channel. The current item, mCurrent and
// mFoundHolder are cleared at the start, so nothing chosen from the old rows carries over; the
// selection is read again at the end.
void cExternalDeviceBrowserPanel::RebuildDeviceChannelList()
{
    using namespace ExternalDeviceBrowserPanelDetail;
    DisconnectCurrentItem();
    mCurrent = sDeviceChannel();
    mFoundHolder = sDeviceChannel();
    // Taken off while the rows are replaced, so a selection change caused by the rebuild does not
    // count as a cancel. It must be connected again after UpdateList, and just once, as a second
    // connection would call the slot twice.
    disconnect(mDeviceList, &cListboxWidget::SelectedItemChanged, this, &cExternalDeviceBrowserPanel::CancelPressed);
    mDeviceList->RemoveAllItems();

    const bool shureOn = ShureActive();
    const bool sennheiserOn = SennheiserActive();
    std::vector<cExternalRFDeviceListItemBase *> rows;
    for (const auto &slot : mItems)
    {
        // The device type and node name are the same for the whole slot, so its first item answers
        // for all channels.
        const cExternalRFDeviceListItemBase *first = slot[0];
        const bool on = (first->GetDeviceType() == EXTERNAL_RF_DEVICE_SHURE && shureOn) ||
                        (first->GetDeviceType() == EXTERNAL_RF_DEVICE_SENNHEISER && sennheiserOn);
        if (!on || !first->IsNodeNameSet())
            continue;
        for (cExternalRFDeviceListItemBase *item : slot)
            if (item->IsChannelValid())
                rows.push_back(item);
    }
    const eDeviceListOrder order = mOrder;
    // The sort must be stable: channels of one node compare equal in node order and would
    // otherwise change places between rebuilds. Equal rows keep slot order, then channel order.
    std::stable_sort(rows.begin(), rows.end(),
                     [order](const cExternalRFDeviceListItemBase *a, const cExternalRFDeviceListItemBase *b) {
                         return Before(order, a, b);
                     });
    int position = 0;
    for (cExternalRFDeviceListItemBase *item : rows)
    {
        // Rows are numbered from 1 in sorted order, so the number is the row's place in the list
        // and not its device index.
        item->SetListIndex(++position);
        // Rows are queued here and put in by the one UpdateList call after the loop.
        mDeviceList->AddItemLater(item);
    }
    mDeviceList->UpdateList();
    connect(mDeviceList, &cListboxWidget::SelectedItemChanged, this, &cExternalDeviceBrowserPanel::CancelPressed);
    SetSelectionToCurrentDevice();
    if (mShure != nullptr)
        mShure->PrintDiagnostics();
    if (mSennheiser != nullptr)
        mSennheiser->PrintDiagnostics();
}

void cExternalDeviceBrowserPanel::AvailableDeviceSelectedItemChanged()
{
    // With nothing selected the cast gives null, which turns the locate button off.
    auto *item = dynamic_cast<cExternalRFDeviceListItemBase *>(mDeviceList->GetSelectedItem());
    mLocateButton->setEnabled(item != nullptr && item->GetDeviceType() == EXTERNAL_RF_DEVICE_SHURE &&
                              ShureActive());
    SetSelectionToCurrentDevice();
}

// Brings mCurrentItem into line with the list's selection. An index out of bounds, as in an empty
// list, gives a null item, and the panel then follows none.
void cExternalDeviceBrowserPanel::SetSelectionToCurrentDevice()
{
    const int index = mDeviceList->GetSelectedIndex();
    auto *item = mDeviceList->IndexIsInBounds(index)
                     ? dynamic_cast<cExternalRFDeviceListItemBase *>(mDeviceList->GetItemAtIndex(index))
                     : nullptr;
    // Reconnecting an unchanged item is skipped, but the details are refreshed in either case,
    // since the data may have changed while the selection did not.
    if (item != mCurrentItem)
    {
        DisconnectCurrentItem();
        ConnectCurrentItem(item);
    }
    UpdateInfoToCurrentDevice();
}

// Reads both managers whichever one signalled, because the text depends on the pair: if both are
// over capacity one shared message replaces the two single ones, and if neither is the text is
// hidden.
void cExternalDeviceBrowserPanel::DeviceCapacityExceededStateChanged()
{
    const bool shure = mShure != nullptr && mShure->GetDeviceCapacityExceeded();
    const bool sennheiser = mSennheiser != nullptr && mSennheiser->GetDeviceCapacityExceeded();
    QString text;
    if (shure && sennheiser)
        text = tr("Device capacity exceeded!    Try pressing \"Unassign All Offline\" to make room");
    else if (shure)
        text = tr("Shure device capacity exceeded!    Try pressing \"Unassign All Offline\" to make room");
    else if (sennheiser)
        text = tr("Sennheiser capacity reached!    Try pressing \"Clear Offline Devices\" to make room");
    if (text.isEmpty())
    {
        mCapacityText->hide();
        return;
    }
    mCapacityText->SetText(text);
    mCapacityText->show();
}

// Works as a toggle on the system's actual state. Switching on is posted at once; switching off
// would drop associations, so it asks first. The Sennheiser press behaves the same way.
void cExternalDeviceBrowserPanel::EnableShureButtonPressed()
{
    if (ShureActive())
        DisableShureButtonPressed();
    else if (mShure != nullptr)
        mShure->PostSetSystemActive(true);
}

void cExternalDeviceBrowserPanel::EnableSennheiserButtonPressed()
{
    if (SennheiserActive())
        DisableSennheiserButtonPressed();
    else if (mSennheiser != nullptr)
        mSennheiser->PostSetSystemActive(true);
}

// Each question has its own place in mQuestions, so asking it again replaces its earlier popup and
// leaves the other questions alone.
void cExternalDeviceBrowserPanel::Ask(eQuestion question, const QString &title, const QString &text)
{
    // The older popup comes off its layer before it goes, so the layered
    // layout never holds a deleted widget.
    CloseQuestion(question);
    delete mQuestions[size_t(question)];
    auto *popup = new cPopupMessage(this, title, text, BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true, nullptr,
                                    false);
    popup->setObjectName(QStringLiteral("DeviceBrowserQuestion%1").arg(int(question)));
    // Stored before it is displayed, since ActionPopupResult recognises an answer by finding its
    // popup in mQuestions.
    mQuestions[size_t(question)] = popup;
    popup->Display(UI_LAYER_POPUP);
}

// Closes the popup but keeps its pointer; the object stays in its place until the same question is
// asked again.
void cExternalDeviceBrowserPanel::CloseQuestion(eQuestion question)
{
    cPopupMessage *popup = mQuestions[size_t(question)];
    if (popup != nullptr && popup->IsDisplaying())
        popup->Close();
}

// Asks about both systems at once. The text's %1 is filled in, so it opens with "Disable
// communication with external RF Devices." Nothing is posted until the answer is yes.
void cExternalDeviceBrowserPanel::DisableRFSystemButtonPressed()
{
    Ask(QUESTION_DISABLE_RF, tr("Disable RF Devices"),
        ExternalDeviceBrowserPanelDetail::DISABLE_TEXT.arg(tr("external RF Devices")));
}

void cExternalDeviceBrowserPanel::DisableShureButtonPressed()
{
    Ask(QUESTION_DISABLE_SHURE, tr("Disable Shure Devices"),
        ExternalDeviceBrowserPanelDetail::DISABLE_TEXT.arg(tr("external Shure Devices")));
}

void cExternalDeviceBrowserPanel::DisableSennheiserButtonPressed()
{
    Ask(QUESTION_DISABLE_SENNHEISER, tr("Disable Sennheiser Devices"),
        ExternalDeviceBrowserPanelDetail::DISABLE_TEXT.arg(tr("external Sennheiser Devices")));
}

void cExternalDeviceBrowserPanel::UnassignAllOfflineButtonPressed()
{
    Ask(QUESTION_UNASSIGN_ALL_OFFLINE, tr("Unassign All Offline"),
        tr("Unassign all associations between\nOffline external device channels and sockets?"));
}

void cExternalDeviceBrowserPanel::UnassignAllButtonPressed()
{
    Ask(QUESTION_UNASSIGN_ALL, tr("Unassign All"),
        tr("Unassign all associations between\nexternal device channels and sockets?"));
}

void cExternalDeviceBrowserPanel::PopupResult(cPopupMessage *source, eMessageResult result)
{
    ActionPopupResult(source, result);
}

// Finds which question a popup belongs to by its position in mQuestions, so the popup at index 2
// answers eQuestion(2). Popups that are not among them go to the base class.
void cExternalDeviceBrowserPanel::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    const auto at = std::find(mQuestions.begin(), mQuestions.end(), source);
    // The null test matters because a question that was not asked yet has a null place, and a null
    // source would match it.
    if (source == nullptr || at == mQuestions.end())
    {
        cFormBase::ActionPopupResult(source, result);
        return;
    }
    // Any answer other than yes leaves everything as it was.
    if (result != MESSAGE_RESULT_POSITIVE)
        return;
    switch (eQuestion(at - mQuestions.begin()))
    {
    case QUESTION_UNASSIGN_ALL_OFFLINE:
        if (mShure != nullptr)
            mShure->PostUnassignAllUnconnectedDevices();
        if (mSennheiser != nullptr)
            mSennheiser->PostUnassignAllUnconnectedDevices();
        break;
    case QUESTION_UNASSIGN_ALL:
        if (mShure != nullptr)
            mShure->PostUnassignAllSources();
        if (mSennheiser != nullptr)
            mSennheiser->PostUnassignAllSources();
        break;
    // Unlike the two cases below, this one switches off both systems.
    case QUESTION_DISABLE_RF:
        if (mShure != nullptr)
            mShure->PostSetSystemActive(false);
        if (mSennheiser != nullptr)
            mSennheiser->PostSetSystemActive(false);
        break;
    case QUESTION_DISABLE_SHURE:
        if (mShure != nullptr)
            mShure->PostSetSystemActive(false);
        break;
    case QUESTION_DISABLE_SENNHEISER:
        if (mSennheiser != nullptr)
            mSennheiser->PostSetSystemActive(false);
        break;
    case QUESTION_MOVE_ASSOCIATION:
        // The old holder gives up the source before the current channel takes it, so the source is
        // not associated with two channels at once. A record with 255 in either field is skipped.
        if (mFoundHolder.mDevice != 255 && mFoundHolder.mChannel != 255)
        {
            CreateAssociation(mFoundHolder.mType, mFoundHolder.mDevice, mFoundHolder.mChannel,
                              NO_AUDIO_SOURCE);
            // Cleared once released, so a later answer cannot release the same channel again.
            mFoundHolder = sDeviceChannel();
        }
        if (mCurrent.mDevice != 255 && mCurrent.mChannel != 255)
        {
            bool valid = false;
            // The source is read when the answer arrives and not when the question was asked, and
            // it is used only if reported valid.
            const sAudioSource source = GetSelectedAudioSource(valid);
            if (valid)
                CreateAssociation(mCurrent.mType, mCurrent.mDevice, mCurrent.mChannel, source);
        }
        break;
    default:
        break;
    }
}

// Brings the whole panel into line after either system has changed. It runs once from the
// constructor and then on each manager's signal.
void cExternalDeviceBrowserPanel::ExternalRFSystemActiveStateChanged()
{
    // An open question may concern a system whose state has just changed, so all of them are
    // closed before anything else is updated.
    for (int question = 0; question < NUMBER_OF_QUESTIONS; ++question)
        CloseQuestion(eQuestion(question));
    const bool shure = ShureActive();
    const bool sennheiser = SennheiserActive();
    mShureTick->SetIconVisible(shure);
    // This slot only turns the button off. Turning it on also needs a selected Shure row, which is
    // checked when the selection changes.
    if (!shure)
        mLocateButton->setEnabled(false);
    mSennheiserTick->SetIconVisible(sennheiser);
    mAddButton->setEnabled(sennheiser);
    // With neither system active the panel hides and uncovers the page behind it. The list is left
    // as it is, because the next activation rebuilds it.
    if (!shure && !sennheiser)
    {
        hide();
        return;
    }
    show();
    // Raised above its siblings so that it covers the page behind it.
    raise();
    RebuildDeviceChannelList();
}

void cExternalDeviceBrowserPanel::LocateButtonPressed()
{
    if (mCurrentItem == nullptr || mCurrentItem->GetDeviceType() != EXTERNAL_RF_DEVICE_SHURE || mShure == nullptr)
        return;
    // The current item supplies the device number, so the request goes to the device whose details
    // are being followed.
    cUIExternalDevice *device = mShure->GetExternalDevice(mCurrentItem->GetDeviceIndex());
    // Asks for the opposite of the reported state, so a second press ends the locating. A device
    // that is not connected gets no request.
    if (device != nullptr && device->Connected())
        device->PostLocateOn(!device->LocateOn());
}

void cExternalDeviceBrowserPanel::AddNewSennheiserDeviceButtonPressed()
{
    // Made on first use and kept, so later presses display the same popup again.
    if (mAddDevicePopup == nullptr)
        mAddDevicePopup = new cSennheiserMediaControlAddDevicePopup(this, this);
    mAddDevicePopup->Display();
}

// Posts to both systems straight away, without a question.
void cExternalDeviceBrowserPanel::ClearOfflineButtonPressed()
{
    if (mShure != nullptr)
        mShure->PostClearAllOfflineAndUnconnectedDevices();
    if (mSennheiser != nullptr)
        mSennheiser->PostClearAllOfflineAndUnconnectedDevices();
}

// The order is stored before the signal goes out, so a slot that calls back into the panel already
// finds the new value.
void cExternalDeviceBrowserPanel::ApplySortOrder(eDeviceListOrder order)
{
    mOrder = order;
    emit DeviceListSortOrderingChanged(order);
}

// The path for a user's pick: it is stored as the preference and the list is sorted again. An
// unchanged order ends here, which also stops the round trip when the preference manager or the
// options form reports the same order back.
void cExternalDeviceBrowserPanel::SetDeviceListOrdering(eDeviceListOrder order)
{
    if (order == mOrder)
        return;
    ApplySortOrder(order);
    if (mPreferences != nullptr)
        mPreferences->SetRFDeviceListSortMode(UBYTE(order));
    RebuildDeviceChannelList();
}

// The path for a change of the stored preference, which is not written back.
void cExternalDeviceBrowserPanel::PreferenceManagerSortOrderChanged(UBYTE mode)
{
    // Modes 1 to 3 are taken as they are; 0 and anything above 3 give node order, so a stored 7
    // cannot become an order that does not exist.
    const eDeviceListOrder order = mode >= 1 && mode <= 3 ? eDeviceListOrder(mode) : ORDER_NODE;
    if (order == mOrder)
        return;
    ApplySortOrder(order);
    // The form reports this change as it would a user's pick. That comes back to
    // SetDeviceListOrdering, which finds the order already set and returns, so there is no loop
    // and no second write to the preference.
    if (mOptionsForm != nullptr)
        mOptionsForm->ChangeDeviceListOrder(order);
    RebuildDeviceChannelList();
}

void cExternalDeviceBrowserPanel::CreateSetupMenuPopup()
{
    const double s = cScreenScaling::GetScalingFactor();
    // The menu's size is scaled by hand here: at a factor of 1.5, 400 by 210 becomes 600 by 315.
    auto *menu = new cFormContextMenu(QSize(int(400 * s), int(210 * s)), mOwner, tr("RF Device Setup Options"),
                                      Qt::Vertical, QColor(0, 0, 255, 190).darker(200), false);
    menu->SetMenuPanelTitle(tr("RF Device Options"));
    // The owner holds the menu as its own, as a form holds the menu it makes:
    // it opens, closes and deletes it with the owner's showing and hiding.
    // The registration is the form base's own, reached through this class.
    void (cFormBase::*registerMenu)(cFormContextMenuBase *) = &cExternalDeviceBrowserPanel::SetContextMenu;
    (mOwner->*registerMenu)(menu);
    mSetupMenu = menu;
    // The form takes its size from the menu panel it is placed in, and the browser panel passes
    // itself as the control data.
    mOptionsForm = new cExternalDeviceBrowserOptionsForm(*this, menu->GetMenuPanel());
    AddChildForm(mOptionsForm);
    mOptionsForm->show();
    connect(mOptionsForm, &cExternalDeviceBrowserOptionsForm::DeviceListSortOrderChanged, this,
            &cExternalDeviceBrowserPanel::SetDeviceListOrdering);
    // Sets the switches to the order in force. The connection is already made, but a report of
    // this same order is ignored by SetDeviceListOrdering.
    mOptionsForm->ChangeDeviceListOrder(mOrder);
}
