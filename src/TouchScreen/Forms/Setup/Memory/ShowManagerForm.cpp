/*
 * Builds and runs a page that lists the shows on the desk and on the USB drive and offers buttons
 * to recall, overwrite, inspect, delete, rename, copy and store them. The client supplies the show
 * keys; each refresh turns them into rows that the form owns and the list widgets only borrow.
 * Refreshes, selection changes and scene mode changes end in ShowListSelectedItemChanged, which
 * sets the per-side buttons from the current selection. Storing, overwriting and copying can
 * continue through ShowSpaceAvailable, which picks the next step from the purpose noted in
 * mDiskCheck.
 */
#include "TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"

#include "Constants/PopupButtons.h"
#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ShowManagerScreenProtocol.h"
#include "QVTCommon/Surface/USBHotPlugFileManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SystemBusyStatusClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/CharSetValidator.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/ShowListItemPainters.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerPageServices.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QTimer>

namespace ShowManagerFormDetail
{
QString Own(const char *text) { return QCoreApplication::translate("cShowManagerForm", text); }
QString Label(const char *text) { return QCoreApplication::translate("Button label", text); }

// Design units. At the full width the left panel covers 0 to 292, the middle ones 310 to 470 and
// the right one 488 to 780, with gaps of 18.
constexpr int FORM_WIDTH = 780;
constexpr int FORM_HEIGHT = 500;
constexpr int SIDE_WIDTH = 292;
constexpr int SIDE_HEIGHT = 488;
constexpr int TITLE_HEIGHT = 36;

const char *const SIDE_NAMES[] = {"SBC", "USB"};
} // namespace ShowManagerFormDetail

// The manager holder must exist before the page is built. The client it returns may be null, in
// which case the lists stay empty.
cShowManagerForm::cShowManagerForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent), mClient(cUIManagerHolder::Instance()->GetShowManagerClient())
{
    SetHelpTag(QStringLiteral("ShowManager"));
    setObjectName(QStringLiteral("ShowManagerForm"));
    CreateUI();
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    // The resize event leads to PlacePanels, which moves the panels, so CreateUI has to come
    // first.
    resize(cQVTScreenScaling::GetScaledGeometry(0, 0, ShowManagerFormDetail::FORM_WIDTH,
                                                ShowManagerFormDetail::FORM_HEIGHT)
               .size());

    if (cSceneManagerIntermediateClient *scenes = cUIManagerHolder::Instance()->GetSceneManagerClient())
    {
        // The signals connected later report only changes, so the starting state is read here.
        // Without it Recall could be enabled on a page opened while one of the blocks already
        // applies.
        mRecallBlockedByAutoUpdate = scenes->GetLocalSceneUpdateState() == 1 || scenes->GetRemoteSceneUpdateState() == 1;
        mRecallBlockedByPreview = scenes->GetPreviewMode();
    }
    mCancelTimer = new QTimer(this);
    // Single shot, so each start gives at most one timeout. It is only prepared here and not
    // started.
    mCancelTimer->setSingleShot(true);
    mCancelTimer->setInterval(CANCEL_CONFIRM_TIMEOUT_MS);
    connect(mCancelTimer, &QTimer::timeout, this, &cShowManagerForm::CancelConfirmTimedOut);

    CreateSetupMenuPopup();
    ConnectSignals();
    CreatePopupMessages();
    // Runs after ConnectSignals, so a change arriving while the lists are read is not missed. The
    // desk list is built from two sources, factory and user, and each call rebuilds the combined
    // list.
    RefreshFactoryShowList();
    RefreshLocalShowLists();

    if (cSystemBusyStatusClient *busy = cUIManagerHolder::Instance()->GetSystemBusyStatusClient())
        connect(busy, &cSystemBusyStatusClient::SystemBusyChanged, this, &cShowManagerForm::SystemBusyNotification);
    connect(this, &cShowManagerForm::CopyAllShowsSignal, this, &cShowManagerForm::CopyAllShowsSlot);
    if (mClient != nullptr)
        connect(mClient, &cShowManagerClient::CancelPendingResponseReceived, this,
                &cShowManagerForm::CancelPendingResponseReceivedSlot);

    RefreshUSBShowLists();
    // The refreshes set the per-side buttons but not the transfer buttons, so those get their
    // first state here.
    EnableTransferButtons(IsUSBPresent());
    ShowListSelectedItemChanged();
    // Comes after the panels, so Qt stacks it above them at first.
    mPermissionCover = new cPermissionBlockingWidget(this, PERMISSION_2_SHOW_MANAGER, true);
}

// The connections are cut before any row is freed, so no direct signal from these clients can
// reach a slot that touches the rows. QObject would drop them too, but only in its own destructor,
// after this class's members are gone.
cShowManagerForm::~cShowManagerForm()
{
    if (cSystemBusyStatusClient *busy = cUIManagerHolder::Instance()->GetSystemBusyStatusClient())
        disconnect(busy, nullptr, this, nullptr);
    if (mClient != nullptr)
        disconnect(mClient, nullptr, this, nullptr);
    // The lists hand their rows back rather than deleting them.
    for (sSide &side : mSides)
        side.mList->RemoveAllItems();
    qDeleteAll(mFactoryRows);
    qDeleteAll(mUserRows);
    qDeleteAll(mUSBRows);
}

// The button belongs to its parent widget. Its geometry is left to the caller, which must set it
// before the constructor scales the children.
cSwitchWidget *cShowManagerForm::MakeButton(QWidget *parent, const QString &label, const QString &style,
                                            const QString &name)
{
    auto *button = new cSwitchWidget(parent);
    SetSwitchStyleAndFonts(button, style);
    button->SetLabelText(label);
    button->setObjectName(name);
    return button;
}

void cShowManagerForm::CreateUI()
{
    using namespace ShowManagerFormDetail;
    CreateSide(SIDE_SBC, 0);
    CreateSide(SIDE_USB, FORM_WIDTH - SIDE_WIDTH);

    const QString middleStyle = QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mShowsManipulationPanel = new cStyledPanel(this);
    mShowsManipulationPanel->setObjectName(QStringLiteral("mShowsManipulationPanel"));
    mShowsManipulationPanel->SetStyle(middleStyle);
    mShowsManipulationPanel->setGeometry(310, 42, 160, 325);
    mShowsManipulationAllPanel = new cStyledPanel(this);
    mShowsManipulationAllPanel->setObjectName(QStringLiteral("mShowsManipulationAllPanel"));
    mShowsManipulationAllPanel->SetStyle(middleStyle);
    mShowsManipulationAllPanel->setGeometry(310, 377, 160, 100);

    QWidget *middle = mShowsManipulationPanel;
    mArchiveNewShowButton =
        MakeButton(middle, Own("Store Show"), "MOMENTARY_YELLOW", QStringLiteral("mArchiveNewShowButton"));
    mArchiveNewShowButton->setGeometry(9, 15, 142, 40);
    mCopyToSBCButton =
        MakeButton(middle, Own("<< Copy To Kalix"), MOMENTARY_DEFAULT, QStringLiteral("mCopyToSBCButton"));
    mCopyToSBCButton->setGeometry(9, 115, 142, 30);
    mCopyToUSBButton =
        MakeButton(middle, Own("Copy To USB >>"), MOMENTARY_DEFAULT, QStringLiteral("mCopyToUSBButton"));
    mCopyToUSBButton->setGeometry(9, 155, 142, 30);
    mCopyAllToSBCButton = MakeButton(middle, Own("Copy All To Kalix\n<<"), MOMENTARY_DEFAULT,
                                     QStringLiteral("mCopyAllToSBCButton"));
    mCopyAllToSBCButton->setGeometry(9, 205, 142, 50);
    mCopyAllToUSBButton = MakeButton(middle, Own("Copy All To USB\n>>"), MOMENTARY_DEFAULT,
                                     QStringLiteral("mCopyAllToUSBButton"));
    mCopyAllToUSBButton->setGeometry(9, 265, 142, 50);

    // An external controller scrolls either list through a driver of its
    // own, which drops its binding when the list goes.
    const char *const names[] = {ShowManagerScreenProtocol::SBC_SHOW_LIST_NAME,
                                 ShowManagerScreenProtocol::USB_SHOW_LIST_NAME};
    for (int side = SIDE_SBC; side <= SIDE_USB; ++side)
    {
        // The names array follows the order of eSide, since the loop uses the side as index. The
        // local string keeps the characters alive for the constructor call below.
        const std::string name = ApplyPrefix(GetTouchScreenType(), names[side]).mName;
        auto *driver = new cListboxControlDriverWrapper(mSides[side].mList, name.c_str(),
                                                        GetExternalControllerManager(),
                                                        cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
        driver->setParent(mSides[side].mList);
    }
}

void cShowManagerForm::resizeEvent(QResizeEvent *event)
{
    cFormBase::resizeEvent(event);
    PlacePanels();
}

// Only x changes; the heights and vertical positions stay as scaled. At scale 1 in a 770 wide host
// the right panel moves to 770 - 292 = 478 and the middle ones to (770 - 160) / 2 = 305. With the
// left panel still at 0 to 292, the gaps shrink evenly from 18 to 13.
void cShowManagerForm::PlacePanels()
{
    // Laid out 780 wide, the page is shown in what its host's page area
    // holds (the utility screen's is 10 narrower): the USB panel stays
    // whole at the right edge rather than being cut by it.
    QWidget *right = mSides[SIDE_USB].mPanel;
    right->move(width() - right->width(), right->y());
    for (QWidget *middle : {static_cast<QWidget *>(mShowsManipulationPanel),
                            static_cast<QWidget *>(mShowsManipulationAllPanel)})
        middle->move((width() - middle->width()) / 2, middle->y());
}

// Fills mSides[which] with the panel, the list and five buttons. The object names come from the
// side's prefix, so the USB recall button becomes mUSBRecallButton.
void cShowManagerForm::CreateSide(eSide which, int x)
{
    using namespace ShowManagerFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const QString prefix = QStringLiteral("m%1").arg(QLatin1String(SIDE_NAMES[which]));
    sSide &side = mSides[which];

    side.mPanel = new cStyledPanel(this);
    side.mPanel->setObjectName(prefix + QStringLiteral("ShowsPanel"));
    side.mPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    side.mPanel->setGeometry(x, 6, SIDE_WIDTH, SIDE_HEIGHT);
    if (fonts != nullptr)
        side.mPanel->SetFont(fonts->mPanelTitleStyle);
    // The title height is scaled here by hand, unlike the geometry, which waits for the
    // constructor's scaling pass.
    side.mPanel->SetTitle(which == SIDE_SBC ? Own("Kalix Shows") : Own("USB - Unplugged"),
                          UBYTE(TITLE_HEIGHT * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                          Qt::AlignCenter);

    side.mList = new cQVTListboxWidget(GetControlFlags(), side.mPanel);
    side.mList->setObjectName(prefix + QStringLiteral("ShowsList"));
    side.mList->setGeometry(10, 44, 272, 311);
    if (fonts != nullptr)
        side.mList->SetFontStyles(fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle3,
                                  fonts->mListboxInactiveStyle);

    // mButton and mIcon are references into sSide, so the loop below writes the new widgets
    // straight into the form's fields.
    struct sButton
    {
        cSwitchWidget *&mButton;
        cImageWidget *&mIcon;
        QString mLabel;
        QString mStyle;
        const char *mName;
        const char *mIconName; // null: no image
        QRect mGeometry;
    };
    const sButton buttons[] = {
        {side.mRecall, side.mRecallIcon, Label("Recall"), MOMENTARY_GREEN, "Recall", "RECALL", {86, 365, 120, 30}},
        {side.mUpdate, side.mUpdateIcon, Label("Overwrite"), "MOMENTARY_YELLOW", "Update", nullptr, {10, 405, 130, 30}},
        {side.mInfo, side.mInfoIcon, Own("Info"), MOMENTARY_DEFAULT, "Info", nullptr, {152, 405, 130, 30}},
        {side.mDelete, side.mDeleteIcon, Label("Delete"), MOMENTARY_RED, "Delete", "DELETE", {10, 445, 130, 30}},
        {side.mRename, side.mRenameIcon, Label("Rename"), "MOMENTARY_BLUE", "Rename", "EDIT", {152, 445, 130, 30}},
    };
    for (const sButton &b : buttons)
    {
        b.mButton = MakeButton(side.mPanel, b.mLabel, b.mStyle, prefix + QLatin1String(b.mName) + "Button");
        b.mButton->setGeometry(b.mGeometry);
        // Buttons without an image get an icon widget as well, so EnableSideButtons can show or
        // hide all five without testing for null.
        b.mIcon = new cImageWidget(b.mButton);
        b.mIcon->setObjectName(prefix + QLatin1String(b.mName) + "Icon");
        b.mIcon->setGeometry(4, 5, 20, 20);
        if (b.mIconName != nullptr)
            b.mIcon->SetIcon(QString::fromLatin1(b.mIconName), cImageWidget::STRETCHED);
    }
}

void cShowManagerForm::ConnectSignals()
{
    using C = cShowManagerForm;
    // The client's results are queued, so they are handled from the event loop and not inside the
    // client call that caused them. The rows a running slot is using are then not replaced by a
    // ShowsChanged raised in that call.
    const Qt::ConnectionType queued = Qt::QueuedConnection;
    if (mClient != nullptr)
    {
        using S = cShowManagerClient;
        connect(mClient, &S::ShowsChanged, this, &C::ShowsChanged, queued);
        connect(mClient, &S::ShowArchiveResultRecieved, this, &C::ArchiveRequestResponse, queued);
        connect(mClient, &S::ShowArchived, this, &C::ArchiveComplete, queued);
        connect(mClient, &S::ShowRecallComplete, this, &C::RecallComplete, queued);
        connect(mClient, &S::ShowDeleteResultRecieved, this, &C::DeleteComplete, queued);
        connect(mClient, &S::ShowCopyResultRecieved, this, &C::CopyComplete, queued);
        connect(mClient, &S::ShowRecallResultRecieved, this, &C::RecallRequestResponse, queued);
        connect(mClient, &S::ShowRenameResultRecieved, this, &C::ReNameComplete, queued);
    }
    if (cUSBHotPlugFileManager *usb = cShowManagerPageServices::USBManager())
        connect(usb, &cUSBHotPlugFileManager::USBHotplugChanged, this, &C::USBHotplugChanged);
    // Each slot serves both sides; the button slots learn the side from SenderSide, so a new USB
    // button must be added there as well as connected here.
    for (const sSide &side : mSides)
    {
        connect(side.mDelete, &cSwitchWidget::Released, this, &C::DeleteButtonClicked);
        connect(side.mRename, &cSwitchWidget::Released, this, &C::ReNameButtonClicked);
        connect(side.mRecall, &cSwitchWidget::Released, this, &C::RecallButtonClicked);
        connect(side.mInfo, &cSwitchWidget::Released, this, &C::InfoButtonClicked);
        connect(side.mUpdate, &cSwitchWidget::Released, this, &C::UpdateButtonClicked);
        connect(side.mList, &cListboxWidget::SelectedItemChanged, this, &C::ShowListSelectedItemChanged);
    }
    connect(mCopyToSBCButton, &cSwitchWidget::Released, this, &C::CopyButtonClicked);
    connect(mCopyToUSBButton, &cSwitchWidget::Released, this, &C::CopyButtonClicked);
    connect(mCopyAllToSBCButton, &cSwitchWidget::Released, this, &C::CopyAllButtonClicked);
    connect(mCopyAllToUSBButton, &cSwitchWidget::Released, this, &C::CopyAllButtonClicked);
    connect(mArchiveNewShowButton, &cSwitchWidget::Released, this, &C::ArchiveButtonClicked);
    if (cSceneManagerIntermediateClient *scenes = cUIManagerHolder::Instance()->GetSceneManagerClient())
    {
        using I = cSceneManagerIntermediateClient;
        connect(scenes, &I::AutoUpdateStatusChangedSignal, this, &C::SceneAutoUpdateStatusChangedSlot);
        connect(scenes, &I::PreviewModeStatusChangedSignal, this, &C::ScenePreviewModeStatusChangedSlot);
    }
}

// A missing USB manager is treated as an unplugged drive.
bool cShowManagerForm::IsUSBPresent() const
{
    const cUSBHotPlugFileManager *usb = cShowManagerPageServices::USBManager();
    return usb != nullptr && usb->IsUSBPresent();
}

// Puts the factory rows first and the user rows after them, each in the order the client gave. It
// only borrows the rows, so both row lists must hold live pointers when it runs.
void cShowManagerForm::RebuildDeskList()
{
    cQVTListboxWidget *list = mSides[SIDE_SBC].mList;
    list->RemoveAllItems();
    for (cShowListWidgetPainter *row : mFactoryRows)
        list->AddItemLater(row);
    for (cShowListWidgetPainter *row : mUserRows)
        list->AddItemLater(row);
    list->UpdateList();
}

void cShowManagerForm::RefreshFactoryShowList()
{
    QList<sShowKey> keys;
    if (mClient != nullptr)
        mClient->GetShows(keys, SHOW_LOCATION_FACTORY);
    // The list is emptied before the factory rows are deleted, as it still points at them. That
    // takes the user rows off too, but they stay alive in mUserRows and RebuildDeskList puts them
    // back.
    mSides[SIDE_SBC].mList->RemoveAllItems();
    qDeleteAll(mFactoryRows);
    mFactoryRows.clear();
    for (const sShowKey &key : keys)
        mFactoryRows.append(new cShowListWidgetPainter(key));
    RebuildDeskList();
    ShowListSelectedItemChanged();
}

// The counterpart for user shows: the factory rows are kept and listed again, and only the user
// rows are replaced.
void cShowManagerForm::RefreshLocalShowLists()
{
    QList<sShowKey> keys;
    if (mClient != nullptr)
        mClient->GetShows(keys, SHOW_LOCATION_USER);
    mSides[SIDE_SBC].mList->RemoveAllItems();
    qDeleteAll(mUserRows);
    mUserRows.clear();
    for (const sShowKey &key : keys)
        mUserRows.append(new cShowListWidgetPainter(key));
    RebuildDeskList();
    ShowListSelectedItemChanged();
}

// Unlike the desk list, this one depends on the drive. Rows are made for whatever the client
// returns, but they are listed only while a drive is present; either way mUSBRows owns them, and
// the next refresh or the destructor frees them.
void cShowManagerForm::RefreshUSBShowLists()
{
    QList<sShowKey> keys;
    if (mClient != nullptr)
        mClient->GetShows(keys, SHOW_LOCATION_USB);
    cQVTListboxWidget *list = mSides[SIDE_USB].mList;
    // Emptied first for the same reason as the desk list: the rows deleted next are still
    // referenced by it.
    list->RemoveAllItems();
    qDeleteAll(mUSBRows);
    mUSBRows.clear();
    for (const sShowKey &key : keys)
        mUSBRows.append(new cShowListWidgetPainter(key));
    const bool present = IsUSBPresent();
    if (present)
    {
        for (cShowListWidgetPainter *row : mUSBRows)
            list->AddItemLater(row);
        list->UpdateList();
    }
    cStyledPanel *panel = mSides[SIDE_USB].mPanel;
    panel->SetTitle(present ? ShowManagerFormDetail::Own("USB Shows") : ShowManagerFormDetail::Own("USB - Unplugged"),
                    UBYTE(ShowManagerFormDetail::TITLE_HEIGHT * cScreenScaling::GetScalingFactor()),
                    Qt::Horizontal, Qt::AlignCenter);
    ShowListSelectedItemChanged();
}

// Refreshes only the part that changed. Internal shows are not listed on this page, so a change
// there needs no work, while an unknown location is traced and otherwise ignored.
void cShowManagerForm::ShowsChanged(eShowLocation location)
{
    switch (location)
    {
    case SHOW_LOCATION_FACTORY:
        RefreshFactoryShowList();
        break;
    case SHOW_LOCATION_USER:
        RefreshLocalShowLists();
        break;
    case SHOW_LOCATION_USB:
        RefreshUSBShowLists();
        break;
    case SHOW_LOCATION_INTERNAL:
        break;
    default:
        ERR_TRACE("Unhandled Show Location: %d", int(location));
        break;
    }
}

// A drive plugged in during a copy does not enable the transfer buttons: with mCopiesInProgress at
// 1, or a cancel still pending, they stay off whatever the drive's state. The lists are refreshed
// regardless.
void cShowManagerForm::USBHotplugChanged(bool)
{
    RefreshUSBShowLists();
    // The drive's presence is read again: the signal may be older than it.
    EnableTransferButtons(IsUSBPresent() && mCopiesInProgress == 0 && !mCancelPending);
    ShowListSelectedItemChanged();
}

// Returns false and leaves key untouched when nothing is selected or the row is of another type,
// so callers must check the result before reading key.
bool cShowManagerForm::SelectedKey(eSide side, sShowKey &key) const
{
    auto *row = dynamic_cast<cShowListWidgetPainter *>(mSides[side].mList->GetSelectedItem());
    if (row == nullptr)
        return false;
    key = row->GetShowKey();
    return true;
}

// Recall has two further conditions, the scene auto update and the preview mode, and either one
// keeps it disabled despite a selection. The icons follow the selection alone, so a blocked Recall
// button still shows its icon.
void cShowManagerForm::EnableSideButtons(const sSide &side, bool enable)
{
    side.mDelete->setEnabled(enable);
    side.mRename->setEnabled(enable);
    side.mInfo->setEnabled(enable);
    side.mUpdate->setEnabled(enable);
    side.mRecall->setEnabled(enable && !mRecallBlockedByAutoUpdate && !mRecallBlockedByPreview);
    for (cImageWidget *icon : {side.mDeleteIcon, side.mRenameIcon, side.mInfoIcon, side.mUpdateIcon, side.mRecallIcon})
        icon->setVisible(enable);
}

void cShowManagerForm::EnableSBCButtons(bool enable) { EnableSideButtons(mSides[SIDE_SBC], enable); }

void cShowManagerForm::EnableUSBButtons(bool enable) { EnableSideButtons(mSides[SIDE_USB], enable); }

// The one place that derives the per-side buttons from the selection. Code that changes the
// selection, the rows or a recall block has to call it, or the buttons keep their former state.
void cShowManagerForm::ShowListSelectedItemChanged()
{
    sShowKey key;
    if (SelectedKey(SIDE_SBC, key))
    {
        EnableSBCButtons(true);
        // Factory shows can be recalled and inspected but not deleted, renamed or overwritten. The
        // exceptions are applied after EnableSBCButtons(true), which would otherwise switch the
        // three buttons back on.
        if (key.mLocation == SHOW_LOCATION_FACTORY)
        {
            const sSide &side = mSides[SIDE_SBC];
            for (cSwitchWidget *button : {side.mDelete, side.mRename, side.mUpdate})
                button->setEnabled(false);
            for (cImageWidget *icon : {side.mDeleteIcon, side.mRenameIcon, side.mUpdateIcon})
                icon->setVisible(false);
        }
    }
    else
        EnableSBCButtons(false);
    EnableUSBButtons(SelectedKey(SIDE_USB, key));
}

// Applies the state as given, without looking at the drive or at running copies. The caller
// combines those conditions, as USBHotplugChanged does.
void cShowManagerForm::EnableTransferButtons(bool enable)
{
    for (cSwitchWidget *button : {mCopyToSBCButton, mCopyToUSBButton, mCopyAllToSBCButton, mCopyAllToUSBButton})
        button->setEnabled(enable);
}

// Stores the block first and then recomputes the buttons, because EnableSideButtons reads the
// flag. With no show selected Recall stays disabled even when the block is lifted.
void cShowManagerForm::SceneAutoUpdateStatusChangedSlot(bool on)
{
    mRecallBlockedByAutoUpdate = on;
    ShowListSelectedItemChanged();
}

void cShowManagerForm::ScenePreviewModeStatusChangedSlot(bool on)
{
    mRecallBlockedByPreview = on;
    ShowListSelectedItemChanged();
}

// Meaningful only in a slot running from a signal, because sender() is null otherwise. Whatever is
// not one of the five USB buttons, null included, counts as the desk side.
cShowManagerForm::eSide cShowManagerForm::SenderSide() const
{
    const QObject *source = sender();
    const sSide &usb = mSides[SIDE_USB];
    for (const QObject *button : {static_cast<const QObject *>(usb.mRecall), static_cast<const QObject *>(usb.mUpdate),
                                  static_cast<const QObject *>(usb.mInfo), static_cast<const QObject *>(usb.mDelete),
                                  static_cast<const QObject *>(usb.mRename)})
        if (source == button)
            return SIDE_USB;
    return SIDE_SBC;
}

void cShowManagerForm::InfoButtonClicked()
{
    using namespace ShowManagerFormDetail;
    const eSide side = SenderSide();
    sShowKey key;
    if (!SelectedKey(side, key))
        return;
    // The USB side is tested first, so the key's location matters only for the desk list, which
    // mixes factory and user shows. The words are only marked for translation here; Own(location)
    // translates them for the title.
    const char *location = side == SIDE_USB                          ? QT_TRANSLATE_NOOP("cShowManagerForm", "USB")
                           : key.mLocation == SHOW_LOCATION_FACTORY ? QT_TRANSLATE_NOOP("cShowManagerForm", "Factory")
                                                                     : QT_TRANSLATE_NOOP("cShowManagerForm", "User");
    mSides[side].mList->PublicRequestDisconnection();
    // The three lines go in with a single arg() call, which fills the places in one pass. A show
    // name that itself contains %2 is therefore left as it is and does not swallow the size line.
    const QString text = QStringLiteral("%1\n%2\n%3")
                             .arg(Own("Show Name: %1").arg(key.mName), Own("Show Size: %1KB").arg(key.mSizeKB),
                                  Own("Last Modified: %1").arg(key.mTime));
    // A new popup is made for each request because its text differs, so the previous one is
    // disposed of first and at most one is held.
    Retire(mInfoPopup);
    mInfoPopup = new cPopupMessage(this, Own("%1 Show Info").arg(Own(location)), text, BUTTONS_OK,
                                   MESSAGE_ICON_INFORMATION, true, true, nullptr, false);
    mInfoPopup->Display(UI_LAYER_POPUP);
}

// Leaves the caller's pointer null at once, while the popup itself lives until the event loop
// handles deleteLater. That lets a popup go even if one of its own signals is still being handled.
// A QPointer also turns null when the popup is destroyed elsewhere, so the first test covers that
// case too.
void cShowManagerForm::Retire(QPointer<cPopupMessage> &popup)
{
    if (popup.isNull())
        return;
    if (popup->IsDisplaying())
        popup->Close();
    popup->deleteLater();
    popup.clear();
}

bool cShowManagerForm::IsShowUnique(const sShowKey &key) const
{
    if (mClient == nullptr)
        return true;
    QList<sShowKey> keys;
    mClient->GetShows(keys, key.mLocation);
    return !keys.contains(key);
}

// The stricter of the two name checks: a typed name must pass the alphanumeric character set as
// well as the length limit.
bool cShowManagerForm::IsTypedNameAcceptable(const QString &name)
{
    return cCharSetValidator(CHAR_SET_ALPHANUMERIC, MAX_NAME_LENGTH).IsValid(name);
}

// For names that are already listed, where the character set is not enforced. It refuses what
// could not serve as one plain file name: an empty or too long name, the two directory names, path
// separators and control characters. So "a.b" and "..." pass, while ".." and "a/b" do not. The
// length counts UTF-16 units, and exactly MAX_NAME_LENGTH is still accepted.
bool cShowManagerForm::IsListedNameAcceptable(const QString &name)
{
    if (name.isEmpty() || name.size() > MAX_NAME_LENGTH || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    return true;
}

// Continues the action that was waiting for the disk space answer. mDiskCheck holds a single
// purpose, so only one check can be outstanding at a time.
void cShowManagerForm::ShowSpaceAvailable(bool enough)
{
    const eDiskCheck purpose = mDiskCheck;
    // Reset before the switch, so a follow-up step that starts another check does not have its
    // purpose wiped on return. A second answer to the same check finds the idle state and does
    // nothing.
    mDiskCheck = DISK_CHECK_IDLE;
    switch (purpose)
    {
    case DISK_CHECK_STORE:
        if (enough)
            ArchiveButtonClickedPostDiskCheck();
        else
            ShowPopup(POPUP_NO_SPACE_TO_STORE);
        break;
    // Overwriting shares the store action's popup when space is short; only the copy has a message
    // of its own.
    case DISK_CHECK_OVERWRITE:
        if (enough)
            PerformShowUpdate();
        else
            ShowPopup(POPUP_NO_SPACE_TO_STORE);
        break;
    case DISK_CHECK_COPY:
        if (enough)
            CopyButtonClickedPostDiskCheck();
        else
            ShowPopup(POPUP_NO_SPACE_ON_DESK);
        break;
    case DISK_CHECK_IDLE:
        break;
    }
}
