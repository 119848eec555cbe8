/*
 * Lets the user pick a target from the found units or type an address, then passes its name to an
 * installed hook. The edit is held in mHostAddress and the host button's label, which the list,
 * the keypad and Cancel each set as a pair. UpdateDirtyState compares that pair with the stored
 * target to enable Apply and Cancel. Apply only opens the confirmation; a positive answer, passed
 * in through ConfirmationAnswered, hides the page and queues SetHostName.
 */
#include "TouchScreen/Forms/Unconnected/SelectTargetSurfaceForm.h"

#include "JTNet/Core/NotWiredTrace.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/QT/UnitFinderNotifier.h"
#include "QVTCommon/Protocol/UnitFindProtocol.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"
#include "TouchScreen/Forms/Setup/UnitListItem.h"
#include "TouchScreen/Forms/Unconnected/TargetPageParts.h"

namespace SelectTargetSurfaceFormDetail
{
constexpr int WIDTH = 350;
constexpr int HEIGHT = 390;

// Shared by all instances. SetTargetSurfaceHooks replaces both functions together, so a member
// left empty in its argument clears the one installed earlier.
cSelectTargetSurfaceForm::sTargetSurfaceHooks gHooks; // GUI thread
cNotWiredTrace gNotWired;
} // namespace SelectTargetSurfaceFormDetail

void cSelectTargetSurfaceForm::SetTargetSurfaceHooks(const sTargetSurfaceHooks &hooks)
{
    SelectTargetSurfaceFormDetail::gHooks = hooks;
}

cSelectTargetSurfaceForm::cSelectTargetSurfaceForm(cFormBase *parentForm)
    : QWidget(parentForm), cControlData(*parentForm), mParentForm(parentForm)
{
    using namespace SelectTargetSurfaceFormDetail;
    using namespace TargetPageParts;
    setObjectName(QStringLiteral("SelectTargetSurfaceForm"));
    setFixedSize(WIDTH, HEIGHT);
    auto *title = new cTextDisplay(tr("Surface Connection"),
                                   cTouchScreenFontManager::Instance()->mPanelTitleWhiteStyle, this);
    title->setObjectName(QStringLiteral("SelectTargetSurfaceTitle"));
    title->SetAlignment(Qt::AlignCenter);
    title->setGeometry(0, 0, 200, 30);
    mHostButton = MakeHostButton(this, {0, 40, 200, 30});
    mList = MakeList(this, {0, 90, 200, 300});
    mApply = MakeActionButton(this, {230, 40, 100, 30}, true);
    mCancel = MakeActionButton(this, {230, 90, 100, 30}, false);
    // Created with a null parent, so this form's child cleanup does not cover it; the destructor
    // deletes it.
    mKeypad = new cIPKeyboardForm(BUTTONS_OK_CANCEL, nullptr);
    mKeypad->hide();
    mConfirmation = new cPopupMessage(parentForm, tr("Set target Surface"),
                                      tr("This will restart the application. Continue?"), BUTTONS_OK_CANCEL,
                                      MESSAGE_ICON_WARNING, true, true, nullptr, false);
    const QRect screen = cQVTScreenScaling::GetScaledGeometry(0, 0, 1024, 768);
    mConfirmation->SetScreenDimensions(screen.width(), screen.height());

    cUnitFinderNotifier *notifier = cUnitFinderNotifier::Instance();
    // PopulateUnitsList is overloaded, so qOverload has to name the version that takes the unit;
    // the bare member address would be ambiguous.
    connect(notifier, &cUnitFinderNotifier::UnitFound, this,
            qOverload<const cUnitAddressResolver::sFoundUnit &>(&cSelectTargetSurfaceForm::PopulateUnitsList));
    connect(notifier, &cUnitFinderNotifier::UnitLost, this,
            qOverload<const cUnitAddressResolver::sFoundUnit &>(&cSelectTargetSurfaceForm::PopulateUnitsList));
    // Filled before the target is read: the first row is chosen on opening.
    PopulateUnitsList();
    connect(mKeypad, &cIPKeyboardForm::KeyboardResult, this, &cSelectTargetSurfaceForm::KeyboardResult);
    connect(mHostButton, &cSwitchWidget::Released, this, &cSelectTargetSurfaceForm::ShowIPAddressKeyboard);
    connect(mList, &cQVTListboxWidget::ItemClicked, this, &cSelectTargetSurfaceForm::SurfaceListItemClicked);
    connect(mApply, &cSwitchWidget::Released, this, &cSelectTargetSurfaceForm::ApplyPressed);
    connect(mCancel, &cSwitchWidget::Released, this, &cSelectTargetSurfaceForm::CancelPressed);
    // Queued, so SetHostName runs later from the event loop and not inside the handling of the
    // popup's answer. This matters because the hook it calls ends the pass.
    connect(this, &cSelectTargetSurfaceForm::CallSetHostName, this, &cSelectTargetSurfaceForm::SetHostName,
            Qt::QueuedConnection);
    // Serves as the first load too: it copies the stored target into the address and the label and
    // leaves Apply and Cancel disabled.
    CancelPressed();
}

cSelectTargetSurfaceForm::~cSelectTargetSurfaceForm()
{
    delete mKeypad;
}

// Without a hook the result is a null string, which the callers turn into a null address and a
// blank label.
QString cSelectTargetSurfaceForm::PendingTarget()
{
    using namespace SelectTargetSurfaceFormDetail;
    if (!gHooks.mGetTarget)
    {
        gNotWired.Trace("target surface host name");
        return QString();
    }
    return gHooks.mGetTarget();
}

// Rebuilds the whole list from the surfaces found now and looks for the row whose address equals
// mHostAddress. The index stays -1 if none does; if several rows share the address, the last one
// is passed to FillList.
void cSelectTargetSurfaceForm::PopulateUnitsList()
{
    mUnits = TargetPageParts::FoundUnitsOf(UnitFindProtocol::SURFACE_FIND_STRING);
    int matched = -1;
    for (size_t index = 0; index < mUnits.size(); ++index)
        if (TargetPageParts::AddressOf(mUnits[index]) == mHostAddress)
            matched = int(index);
    TargetPageParts::FillList(mList, mUnits, matched);
}

// Runs for found and lost units alike. The unit only acts as a filter: its find text decides
// whether the full rebuild is needed.
void cSelectTargetSurfaceForm::PopulateUnitsList(const cUnitAddressResolver::sFoundUnit &unit)
{
    if (unit.mFindText == UnitFindProtocol::SURFACE_FIND_STRING)
        PopulateUnitsList();
}

void cSelectTargetSurfaceForm::SurfaceListItemClicked()
{
    // The cast gives null both when no row is selected and when the row is of another type; either
    // way the edit stays as it was.
    const auto *item = qobject_cast<const cUnitListItem *>(mList->GetSelectedItem());
    if (item == nullptr)
        return;
    mHostButton->SetLabelText(item->GetName());
    mHostAddress = item->GetAddress();
    UpdateDirtyState();
}

void cSelectTargetSurfaceForm::ShowIPAddressKeyboard()
{
    TargetPageParts::ShowKeypad(mParentForm, mKeypad, mHostAddress);
}

void cSelectTargetSurfaceForm::KeyboardResult(cIPKeyboardForm *keypad, eMessageResult result)
{
    // A custom result leaves the keypad open. Any other result from this keypad closes it below,
    // but only a positive one takes its address over.
    if (keypad != mKeypad || result == MESSAGE_RESULT_CUSTOM)
        return;
    if (result == MESSAGE_RESULT_POSITIVE)
    {
        const QHostAddress address = mKeypad->GetAddress();
        mHostButton->SetLabelText(address.toString());
        mHostAddress = address;
        UpdateDirtyState();
    }
    mParentForm->RemoveFromLocalLayer(mKeypad);
}

// Either a different address or a different label makes the page dirty. A stored host name that is
// not an IP address parses to a null address: after Cancel with a target such as "Desk", both
// addresses are null and both texts are "Desk", so the buttons stay disabled.
void cSelectTargetSurfaceForm::UpdateDirtyState()
{
    const QString pending = PendingTarget();
    const bool dirty = QHostAddress(pending) != mHostAddress || pending != mHostButton->GetLabelText();
    mApply->setEnabled(dirty);
    mCancel->setEnabled(dirty);
}

void cSelectTargetSurfaceForm::CancelPressed()
{
    const QString pending = PendingTarget();
    mHostAddress = QHostAddress(pending);
    mHostButton->SetLabelText(pending);
    mApply->setEnabled(false);
    mCancel->setEnabled(false);
}

void cSelectTargetSurfaceForm::ApplyPressed()
{
    mConfirmation->Display(UI_LAYER_POPUP);
}

void cSelectTargetSurfaceForm::ConfirmationAnswered(const cPopupMessage *popup, eMessageResult result)
{
    // The parent passes on popup answers without sorting them, so the popup is compared first.
    if (popup != mConfirmation || result != MESSAGE_RESULT_POSITIVE)
        return;
    hide();
    emit CallSetHostName();
}

void cSelectTargetSurfaceForm::SetHostName()
{
    using namespace SelectTargetSurfaceFormDetail;
    // The name is taken from the host button, not from mHostAddress, so a listed unit is stored
    // under the name shown and a typed target under its address text.
    const QByteArray name = TargetPageParts::HostNameOf(mHostButton);
    DIAGNOSTIC_TRACE("Setting target Surface: %s", name.constData());
    if (!gHooks.mSetTarget)
    {
        gNotWired.Trace("set target surface host name");
        return;
    }
    gHooks.mSetTarget(name);
}
