/*
 * Builds and runs a page that shows two library lists, the desk's and the USB drive's, with
 * buttons to copy, delete and rename the selected entry. The constructor creates and scales the
 * widgets, connects them and then fills the lists, because the later steps use widgets made by the
 * earlier ones. A button slot reads the selected key and hands the action to the client; a delete
 * first waits for a popup's answer and a rename for the keyboard's. A refresh replaces the rows,
 * and the key remembered for each side is what brings a selection back afterwards.
 */
#include "TouchScreen/Forms/Setup/Memory/LibraryManagerForm.h"

#include "Constants/KeyCharSets.h"
#include "Constants/PopupButtons.h"
#include "Constants/StyleKeys.h"
#include "QVTCommon/Protocol/UtilityPagesProtocol.h"
#include "QVTCommon/Surface/USBHotPlugFileManager.h"
#include "QVTCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/SceneListItemPainters.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Forms/Setup/Memory/PopupRowText.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerPageServices.h"

#include <QCoreApplication>

#include <algorithm>

namespace LibraryManagerFormDetail
{
using F = cLibraryManagerForm;
// Translation context of the page's own texts. It must stay equal to the context written in the
// QT_TRANSLATE_NOOP entries below, or the lookup finds no entry and the source text is shown.
constexpr const char *OWN = "cLibraryManagerForm";
// Design units, before screen scaling. Across the 780 wide page the left panel covers 6 to 298,
// the middle one 310 to 470 and the right one 482 to 774, which leaves gaps of 12.
constexpr int SIDE_WIDTH = 292;
constexpr int SIDE_HEIGHT = 488;
constexpr int EDGE = 6;
constexpr int TITLE_SIZE = 36;
// Indexed by eSide, so the order must follow the enum. The names go into the widgets' object
// names: SBC gives mSBCLibrariesPanel and mSBCDeleteButton.
const char *const SIDE_NAMES[F::NUMBER_OF_SIDES] = {"SBC", "USB"};
// Unscaled as well; ReNameButtonClicked scales it at each opening.
const QRect KEYBOARD_RECT(28, 155, 734, 327);

QString Own(const char *text)
{
    return QCoreApplication::translate(OWN, text);
}

// The third argument is Qt's disambiguation text, which tells a word used on a button apart from
// the same word in another role.
QString Label(const char *text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

// The parent owns the button through Qt's object tree, so nothing here deletes it. The rectangle
// is relative to the parent and unscaled, which is why the page's buttons are made before the
// constructor's scaling pass.
cSwitchWidget *MakeButton(QWidget *parent, const QString &label, const QString &style, const QString &name,
                          const QRect &rect)
{
    auto *button = new cSwitchWidget(parent);
    SetSwitchStyleAndFonts(button, style);
    button->SetLabelText(label);
    button->setObjectName(name);
    button->setGeometry(rect);
    return button;
}

// The texts stay untranslated in the table. CreatePopupMessages looks them up with mContext when
// the form is built, so mContext has to name the context under which they were marked.
struct sPopupRow
{
    F::ePopup mPopup;
    const char *mObjectName;
    const char *mContext;
    sPopupRowText mTitle;
    sPopupRowText mText;
    const sButtonDetail *mButtons;
    eMessageIcon mIcon;
};
// Rows are placed by their mPopup value and not by position, so their order is free. The copying
// row has no buttons, so CopyButtonClicked closes that popup itself.
const sPopupRow POPUPS[] = {
    {F::POPUP_DELETE_SBC, "DeleteSBCLibrary", OWN, QT_TRANSLATE_NOOP("cLibraryManagerForm", "Delete?"),
     QT_TRANSLATE_NOOP("cLibraryManagerForm", "Delete Kalix library.\nContinue?"), BUTTONS_YES_NO,
     MESSAGE_ICON_QUESTION},
    {F::POPUP_DELETE_USB, "DeleteUSBLibrary", OWN, QT_TRANSLATE_NOOP("cLibraryManagerForm", "Delete?"),
     QT_TRANSLATE_NOOP("cLibraryManagerForm", "Delete USB library.\nContinue?"), BUTTONS_YES_NO,
     MESSAGE_ICON_QUESTION},
    {F::POPUP_NAME_ERROR, "LibraryNameErrorMessage", OWN, QT_TRANSLATE_NOOP("cLibraryManagerForm", "Error"),
     QT_TRANSLATE_NOOP("cLibraryManagerForm", "Library name already exists"), BUTTONS_OK, MESSAGE_ICON_WARNING},
    {F::POPUP_COPYING, "CopyingLibrariesMessage", OWN, QT_TRANSLATE_NOOP("cLibraryManagerForm", "Copying"),
     QT_TRANSLATE_NOOP("cLibraryManagerForm", "Copying libraries - do not remove USB..."), BUTTONS_NONE,
     MESSAGE_ICON_WARNING},
};
// Catches a popup added to the enum without a row, which would leave a null pointer in mPopups for
// ShowPopup to follow. It compares counts only: a value listed twice would pass while another had
// no row.
static_assert(sizeof POPUPS / sizeof POPUPS[0] == F::NUMBER_OF_POPUPS, "one row a popup");
} // namespace LibraryManagerFormDetail

cLibraryManagerForm::cLibraryManagerForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent)
{
    // Without a holder mClient stays null; the page still opens, with empty lists and nothing to
    // act on.
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        mClient = holder->GetLibraryManagerClient();
    setObjectName(QStringLiteral("LibraryManagerForm"));
    SetHelpName(QStringLiteral("LibraryManagerClient"));
    CreateUI();
    // The geometry was set in design units, so scaling has to follow CreateUI. Widgets made after
    // this pass are not covered by it, which is why the rename keyboard is scaled where it is
    // created.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    ConnectSignals();
    CreatePopupMessages();
    RefreshLibraryLists();
    // RefreshLibraryLists leaves the copy buttons alone, so their first state is set here from the
    // drive's presence.
    EnableTransferButtons(IsUSBPresent());
    LibraryListSelectedItemChanged();
    // Made after the panels, so it starts above them in Qt's stacking order of sibling widgets.
    mBlocker = new cPermissionBlockingWidget(this, PERMISSION_3_LIBRARY_MANAGER, true);
}

// The form owns the rows and frees them here. The list widgets are still alive at this point,
// because Qt deletes child widgets in the base class destructor, which runs after this body.
cLibraryManagerForm::~cLibraryManagerForm()
{
    for (int side = SIDE_SBC; side < NUMBER_OF_SIDES; ++side)
        ClearRows(eSide(side));
}

void cLibraryManagerForm::CreateUI()
{
    using namespace LibraryManagerFormDetail;
    setFixedSize(WIDTH, HEIGHT);
    CreateSide(SIDE_SBC, EDGE);
    CreateSide(SIDE_USB, WIDTH - EDGE - SIDE_WIDTH);

    mLibraryManipulationPanel = new cStyledPanel(this);
    mLibraryManipulationPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mLibraryManipulationPanel->setGeometry((WIDTH - 160) / 2, EDGE, 160, 325);
    mLibraryManipulationPanel->setMinimumWidth(160);
    mLibraryManipulationPanel->QObject::setObjectName(QStringLiteral("mLibraryManipulationPanel"));
    mCopyToSBCButton = MakeButton(mLibraryManipulationPanel, Own("<< Copy To Kalix"), MOMENTARY_DEFAULT,
                                  QStringLiteral("mCopyToSBCButton"), QRect(10, 190, 140, 30));
    mCopyToUSBButton = MakeButton(mLibraryManipulationPanel, Own("Copy To USB >>"), MOMENTARY_DEFAULT,
                                  QStringLiteral("mCopyToUSBButton"), QRect(10, 240, 140, 30));
}

// Builds one side in full. The two sides share the layout and differ in name prefix, title and
// controller list name. The pointers land in mSides[which], where SideOf later compares them with
// the sender to find the side.
void cLibraryManagerForm::CreateSide(eSide which, int x)
{
    using namespace LibraryManagerFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const QString prefix = QStringLiteral("m%1").arg(QLatin1String(SIDE_NAMES[which]));
    sSide &side = mSides[which];
    side.mPanel = new cStyledPanel(this);
    side.mPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    side.mPanel->setGeometry(x, EDGE, SIDE_WIDTH, SIDE_HEIGHT);
    if (fonts != nullptr)
        side.mPanel->SetFont(fonts->mPanelTitleStyle);
    // The title height is multiplied by the scaling factor here, for example 36 at a factor of 1.5
    // gives 54, while the panel's geometry stays in design units for the later scaling pass. The
    // USB side reads as unplugged until the first refresh checks the drive.
    side.mPanel->SetTitle(which == SIDE_SBC ? Own("Kalix Libraries") : Own("USB - Unplugged"),
                          UBYTE(TITLE_SIZE * cScreenScaling::GetScalingFactor()), Qt::Horizontal, Qt::AlignCenter);
    side.mPanel->QObject::setObjectName(prefix + QStringLiteral("LibrariesPanel"));

    side.mList = new cQVTListboxWidget(GetControlFlags(), side.mPanel);
    side.mList->setObjectName(prefix + QStringLiteral("LibrariesList"));
    side.mList->setGeometry(10, 44, 272, 311);
    if (fonts != nullptr)
        side.mList->SetFontStyles(fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle3,
                                  fonts->mListboxInactiveStyle);

    side.mDelete = MakeButton(side.mPanel, Label("Delete"), MOMENTARY_RED, prefix + QStringLiteral("DeleteButton"),
                              QRect(20, 375, 120, 30));
    side.mRename = MakeButton(side.mPanel, Label("Rename"), "MOMENTARY_BLUE", prefix + QStringLiteral("RenameButton"),
                              QRect(152, 375, 120, 30));
    // mIcon is a reference to the field in sSide, so the assignment in the loop stores the new
    // widget in the form. The two buttons must exist by now, since mOn copies their pointers to
    // serve as the icons' parents.
    const struct
    {
        cImageWidget *&mIcon;
        cSwitchWidget *mOn;
        const char *mName;
        const char *mImage;
    } icons[] = {{side.mDeleteIcon, side.mDelete, "DeleteIcon", "DELETE"},
                 {side.mRenameIcon, side.mRename, "RenameIcon", "EDIT"}};
    for (const auto &icon : icons)
    {
        icon.mIcon = new cImageWidget(icon.mOn);
        icon.mIcon->setObjectName(prefix + QLatin1String(icon.mName));
        icon.mIcon->setGeometry(4, 5, 20, 20);
        icon.mIcon->SetIcon(QString::fromLatin1(icon.mImage), cImageWidget::STRETCHED);
    }

    // An external controller scrolls either list through a driver of its
    // own, which goes with the list.
    const char *const names[] = {UtilityPagesProtocol::LIBRARY_SBC_LIST_NAME,
                                 UtilityPagesProtocol::LIBRARY_USB_LIST_NAME};
    // The names are indexed by eSide, so their order must match the enum. The prefixed name is
    // kept in a local string because c_str() has to stay valid while the driver is constructed.
    const std::string name = ApplyPrefix(GetTouchScreenType(), names[which]).mName;
    side.mDriver = new cListboxControlDriverWrapper(side.mList, name.c_str(), GetExternalControllerManager(),
                                                    cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
    side.mDriver->setParent(side.mList);
}

void cLibraryManagerForm::ConnectSignals()
{
    using C = cLibraryManagerForm;
    // Queued, so a change the client announces during one of the form's calls reaches
    // LibraryChangedSlot from the event loop and not inside that call. The rows are therefore not
    // replaced underneath CopyLibrary, DeleteLibrary or ReNameLibrary.
    if (mClient != nullptr)
        connect(mClient, &cLibraryManagerClient::LibraryChangedSignal, this, &C::LibraryChangedSlot,
                Qt::QueuedConnection);
    if (cUSBHotPlugFileManager *usb = cShowManagerPageServices::USBManager())
        connect(usb, &cUSBHotPlugFileManager::USBHotplugChanged, this, &C::USBHotplugChanged);
    // Both sides share the delete and rename slots, which work out the side from sender().
    for (const sSide &side : mSides)
    {
        connect(side.mDelete, &cSwitchWidget::Released, this, &C::DeleteButtonClicked);
        connect(side.mRename, &cSwitchWidget::Released, this, &C::ReNameButtonClicked);
        connect(side.mList, &cListboxWidget::SelectedItemChanged, this, &C::LibraryListSelectedItemChanged);
    }
    connect(mCopyToSBCButton, &cSwitchWidget::Released, this, &C::CopyButtonClicked);
    connect(mCopyToUSBButton, &cSwitchWidget::Released, this, &C::CopyButtonClicked);
}

void cLibraryManagerForm::CreatePopupMessages()
{
    using namespace LibraryManagerFormDetail;
    // Each popup is built once and reused, so ActionPopupResult can tell which one answered by
    // comparing pointers.
    for (const sPopupRow &row : POPUPS)
    {
        auto *popup = new cPopupMessage(this, row.mTitle.Translated(row.mContext),
                                        row.mText.Translated(row.mContext), row.mButtons, row.mIcon,
                                        true, true, nullptr, false);
        popup->setObjectName(QString::fromLatin1(row.mObjectName));
        mPopups[row.mPopup] = popup;
    }
}

void cLibraryManagerForm::ShowPopup(ePopup popup)
{
    mPopups[popup]->Display(UI_LAYER_POPUP);
}

// No USB manager counts as no drive, so the page falls back to its unplugged state.
bool cLibraryManagerForm::IsUSBPresent() const
{
    const cUSBHotPlugFileManager *usb = cShowManagerPageServices::USBManager();
    return usb != nullptr && usb->IsUSBPresent();
}

eLibraryLocation cLibraryManagerForm::LocationOf(eSide side)
{
    return side == SIDE_SBC ? LIBRARY_LOCATION_USER : LIBRARY_LOCATION_USB;
}

// A sender that matches none of the USB tests falls to SIDE_SBC, so a further button on the USB
// side has to be added here. The copy button that fills the desk counts as USB because its source
// is there.
cLibraryManagerForm::eSide cLibraryManagerForm::SideOf(QObject *sender) const
{
    const sSide &usb = mSides[SIDE_USB];
    return sender == usb.mDelete || sender == usb.mRename || sender == mCopyToSBCButton ||
                   sender == usb.mKeyboard
               ? SIDE_USB
               : SIDE_SBC;
}

// The list holds pointers to the rows, so it is emptied before they are deleted; the other order
// would leave it pointing at freed rows.
void cLibraryManagerForm::ClearRows(eSide side)
{
    mSides[side].mList->RemoveAllItems();
    qDeleteAll(mSides[side].mRows);
    mSides[side].mRows.clear();
}

// Appends to mRows without clearing them, so ClearRows must run first or the old rows would be
// listed again. Rows are new objects at each refresh, so a selection is carried over by key: the
// row whose key equals mRemembered is noted and selected at the end. If that library is gone,
// nothing is selected here.
void cLibraryManagerForm::FillSide(eSide which, const QList<sLibraryKey> &keys)
{
    sSide &side = mSides[which];
    cLibraryListWidgetPainter *noted = nullptr;
    for (const sLibraryKey &key : keys)
    {
        auto *row = new cLibraryListWidgetPainter(key, true);
        side.mRows.append(row);
        if (key == side.mRemembered)
            noted = row;
    }
    // Sorting moves the pointers and not the rows, so the noted pointer stays valid. Being stable,
    // the sort keeps names that compare equal, such as ones differing only in case, in the
    // client's order.
    std::stable_sort(side.mRows.begin(), side.mRows.end(), cLibraryListWidgetPainter::CaseInsensitiveLibraryCompare);
    for (cLibraryListWidgetPainter *row : side.mRows)
        side.mList->AddItemLater(row);
    // The rows are added in one batch and taken up by this call, so the selection below has to
    // come after it.
    side.mList->UpdateList();
    if (noted != nullptr)
        side.mList->SetSelectedItem(noted, true);
}

// Rebuilds both sides from the client. Both lists are fetched before the old rows go; without a
// client they stay empty, and the page is simply cleared.
void cLibraryManagerForm::RefreshLibraryLists()
{
    using namespace LibraryManagerFormDetail;
    QList<sLibraryKey> user;
    QList<sLibraryKey> usb;
    if (mClient != nullptr)
    {
        mClient->GetLibraries(user, LIBRARY_LOCATION_USER);
        mClient->GetLibraries(usb, LIBRARY_LOCATION_USB);
    }
    ClearRows(SIDE_SBC);
    ClearRows(SIDE_USB);
    FillSide(SIDE_SBC, user);
    const bool present = IsUSBPresent();
    // With no drive the fetched USB keys are dropped, so mRows and ListedNames are empty for that
    // side too.
    if (present)
        FillSide(SIDE_USB, usb);
    mSides[SIDE_USB].mPanel->SetTitle(present ? Own("USB Libraries") : Own("USB - Unplugged"),
                                      UBYTE(TITLE_SIZE * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                                      Qt::AlignCenter);
    // The same name that CreateSide composed, set again after SetTitle as it is there.
    mSides[SIDE_USB].mPanel->QObject::setObjectName(QStringLiteral("mUSBLibrariesPanel"));
    LibraryListSelectedItemChanged();
}

// The location is ignored: a change on either side rebuilds both lists.
void cLibraryManagerForm::LibraryChangedSlot(eLibraryLocation)
{
    RefreshLibraryLists();
}

// The lists follow the presence read from the USB manager, the copy buttons the value carried by
// the signal.
void cLibraryManagerForm::USBHotplugChanged(bool present)
{
    RefreshLibraryLists();
    EnableTransferButtons(present);
    LibraryListSelectedItemChanged();
}

// Both directions need the drive, so the two buttons switch together. They do not follow the
// selection; CopyButtonClicked returns early when the source side has none.
void cLibraryManagerForm::EnableTransferButtons(bool enable)
{
    mCopyToSBCButton->setEnabled(enable);
    mCopyToUSBButton->setEnabled(enable);
}

void cLibraryManagerForm::EnableSBCButtons(bool enable)
{
    EnableSideButtons(SIDE_SBC, enable);
}

void cLibraryManagerForm::EnableUSBButtons(bool enable)
{
    EnableSideButtons(SIDE_USB, enable);
}

void cLibraryManagerForm::EnableSideButtons(eSide which, bool enable)
{
    const sSide &side = mSides[which];
    side.mDelete->setEnabled(enable);
    side.mRename->setEnabled(enable);
    side.mDeleteIcon->setVisible(enable);
    side.mRenameIcon->setVisible(enable);
}

// Delete and Rename need a selected row on their own side, so each side is judged separately. It
// runs on selection changes and after each refresh, because a refresh can remove the selected row.
void cLibraryManagerForm::LibraryListSelectedItemChanged()
{
    EnableSBCButtons(mSides[SIDE_SBC].mList->GetSelectedItem() != nullptr);
    EnableUSBButtons(mSides[SIDE_USB].mList->GetSelectedItem() != nullptr);
}

// A side with no selection, or with a row of another type, yields a default key, as dynamic_cast
// gives null for both. Callers test IsValid() before using the result.
sLibraryKey cLibraryManagerForm::SelectedKey(eSide side) const
{
    const auto *row = dynamic_cast<const cLibraryListWidgetPainter *>(mSides[side].mList->GetSelectedItem());
    return row != nullptr ? row->GetLibraryKey() : sLibraryKey();
}

QStringList cLibraryManagerForm::ListedNames(eSide side) const
{
    QStringList names;
    for (const cLibraryListWidgetPainter *row : mSides[side].mRows)
        names.append(row->GetLibraryKey().mName);
    return names;
}

void cLibraryManagerForm::CopyButtonClicked()
{
    // "<< Copy To Kalix" copies from the USB side.
    const eSide from = sender() == mCopyToSBCButton ? SIDE_USB : SIDE_SBC;
    const eSide to = from == SIDE_USB ? SIDE_SBC : SIDE_USB;
    const sLibraryKey source = SelectedKey(from);
    if (!source.IsValid() || mClient == nullptr)
        return;
    // A copy in the client's memory and a queued send: it returns at once.
    ShowPopup(POPUP_COPYING);
    const cLibraryManagerClient::eLibraryCopyResult result = mClient->CopyLibrary(source, LocationOf(to));
    // Closed before the result is handled, so the name error popup does not come up beside it.
    mPopups[POPUP_COPYING]->Close();
    switch (result)
    {
    case cLibraryManagerClient::LIBRARY_COPY_OK:
        // The destination's key is the source's name and type under the other location, which is
        // the key the copy will have in the list. Copying from USB to the desk thus selects the
        // new desk row and keeps the USB row selected. Both keys must be set before the refresh,
        // which reads them in FillSide.
        mSides[to].mRemembered = sLibraryKey(source.mName, LocationOf(to), source.mType);
        mSides[from].mRemembered = source;
        RefreshLibraryLists();
        break;
    case cLibraryManagerClient::LIBRARY_COPY_NOT_UNIQUE:
        // A refused copy leaves the lists as they are; forgetting both keys keeps a later refresh
        // from jumping back to an earlier copy.
        mSides[SIDE_SBC].mRemembered = sLibraryKey();
        mSides[SIDE_USB].mRemembered = sLibraryKey();
        ShowPopup(POPUP_NAME_ERROR);
        break;
    default:
        mSides[SIDE_SBC].mRemembered = sLibraryKey();
        mSides[SIDE_USB].mRemembered = sLibraryKey();
        break;
    }
}

// Only asks the question. The deletion itself happens in ActionPopupResult when the popup is
// answered with yes.
void cLibraryManagerForm::DeleteButtonClicked()
{
    const eSide side = SideOf(sender());
    if (mSides[side].mList->GetSelectedItem() == nullptr)
        return;
    mSides[side].mList->PublicRequestDisconnection();
    ShowPopup(side == SIDE_SBC ? POPUP_DELETE_SBC : POPUP_DELETE_USB);
}

void cLibraryManagerForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    if (source == nullptr || result != MESSAGE_RESULT_POSITIVE)
        return;
    // Only the two delete questions carry an action; a positive answer from another popup ends
    // here.
    if (source != mPopups[POPUP_DELETE_SBC] && source != mPopups[POPUP_DELETE_USB])
        return;
    const eSide side = source == mPopups[POPUP_DELETE_USB] ? SIDE_USB : SIDE_SBC;
    mSides[side].mRemembered = sLibraryKey();
    // The selection is read again when the answer arrives, not kept from the button press. If a
    // refresh has since left the side without one, the key is invalid and nothing is sent. The row
    // is not removed here but at the next rebuild of the list.
    const sLibraryKey key = SelectedKey(side);
    if (key.IsValid() && mClient != nullptr)
        mClient->DeleteLibrary(key);
}

void cLibraryManagerForm::ReNameButtonClicked()
{
    using namespace LibraryManagerFormDetail;
    const eSide which = SideOf(sender());
    sSide &side = mSides[which];
    const sLibraryKey key = SelectedKey(which);
    if (!key.IsValid())
        return;
    // Each side gets its keyboard at the first rename and keeps it. The connection belongs in this
    // branch: made again at each press, it would deliver one result several times. Later openings
    // only put the current name back into the text field.
    if (side.mKeyboard == nullptr)
    {
        side.mKeyboard = new cKeyboardForm(key.mName, BUTTONS3_APPLY_CANCEL, CHAR_SET_ALPHANUMERIC, MAX_NAME_LENGTH,
                                           this);
        cQVTScreenScaling::ScaleWidget(side.mKeyboard);
        cQVTScreenScaling::ScaleWidgetUIChildren(side.mKeyboard);
        connect(side.mKeyboard, &cKeyboardForm::KeyboardResult, this, &cLibraryManagerForm::KeyboardResult);
    }
    else
        side.mKeyboard->SetText(key.mName);
    side.mList->PublicRequestDisconnection();
    side.mKeyboard->Open(cQVTScreenScaling::GetScaledGeometry(KEYBOARD_RECT), this, false);
}

// Results other than positive and no action leave the keyboard open.
void cLibraryManagerForm::KeyboardResult(cKeyboardForm *source, eMessageResult result)
{
    if (source == nullptr || (source != mSides[SIDE_SBC].mKeyboard && source != mSides[SIDE_USB].mKeyboard))
        return;
    if (result == MESSAGE_RESULT_POSITIVE)
        ReNameLibraryApplyButtonPressed(source->GetText(), source);
    else if (result == MESSAGE_RESULT_NO_ACTION)
        ReNameLibraryCancelButtonPressed(source);
}

// Expects a non-null source, which KeyboardResult has checked. The keyboard's pointer tells the
// side, and the library to rename is whatever is selected there now, so a selection lost while
// typing means no rename.
void cLibraryManagerForm::ReNameLibraryApplyButtonPressed(const QString &name, cKeyboardForm *source)
{
    const eSide side = source == mSides[SIDE_USB].mKeyboard ? SIDE_USB : SIDE_SBC;
    // Closed before the rename, so the keyboard is out of the way if the name error popup has to
    // be shown.
    source->Close();
    const sLibraryKey key = SelectedKey(side);
    if (!key.IsValid() || mClient == nullptr)
        return;
    if (mClient->ReNameLibrary(key, name) == cLibraryManagerClient::LIBRARY_COPY_NOT_UNIQUE)
        ShowPopup(POPUP_NAME_ERROR);
}

void cLibraryManagerForm::ReNameLibraryCancelButtonPressed(cKeyboardForm *source)
{
    if (source != nullptr)
        source->Close();
}
