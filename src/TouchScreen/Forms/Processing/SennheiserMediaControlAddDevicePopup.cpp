/*
 * Lays out a popup from fixed unscaled rectangles and shows it, like its keypad, through the
 * owning form's local layer. An address goes from the keypad's result into the label of the
 * address field, and from that label into the init text posted to the manager. The manager's
 * signals come back the other way: a reported device raises the confirmation, and a disabled
 * system takes the popup down. mDisplayed, set by Display and cleared by DetachFromLayer, decides
 * whether those two reports are acted on. Without a manager the popup still opens and closes, but
 * nothing is posted.
 */
#include "TouchScreen/Forms/Processing/SennheiserMediaControlAddDevicePopup.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"

#include <QHostAddress>
#include <QTimer>

const char cSennheiserMediaControlAddDevicePopup::DEVICE_TYPE[] = "EM Mic Receiver";

namespace SennheiserMediaControlAddDevicePopupDetail
{
// May be null, which BuildWidgets tests before it takes a style from the result.
const cTouchScreenFontManager *Fonts()
{
    return cTouchScreenFontManager::Instance();
}

const sFontStyle &LabelStyle()
{
    return cTouchScreenFontManager::StyleOf(&cTouchScreenFontManager::mLabelStyle);
}

// The display is handed its parent, so callers may drop the returned pointer, as BuildWidgets
// does.
cTextDisplay *Text(QWidget *parent, const QString &text, const QRect &rect)
{
    auto *display = new cTextDisplay(text, LabelStyle(), parent);
    display->setGeometry(rect);
    display->SetAlignment(Qt::AlignCenter);
    return display;
}

cSwitchWidget *Button(QWidget *parent, const char *name, const QString &label, const QString &style,
                      const QRect &rect)
{
    auto *button = new cSwitchWidget(parent);
    // A null name leaves the object name unset.
    if (name != nullptr)
        button->setObjectName(QLatin1String(name));
    SetSwitchStyleAndFonts(button, style);
    button->SetLabelText(label);
    button->setGeometry(rect);
    return button;
}

// BuildWidgets passes this array to tr(), where the translation tools see no literal, so the macro
// marks the text for them. Its context must stay equal to the class name, or the lookup finds
// nothing and the English text is shown.
const char HELP_TEXT[] = QT_TRANSLATE_NOOP("cSennheiserMediaControlAddDevicePopup",
                                           "Enter IP address of\nSennheiser Receiver.\nSupported devices are:\n\n"
                                           "\tEM2000 series\n\tew300 G3/4\n\tew500 G3/4\n");
} // namespace SennheiserMediaControlAddDevicePopupDetail

cSennheiserMediaControlAddDevicePopup::cSennheiserMediaControlAddDevicePopup(QWidget *parent, cFormBase *parentForm)
    : QWidget(parent), cControlData(*parentForm), mParentForm(parentForm)
{
    setObjectName(QStringLiteral("SennheiserMediaControlAddDevicePopup"));
    setAttribute(Qt::WA_AcceptTouchEvents);
    resize(POPUP_WIDTH, POPUP_HEIGHT);
    // With no holder mManager keeps its null initial value, which is why later uses test it first.
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        mManager = holder->GetUISennheiserMediaControlManager();
    // Comes before the connections and the first UpdateDeviceList, as both use the widgets made
    // here.
    BuildWidgets();

    connect(mIPAddressEdit, &cSwitchWidget::Released, this, &cSennheiserMediaControlAddDevicePopup::ShowIPAddressEdit);
    connect(mKeypad, &cIPKeyboardForm::KeyboardResult, this,
            &cSennheiserMediaControlAddDevicePopup::DeviceIPEnteredOnKeyboard);
    connect(mAddDeviceButton, &cSwitchWidget::Released, this,
            &cSennheiserMediaControlAddDevicePopup::HandleAddNewDeviceButtonPress);
    connect(mCloseButton, &cSwitchWidget::Released, this, &cSennheiserMediaControlAddDevicePopup::CloseButtonPressed);
    if (mManager != nullptr)
    {
        using cManager = cUISennheiserMediaControlManager;
        connect(mManager, &cManager::AvailableDevicesUpdatedSignal, this,
                &cSennheiserMediaControlAddDevicePopup::UpdateDeviceList);
        connect(mManager, &cManager::DeviceAdded, this, &cSennheiserMediaControlAddDevicePopup::HandleNewDeviceAdded);
        connect(mManager, &cManager::SystemEnabledSignal, this,
                &cSennheiserMediaControlAddDevicePopup::HandleSennheiserSystemEnabledChanged);
        // The connection above brings only later changes, so the devices known now are fetched
        // once by hand.
        UpdateDeviceList(mManager->GetAvailableDevices());
    }
    else
        ERR_TRACE("No UI Sennheiser manager: added devices go nowhere");
    UpdateAddButton();
    // The geometries set in BuildWidgets are in unscaled units, so scaling waits until the
    // children exist.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    hide();
}

cSennheiserMediaControlAddDevicePopup::~cSennheiserMediaControlAddDevicePopup()
{
    // The message is created on the form, not on this popup, so it is deleted here explicitly. The
    // QPointer reads null if the message has already gone, and deleting null does nothing.
    delete mDeviceMessage.data();
}

void cSennheiserMediaControlAddDevicePopup::BuildWidgets()
{
    using namespace SennheiserMediaControlAddDevicePopupDetail;
    mPanel = new cStyledPanel(this);
    mPanel->setGeometry(0, 0, 280, 350);
    mPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    if (const cTouchScreenFontManager *fonts = Fonts())
        mPanel->SetFont(fonts->mPanelTitleStyle);
    // This number is scaled by hand and then narrowed to UBYTE, so the product must stay below
    // 256; a factor of 1.5 gives 54.
    mPanel->SetTitle(tr("Add Sennheiser Device"), UBYTE(36 * cScreenScaling::GetScalingFactor()));
    // After the title, which names a panel after itself.
    mPanel->setObjectName(QStringLiteral("mAddSennheiserDevicePanel"));

    // The type caption and the device list are built but hidden, and the address caption below
    // reuses their area. The list is still filled by UpdateDeviceList, so it has to exist.
    Text(mPanel, tr("Set Device Type"), QRect(40, 40, 200, 30))->hide();
    mDeviceSelection = new cListSelectionWidget(*this, mPanel);
    mDeviceSelection->setObjectName(QStringLiteral("mDeviceSelection"));
    mDeviceSelection->setGeometry(20, 70, 240, 30);
    mDeviceSelection->hide();

    Text(mPanel, tr("Set Device IP Address"), QRect(40, 50, 200, 30));
    // The address field: an edit-field face with the edit fields' text.
    mIPAddressEdit = new cSwitchWidget(mPanel);
    mIPAddressEdit->setObjectName(QStringLiteral("mIPAddressEdit"));
    mIPAddressEdit->setGeometry(40, 90, 200, 30);
    mIPAddressEdit->SetStyle(QStringLiteral("TEXT_EDIT_BUTTON"));
    mIPAddressEdit->SetNumberOfStates(1);
    if (const cTouchScreenFontManager *fonts = Fonts())
        mIPAddressEdit->SetFonts(fonts->mLargeWhiteTextStyle, fonts->mLargeWhiteTextStyle,
                                 fonts->mLargeWhiteTextStyle);
    Text(mPanel, tr(HELP_TEXT), QRect(40, 135, 200, 170));
    mAddDeviceButton = Button(mPanel, "mAddDeviceButton", tr("Add Device"), MOMENTARY_DEFAULT,
                              QRect(20, 300, 110, 30));
    mCloseButton = Button(mPanel, "mButtonClose", tr("Close"), MOMENTARY_RED,
                          QRect(150, 300, 110, 30));

    mKeypad = new cIPKeyboardForm(BUTTONS_OK_CANCEL, this);
    mKeypad->setObjectName(QStringLiteral("IPKeyboard"));
    mKeypad->hide();
}

void cSennheiserMediaControlAddDevicePopup::Display()
{
    const double s = cScreenScaling::GetScalingFactor();
    // At a factor of 1 this is x 395 - 142 = 253 and y 300 - 192 = 108, with size 284 by 384. The
    // rectangle is kept because ExternalCloseRequest tests presses against it.
    mScreenRect = QRect(int(s * (395 - POPUP_WIDTH / 2)), int(s * (300 - POPUP_HEIGHT / 2)), int(s * POPUP_WIDTH),
                        int(s * POPUP_HEIGHT));
    mParentForm->AddToLocalLayer(this, mScreenRect, UI_LAYER_SUB_FORM, true);
    mDisplayed = true;
}

// Any address the keypad gave, 0.0.0.0 included: the rack's manager is the
// one that decides whether a receiver can be reached there.
void cSennheiserMediaControlAddDevicePopup::UpdateAddButton()
{
    mAddDeviceButton->setEnabled(!mIPAddressEdit->GetLabelText().isEmpty());
}

void cSennheiserMediaControlAddDevicePopup::ShowIPAddressEdit()
{
    const double s = cScreenScaling::GetScalingFactor();
    // Starts each edit from an empty address instead of the one typed last.
    mKeypad->SetAddress(QHostAddress());
    // The keypad shares the popup's centre: 244 + 302 / 2 = 395 and 169 + 262 / 2 = 300.
    mParentForm->AddToLocalLayer(mKeypad, QRect(int(244 * s), int(169 * s), int(302 * s), int(262 * s)),
                                 UI_LAYER_KEYBOARD, true);
    mKeypad->PrepareForEditing();
}

void cSennheiserMediaControlAddDevicePopup::DeviceIPEnteredOnKeyboard(cIPKeyboardForm *Source, eMessageResult Result)
{
    if (Source != mKeypad)
        return;
    switch (Result)
    {
    case MESSAGE_RESULT_POSITIVE:
        // A null QHostAddress turns into an empty string, which leaves the Add button disabled
        // just as a cancel does.
        mIPAddressEdit->SetLabelText(mKeypad->GetAddress().toString());
        break;
    case MESSAGE_RESULT_NEGATIVE:
    case MESSAGE_RESULT_NO_ACTION:
        // Cancelling also drops an address accepted earlier, so the field is empty and
        // UpdateAddButton disables adding.
        mIPAddressEdit->SetLabelText(QString());
        break;
    // Other results leave the field unchanged and the keypad on its layer.
    default:
        return;
    }
    UpdateAddButton();
    mParentForm->RemoveFromLocalLayer(mKeypad);
}

void cSennheiserMediaControlAddDevicePopup::HandleAddNewDeviceButtonPress()
{
    // Three fields joined by commas: the device type, the address and 53212. HandleNewDeviceAdded
    // splits a text of this shape, so the two must change together. The two strings go into one
    // arg() call, so a percent sign in one is not taken for a place marker.
    const QString initText =
        QStringLiteral("%1,%2,%3").arg(QLatin1String(DEVICE_TYPE), mIPAddressEdit->GetLabelText()).arg(DEVICE_PORT);
    if (mManager != nullptr)
        mManager->PostAddNewProtocolDevice(initText);
    // The field is emptied whether or not a manager took the request. The popup stays open for
    // another address, and the outcome arrives later through DeviceAdded.
    mIPAddressEdit->SetLabelText(QString());
    mAddDeviceButton->setEnabled(false);
}

void cSennheiserMediaControlAddDevicePopup::HandleNewDeviceAdded(UBYTE, QString DeviceInitId)
{
    // Devices reported while the popup is closed raise no message.
    if (!mDisplayed)
        return;
    // Replaces a confirmation still present from an earlier device, so one at most exists.
    delete mDeviceMessage.data();
    const QStringList parts = DeviceInitId.split(QLatin1Char(','), Qt::KeepEmptyParts);
    // Empty parts are kept, so a text with an empty address still counts three fields. Any other
    // count takes the general wording, which keeps at(1) within range.
    const QString text = parts.size() == 3 ? tr("A device has been added with IP Address \n") + parts.at(1)
                                           : tr("Device added to the device list");
    mDeviceMessage = new cPopupMessage(mParentForm, tr("Sennheiser Device Added"), text, BUTTONS_NONE,
                                       MESSAGE_ICON_INFORMATION, true, true, nullptr, false);
    mDeviceMessage->setObjectName(QStringLiteral("SennheiserDeviceAddedMessage"));
    // The popup is the timer's context object, so the call is dropped if the popup is destroyed
    // first.
    QTimer::singleShot(MESSAGE_TIME_MS, Qt::PreciseTimer, this,
                       &cSennheiserMediaControlAddDevicePopup::HandleNewDeviceAddedPopupTimeout);
    mDeviceMessage->Display(UI_LAYER_POPUP);
}

void cSennheiserMediaControlAddDevicePopup::HandleNewDeviceAddedPopupTimeout()
{
    // The message may have been closed or deleted before the timer fires, hence both tests.
    if (mDeviceMessage != nullptr && mDeviceMessage->IsDisplaying())
        mDeviceMessage->Close();
}

void cSennheiserMediaControlAddDevicePopup::DetachFromLayer()
{
    // The external controller lets go of its current widget before the popup leaves the layer. A
    // form may have no such manager.
    if (cExternalControllerManagerBase *external = mParentForm->GetExternalControllerManager())
        external->DisconnectCurrentWidget();
    mParentForm->RemoveFromLocalLayer(this);
    mDisplayed = false;
}

// Forgets the typed address in both the field and the keypad, and disables Add to match the empty
// field. PopupClosed goes out last, so its receivers already find IsDisplaying false.
void cSennheiserMediaControlAddDevicePopup::CloseButtonPressed()
{
    mIPAddressEdit->SetLabelText(QString());
    mKeypad->SetAddress(QHostAddress());
    DetachFromLayer();
    mAddDeviceButton->setEnabled(false);
    emit PopupClosed();
}

void cSennheiserMediaControlAddDevicePopup::ExternalCloseRequest(QPoint Point)
{
    // Point must be in the scaled coordinates of mScreenRect. An outside press, unlike the Close
    // button, keeps the typed address for the next Display.
    if (mScreenRect.contains(Point))
        return;
    DetachFromLayer();
    emit PopupClosed();
}

void cSennheiserMediaControlAddDevicePopup::HandleSennheiserSystemEnabledChanged(bool Enabled)
{
    if (Enabled || !mDisplayed)
        return;
    if (mDeviceMessage != nullptr && mDeviceMessage->IsDisplaying())
        mDeviceMessage->Close();
    // The keypad sits on a layer entry of its own, so removing the popup would not take it down.
    mParentForm->RemoveFromLocalLayer(mKeypad);
    CloseButtonPressed();
}

void cSennheiserMediaControlAddDevicePopup::UpdateDeviceList(QStringList DeviceList)
{
    mDeviceSelection->RemoveAllItems();
    // Counted afresh with the list, so it ends equal to the size of DeviceList.
    mItemCount = 0;
    for (const QString &device : DeviceList)
    {
        mDeviceSelection->AddItem(device, true);
        ++mItemCount;
    }
    mDeviceSelection->SetCurrentIndex(0);
}

// Passes the caller's init text on unaltered; with no manager the request is dropped.
void cSennheiserMediaControlAddDevicePopup::HandleRemoveDeviceButtonPress(QString DeviceInitId)
{
    if (mManager != nullptr)
        mManager->PostRemoveProtocolDevice(DeviceInitId);
}

void cSennheiserMediaControlAddDevicePopup::HandleChangeOfDeviceSelection(int)
{
    mAddDeviceButton->setEnabled(!mDeviceSelection->GetSelectedItemText().isEmpty());
}

void cSennheiserMediaControlAddDevicePopup::HandleIPAddressTextChanged()
{
    UpdateAddButton();
}
