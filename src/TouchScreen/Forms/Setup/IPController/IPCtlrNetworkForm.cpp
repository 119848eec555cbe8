/*
 * Edits a controller's network settings in on-screen controls and hands them to the network
 * settings manager once the user has confirmed. The controls hold the pending values and the
 * manager the stored ones; comparing the two decides whether Apply and Cancel are enabled and
 * whether Close asks first. Addresses are entered through one shared keypad, with mEditedField
 * remembering which field it serves. Apply and the unsaved-changes question both pass through
 * AskToApply, and the popups' answers come back to PopupResult, which writes, reverts or closes.
 */
#include "TouchScreen/Forms/Setup/IPController/IPCtlrNetworkForm.h"

#include "Common/Qt/NetworkAddressChecks.h"
#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/IPCtlrUINetworkSettingsManager.h"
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
#include "TouchScreen/Forms/Setup/IPController/IPCtlrPopupParts.h"

#include <QCoreApplication>
#include <QHostAddress>

namespace IPCtlrNetworkFormDetail
{
QString Dotted(ULONG address)
{
    return QHostAddress(quint32(address)).toString();
}

// The rows: label text, widget names, and the row's top.
constexpr int ROW_TOP = 50;
constexpr int ROW_STEP = 50;
constexpr int LABEL_WIDTH = 150;
constexpr int CONTROL_LEFT = 175;
constexpr int CONTROL_WIDTH = 165;
constexpr int ROW_HEIGHT = 30;
} // namespace IPCtlrNetworkFormDetail

cIPCtlrNetworkForm::cIPCtlrNetworkForm(cFormBase *form, cIPCtlrUINetworkSettingsManager *manager, QWidget *parent)
    : cSquishableWidget(parent), mForm(form), mManager(manager)
{
    using namespace IPCtlrNetworkFormDetail;
    using IPCtlrPopupParts::Caption;
    using IPCtlrPopupParts::MakeButton;
    setObjectName(QStringLiteral("IPCtlrNetworkForm"));
    // The keypad is not a child of this form, so the child scaling further down does not reach it;
    // its rectangle is scaled here instead.
    mKeyboardRect = cQVTScreenScaling::GetScaledGeometry(245, 188, 300, 260);
    resize(WIDTH, HEIGHT);
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mMainPanel = IPCtlrPopupParts::MakePanel(this, WIDTH, HEIGHT);
    struct sRow
    {
        const char *mLabelName;
        QString mText;
    };
    // The order fixes the rows: the two toggles take rows 0 and 1 and the address fields rows 2 to
    // 4, so a change here must be matched in the controls below.
    const sRow rows[] = {{"mDHCPLabel", tr("DHCP Enabled")},
                         {"mHTTPLabel", tr("HTTP Enabled")},
                         {"mIPAddressLabel", tr("IP Address")},
                         {"mSubnetMaskLabel", tr("Subnet Mask")},
                         {"mGatewayLabel", tr("Gateway")}};
    for (int row = 0; row < 5; ++row)
    {
        auto *label = new cTextDisplay(rows[row].mText, fonts->mLabelStyle, mMainPanel);
        label->setObjectName(QString::fromLatin1(rows[row].mLabelName));
        label->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(15, ROW_TOP + row * ROW_STEP, LABEL_WIDTH, ROW_HEIGHT);
    }
    // Makes a two-state button beside the label of the given row; state 0 is off and state 1 is
    // on.
    const auto toggle = [&](const char *name, int row)
    {
        cSwitchWidget *button = MakeButton(mMainPanel, name, "LATCHING_GREY_GREEN", QString(),
                                       QRect(CONTROL_LEFT, ROW_TOP + row * ROW_STEP, CONTROL_WIDTH, ROW_HEIGHT));
        button->SetLabelText(Caption("OFF"), Caption("ON"));
        return button;
    };
    mDHCPButton = toggle("mDHCPButton", 0);
    mHTTPButton = toggle("mHTTPButton", 1);
    const char *const editNames[3] = {"mIPAddressEdit", "mSubnetMaskEdit", "mGatewayEdit"};
    for (int field = 0; field < 3; ++field)
    {
        auto *edit = new cSwitchWidget(mMainPanel);
        edit->setObjectName(QString::fromLatin1(editNames[field]));
        // The fields start below the two toggles: the gateway, field 2, lands in row 4 at top 50 +
        // 4 * 50 = 250, level with its label.
        edit->setGeometry(CONTROL_LEFT, ROW_TOP + (field + 2) * ROW_STEP, CONTROL_WIDTH, ROW_HEIGHT);
        edit->SetStyle(QStringLiteral("TEXT_EDIT_BUTTON"));
        edit->SetNumberOfStates(1);
        edit->SetFonts(fonts->mLargeWhiteTextStyle, fonts->mLargeWhiteTextStyle, fonts->mLargeWhiteTextStyle);
        mEdits[field] = edit;
    }
    mApplyButton = MakeButton(mMainPanel, "mApplyButton", MOMENTARY_GREEN, Caption("Apply"), QRect(50, 320, 120, 30));
    mCancelButton = MakeButton(mMainPanel, "mCancelButton", MOMENTARY_RED, Caption("Cancel"), QRect(194, 320, 120, 30));
    mCloseButton = MakeButton(mMainPanel, "mCloseButton", MOMENTARY_RED, Caption("Close"), QRect(290, 1, 70, 30));
    // Positions up to here are unscaled, so scaling waits until the panel and all its controls
    // exist. A control added after these calls would keep its unscaled geometry.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    mMainPanel->SetTitle(tr("Network Settings"), static_cast<unsigned char>(32 * cScreenScaling::GetScalingFactor()));

    // The stored values go in before the control signals are connected, so filling the form does
    // not run the change slots.
    if (mManager != nullptr)
    {
        const cIPCtlrUINetworkSettingsManager::sSettings stored = mManager->GetSettings();
        mDHCPButton->SetState(stored.mDHCPEnabled ? 1 : 0);
        mHTTPButton->SetState(stored.mHTTPEnabled ? 1 : 0);
    }
    for (int field = 0; field < 3; ++field)
        mEdits[field]->SetLabelText(StoredAddress(field));
    // Made without a parent because it is shown on the form's local layer; the destructor deletes
    // it if it still exists.
    mKeyboard = new cIPKeyboardForm(BUTTONS_OK_CANCEL, nullptr);
    mKeyboard->hide();

    mApplyPopup = new cPopupMessage(
        mForm, tr("Apply Changes?"),
        tr("This will update the selected device's network settings.\nIt will reconnect automatically when "
           "finished.\n\nContinue?"),
        BUTTONS_YES_NO, MESSAGE_ICON_INFORMATION, true, true, this, false);
    mDHCPPopup = new cPopupMessage(
        mForm, tr("Enable DHCP?"),
        tr("Ensure your DHCP router or access point is connected.\nThis will update the selected device's network "
           "settings.\nIt will reconnect automatically when finished.\n\nContinue?"),
        BUTTONS_YES_NO, MESSAGE_ICON_INFORMATION, true, true, this, false);
    mUnsavedPopup = IPCtlrPopupParts::MakeUnsavedPopup(mForm, this, objectName());

    if (mManager != nullptr)
        connect(mManager.data(), &cIPCtlrUINetworkSettingsManager::UpdateNetworkSettings, this,
                &cIPCtlrNetworkForm::UpdateNetworkSettingsSlot);
    connect(mEdits[FIELD_IP_ADDRESS], &cSwitchWidget::Released, this, &cIPCtlrNetworkForm::IPAdressPressed);
    connect(mEdits[FIELD_SUBNET_MASK], &cSwitchWidget::Released, this, &cIPCtlrNetworkForm::SubnetMaskPressed);
    connect(mEdits[FIELD_GATEWAY], &cSwitchWidget::Released, this, &cIPCtlrNetworkForm::GatewayPressed);
    connect(mDHCPButton, &cSwitchWidget::StateChangedSignal, this, &cIPCtlrNetworkForm::DHCPStateChanged);
    connect(mHTTPButton, &cSwitchWidget::StateChangedSignal, this, &cIPCtlrNetworkForm::HTTPStateChanged);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cIPCtlrNetworkForm::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cIPCtlrNetworkForm::CancelPressed);
    connect(mCloseButton, &cSwitchWidget::Released, this, &cIPCtlrNetworkForm::ClosePressed);
    connect(mKeyboard, &cIPKeyboardForm::KeyboardResult, this, &cIPCtlrNetworkForm::HostAddressKeyboardResult);
    // The change slots have not run for the initial values, so the address fields and the Apply
    // and Cancel buttons get their first enabled state here.
    ApplyDHCPRule();
    UpdateFormDirtyState();
}

cIPCtlrNetworkForm::~cIPCtlrNetworkForm()
{
    // The keypad and the popups sit on the page's layers, not among the
    // children.
    delete mKeyboard.data();
    // Each QPointer turns null if its widget was already destroyed elsewhere, and deleting null
    // does nothing, so no widget is deleted twice.
    delete mApplyPopup.data();
    delete mDHCPPopup.data();
    delete mUnsavedPopup.data();
}

QString cIPCtlrNetworkForm::StoredAddress(int field) const
{
    if (mManager == nullptr)
        return IPCtlrNetworkFormDetail::Dotted(0);
    const cIPCtlrUINetworkSettingsManager::sSettings stored = mManager->GetSettings();
    // The order must match eField, whose values index this array.
    const ULONG values[3] = {stored.mIPAddress, stored.mSubnetMask, stored.mDefaultGateway};
    return IPCtlrNetworkFormDetail::Dotted(values[field]);
}

void cIPCtlrNetworkForm::SelectedManagerSlotChanged(eIPControllerManagerType type, UBYTE slot)
{
    // Only the manager is told. The controls are refilled when it emits UpdateNetworkSettings.
    if (mManager != nullptr)
        mManager->SetSelectedDevice(int(type), int(slot));
}

// Replaces all five shown values, including changes not yet applied, then works out the enabled
// states again.
void cIPCtlrNetworkForm::UpdateNetworkSettingsSlot(bool dhcp, QString ip, QString mask, QString gateway, bool http)
{
    mDHCPButton->SetState(dhcp ? 1 : 0);
    mHTTPButton->SetState(http ? 1 : 0);
    mEdits[FIELD_IP_ADDRESS]->SetLabelText(ip);
    mEdits[FIELD_SUBNET_MASK]->SetLabelText(mask);
    mEdits[FIELD_GATEWAY]->SetLabelText(gateway);
    ApplyDHCPRule();
    UpdateFormDirtyState();
}

// Addresses are compared as text, so the fields must hold the same dotted form that StoredAddress
// gives. Without a manager there is nothing to differ from and the form counts as unchanged.
bool cIPCtlrNetworkForm::IsFormDirty() const
{
    if (mManager == nullptr)
        return false;
    const cIPCtlrUINetworkSettingsManager::sSettings stored = mManager->GetSettings();
    for (int field = 0; field < 3; ++field)
        if (mEdits[field]->GetLabelText() != StoredAddress(field))
            return true;
    return mHTTPButton->GetIsOn() != stored.mHTTPEnabled || mDHCPButton->GetIsOn() != stored.mDHCPEnabled;
}

void cIPCtlrNetworkForm::UpdateFormDirtyState()
{
    const bool dirty = IsFormDirty();
    mApplyButton->setEnabled(dirty);
    mCancelButton->setEnabled(dirty);
}

void cIPCtlrNetworkForm::ApplyDHCPRule()
{
    // With DHCP on, the fields are only disabled: their text stays, still counts in IsFormDirty
    // and is still passed on by Apply.
    const bool editable = !mDHCPButton->GetIsOn();
    for (cSwitchWidget *edit : mEdits)
        edit->setEnabled(editable);
}

void cIPCtlrNetworkForm::DHCPStateChanged()
{
    ApplyDHCPRule();
    UpdateFormDirtyState();
}

void cIPCtlrNetworkForm::HTTPStateChanged()
{
    UpdateFormDirtyState();
}

void cIPCtlrNetworkForm::IPAdressPressed()
{
    // Noted before the keypad opens, because its result brings an address but not the field it
    // belongs to.
    mEditedField = FIELD_IP_ADDRESS;
    ShowIPAddressKeyboard(mEdits[FIELD_IP_ADDRESS]->GetLabelText());
}

void cIPCtlrNetworkForm::SubnetMaskPressed()
{
    mEditedField = FIELD_SUBNET_MASK;
    ShowIPAddressKeyboard(mEdits[FIELD_SUBNET_MASK]->GetLabelText());
}

void cIPCtlrNetworkForm::GatewayPressed()
{
    mEditedField = FIELD_GATEWAY;
    ShowIPAddressKeyboard(mEdits[FIELD_GATEWAY]->GetLabelText());
}

void cIPCtlrNetworkForm::ShowIPAddressKeyboard(const QString &address)
{
    // The keypad can only be shown on a form's layer, so without a form the press has no effect.
    if (mForm == nullptr)
        return;
    // Text that does not parse gives a null QHostAddress, so the keypad is then handed no address.
    mKeyboard->SetAddress(QHostAddress(address));
    mForm->AddToLocalLayer(mKeyboard, mKeyboardRect, UI_LAYER_KEYBOARD, true);
    mKeyboard->PrepareForEditing();
}

void cIPCtlrNetworkForm::SetHostAddressKeyboardLocation(QPoint point)
{
    mKeyboardRect.moveTopLeft(point);
}

void cIPCtlrNetworkForm::HostAddressKeyboardResult(cIPKeyboardForm *Source, eMessageResult Result)
{
    // A custom result leaves the keypad open and the field untouched. Of the others, only a
    // positive one takes over the address, but each of them removes the keypad.
    if (Source != mKeyboard || Result == MESSAGE_RESULT_CUSTOM)
        return;
    if (Result == MESSAGE_RESULT_POSITIVE)
        UpdateFormHostAddress(mKeyboard->GetAddress().toString());
    if (mForm != nullptr)
        mForm->RemoveFromLocalLayer(mKeyboard);
}

void cIPCtlrNetworkForm::UpdateFormHostAddress(const QString &address)
{
    // The number indexes mEdits, so anything outside 0 to 2 is dropped.
    if (mEditedField < 0 || mEditedField > 2)
        return;
    mEdits[mEditedField]->SetLabelText(address);
    UpdateFormDirtyState();
}

bool cIPCtlrNetworkForm::IsEditValid() const
{
    // With DHCP on, the static fields do not count, whatever they hold.
    if (mDHCPButton->GetIsOn())
        return true;
    // The gateway stays unchecked: 0.0.0.0 is no gateway, and a controller
    // on its console's own subnet needs none.
    return IsUsableHostAddress(mEdits[FIELD_IP_ADDRESS]->GetLabelText()) &&
           IsUsableSubnetMask(mEdits[FIELD_SUBNET_MASK]->GetLabelText());
}

void cIPCtlrNetworkForm::AskToApply()
{
    // Checked before asking, so the user is not asked to confirm settings that Apply would refuse.
    // The form stays open with its values for correction.
    if (!IsEditValid())
    {
        ERR_TRACE("Static network settings %s / %s / %s refused: the unit would be unreachable",
                  qPrintable(mEdits[FIELD_IP_ADDRESS]->GetLabelText()),
                  qPrintable(mEdits[FIELD_SUBNET_MASK]->GetLabelText()),
                  qPrintable(mEdits[FIELD_GATEWAY]->GetLabelText()));
        return;
    }
    // The DHCP question appears only when DHCP goes from off to on. If it is already stored as on
    // and just HTTP changed, the ordinary question is shown.
    const bool enablingDHCP =
        mDHCPButton->GetIsOn() && (mManager == nullptr || !mManager->GetSettings().mDHCPEnabled);
    (enablingDHCP ? mDHCPPopup : mApplyPopup)->Display(UI_LAYER_POPUP);
}

void cIPCtlrNetworkForm::ApplyPressed()
{
    AskToApply();
}

bool cIPCtlrNetworkForm::Apply()
{
    // Checked again because Apply is public and can be called without AskToApply. PopupResult
    // closes the form only on true.
    if (!IsEditValid())
        return false;
    DIAGNOSTIC_TRACE("Network Settings Changed");
    if (mManager != nullptr)
        mManager->SetNetworkSettings(mDHCPButton->GetIsOn(), mEdits[FIELD_IP_ADDRESS]->GetLabelText(),
                                     mEdits[FIELD_SUBNET_MASK]->GetLabelText(),
                                     mEdits[FIELD_GATEWAY]->GetLabelText(), mHTTPButton->GetIsOn());
    // Compares with what the manager holds after the call, so the buttons go grey only if it
    // already reports the new values.
    UpdateFormDirtyState();
    return true;
}

void cIPCtlrNetworkForm::Cancel()
{
    // Reads the manager anew, so the form returns to what is stored now, not to what it showed
    // when opened.
    for (int field = 0; field < 3; ++field)
        mEdits[field]->SetLabelText(StoredAddress(field));
    if (mManager != nullptr)
    {
        const cIPCtlrUINetworkSettingsManager::sSettings stored = mManager->GetSettings();
        mDHCPButton->SetState(stored.mDHCPEnabled ? 1 : 0);
        mHTTPButton->SetState(stored.mHTTPEnabled ? 1 : 0);
    }
    // The restored DHCP state may differ from the one just discarded, so the address fields'
    // enabled state has to follow it.
    ApplyDHCPRule();
    UpdateFormDirtyState();
}

void cIPCtlrNetworkForm::CancelPressed()
{
    Cancel();
}

void cIPCtlrNetworkForm::ClosePressed()
{
    // Unapplied changes keep the form open until the question is answered in PopupResult.
    if (IsFormDirty())
        mUnsavedPopup->Display(UI_LAYER_POPUP);
    else
        Close();
}

void cIPCtlrNetworkForm::Close()
{
    // Only takes the form off its layer; the object lives on and can be displayed again.
    if (mForm != nullptr)
        mForm->RemoveFromLocalLayer(this);
}

void cIPCtlrNetworkForm::ExternalCloseRequest(QPoint Point)
{
    // mFormRect is where Display last put the form. A touch inside it belongs to the form; one
    // outside acts like the Close button, including the question about unapplied changes.
    if (mFormRect.contains(Point))
        return;
    ClosePressed();
}

void cIPCtlrNetworkForm::PopupResult(cPopupMessage *Source, eMessageResult Result)
{
    if (Source == nullptr)
        return;
    if (Source == mApplyPopup || Source == mDHCPPopup)
    {
        // Any answer but a positive one leaves the form open with its changes, as does a refused
        // Apply.
        if (Result == MESSAGE_RESULT_POSITIVE && Apply())
            Close();
        return;
    }
    if (Source != mUnsavedPopup)
        return;
    // Agreeing to apply leads to a second question, since each write needs its own confirmation;
    // the form closes once that is accepted. A negative answer restores the stored values before
    // closing, so the next display does not start with discarded ones.
    if (Result == MESSAGE_RESULT_POSITIVE)
        AskToApply();
    else if (Result == MESSAGE_RESULT_NEGATIVE)
    {
        Cancel();
        Close();
    }
}

void cIPCtlrNetworkForm::Display()
{
    // The returned rectangle is kept because ExternalCloseRequest tests touches against it.
    mFormRect = IPCtlrPopupParts::ShowCentred(mForm, this);
}
