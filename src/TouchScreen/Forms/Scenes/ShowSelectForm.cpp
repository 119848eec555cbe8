/*
 * Fills a popup with the shows of one location and reports the one the user picks. RefreshShowList
 * rebuilds the rows from scratch, and opening the popup, choosing another location, plugging a USB
 * drive and changes to the factory, user or USB shows all lead to it. The form owns the row
 * painters in mShowItems while the list box refers to the same objects, so rows must leave the
 * list box before their painters are deleted. Ok follows the selection, and a choice goes out
 * through ShowSelected once the popup has closed.
 */
#include "TouchScreen/Forms/Scenes/ShowSelectForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "QVTCommon/Surface/USBHotPlugFileManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/ShowListItemPainters.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Scenes/ScenesScreenParts.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerPageServices.h"

#include <QCoreApplication>

namespace ShowSelectFormDetail
{
// The popup as designed for a scaling of 1.
constexpr int TITLE_SIZE = 36;
// QRect::bottom() is top plus height minus one, so this list ends at 45 + 311 - 1 = 355, the value
// from which CreateUI places the lower rows.
const QRect SHOWS_LIST(10, 45, 272, 311);
constexpr int LOCATION_X = 46;
constexpr int LOCATION_WIDTH = 200;
constexpr int LOCATION_HEIGHT = 35;
constexpr int OK_X = 17;
constexpr int CANCEL_X = 154;
constexpr int BUTTON_WIDTH = 120;
constexpr int BUTTON_HEIGHT = 30;
// Room kept under the list for the location list and the buttons.
constexpr int LOWER_ROWS = 64;
constexpr int BUTTONS_BELOW_LIST = 35;

QString Own(const char *text) { return QCoreApplication::translate("cShowSelectForm", text); }
// The context and the "Button label" disambiguation are both part of the lookup key; with either
// one changed, Qt no longer finds the translation and returns the source text.
QString Button(const char *text) { return QCoreApplication::translate("cUICommonTr", text, "Button label"); }
QString LocationTitle(eShowLocation location)
{
    return Own("%1 Shows").arg(sShowKey::LocationDescription(location));
}
} // namespace ShowSelectFormDetail

// The order of steps matters: CreateUI sets child geometry in design pixels, the two scaling calls
// then enlarge it, and the drivers need the finished list widgets. The parameter has been moved
// from by the time the body runs, so the body reads mLocations and not locations.
cShowSelectForm::cShowSelectForm(cFormBase *parent, QList<eShowLocation> locations)
    : cSquishableWidget(parent), cControlData(*parent), mParentForm(parent), mLocations(std::move(locations))
{
    mCurrentLocation = mLocations.isEmpty() ? SHOW_LOCATION_INVALID : mLocations.first();
    CreateUI();
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    CreateDrivers();
    ConnectSignalsSlots();
    // Row 0 is the location already stored in mCurrentLocation, so the visible choice and the
    // member agree from the start. With no locations offered there is no row to select.
    if (!mLocations.isEmpty())
        mShowLocationSelect->SetCurrentIndex(0);
    hide();
}

// The list box is a descendant widget and outlives this body, as Qt deletes children in the base
// destructor. Emptying it first keeps it from holding pointers to deleted painters.
cShowSelectForm::~cShowSelectForm()
{
    mShowsList->RemoveAllItems();
    qDeleteAll(mShowItems);
}

// Creates the widgets at design size, leaving their scaling to the constructor. Fonts are
// optional: without a font manager the styles are skipped, and the location list is not given its
// Init call either.
void cShowSelectForm::CreateUI()
{
    using namespace ShowSelectFormDetail;
    using ScenesScreenParts::MakeButton;
    setObjectName(QStringLiteral("cShowSelectForm"));
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Exists() ? cTouchScreenFontManager::Instance()
                                                                             : nullptr;
    const double scale = cScreenScaling::GetScalingFactor();
    setFixedSize(WIDTH, HEIGHT);

    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("MainPanel"));
    mMainPanel->setGeometry(0, 0, WIDTH, HEIGHT);
    mMainPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    if (fonts != nullptr)
        mMainPanel->SetFont(fonts->mPanelTitleStyle);
    // The title height is an argument and not a child's geometry, so it is multiplied by the
    // scaling factor here. RefreshShowList later passes GetTitleHeight() back in, which keeps this
    // height when the text changes.
    mMainPanel->SetTitle(Own("Shows"), UBYTE(TITLE_SIZE * scale), Qt::Horizontal, Qt::AlignCenter);

    mShowsList = new cQVTListboxWidget(GetControlFlags(), mMainPanel);
    mShowsList->setObjectName(QStringLiteral("ShowsList"));
    mShowsList->setGeometry(SHOWS_LIST);
    if (fonts != nullptr)
        mShowsList->SetFontStyles(fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle3,
                                  fonts->mListboxInactiveStyle);

    // The lower rows share what is left under the list's bottom edge.
    const int listBottom = SHOWS_LIST.bottom();
    // With the list ending at 355, room is 474 - 355 - 64 = 55. A third of it goes above the
    // location list, giving 355 + 18.3, cut to 373; the buttons start at 355 + 35 + 36.7, cut to
    // 426, and so end at 455, inside the 475 high panel.
    const int room = (HEIGHT - 1) - listBottom - LOWER_ROWS;
    const int locationTop = int(listBottom + room / 3.0);
    const int buttonsTop = int(listBottom + BUTTONS_BELOW_LIST + room / 1.5);

    mShowLocationSelect = new cListSelectionWidget(*this, mMainPanel);
    mShowLocationSelect->setObjectName(QStringLiteral("ShowLocationSelect"));
    mShowLocationSelect->setGeometry(LOCATION_X, locationTop, LOCATION_WIDTH, LOCATION_HEIGHT);
    if (fonts != nullptr)
        mShowLocationSelect->Init(mParentForm, mParentForm, fonts->mListboxStyle1, fonts->mListboxStyle2,
                                  fonts->mListboxStyle1, fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    // Rows are added in the order of mLocations, and ShowLocationSelectChanged depends on that to
    // turn a row index back into a location.
    for (eShowLocation location : mLocations)
        mShowLocationSelect->AddItemLater(LocationTitle(location), true);
    mShowLocationSelect->UpdateList();

    mSelectShow = MakeButton(mMainPanel, Button("Ok"), MOMENTARY_GREEN, "SelectShow");
    mSelectShow->setGeometry(OK_X, buttonsTop, BUTTON_WIDTH, BUTTON_HEIGHT);
    mCancel = MakeButton(mMainPanel, Button("Cancel"), MOMENTARY_RED, "Cancel");
    mCancel->setGeometry(CANCEL_X, buttonsTop, BUTTON_WIDTH, BUTTON_HEIGHT);
    // Nothing is selected yet; UpdateOkButton enables the button once a show is.
    mSelectShow->setEnabled(false);
}

// Wraps both lists for the external controllers, under names prefixed with this touch screen's
// type. Making the form their Qt parent ties the wrappers' lifetime to it.
void cShowSelectForm::CreateDrivers()
{
    namespace P = ScenesScreenProtocol;
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    mShowListDriver = new cListboxControlDriverWrapper(mShowsList,
                                                       ApplyPrefix(GetTouchScreenType(), P::SHOW_SELECT_SHOW_LIST_NAME),
                                                       manager, cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
    mShowListDriver->setParent(this);
    mLocationListDriver = new cListboxControlDriverWrapper(
        mShowLocationSelect->GetUserControl(), ApplyPrefix(GetTouchScreenType(), P::SHOW_SELECT_LOCATION_LIST_NAME),
        manager, cListboxControlDriverWrapper::SWITCH);
    mLocationListDriver->setParent(this);
}

// Either manager may be absent, in which case its connection is left out and the popup simply
// doesn't follow those changes. The queued connections run their slots from the event loop, so a
// rebuild of the list never happens inside the sender's own call.
void cShowSelectForm::ConnectSignalsSlots()
{
    using C = cShowSelectForm;
    if (cUSBHotPlugFileManager *usb = cShowManagerPageServices::USBManager())
        connect(usb, &cUSBHotPlugFileManager::USBHotplugChanged, this, &C::USBHotplugChanged, Qt::QueuedConnection);
    if (cShowManagerClient *client = Client())
        connect(client, &cShowManagerClient::ShowsChanged, this, &C::ShowsChanged, Qt::QueuedConnection);
    connect(mSelectShow, &cSwitchWidget::Released, this, &C::SelectShowButtonPressed);
    connect(mCancel, &cSwitchWidget::Released, this, &C::CancelButtonPressed);
    connect(mShowsList, &cListboxWidget::SelectedItemChanged, this, &C::ShowListSelectedItemChanged);
    connect(mShowLocationSelect, &cListSelectionWidget::CurrentIndexChanged, this, &C::ShowLocationSelectChanged);
}

cShowManagerClient *cShowSelectForm::Client()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetShowManagerClient() : nullptr;
}

bool cShowSelectForm::IsUSBPresent()
{
    const cUSBHotPlugFileManager *usb = cShowManagerPageServices::USBManager();
    return usb != nullptr && usb->IsUSBPresent();
}

// Reads the list again on each opening, and keeps the rectangle the popup was given because
// ExternalCloseRequest tests touches against it.
void cShowSelectForm::Display()
{
    mDisplaying = true;
    mShownRect = ScenesScreenParts::ShowCentredPopup(*mParentForm, this);
    RefreshShowList();
}

// Replaces all rows with the current location's shows, then brings the title and the Ok button
// into line. Without a client the key list stays empty and so does the list box.
void cShowSelectForm::RefreshShowList()
{
    using namespace ShowSelectFormDetail;
    // Rows go first, painters second: the other way round the list box would still refer to
    // deleted objects.
    mShowsList->RemoveAllItems();
    qDeleteAll(mShowItems);
    mShowItems.clear();
    QList<sShowKey> keys;
    if (cShowManagerClient *client = Client())
        client->GetShows(keys, mCurrentLocation);
    for (const sShowKey &key : keys)
        mShowItems.append(new cShowListWidgetPainter(key));

    QString title;
    bool listed = true;
    if (mCurrentLocation == SHOW_LOCATION_USB)
    {
        // With the drive unplugged, any shows the client still returns are kept out of the list
        // box and the title says why. Their painters remain in mShowItems and are freed by the
        // next refresh or the destructor.
        listed = IsUSBPresent();
        title = listed ? Own("USB Shows") : Own("USB - Unplugged");
    }
    else
        title = LocationTitle(mCurrentLocation);
    if (listed)
        for (cShowListWidgetPainter *item : mShowItems)
            mShowsList->AddItemLater(item);
    mShowsList->ListHasModified();
    mMainPanel->SetTitle(title, mMainPanel->GetTitleHeight(), Qt::Horizontal, Qt::AlignCenter);
    // The selected row may have gone with the old painters, so the button is worked out again
    // after the rebuild.
    UpdateOkButton();
}

const cShowListWidgetPainter *cShowSelectForm::SelectedShow() const
{
    // qobject_cast passes null through and also gives null for an item of another class, so
    // callers have just one case to check.
    return qobject_cast<const cShowListWidgetPainter *>(mShowsList->GetSelectedItem());
}

void cShowSelectForm::UpdateOkButton() { mSelectShow->setEnabled(SelectedShow() != nullptr); }

void cShowSelectForm::ShowListSelectedItemChanged() { UpdateOkButton(); }

void cShowSelectForm::ShowLocationSelectChanged(int Index)
{
    // With two locations offered, 0 and 1 are accepted, while -1 or 2 is traced and leaves the
    // current location and its rows as they were.
    if (Index < 0 || Index >= mLocations.size())
    {
        TRACE("show select: no offered location at %d", Index);
        return;
    }
    mCurrentLocation = mLocations.at(Index);
    RefreshShowList();
}

// Ends the display for every way out: Ok, Cancel and a touch outside. The form is only taken off
// the parent's layer, not deleted, so Display can show it again.
void cShowSelectForm::Close()
{
    // Lets go of the widget an external controller is working on before the popup disappears from
    // under it.
    if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
    mDisplaying = false;
    mParentForm->RemoveFromLocalLayer(this);
}

void cShowSelectForm::SelectShowButtonPressed()
{
    const cShowListWidgetPainter *item = SelectedShow();
    if (item == nullptr)
        return;
    // The key is copied because a refresh deletes the painter it came from, and a receiver of
    // ShowSelected may cause one. Closing before the signal also means receivers find
    // IsDisplaying() already false.
    const sShowKey chosen = item->GetShowKey();
    Close();
    emit ShowSelected(chosen);
}

void cShowSelectForm::CancelButtonPressed() { Close(); }

// Point must be in the same coordinates as mShownRect. QRect::contains counts the edges as inside,
// so a touch on the border keeps the popup open.
void cShowSelectForm::ExternalCloseRequest(QPoint Point)
{
    if (mShownRect.contains(Point))
        return;
    Close();
}

// The flag is ignored because RefreshShowList asks the USB manager itself, which gives the state
// at the time the queued slot runs.
void cShowSelectForm::USBHotplugChanged(bool) { RefreshShowList(); }

void cShowSelectForm::ShowsChanged(eShowLocation ShowLocation)
{
    switch (ShowLocation)
    {
    // These three refresh whichever location is on show, without comparing it to mCurrentLocation;
    // a change elsewhere costs a rebuild of the same rows.
    case SHOW_LOCATION_FACTORY:
    case SHOW_LOCATION_USER:
    case SHOW_LOCATION_USB:
        RefreshShowList();
        break;
    case SHOW_LOCATION_INTERNAL:
        break;
    default:
        TRACE("Unhandled Show Location: %d", int(ShowLocation));
        break;
    }
}
