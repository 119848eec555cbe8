/*
 * Lets the user view and edit a unit's name, its IP settings and its DHCP choice, and shows how
 * many connections it has. Edited addresses live only in the button labels until a confirmation
 * popup is answered with yes; then they go to the settings manager in one call. The unit name
 * takes a shorter path and is stored as soon as its keyboard is accepted. Changes are found by
 * comparing the labels with the settings manager, and the result decides whether Apply and Cancel
 * are enabled. The keyboards and popups sit on the parent form's layers, so they are scaled,
 * opened and taken down apart from the form's own widgets.
 */
#include "TouchScreen/Forms/Setup/Config/NetworkForm.h"

#include "Common/Qt/NetworkAddressChecks.h"
#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/NetworkConnectionCounter.h"
#include "QVTCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "QVTQtGUIComponents/CharSetValidator.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"
#include "TouchScreen/Forms/KeyboardForm.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QRegularExpression>

namespace NetworkFormDetail
{
// Sizes and positions before screen scaling; CreateUI lays out with them and then scales the whole
// form once. The right panels start 30 after the left one ends (416 + 30 = 446) and end at 446 +
// 334 = 780, 10 short of the form's width.
constexpr int WIDTH = 790;
constexpr int FULL_HEIGHT = 511;
constexpr int COMPACT_HEIGHT = 324;
constexpr int LEFT_PANEL_WIDTH = 416;
constexpr int RIGHT_PANEL_X = 446;
constexpr int RIGHT_PANEL_WIDTH = 334;
constexpr int BUTTON_HEIGHT = 30;
constexpr int LABEL_X = 10;
constexpr int LABEL_WIDTH = 120;
constexpr int EDIT_X = 140;
constexpr int EDIT_WIDTH = 150;
constexpr int DHCP_WIDTH = 45;
constexpr int ACTION_WIDTH = 100;
// Keyboard rectangles are scaled on their own in the constructor, because the form's scaling
// covers only its own children.
const QRect UNIT_NAME_KEYBOARD(28, 155, 734, 327);
const QRect HOST_ADDRESS_KEYBOARD(245, 188, 302, 262);
const char *const PANEL_STYLE = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";

// Looks the text up in the shared "cUICommonTr" context instead of this form's own, so the form
// reuses the common button translations. Qt returns the source text when no translation is found.
QString Common(const char *text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

const sFontStyle &LabelStyle()
{
    return cTouchScreenFontManager::StyleOf(&cTouchScreenFontManager::mLabelStyle);
}

// The label ends at 10 + 120 = 130, and its right-aligned text stops 10 before the edit column at
// 140.
cTextDisplay *RowLabel(const QString &text, const char *name, QWidget *parent, int y)
{
    auto *label = new cTextDisplay(text, LabelStyle(), parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(LABEL_X, y, LABEL_WIDTH, BUTTON_HEIGHT);
    label->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// The rectangle is relative to the parent panel, not to the form.
cSwitchWidget *Button(const QString &style, const char *name, QWidget *parent, QRect rect)
{
    auto *button = new cSwitchWidget(parent);
    button->setObjectName(QLatin1String(name));
    SetSwitchStyleAndFonts(button, style);
    button->setGeometry(rect);
    return button;
}

cSwitchWidget *EditButton(const char *name, QWidget *parent, QRect rect)
{
    // The style table has no text box: a text box takes a button's fonts,
    // then its own look.
    cSwitchWidget *button = Button(MOMENTARY_DEFAULT, name, parent, rect);
    button->SetStyle(QStringLiteral("TEXT_EDIT_BUTTON"));
    button->SetNumberOfStates(1);
    return button;
}

cStyledPanel *Panel(const QString &title, const char *name, QWidget *parent, QRect rect)
{
    auto *panel = new cStyledPanel(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(rect);
    panel->SetStyle(QLatin1String(PANEL_STYLE));
    panel->SetTitle(title);
    return panel;
}

} // namespace NetworkFormDetail

// The three pointers must not be null: the settings and the counter are read while the UI is
// built, and the parent form receives the keyboards. CreateUI has to run before
// ConnectSignalSlots, which needs the widgets, and this order also keeps the first filling of the
// DHCP button from reaching DHCPStateChanged.
cNetworkForm::cNetworkForm(cFormBase *parentForm, cNetworkConnectionCounter *counter,
                           cUINetworkSettingsManager *settings, bool showReset, bool compact)
    : cSquishableWidget(parentForm), mParentForm(parentForm), mCounter(counter), mSettings(settings),
      mShowReset(showReset)
{
    using namespace NetworkFormDetail;
    mUnitNameKeyboardRect = cQVTScreenScaling::GetScaledGeometry(UNIT_NAME_KEYBOARD);
    mHostAddressKeyboardRect = cQVTScreenScaling::GetScaledGeometry(HOST_ADDRESS_KEYBOARD);
    CreateUI(compact);
    setObjectName(QStringLiteral("NetworkForm"));
    ConnectSignalSlots();
}

cNetworkForm::~cNetworkForm()
{
    // They live on the parent form's layers, not among this form's children.
    LeaveParentLayers();
}

// Works in a fixed order: build the form's widgets at unscaled size, scale them, fill in the
// values, then create the keyboards and popups on the parent form. A child widget added after the
// scaling step would keep its unscaled geometry.
void cNetworkForm::CreateUI(bool compact)
{
    using namespace NetworkFormDetail;
    const int height = compact ? COMPACT_HEIGHT : FULL_HEIGHT;
    // The full form puts its four rows at 110, 170, 230 and 290 with the action buttons at 511 -
    // 30 - 20 = 461. The compact one puts them at 85, 125, 165 and 205 with the buttons at 324 -
    // 30 - 12 = 282. A further row would have to fit in between in both layouts.
    const int rowStep = compact ? 40 : 60;
    const int firstRow = compact ? 85 : 110;
    const int rightPanelHeight = compact ? 152 : 200;
    resize(WIDTH, height);

    mNetworkPanel = Panel(tr("IP Settings"), "mNetworkPanel", this, QRect(0, 0, LEFT_PANEL_WIDTH, height));
    mResetButton = Button(MOMENTARY_RED, "mResetButton", mNetworkPanel,
                          QRect(EDIT_X, compact ? 45 : 55, ACTION_WIDTH, BUTTON_HEIGHT));
    mResetButton->SetLabelText(Common("Reset"));
    // The button is created even when it is not wanted and merely hidden, so ConnectSignalSlots
    // can connect it without a check.
    mResetButton->setVisible(mShowReset);

    mDDHCPLabel = RowLabel(tr("DHCP Enabled"), "mDDHCPLabel", mNetworkPanel, firstRow);
    mDHCPButton = Button("LATCHING_GREY_GREEN", "mDHCPButton", mNetworkPanel,
                         QRect(EDIT_X, firstRow, DHCP_WIDTH, BUTTON_HEIGHT));
    mDHCPButton->SetLabelText(Common("OFF"), Common("ON"));
    mIPAddressLabel = RowLabel(tr("IP Address"), "mIPAddressLabel", mNetworkPanel, firstRow + rowStep);
    mIPAddressEdit =
        EditButton("mIPAddressEdit", mNetworkPanel, QRect(EDIT_X, firstRow + rowStep, EDIT_WIDTH, BUTTON_HEIGHT));
    mSubnetMaskLabel = RowLabel(tr("Subnet Mask"), "mSubnetMaskLabel", mNetworkPanel, firstRow + 2 * rowStep);
    mSubnetMaskEdit = EditButton("mSubnetMaskEdit", mNetworkPanel,
                                 QRect(EDIT_X, firstRow + 2 * rowStep, EDIT_WIDTH, BUTTON_HEIGHT));
    mGatewayLabel = RowLabel(tr("Gateway"), "mGatewayLabel", mNetworkPanel, firstRow + 3 * rowStep);
    mGatewayEdit =
        EditButton("mGatewayEdit", mNetworkPanel, QRect(EDIT_X, firstRow + 3 * rowStep, EDIT_WIDTH, BUTTON_HEIGHT));
    const int actionY = height - BUTTON_HEIGHT - (compact ? 12 : 20);
    // Apply spans 98 to 198 and Cancel starts at 218, which leaves a gap of 20 centred on the
    // panel's middle at 208.
    mApplyButton = Button(MOMENTARY_GREEN, "mApplyButton", mNetworkPanel,
                          QRect(LEFT_PANEL_WIDTH / 2 - ACTION_WIDTH - 10, actionY, ACTION_WIDTH, BUTTON_HEIGHT));
    mApplyButton->SetLabelText(Common("Apply"));
    mCancelButton = Button(MOMENTARY_RED, "mCancelButton", mNetworkPanel,
                           QRect(LEFT_PANEL_WIDTH / 2 + 10, actionY, ACTION_WIDTH, BUTTON_HEIGHT));
    mCancelButton->SetLabelText(Common("Cancel"));

    mUnitNamePanel =
        Panel(tr("Unit Name"), "mUnitNamePanel", this, QRect(RIGHT_PANEL_X, 0, RIGHT_PANEL_WIDTH, rightPanelHeight));
    mUnitNameEdit = EditButton("mUnitNameEdit", mUnitNamePanel,
                               QRect(42, compact ? 75 : 100, RIGHT_PANEL_WIDTH - 84, BUTTON_HEIGHT));
    // In the compact form this panel starts at 152 + 10 = 162 and takes the remaining 324 - 162 =
    // 162, down to the form's bottom edge. In the full form it starts at 210 with a fixed height
    // of 200.
    const int connectionsY = rightPanelHeight + 10;
    mRemoteConnectionPanel =
        Panel(tr("Connections"), "mRemoteConnectionPanel", this,
              QRect(RIGHT_PANEL_X, connectionsY, RIGHT_PANEL_WIDTH, compact ? height - connectionsY : 200));
    mConnectionCountLabel = new cTextDisplay(tr("Number of connections:"), LabelStyle(), mRemoteConnectionPanel);
    mConnectionCountLabel->setObjectName(QStringLiteral("mConnectionCountLabel"));
    mConnectionCountLabel->setGeometry(20, compact ? 65 : 90, 200, BUTTON_HEIGHT);
    mConnectionCountLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mConnectionCountText = new cTextDisplay(QString(), LabelStyle(), mRemoteConnectionPanel);
    mConnectionCountText->setObjectName(QStringLiteral("mConnectionCountText"));
    mConnectionCountText->setGeometry(230, compact ? 65 : 90, 80, BUTTON_HEIGHT);
    mConnectionCountText->SetAlignment(Qt::AlignCenter);

    // Must follow the creation of all the panels and their children, and must run only once, as
    // the geometry above is given in unscaled units.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);

    // Filled from the unit's configured values.
    mDHCPButton->SetState(mSettings->GetDHCP() ? 1 : 0);
    mIPAddressEdit->SetLabelText(mSettings->GetIPAddress());
    mSubnetMaskEdit->SetLabelText(mSettings->GetSubnetMask());
    mGatewayEdit->SetLabelText(mSettings->GetGateway());
    mUnitNameEdit->SetLabelText(mSettings->GetUnitName());
    // Seeds the display by a direct call, since the counter's signal is not connected yet and
    // later reports only the changes.
    NumberOfConnectionsChanged(mCounter->GetNumberOfConnections());

    // Shown on the parent form's layers, so they are not this form's
    // children and the form's scaling does not reach them.
    mUnitNameKeyboard = new cKeyboardForm(QString(), BUTTONS3_APPLY_CANCEL, CHAR_SET_NAME,
                                          cUINetworkSettingsManager::UNIT_NAME_LENGTH, mParentForm);
    mUnitNameKeyboard->setObjectName(QStringLiteral("UnitNameKeyboard"));
    mUnitNameKeyboard->hide();
    mHostAddressKeyboard = new cIPKeyboardForm(BUTTONS3_OK_CANCEL, mParentForm);
    mHostAddressKeyboard->setObjectName(QStringLiteral("HostAddressKeyboard"));
    mHostAddressKeyboard->hide();

    // Shared by both confirmation popups, so the reboot warning appears whichever of them is
    // shown; the DHCP popup puts its own advice in front.
    const QString reboot = tr("These changes will not come into effect\nuntil you reboot your units.\nContinue?");
    mApplyPopup = new cPopupMessage(mParentForm, QCoreApplication::translate("cUICommonTr", "Apply Changes?"), reboot,
                                    BUTTONS_YES_NO, MESSAGE_ICON_POWER, true, true, nullptr, false);
    mEnableDHCPPopup = new cPopupMessage(mParentForm, tr("Enable DHCP?"),
                                         tr("Ensure your DHCP router or access point is connected.\n"
                                            "Timeout will occur after 5 minutes.\n") +
                                             reboot,
                                         BUTTONS_YES_NO, MESSAGE_ICON_POWER, true, true, nullptr, false);
    mBlankNamePopup = new cPopupMessage(mParentForm, tr("Unit Name"), tr("Unit Name cannot be blank."), BUTTONS_OK,
                                        MESSAGE_ICON_WARNING, true, true, nullptr, false);
    mBlankNamePopup->setObjectName(QStringLiteral("BlankUnitNamePopup"));
    mInvalidNamePopup = new cPopupMessage(mParentForm, tr("Unit Name"), tr("Invalid Unit Name."), BUTTONS_OK,
                                          MESSAGE_ICON_WARNING, true, true, nullptr, false);
    mInvalidNamePopup->setObjectName(QStringLiteral("InvalidUnitNamePopup"));
}

// Runs once, after CreateUI. The DHCP button is followed by its state, while the other buttons act
// on release.
void cNetworkForm::ConnectSignalSlots()
{
    connect(mUnitNameEdit, &cSwitchWidget::Released, this, &cNetworkForm::UnitNamePressed);
    connect(mIPAddressEdit, &cSwitchWidget::Released, this, &cNetworkForm::IPAdressPressed);
    connect(mSubnetMaskEdit, &cSwitchWidget::Released, this, &cNetworkForm::SubnetMaskPressed);
    connect(mGatewayEdit, &cSwitchWidget::Released, this, &cNetworkForm::GatewayPressed);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cNetworkForm::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cNetworkForm::CancelPressed);
    connect(mResetButton, &cSwitchWidget::Released, this, &cNetworkForm::ResetButtonPressed);
    connect(mDHCPButton, &cSwitchWidget::StateChangedSignal, this, &cNetworkForm::DHCPStateChanged);
    connect(mUnitNameKeyboard, &cKeyboardForm::KeyboardResult, this, &cNetworkForm::UnitNameKeyboardResult);
    connect(mHostAddressKeyboard, &cIPKeyboardForm::KeyboardResult, this, &cNetworkForm::HostAddressKeyboardResult);
    // The counter emits on the dispatch thread.
    connect(mCounter, &cNetworkConnectionCounter::NumberOfConnectionsChanged, this,
            &cNetworkForm::NumberOfConnectionsChanged, Qt::QueuedConnection);
    // Sets the first enabled states by hand, as no signal has arrived yet. The labels have just
    // been filled from the settings, so the form normally starts with nothing to apply or cancel.
    UpdateAddressButtons();
    UpdateFormDirtyState();
}

// Moves the rectangle and keeps its size. The location is used as given, without scaling, unlike
// the default set in the constructor. It takes effect the next time the keyboard opens.
void cNetworkForm::SetUnitNameKeyboardLocation(QPoint location)
{
    mUnitNameKeyboardRect.moveTopLeft(location);
}

// Also takes an unscaled-by-us location; ShowIPAddressKeyboard reads the rectangle at each
// opening.
void cNetworkForm::SetHostAddressKeyboardLocation(QPoint location)
{
    mHostAddressKeyboardRect.moveTopLeft(location);
}

// Gives null for a value outside the enumeration, which UpdateFormHostAddress checks for.
cSwitchWidget *cNetworkForm::GetAddressButton(eAddress address) const
{
    switch (address)
    {
    case ADDRESS_IP: return mIPAddressEdit;
    case ADDRESS_SUBNET_MASK: return mSubnetMaskEdit;
    case ADDRESS_GATEWAY: return mGatewayEdit;
    }
    return nullptr;
}

// The null test matters after LeaveParentLayers, when the members are null themselves and a null
// argument would otherwise match them.
bool cNetworkForm::OwnsPopup(const cPopupMessage *popup) const
{
    return popup != nullptr && (popup == mApplyPopup || popup == mEnableDHCPPopup || popup == mBlankNamePopup ||
                                popup == mInvalidNamePopup);
}

// Takes the keyboards and popups off the layers before deleting them, so that no layer is left
// showing a deleted widget. The pointers are cleared at the end, which makes a second call do
// nothing and lets the null checks in the handlers work.
void cNetworkForm::LeaveParentLayers()
{
    if (mUnitNameKeyboard != nullptr && mUnitNameKeyboard->IsOpen())
        mUnitNameKeyboard->Close();
    if (mHostAddressKeyboard != nullptr)
        mParentForm->RemoveFromLocalLayer(mHostAddressKeyboard);
    for (cPopupMessage *popup : {mApplyPopup, mEnableDHCPPopup, mBlankNamePopup, mInvalidNamePopup})
        if (popup != nullptr && popup->IsDisplaying())
            popup->Close();
    delete mUnitNameKeyboard;
    delete mHostAddressKeyboard;
    delete mApplyPopup;
    delete mEnableDHCPPopup;
    delete mBlankNamePopup;
    delete mInvalidNamePopup;
    mUnitNameKeyboard = nullptr;
    mHostAddressKeyboard = nullptr;
    mApplyPopup = nullptr;
    mEnableDHCPPopup = nullptr;
    mBlankNamePopup = nullptr;
    mInvalidNamePopup = nullptr;
}

// Either confirmation leads to the same Apply, which reads the labels at that moment. A negative
// answer leaves the edits on the form, and the two name warnings need no action.
void cNetworkForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    if ((source == mApplyPopup || source == mEnableDHCPPopup) && result == MESSAGE_RESULT_POSITIVE)
        Apply();
}

bool cNetworkForm::IsValidUnitName(const QString &name)
{
    static const cCharSetValidator validator(CHAR_SET_NAME, cUINetworkSettingsManager::UNIT_NAME_LENGTH);
    if (name.isEmpty() || !validator.IsValid(name))
        return false;
    // inet_aton and its kin read a bare decimal or hexadecimal number as an
    // address.
    static const QRegularExpression number(QStringLiteral("^\\s*(0[xX][0-9a-fA-F]+|[0-9]+)\\s*$"));
    if (number.match(name).hasMatch())
        return false;
    // A null QHostAddress means the text did not parse as an address, which is the good case here.
    // Trimming stops surrounding spaces from hiding an address.
    return QHostAddress(name.trimmed()).isNull();
}

// Compares text with text, so two spellings of one address count as a change. Address differences
// count even while DHCP is on. The unit name is left out because it is stored without Apply.
bool cNetworkForm::IsFormDirty() const
{
    return mIPAddressEdit->GetLabelText() != mSettings->GetIPAddress() ||
           mSubnetMaskEdit->GetLabelText() != mSettings->GetSubnetMask() ||
           mGatewayEdit->GetLabelText() != mSettings->GetGateway() ||
           (mDHCPButton->GetState() != 0) != mSettings->GetDHCP();
}

// With DHCP on, the address labels are not checked at all, so a bad manual address does not block
// enabling DHCP.
bool cNetworkForm::AddressesUsable() const
{
    using namespace NetworkFormDetail;
    // The gateway stays unchecked: 0.0.0.0 is no gateway.
    return mDHCPButton->GetState() != 0 ||
           (IsUsableHostAddress(mIPAddressEdit->GetLabelText()) && IsUsableSubnetMask(mSubnetMaskEdit->GetLabelText()));
}

// Must be called after each change to a label or the DHCP state. Cancel needs only a change, so
// the user can back out of an unusable address that keeps Apply disabled.
void cNetworkForm::UpdateFormDirtyState()
{
    const bool dirty = IsFormDirty();
    mApplyButton->setEnabled(dirty && AddressesUsable());
    mCancelButton->setEnabled(dirty);
}

// Manual addresses can be edited only while DHCP is off. The labels keep their text when disabled,
// so switching DHCP on and off again loses nothing.
void cNetworkForm::UpdateAddressButtons()
{
    const bool manual = mDHCPButton->GetState() == 0;
    mIPAddressEdit->setEnabled(manual);
    mSubnetMaskEdit->setEnabled(manual);
    mGatewayEdit->setEnabled(manual);
}

void cNetworkForm::NumberOfConnectionsChanged(UBYTE count)
{
    // The cast makes arg() format a number; a byte type could otherwise be taken for a character.
    mConnectionCountText->SetText(QStringLiteral("%1").arg(unsigned(count), 0, 10));
}

// Starts from the stored name. The open check keeps a second press from overwriting text that is
// being typed.
void cNetworkForm::UnitNamePressed()
{
    if (mUnitNameKeyboard == nullptr || mUnitNameKeyboard->IsOpen())
        return;
    mUnitNameKeyboard->SetText(mSettings->GetUnitName());
    mUnitNameKeyboard->Open(mUnitNameKeyboardRect, mParentForm, false);
}

// A refused name shows a warning and leaves the keyboard open with its text, so it can be
// corrected. Only a cancel or an accepted name closes it.
void cNetworkForm::UnitNameKeyboardResult(cKeyboardForm *source, eMessageResult result)
{
    if (source == nullptr || source != mUnitNameKeyboard)
        return;
    if (result != MESSAGE_RESULT_POSITIVE)
    {
        mUnitNameKeyboard->Close();
        return;
    }
    // Only an empty text is blank: a name of spaces is a name.
    const QString name = mUnitNameKeyboard->GetText();
    // Tested before IsValidUnitName, which refuses an empty name too and would lead to the less
    // specific warning.
    if (name.isEmpty())
    {
        mBlankNamePopup->Display(UI_LAYER_POPUP);
        return;
    }
    if (!IsValidUnitName(name))
    {
        mInvalidNamePopup->Display(UI_LAYER_POPUP);
        return;
    }
    SetUnitName(name);
    mUnitNameKeyboard->Close();
}

// Stores the name at once and does no checking itself; the keyboard handler validates before
// calling it.
void cNetworkForm::SetUnitName(const QString &name)
{
    mSettings->SetUnitName(name);
    mUnitNameEdit->SetLabelText(name);
}

void cNetworkForm::IPAdressPressed()
{
    // One keyboard serves all three addresses, so the target has to be recorded before it opens;
    // UpdateFormHostAddress uses it to pick the label that gets the result.
    mEditedAddress = ADDRESS_IP;
    ShowIPAddressKeyboard(mIPAddressEdit->GetLabelText());
}

void cNetworkForm::SubnetMaskPressed()
{
    mEditedAddress = ADDRESS_SUBNET_MASK;
    ShowIPAddressKeyboard(mSubnetMaskEdit->GetLabelText());
}

void cNetworkForm::GatewayPressed()
{
    mEditedAddress = ADDRESS_GATEWAY;
    ShowIPAddressKeyboard(mGatewayEdit->GetLabelText());
}

// A label that does not parse as an address gives the keyboard a null QHostAddress.
void cNetworkForm::ShowIPAddressKeyboard(const QString &address)
{
    if (mHostAddressKeyboard == nullptr)
        return;
    mHostAddressKeyboard->SetAddress(QHostAddress(address));
    mParentForm->AddToLocalLayer(mHostAddressKeyboard, mHostAddressKeyboardRect, UI_LAYER_KEYBOARD, true);
    mHostAddressKeyboard->PrepareForEditing();
}

// An accepted address goes to the label only, and any other result leaves the label as it was. The
// keyboard leaves the layer in both cases and is kept for the next edit.
void cNetworkForm::HostAddressKeyboardResult(cIPKeyboardForm *source, eMessageResult result)
{
    if (source == nullptr || source != mHostAddressKeyboard)
        return;
    if (result == MESSAGE_RESULT_POSITIVE)
        UpdateFormHostAddress(mHostAddressKeyboard->GetAddress().toString());
    mParentForm->RemoveFromLocalLayer(mHostAddressKeyboard);
}

// Does not check the address: an unusable one is still shown, and the dirty state update then
// keeps Apply disabled if DHCP is off.
void cNetworkForm::UpdateFormHostAddress(const QString &address)
{
    if (cSwitchWidget *button = GetAddressButton(mEditedAddress))
        button->SetLabelText(address);
    UpdateFormDirtyState();
}

// Apply has to be judged again here because the address check depends on DHCP. Turning DHCP off
// over an unusable IP address, for example, disables Apply.
void cNetworkForm::DHCPStateChanged()
{
    UpdateAddressButtons();
    UpdateFormDirtyState();
}

void cNetworkForm::ApplyPressed()
{
    // One check is enough for both popups, as LeaveParentLayers clears them together.
    if (mApplyPopup == nullptr)
        return;
    // The DHCP advice is shown only when DHCP goes from off to on. If it stays on or is being
    // turned off, the plain confirmation is used.
    if (mDHCPButton->GetState() != 0 && !mSettings->GetDHCP())
        mEnableDHCPPopup->Display(UI_LAYER_POPUP);
    else
        mApplyPopup->Display(UI_LAYER_POPUP);
}

void cNetworkForm::Apply()
{
    // Enabled only for usable values, but the answer may come after a change.
    if (!AddressesUsable())
    {
        ERR_TRACE("Network settings not applied: unusable address");
        return;
    }
    DIAGNOSTIC_TRACE("Network Settings Changed");
    // Sends all four values together, including the address labels when DHCP is on.
    mSettings->SetNetworkSettings(mDHCPButton->GetState() != 0, mIPAddressEdit->GetLabelText(),
                                  mSubnetMaskEdit->GetLabelText(), mGatewayEdit->GetLabelText());
    // Compares with the settings manager again, so Apply and Cancel become disabled only if it now
    // reports the values just sent.
    UpdateFormDirtyState();
}

void cNetworkForm::CancelPressed()
{
    Cancel();
}

// Reads the settings manager afresh instead of keeping a copy from when editing began, so it shows
// whatever is configured now. The unit name is not affected.
void cNetworkForm::Cancel()
{
    ShowSettings(mSettings->GetDHCP(), mSettings->GetIPAddress(), mSettings->GetSubnetMask(), mSettings->GetGateway());
}

void cNetworkForm::ResetButtonPressed()
{
    RestoreDefaultSettings();
}

// If the defaults differ from the configured values the form becomes dirty, and Cancel can still
// bring the configured ones back.
void cNetworkForm::RestoreDefaultSettings()
{
    // Shown only: nothing is sent until Apply.
    ShowSettings(mSettings->GetDefaultDHCP(), mSettings->GetDefaultIPAddress(), mSettings->GetDefaultSubnetMask(),
                 mSettings->GetDefaultGateway());
}

// Common path for Cancel and Reset. The labels are set before the DHCP state, so a state change
// handled at that point already sees the new addresses. The two updates at the end are still
// needed, because the DHCP state may be unchanged while the addresses differ.
void cNetworkForm::ShowSettings(bool dhcp, const QString &ip, const QString &mask, const QString &gateway)
{
    mIPAddressEdit->SetLabelText(ip);
    mSubnetMaskEdit->SetLabelText(mask);
    mGatewayEdit->SetLabelText(gateway);
    mDHCPButton->SetState(dhcp ? 1 : 0);
    UpdateAddressButtons();
    UpdateFormDirtyState();
}
