/*
 * Lets the user choose a unit for one slot of one controller type, from a list of found units or
 * by typing an IP address, and hands the choice to the status manager. SetTargetSlotAndDisplay
 * stores the slot and shows the form; a list selection or the keypad then fills the name edit,
 * whose text is what Apply reads. Apply looks for that name on both sides first. If it is taken, a
 * popup asks, and a positive answer clears the old slot before the new one is written. The keypad
 * and the popup lie on layers outside the form, so the form deletes them itself.
 */
#include "TouchScreen/Forms/Setup/IPController/IPCtlrAvailableUnitsForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrPopupParts.h"
#include "TouchScreen/Forms/Setup/UnitListItem.h"

#include <QCoreApplication>
#include <QSignalBlocker>

namespace IPCtlrAvailableUnitsFormDetail
{
// The model code of the object name and the title, by type.
const char *ModelCode(int type)
{
    switch (type)
    {
    case 0: return "NR5";
    case 1: return "NR9";
    case 2: return "NR2";
    case 3: return "NRG9";
    default: ERR_TRACE("Unahndled Ip Type: %d", type); return "??";
    }
}

QString Title(int type)
{
    switch (type)
    {
    case 0: return cIPCtlrAvailableUnitsForm::tr("NR 5 Units");
    case 1: return cIPCtlrAvailableUnitsForm::tr("NR 9 Units");
    case 2: return cIPCtlrAvailableUnitsForm::tr("NR 2 Units");
    case 3: return cIPCtlrAvailableUnitsForm::tr("GPIO Units");
    default: return QString();
    }
}

} // namespace IPCtlrAvailableUnitsFormDetail

// The sides are the status managers searched for a name already in use; when the caller passes
// null they come from sIPCtlrSideManagers::FromHolder(). The form starts hidden and is shown
// through Display.
cIPCtlrAvailableUnitsForm::cIPCtlrAvailableUnitsForm(const char *driverName, eIPControllerManagerType type,
                                                     cIPCtlrStatusManager *statusManager, cLayeredParent *parent,
                                                     const cControlData &controlData, QWidget *parentWidget,
                                                     const sIPCtlrSideManagers *sides)
    : cSquishableWidget(parentWidget), cControlData(controlData), mType(type), mStatusManager(statusManager),
      mLayeredParent(parent), mSides(sides != nullptr ? *sides : sIPCtlrSideManagers::FromHolder())
{
    using namespace IPCtlrAvailableUnitsFormDetail;
    // Set first because the names of the keypad and the popup are built from it: type 0 gives
    // "NR5AvailableUnitsForm" and a keypad named "NR5AvailableUnitsFormKeypad".
    setObjectName(QString::fromLatin1(ModelCode(int(type))) + QStringLiteral("AvailableUnitsForm"));
    resize(WIDTH, HEIGHT);
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mMainPanel = IPCtlrPopupParts::MakePanel(this, WIDTH, HEIGHT);
    mMainPanel->SetTitle(Title(int(type)), 32);
    // For an unknown type the form stays an empty, hidden panel. The list, edit, buttons and
    // keypad are not made, which is why the methods that use them test a pointer first.
    if (int(type) < 0 || int(type) > 3)
    {
        ERR_TRACE("Unhandled mTargetIPControllerManagerType: %d", int(type));
        cQVTScreenScaling::ScaleWidget(this);
        cQVTScreenScaling::ScaleWidgetUIChildren(this);
        hide();
        return;
    }
    mTargetNameEdit = new cSwitchWidget(mMainPanel);
    mTargetNameEdit->setObjectName(QStringLiteral("mTargetNameEdit"));
    // Positions up to the scaling calls are in unscaled units, so a child added later must be
    // placed before those calls to be scaled with the rest.
    mTargetNameEdit->setGeometry(15, 42, WIDTH - 30, 40);
    mTargetNameEdit->SetStyle(QStringLiteral("TEXT_EDIT_BUTTON"));
    mTargetNameEdit->SetNumberOfStates(1);
    mTargetNameEdit->SetFonts(fonts->mLargeWhiteTextStyle, fonts->mLargeWhiteTextStyle, fonts->mLargeWhiteTextStyle);
    mUnitsList = new cQVTListboxWidget(0, mMainPanel);
    mUnitsList->setObjectName(QStringLiteral("mUnitsListbox"));
    mUnitsList->setGeometry(15, 92, WIDTH - 30, 200);
    mUnitsList->SetFontStyles(fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle3,
                              fonts->mListboxInactiveStyle);
    mApplySwitch = IPCtlrPopupParts::MakeButton(mMainPanel, "mApplySwitch", MOMENTARY_GREEN,
                              IPCtlrPopupParts::Caption("Apply"),
                              QRect(15, 302, 125, 36));
    // WIDTH - 140 plus the button's 125 ends 15 short of the right edge, the same margin Apply has
    // on the left.
    mCloseSwitch = IPCtlrPopupParts::MakeButton(mMainPanel, "mCloseSwitch", MOMENTARY_RED,
                              IPCtlrPopupParts::Caption("Cancel"),
                              QRect(WIDTH - 140, 302, 125, 36));
    // Off until there is a name to apply: SelectedItemChanged or SetHostAddress turns it on.
    mApplySwitch->setEnabled(false);
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    // The title is set a second time with its 32 multiplied by the scaling factor, 48 at a factor
    // of 1.5. The product is cast to unsigned char, so the factor has to stay below 8.
    mMainPanel->SetTitle(Title(int(type)), static_cast<unsigned char>(32 * cScreenScaling::GetScalingFactor()));
    {
        // The driver is created with the poll lock held, as it is deleted in the destructor. The
        // block ends the lock before the keypad is built.
        cSyscallPollLocker lock;
        mListDriver =
            new cListboxControlDriverWrapper(mUnitsList, ApplyPrefix(GetTouchScreenType(), driverName),
                                             GetExternalControllerManager(),
                                             cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
    }
    mKeyboard = new cIPKeyboardForm(BUTTONS_OK_CANCEL, nullptr);
    // Each form's own keypad: they all lie on the page's layer.
    mKeyboard->setObjectName(objectName() + QStringLiteral("Keypad"));
    mKeyboard->hide();
    connect(mUnitsList, &cQVTListboxWidget::SelectedItemChanged, this, &cIPCtlrAvailableUnitsForm::SelectedItemChanged);
    // The name edit is a switch styled as a text field: releasing it opens the IP keypad, and
    // nothing is typed into it directly.
    connect(mTargetNameEdit, &cSwitchWidget::Released, this, &cIPCtlrAvailableUnitsForm::ShowIPAddressKeyboard);
    connect(mKeyboard, &cIPKeyboardForm::KeyboardResult, this, &cIPCtlrAvailableUnitsForm::KeyboardResult);
    connect(mApplySwitch, &cSwitchWidget::Released, this, &cIPCtlrAvailableUnitsForm::ApplySwitchPressed);
    connect(mCloseSwitch, &cSwitchWidget::Released, this, &cIPCtlrAvailableUnitsForm::CloseSwitchPressed);
    hide();
}

cIPCtlrAvailableUnitsForm::~cIPCtlrAvailableUnitsForm()
{
    // The keypad and the popup sit on the page's layers, not among the
    // children.
    delete mKeyboard.data();
    delete mPopup.data();
    // Taken after the two widgets are gone, so it covers just the driver. The driver wraps
    // mUnitsList and has to go here, before the base class destructor takes the child widgets.
    cSyscallPollLocker lock;
    delete mListDriver;
    mListDriver = nullptr;
}

// A cast across to the widget side of the layered parent; null when there is no parent or it is
// not a widget.
QWidget *cIPCtlrAvailableUnitsForm::LayerWidget() const
{
    return dynamic_cast<QWidget *>(mLayeredParent);
}

// Rebuilds the list from nothing, so a selection does not survive an update.
void cIPCtlrAvailableUnitsForm::UpdateItems(const QList<cUnitAddressResolver::sFoundUnit> &units)
{
    if (mUnitsList == nullptr)
        return;
    mUnitsList->RemoveAndDeleteAllItems();
    QList<cAbstractListItem *> items;
    for (const cUnitAddressResolver::sFoundUnit &unit : units)
        items.append(new cUnitListItem(unit, mUnitsList));
    mUnitsList->AddItems(items);
    mUnitsList->SetNoSelectedItem();
    // Called directly, so the outcome does not hang on the list signalling its cleared selection:
    // the name edit is emptied and Apply goes off, also when the edit held a typed address.
    SelectedItemChanged();
}

void cIPCtlrAvailableUnitsForm::SelectedItemChanged()
{
    if (mUnitsList == nullptr)
        return;
    const cAbstractListItem *item = mUnitsList->GetSelectedItem();
    mTargetNameEdit->SetLabelText(item != nullptr ? item->GetDescription() : QString());
    mApplySwitch->setEnabled(item != nullptr);
}

// Changes the text alone. Apply keeps its state, unlike in SetHostAddress, so showing a slot's
// present name does not by itself offer it for applying.
void cIPCtlrAvailableUnitsForm::SetNameEditText(const QString &text)
{
    if (mTargetNameEdit != nullptr)
        mTargetNameEdit->SetLabelText(text);
}

void cIPCtlrAvailableUnitsForm::SetTargetSlotAndDisplay(UBYTE slot)
{
    if (mUnitsList == nullptr)
        return;
    {
        // With the list's signals blocked, SelectedItemChanged does not run and a text set earlier
        // through SetNameEditText stays in the edit. Apply therefore has to be switched off by
        // hand below.
        const QSignalBlocker quiet(mUnitsList);
        mUnitsList->SetNoSelectedItem();
    }
    mApplySwitch->setEnabled(false);
    mTargetSlot = slot;
    Display();
}

void cIPCtlrAvailableUnitsForm::Display()
{
    if (mLayeredParent == nullptr)
        return;
    // The rectangle is kept because the keypad is centred on it and ExternalCloseRequest tests
    // touches against it.
    mFormRect = IPCtlrPopupParts::ShowCentred(mLayeredParent, this);
}

void cIPCtlrAvailableUnitsForm::ShowIPAddressKeyboard()
{
    if (mKeyboard == nullptr || mLayeredParent == nullptr)
        return;
    const QSize keys = mKeyboard->size();
    // Centres the keypad on the form: with a form at left 100 and 400 wide, a keypad 200 wide
    // starts at 100 + 200 - 100 = 200.
    const QRect rect(mFormRect.left() + mFormRect.width() / 2 - keys.width() / 2,
                     mFormRect.top() + mFormRect.height() / 2 - keys.height() / 2, keys.width(), keys.height());
    mLayeredParent->AddToLocalLayer(mKeyboard, rect, UI_LAYER_KEYBOARD, true);
    mKeyboard->PrepareForEditing();
}

void cIPCtlrAvailableUnitsForm::KeyboardResult(cIPKeyboardForm *Source, eMessageResult Result)
{
    // A custom result leaves the keypad open. Of the others, a positive one takes the address and
    // the rest close the keypad with the name unchanged.
    if (Source != mKeyboard || Result == MESSAGE_RESULT_CUSTOM)
        return;
    if (Result == MESSAGE_RESULT_POSITIVE)
        SetHostAddress(mKeyboard->GetAddress());
    mLayeredParent->RemoveFromLocalLayer(mKeyboard);
}

// The address need not belong to a listed unit. The list's selection is left alone, and since
// Apply reads the edit, the typed address wins over a selected item.
void cIPCtlrAvailableUnitsForm::SetHostAddress(const QHostAddress &address)
{
    if (mTargetNameEdit == nullptr)
        return;
    mTargetNameEdit->SetLabelText(address.toString());
    mApplySwitch->setEnabled(true);
}

void cIPCtlrAvailableUnitsForm::ApplySwitchPressed()
{
    if (mTargetNameEdit == nullptr)
        return;
    // The name is stored now because the popup's answer comes through PopupResult, and a list
    // update in between may have emptied the edit.
    mTargetName = mTargetNameEdit->GetLabelText();
    if (IsUnitAlreadyAssigned())
        return;
    Assign();
}

// More than a query: on a match it also opens the popup, and the caller must then stop and leave
// the rest to PopupResult. The search covers both sides and every type, not just the form's own,
// and ends at the first match. A side without a manager is skipped.
bool cIPCtlrAvailableUnitsForm::IsUnitAlreadyAssigned()
{
    for (const bool rack : {true, false})
    {
        const cIPCtlrStatusManager *status = mSides.Status(rack);
        if (status == nullptr)
            continue;
        for (int type = 0; type < IPControllerHolderProtocol::NUMBER_OF_MANAGER_TYPES; ++type)
        {
            const int slot = status->GetIndexOfIPControllerName(type, mTargetName);
            // Slot 0 is a real slot; a negative index means the name was not found.
            if (slot >= 0)
            {
                CreateAndDisplayAlreadyAssignedMessage(rack, UBYTE(slot), eIPControllerManagerType(type));
                return true;
            }
        }
    }
    return false;
}

void cIPCtlrAvailableUnitsForm::CreateAndDisplayAlreadyAssignedMessage(bool onVodAzuv, UBYTE slot,
                                                                       eIPControllerManagerType type)
{
    // The place found is remembered for PopupResult, which clears that slot if the user agrees to
    // the move.
    mFoundOnVodAzuv = onVodAzuv;
    mFoundSlot = slot;
    mFoundType = int(type);
    QString format;
    switch (mType)
    {
    case IPCTLR_MANAGER_TYPE_0: format = tr("NR 5 \"%1\" is already\nassigned to the %2.\n\nPress OK to move this Device."); break;
    case IPCTLR_MANAGER_TYPE_1: format = tr("NR 9 \"%1\" is already\nassigned to the %2.\n\nPress OK to move this Device."); break;
    case IPCTLR_MANAGER_TYPE_2: format = tr("NR 2 \"%1\" is already\nassigned to the %2.\n\nPress OK to move this Device."); break;
    case IPCTLR_MANAGER_TYPE_GPIO: format = tr("GPIO \"%1\" is already\nassigned to the %2.\n\nPress OK to move this Device."); break;
    default: ERR_TRACE("Unhandled mTargetIPControllerManagerType: %d", int(mType)); break;
    }
    // Both values go in with one arg call, so a unit name that contains "%2" is not substituted
    // again, as it would be with two chained calls. An empty format skips arg, which would warn
    // about missing places.
    const QString text =
        format.isEmpty() ? QString() : format.arg(mTargetName, onVodAzuv ? QStringLiteral("VodAzuv") : QStringLiteral("Surface"));
    if (mPopup != nullptr)
    {
        // A shown popup leaves its layer before it goes.
        mPopup->Close();
        delete mPopup.data();
    }
    // Assigned before Display, because PopupResult accepts an answer from mPopup alone.
    mPopup = new cPopupMessage(mLayeredParent, tr("Device already assigned"), text, BUTTONS_OK_CANCEL,
                               MESSAGE_ICON_WARNING, true, true, this, false);
    mPopup->setObjectName(objectName() + QStringLiteral("UnitAlreadyAssignedPopup"));
    mPopup->Display(UI_LAYER_POPUP);
}

void cIPCtlrAvailableUnitsForm::PopupResult(cPopupMessage *Source, eMessageResult Result)
{
    // Any other answer, or one from an older popup, changes no assignment and leaves this form
    // open for another choice.
    if (Source == nullptr || Source != mPopup || Result != MESSAGE_RESULT_POSITIVE)
        return;
    // The old slot is cleared before Assign writes the new one. If both are the same slot, the
    // reverse order would wipe the fresh assignment.
    if (mFoundType != NO_TYPE)
        if (cIPCtlrStatusManager *old = mSides.Status(mFoundOnVodAzuv))
            old->AssignUnitToSlot(mFoundType, int(mFoundSlot), QString());
    Assign();
}

// Writes to the form's own manager, type and slot, wherever the name was found before. The form
// closes even when there is no manager to write to.
void cIPCtlrAvailableUnitsForm::Assign()
{
    if (mStatusManager != nullptr)
        mStatusManager->AssignUnitToSlot(int(mType), int(mTargetSlot), mTargetName);
    Close();
}

void cIPCtlrAvailableUnitsForm::CloseSwitchPressed()
{
    Close();
}

// Takes the form off its layer without deleting it, so it can be displayed again for another slot.
// The external controller's current widget is disconnected even if the form has no layered parent.
void cIPCtlrAvailableUnitsForm::Close()
{
    if (mLayeredParent != nullptr)
        mLayeredParent->RemoveFromLocalLayer(this);
    if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
}

// A touch inside the form, its edge included, is ignored; one outside acts like Cancel and assigns
// nothing.
void cIPCtlrAvailableUnitsForm::ExternalCloseRequest(QPoint Point)
{
    if (mFormRect.contains(Point))
        return;
    CloseSwitchPressed();
}
