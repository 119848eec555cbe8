/*
 * Lets the user choose the target mix rack from the found units or by typed address, and hands the
 * choice to the surface discovery object. The edit is spread over mHostText, mHostAddress, the
 * host button's label and mVirtual; CancelPressed reloads all four from ReadPending. A list click
 * or a typed address changes the first three and calls UpdateDirtyState. Apply opens the
 * confirmation, and a positive answer through ConfirmationAnswered queues SetHostName. The keypad
 * and the confirmation come from CreateKeypadAndPopup; until it has run, the host button and Apply
 * do nothing.
 */
#include "TouchScreen/Forms/Unconnected/SelectTargetVodAzuvForm.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/QT/UnitFinderNotifier.h"
#include "QVTCommon/Protocol/UnitFindProtocol.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"
#include "TouchScreen/Forms/Setup/UnitListItem.h"
#include "TouchScreen/Forms/Unconnected/TargetPageParts.h"

namespace SelectTargetVodAzuvFormDetail
{
constexpr int WIDTH = 770;
constexpr int HEIGHT = 500;
constexpr int PANEL_INSET = 7;
constexpr int COLUMN_WIDTH = 300;
// Centres the column: (770 - 300) / 2 = 235.
constexpr int COLUMN_LEFT = (WIDTH - COLUMN_WIDTH) / 2;
} // namespace SelectTargetVodAzuvFormDetail

cSelectTargetVodAzuvForm::cSelectTargetVodAzuvForm(bool connected, cFormBase *parentForm)
    : cSquishableWidget(parentForm), cControlData(*parentForm), mParentForm(parentForm)
{
    using namespace SelectTargetVodAzuvFormDetail;
    using namespace TargetPageParts;
    setObjectName(QStringLiteral("SelectTargetVodAzuvForm"));
    setFixedSize(WIDTH, HEIGHT);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("SelectTargetVodAzuvPanel"));
    mPanel->SetStyle(connected ? QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER") : QStringLiteral("TRANSPARENT"));
    mPanel->setGeometry(PANEL_INSET, PANEL_INSET, WIDTH - 2 * PANEL_INSET, HEIGHT - 2 * PANEL_INSET);
    auto *title = new cTextDisplay(tr("VodAzuv Connection"),
                                   cTouchScreenFontManager::Instance()->mPanelTitleWhiteStyle, this);
    title->setObjectName(QStringLiteral("SelectTargetVodAzuvTitle"));
    title->SetAlignment(Qt::AlignCenter);
    title->setGeometry(COLUMN_LEFT, 20, COLUMN_WIDTH, 30);
    mHostButton = MakeHostButton(this, {COLUMN_LEFT, 60, COLUMN_WIDTH, 40});
    mList = MakeList(this, {COLUMN_LEFT, 110, COLUMN_WIDTH, 310});
    // The pair mirrors around the middle at 385: Apply spans 225 to 375 and Cancel 395 to 545, 20
    // apart.
    mApply = MakeActionButton(this, {WIDTH / 2 - 160, 435, 150, 40}, true);
    mCancel = MakeActionButton(this, {WIDTH / 2 + 10, 435, 150, 40}, false);

    cUnitFinderNotifier *notifier = cUnitFinderNotifier::Instance();
    connect(notifier, &cUnitFinderNotifier::UnitFound, this,
            qOverload<const cUnitAddressResolver::sFoundUnit &>(&cSelectTargetVodAzuvForm::PopulateUnitsList));
    connect(notifier, &cUnitFinderNotifier::UnitLost, this,
            qOverload<const cUnitAddressResolver::sFoundUnit &>(&cSelectTargetVodAzuvForm::PopulateUnitsList));
    connect(mHostButton, &cSwitchWidget::Released, this, &cSelectTargetVodAzuvForm::ShowIPAddressKeyboard);
    connect(mList, &cQVTListboxWidget::ItemClicked, this, &cSelectTargetVodAzuvForm::StageboxListItemClicked);
    connect(mApply, &cSwitchWidget::Released, this, &cSelectTargetVodAzuvForm::ApplyPressed);
    connect(mCancel, &cSwitchWidget::Released, this, &cSelectTargetVodAzuvForm::CancelPressed);
    // Queued, so the target is handed over from the event loop once the popup's answer has been
    // dealt with.
    connect(this, &cSelectTargetVodAzuvForm::CallSetHostName, this, &cSelectTargetVodAzuvForm::SetHostName,
            Qt::QueuedConnection);
    // The holder and its manager may each be null. The page then works without following address
    // changes.
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        if (cUINetworkSettingsManager *settings = holder->GetVodAzuvNetworkSettingsManager())
            connect(settings, &cUINetworkSettingsManager::IPAddressChanged, this,
                    &cSelectTargetVodAzuvForm::VodazuvIPSettingsChanged);

    // The order matters. PopulateUnitsList matches against the text and address, so they are
    // loaded first. CancelPressed then sets the label and mVirtual, which UpdateDirtyState
    // compares, and that last call also sets whether the host button and the list are enabled,
    // which CancelPressed leaves alone.
    const sPending pending = ReadPending();
    mHostText = pending.mHost;
    mHostAddress = QHostAddress(pending.mHost);
    PopulateUnitsList();
    CancelPressed();
    UpdateDirtyState();
}

cSelectTargetVodAzuvForm::~cSelectTargetVodAzuvForm()
{
    // The keypad sits on the parent's local layer, not among the children.
    delete mKeypad;
}

// To be called once per page: a second call would overwrite mKeypad, and the destructor deletes
// only the keypad held last.
void cSelectTargetVodAzuvForm::CreateKeypadAndPopup()
{
    mKeypad = new cIPKeyboardForm(BUTTONS_OK_CANCEL, nullptr);
    mKeypad->hide();
    connect(mKeypad, &cIPKeyboardForm::KeyboardResult, this, &cSelectTargetVodAzuvForm::KeyboardResult);
    mConfirmation = new cPopupMessage(
        mParentForm, tr("Set Target VodAzuv"),
        tr("This will restart the desk!\nIf using an IP address please ensure that\nit matches the IP address of "
           "your Vodazuv.\nContinue?"),
        BUTTONS_OK_CANCEL, MESSAGE_ICON_WARNING, true, true, nullptr, false);
}

// Reads the name and the flag under one lock so that they belong together, and copies the name
// into a QString before the lock is released. Without a surface the caller gets a default
// sPending.
cSelectTargetVodAzuvForm::sPending cSelectTargetVodAzuvForm::ReadPending()
{
    cSyscallPollLocker lock;
    const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    if (surface == nullptr)
        return {};
    return {QString::fromStdString(surface->GetTargetStageBoxHostName()), surface->IsTargetStageBoxOnThisMachine()};
}

// A unit matches by address or by name, and a match writes both of its values back, so a target
// known by one gains the other. With mHostText "Rack" and a null address, a unit named "Rack" at
// index 2 sets matched to 2 and fills in mHostAddress. Later units are compared with the updated
// pair, and the last match wins.
void cSelectTargetVodAzuvForm::PopulateUnitsList()
{
    mUnits = TargetPageParts::FoundUnitsOf(UnitFindProtocol::RACK_FIND_STRING);
    int matched = -1;
    for (size_t index = 0; index < mUnits.size(); ++index)
    {
        const QString name = QString::fromStdString(mUnits[index].mUnitName);
        const QHostAddress address = TargetPageParts::AddressOf(mUnits[index]);
        const bool byAddress = !mHostAddress.isNull() && mHostAddress == address;
        // Qt treats a null string as equal to an empty one. Without the isNull test a typed
        // address, which leaves mHostText null, would match a unit with an empty name.
        const bool byName = !mHostText.isNull() && mHostText == name;
        if (!byAddress && !byName)
            continue;
        mHostText = name;
        mHostAddress = address;
        matched = int(index);
    }
    TargetPageParts::FillList(mList, mUnits, matched);
}

void cSelectTargetVodAzuvForm::PopulateUnitsList(const cUnitAddressResolver::sFoundUnit &unit)
{
    if (unit.mFindText == UnitFindProtocol::RACK_FIND_STRING)
        PopulateUnitsList();
}

void cSelectTargetVodAzuvForm::StageboxListItemClicked()
{
    const auto *item = qobject_cast<const cUnitListItem *>(mList->GetSelectedItem());
    // Null for no selection or for a row of another type; the edit is then left unchanged.
    if (item == nullptr)
        return;
    mHostButton->SetLabelText(item->GetName());
    mHostText = item->GetName();
    mHostAddress = item->GetAddress();
    UpdateDirtyState();
}

void cSelectTargetVodAzuvForm::ShowIPAddressKeyboard()
{
    if (mKeypad == nullptr)
        return;
    // A target known only by name has no address yet, so it is looked up among the found racks to
    // give the keypad a starting value.
    if (mHostAddress.isNull())
        mHostAddress = TargetPageParts::AddressByName(UnitFindProtocol::RACK_FIND_STRING, mHostText);
    TargetPageParts::ShowKeypad(mParentForm, mKeypad, mHostAddress);
}

void cSelectTargetVodAzuvForm::KeyboardResult(cIPKeyboardForm *keypad, eMessageResult result)
{
    // A custom result keeps the keypad open; any other result from it ends in its removal from the
    // local layer.
    if (keypad != mKeypad || result == MESSAGE_RESULT_CUSTOM)
        return;
    if (result == MESSAGE_RESULT_POSITIVE)
        TakeAddress(mKeypad->GetAddress());
    mParentForm->RemoveFromLocalLayer(mKeypad);
}

void cSelectTargetVodAzuvForm::TakeAddress(const QHostAddress &address)
{
    mHostButton->SetLabelText(address.toString());
    mHostAddress = address;
    // Null marks a target known by address alone. The next PopulateUnitsList can then match only
    // by address, and fills the name in if it finds the unit.
    mHostText = QString();
    UpdateDirtyState();
}

void cSelectTargetVodAzuvForm::VodazuvIPSettingsChanged(const QString &text)
{
    mHostButton->SetLabelText(text);
}

// mVirtual overrides everything else: while it is set, all four controls are disabled even if the
// edit differs. With mVirtual clear and the surface's flag set, the page counts as dirty even when
// address and label agree.
void cSelectTargetVodAzuvForm::UpdateDirtyState()
{
    const sPending pending = ReadPending();
    const QHostAddress pendingAddress(pending.mHost);
    const bool dirty = pendingAddress != mHostAddress || pending.mHost != mHostButton->GetLabelText() ||
                       pending.mVirtual != mVirtual;
    mApply->setEnabled(!mVirtual && dirty);
    mCancel->setEnabled(!mVirtual && dirty);
    mHostButton->setEnabled(!mVirtual);
    mList->setEnabled(!mVirtual);
}

void cSelectTargetVodAzuvForm::CancelPressed()
{
    const sPending pending = ReadPending();
    mHostText = pending.mHost;
    mHostAddress = QHostAddress(pending.mHost);
    mHostButton->SetLabelText(pending.mHost);
    mVirtual = pending.mVirtual;
    mApply->setEnabled(false);
    mCancel->setEnabled(false);
}

void cSelectTargetVodAzuvForm::ApplyPressed()
{
    if (mConfirmation != nullptr)
        mConfirmation->Display(UI_LAYER_POPUP);
}

void cSelectTargetVodAzuvForm::ConfirmationAnswered(const cPopupMessage *popup, eMessageResult result)
{
    // Answers to other popups can arrive here too, so both the popup and a positive result are
    // required.
    if (popup != mConfirmation || result != MESSAGE_RESULT_POSITIVE)
        return;
    hide();
    emit CallSetHostName();
}

void cSelectTargetVodAzuvForm::SetHostName()
{
    const QByteArray name = TargetPageParts::HostNameOf(mHostButton);
    DIAGNOSTIC_TRACE("Setting Target VodAzuv: %s", name.constData());
    {
        // The inner block releases the lock before the widgets below are touched.
        cSyscallPollLocker lock;
        cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        if (surface == nullptr)
            ERR_TRACE("No surface to hand the target VodAzuv to");
        else
            surface->SetTargetStageBoxHostName(std::string(name.constData()), true, mVirtual);
    }
    // Switched off whether or not a surface was found, so these controls cannot send a second
    // target after the first.
    mHostButton->setEnabled(false);
    mApply->setEnabled(false);
    mCancel->setEnabled(false);
}
