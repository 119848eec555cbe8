/*
 * Edits the default mix channel, strip key functions, PAFL number and rotary shift function held
 * by one side's UI manager. The constructor builds and scales the widgets, adds the mix picker,
 * fills everything from the manager and then connects the signals. The lists and the PAFL number
 * write to the manager as they change, while a picked mix waits in the picker until Apply or the
 * unsaved-changes popup stores it. mFilling separates values being loaded from values the user
 * sets, and mClosingApproved carries the popup's answer over to the next CheckClose.
 */
#include "TouchScreen/Forms/Setup/IPController/IPCtlrQuickSetupOptionsForm.h"

#include "Constants/PopupButtons.h"
#include "Constants/StyleKeys.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrStripKeyFunctions.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/IPCtlrQuickSetupProtocol.h"
#include "QVTCommon/TouchScreen/IPCtlrUIUtility.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/ChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/OptionPanelSupport.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrPopupParts.h"

#include <QCoreApplication>

namespace IPCtlrQuickSetupOptionsFormDetail
{
// The types offered by the picker. A stored mix of another type cannot be shown, which
// CanShowManagerMix tests before the picker is set.
const eChannelStripType MIX_TYPES[] = {MAIN_CHANNEL,           MONO_AUX_CHANNEL,    STEREO_AUX_CHANNEL,
                                       MONO_FX_SEND_CHANNEL,   STEREO_FX_SEND_CHANNEL, MONO_MATRIX_CHANNEL,
                                       STEREO_MATRIX_CHANNEL};
// Bounds of the PAFL number as the user sees it. The manager counts from zero, so 1 to 10 on
// screen are 0 to 9 in its state.
constexpr UWORD PAFL_EDIT_MINIMUM = 1;
constexpr UWORD PAFL_EDIT_MAXIMUM = 10;

// Gives null when there is no holder, so callers must check the result.
cIPCtlrUIManager *SideManager(bool vodAzuv)
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (holder == nullptr)
        return nullptr;
    return vodAzuv ? holder->GetVodAzuvIPCtlrUIManager() : holder->GetSurfaceIPCtlrUIManager();
}

// Both fields must match: a key without a strip type but with a number other than zero does not
// count as the main mix.
bool IsZeroKey(const sChannelStripKey &key)
{
    return key.mChannelStripType == NO_CHANNEL_STRIP && key.mChannelStripNumber == 0;
}

// The manager keeps the main mix as the zero key; the picker shows Main.
sChannelStripKey Shown(const sChannelStripKey &stored)
{
    return IsZeroKey(stored) ? sChannelStripKey{MAIN_CHANNEL, 0} : stored;
}
} // namespace IPCtlrQuickSetupOptionsFormDetail

// A manager passed in takes precedence over the holder's. With neither, the form is still built
// and shows the first row of each list, and its handlers return without storing. mFunctions is set
// before the body runs because CreateUI fills the key lists from it.
cIPCtlrQuickSetupOptionsForm::cIPCtlrQuickSetupOptionsForm(bool vodazuv, const cControlData &controlData,
                                                           QWidget *parent, cIPCtlrUIManager *manager)
    : cFormBase(controlData, parent), mVodAzuv(vodazuv),
      mManager(manager != nullptr ? manager : IPCtlrQuickSetupOptionsFormDetail::SideManager(vodazuv)),
      mFunctions(IPCtlrStripKeyFunctions::ForSide(vodazuv))
{
    using namespace IPCtlrQuickSetupOptionsFormDetail;
    namespace Q = IPCtlrQuickSetupProtocol;
    // Set before the popups are made, as both take their names from it.
    setObjectName(QStringLiteral("IPCtlrQuickSetupOptionsForm"));
    if (mManager == nullptr)
        ERR_TRACE("No IP controller UI manager: the quick set-up options change nothing");
    CreateUI();
    // CreateUI lays out in unscaled design units, so scaling has to follow it. It also has to come
    // before the picker is made, or the picker would be among the children scaled here as well as
    // scaling itself.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    // The picker scales itself.
    mMixSelect = new cChannelSelectForm(this, QString::fromLatin1(Q::MixChannelFormName(mVodAzuv)),
                                        findChild<QWidget *>(QStringLiteral("mChannelSelectFrame")));
    mMixSelect->setObjectName(QStringLiteral("IPCtlrMixChannelSelect"));
    mMixSelect->SetChannelTypes(sChannelTypes{MIX_TYPES, int(std::size(MIX_TYPES))}, tr("Mix Channel Type"));
    mMixSelect->show();
    // Filled before the connections below exist, so loading the first values does not run the
    // slots connected there.
    InitialiseFromManager();

    if (mManager != nullptr)
    {
        connect(mManager, &cIPCtlrUIManager::SelectedUnitChanged, this,
                &cIPCtlrQuickSetupOptionsForm::SelectedUnitChanged);
        connect(mManager, &cIPCtlrUIManager::MixChannelChanged, this,
                &cIPCtlrQuickSetupOptionsForm::DefaultMixChangedSlot);
    }
    connect(mMixSelect, &cChannelSelectForm::SelectionValidityChanged, this,
            &cIPCtlrQuickSetupOptionsForm::UpdateMixPanelSwitches);
    connect(mMixSelect, &cChannelSelectForm::SelectedTypeChanged, this,
            &cIPCtlrQuickSetupOptionsForm::SelectedMixChannelTypeChanged);
    // A new number of the picker changes whether the mix is applied.
    connect(mMixSelect, &cChannelSelectForm::FormControlsChanged, this,
            &cIPCtlrQuickSetupOptionsForm::UpdateMixPanelSwitches);
    connect(mMixApplySwitch, &cSwitchWidget::Released, this, &cIPCtlrQuickSetupOptionsForm::MixApplySwitchPressed);
    connect(mMixCancelSwitch, &cSwitchWidget::Released, this, &cIPCtlrQuickSetupOptionsForm::MixCancelSwitchPressed);
    connect(mUpperSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cIPCtlrQuickSetupOptionsForm::UpperKeyFunctionChanged);
    connect(mLowerSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cIPCtlrQuickSetupOptionsForm::LowerKeyFunctionChanged);
    // The driver exists on the mix rack's side only.
    if (mPAFLDriver != nullptr)
        connect(mPAFLDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                &cIPCtlrQuickSetupOptionsForm::PAFLNumberChanged);
    connect(mCCShiftSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cIPCtlrQuickSetupOptionsForm::CCShiftFunctionChanged);
    connect(mCloseSwitch, &cSwitchWidget::Released, this, &cIPCtlrQuickSetupOptionsForm::RequestClose);

    // The form is both parent and receiver, so the answers of the two popups arrive in
    // ActionPopupResult.
    mUnsavedPopup = IPCtlrPopupParts::MakeUnsavedPopup(this, this, objectName());
    // Shown instead of the other popup when the picked mix is invalid; it offers no Apply, since
    // such a mix must not be stored.
    mInvalidUnsavedPopup = new cPopupMessage(
        this, QCoreApplication::translate("Common Popup Messages", "Invalid Unsaved Changes"),
        QCoreApplication::translate("Common Popup Messages", "Discard alterations or press Cancel to return."),
        BUTTONS_DISCARD_CANCEL, MESSAGE_ICON_WARNING, true, true, this, false);
    mInvalidUnsavedPopup->setObjectName(objectName() + QStringLiteral("InvalidUnsavedChangesPopup"));
    // The signal reports later changes only, so the panels are matched to the present manager type
    // once by hand.
    SelectedUnitChanged();
}

// Makes one drop-down list with its driver and hands the driver back through the last argument.
// The list is a child of mSoftControlsPanel, which must therefore exist before the first call.
cListSelectionWidget *cIPCtlrQuickSetupOptionsForm::MakeSelect(const char *name, const char *driverName,
                                                               cListboxControlDriverWrapper **driver)
{
    auto *list = new cListSelectionWidget(*this, mSoftControlsPanel);
    OptionPanelSupport::InitDropDown(list, this);
    list->setObjectName(QLatin1String(name));
    list->setFixedSize(180, 35);
    // Held while the driver is made and released when the function returns.
    cSyscallPollLocker lock;
    *driver = OptionPanelSupport::MakeListDriver(*this, list, QString(), driverName, 0, this);
    return list;
}

// Creates all widgets except the picker and the popups, at design size. The order matters: panels
// come before their children, and the lists before the table that copies their pointers.
void cIPCtlrQuickSetupOptionsForm::CreateUI()
{
    using namespace IPCtlrQuickSetupOptionsFormDetail;
    namespace Q = IPCtlrQuickSetupProtocol;
    // The mix channel picker comes once the form is scaled, in this frame.
    resize(WIDTH, HEIGHT);
    const sFontStyle label = OptionPanelSupport::LabelStyle();

    mMixPanel = new cStyledPanel(this);
    mMixPanel->setObjectName(QStringLiteral("mMixPanel"));
    mMixPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mMixPanel->setGeometry(10, 45, 543, 150);
    auto *channelFrame = new QWidget(mMixPanel);
    channelFrame->setObjectName(QStringLiteral("mChannelSelectFrame"));
    channelFrame->setGeometry(10, 10, cChannelSelectForm::FORM_WIDTH, cChannelSelectForm::FORM_HEIGHT);
    mMixApplySwitch = IPCtlrPopupParts::MakeButton(mMixPanel, "mMixApplySwitch", MOMENTARY_GREEN,
                                                   IPCtlrPopupParts::Caption("Apply"), QRect(300, 100, 100, 40));
    mMixCancelSwitch = IPCtlrPopupParts::MakeButton(mMixPanel, "mMixCancelSwitch", MOMENTARY_RED,
                                                    IPCtlrPopupParts::Caption("Cancel"), QRect(420, 100, 100, 40));

    mSoftControlsPanel = new cStyledPanel(this);
    mSoftControlsPanel->setObjectName(QStringLiteral("mSoftControlsPanel"));
    mSoftControlsPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mSoftControlsPanel->setGeometry(10, 205, 543, 259);
    mUpperSelect = MakeSelect("mUpperKeysSelect", Q::UpperKeyFunctionSelectName(mVodAzuv), &mUpperDriver);
    mLowerSelect = MakeSelect("mLowerKeysSelect", Q::LowerKeyFunctionSelectName(mVodAzuv), &mLowerDriver);
    mCCShiftSelect = MakeSelect("mCCShiftSelect", Q::CCShiftFunctionSelectName(mVodAzuv), &mCCShiftDriver);
    // Each row holds the address of a member, so the loop below can store the new labelled
    // component straight into it.
    const struct
    {
        cLabeledComponent **mComponent;
        const char *mName;
        QString mText;
        cListSelectionWidget *mList;
    } rows[] = {{&mUpperComponent, "mUpperKeysLabeledComponent", tr("Upper Strip Key Function"), mUpperSelect},
                {&mLowerComponent, "mLowerKeysLabeledComponent", tr("Lower Strip Key Function"), mLowerSelect},
                {&mCCComponent, "mCCLabeledComponent", tr("Rotary Shift Function"), mCCShiftSelect}};
    // The rows start at 12, 92 and 172; the last ends at 242, inside the panel's height of 259.
    int top = 12;
    for (const auto &row : rows)
    {
        *row.mComponent = new cLabeledComponent(mSoftControlsPanel);
        (*row.mComponent)->Init(row.mText, label, row.mList, 2, LABEL_ALIGNMENT_ABOVE);
        (*row.mComponent)->setObjectName(QLatin1String(row.mName));
        (*row.mComponent)->setGeometry(20, top, 240, 70);
        top += 80;
    }
    // Names are added in the order of mFunctions, so a row's index is also the function's index
    // there. The change handlers and InitialiseFromManager depend on this.
    for (cListSelectionWidget *list : {mUpperSelect, mLowerSelect})
    {
        for (eSoftFunction function : qAsConst(mFunctions))
            list->AddItem(cProjectUIUtility::GetSoftkeyFunctionName(int(function)), false);
        list->UpdateList();
    }
    // A row's index is later used as the enum value itself, so the entries must stay in the order
    // of the enum.
    for (eIPControllerCCShiftFunction shift : {IPCTLR_CC_SHIFT_UNUSED, IPCTLR_CC_SHIFT_PAN})
        mCCShiftSelect->AddItem(cIPCtlrUIUtility::GetCCShiftFunctionName(shift), false);
    mCCShiftSelect->UpdateList();

    // On the surface's side the PAFL pointers stay null, and the code that uses them checks for
    // that.
    if (mVodAzuv)
    {
        mPAFLEdit = OptionPanelSupport::MakeLabelledEdit(
            *this, QCoreApplication::translate("cUICommonTr", "PAFL Number"), QRect(300, 12, 120, 70),
            "mPAFLNumberComponent", cValueWidgetBase::VALUE_BOX, mSoftControlsPanel, &mPAFLComponent);
        mPAFLEdit->setObjectName(QStringLiteral("mPAFLNumberEdit"));
        {
            // The inner block ends the lock as soon as the driver is made, before it is connected
            // to the edit.
            cSyscallPollLocker lock;
            mPAFLDriver = new cUserControlDriverWrapper(
                &CC_FORMAT_NO_UNITS, mPAFLEdit, ApplyPrefix(GetTouchScreenType(), Q::PAFL_EDIT_NAME),
                PAFL_EDIT_MINIMUM, PAFL_EDIT_MAXIMUM, false, GetExternalControllerManager(), cUserControl::DELTA);
        }
        // As a child of the form, the driver is deleted together with it.
        mPAFLDriver->setParent(this);
        mPAFLEdit->ConnectToValueInterpreter(mPAFLDriver->GetValueInterpreter());
        // Stays hidden until CheckForPAFLSelection finds PAFL chosen in a visible key list.
        mPAFLComponent->hide();
        mPAFLDriver->PostContinuousControllerValue(PAFL_EDIT_MINIMUM);
    }

    // The switch starts at 498 and ends at 553, in line with the right edge of both panels.
    mCloseSwitch = IPCtlrPopupParts::MakeButton(this, "mCloseSwitch", MOMENTARY_RED,
                                                IPCtlrPopupParts::Caption("Close"), QRect(WIDTH - 65, 8, 55, 30));
}

int cIPCtlrQuickSetupOptionsForm::IndexOf(eSoftFunction function) const
{
    // Gives -1 for a function the list lacks; callers raise that to row 0.
    return mFunctions.indexOf(function);
}

// Loads the picker and the lists from the manager, or puts the lists on their first row when there
// is none.
void cIPCtlrQuickSetupOptionsForm::InitialiseFromManager()
{
    // Makes the change handlers return before they write, so that showing the manager's defaults
    // does not store them again.
    mFilling = true;
    ShowManagerMix();
    if (mManager != nullptr)
    {
        // One copy of the state serves all three lists, so they show values from the same moment.
        const cIPCtlrUIManager::sState state = mManager->GetState();
        // A default the list lacks shows "Unused" and stays stored as it is.
        mUpperSelect->SetCurrentIndex(qMax(0, IndexOf(state.mDefaultUpperKeyFunction)));
        mLowerSelect->SetCurrentIndex(qMax(0, IndexOf(state.mDefaultLowerKeyFunction)));
        const int shift = int(state.mDefaultCCShiftFunction);
        // A shift value outside the enum's range shows row 0 rather than selecting a row that does
        // not exist.
        mCCShiftSelect->SetCurrentIndex(shift >= 0 && shift <= IPCTLR_CC_SHIFT_LAST ? shift : 0);
    }
    else
    {
        mUpperSelect->SetCurrentIndex(0);
        mLowerSelect->SetCurrentIndex(0);
        mCCShiftSelect->SetCurrentIndex(0);
    }
    // Reads the rows chosen above, so it must come after them.
    CheckForPAFLSelection();
    mFilling = false;
    UpdateMixPanelSwitches();
}

void cIPCtlrQuickSetupOptionsForm::SelectedUnitChanged()
{
    // Without a manager the form behaves as for type 0, where every panel is shown.
    const int type = mManager != nullptr ? int(mManager->GetManagerType()) : int(IPCTLR_MANAGER_TYPE_0);
    struct sShown
    {
        bool mMix, mUpper, mLower, mCC, mCCEnabled;
    };
    // Indexed by the manager type's value. Row 1 drops the shift list, row 2 drops both key lists,
    // and row 3 leaves just the upper key list.
    static const sShown SHOWN[] = {{true, true, true, true, true},
                                   {true, true, true, false, false},
                                   {true, false, false, true, true},
                                   {false, true, false, false, false}};
    // A type outside the table leaves the panels as they were, instead of reading past its end.
    if (type < 0 || type >= int(std::size(SHOWN)))
    {
        ERR_TRACE("Invalid Manager type");
        return;
    }
    const sShown &shown = SHOWN[type];
    mMixPanel->setVisible(shown.mMix);
    mUpperComponent->setVisible(shown.mUpper);
    mLowerComponent->setVisible(shown.mLower);
    mCCComponent->setVisible(shown.mCC);
    mCCShiftSelect->setEnabled(shown.mCCEnabled);
    // Whether the PAFL box shows depends on the manager type as well as on the lists.
    CheckForPAFLSelection();
}

// Shows the PAFL box when a key list is set to PAFL and reloads its number from the manager each
// time it does so.
void cIPCtlrQuickSetupOptionsForm::CheckForPAFLSelection()
{
    if (mPAFLComponent == nullptr)
        return;
    // Type 2 hides both key lists, so a PAFL choice left in them must not bring up the box.
    const bool nr2 = mManager != nullptr && mManager->GetManagerType() == IPCTLR_MANAGER_TYPE_2;
    const auto isPAFL = [this](cListSelectionWidget *list) {
        // The index is checked first because a list without a current row may give one that
        // mFunctions does not hold.
        const int index = list->CurrentIndex();
        return index >= 0 && index < mFunctions.size() && mFunctions.at(index) == SOFT_FUNCTION_PAFL;
    };
    const bool show = !nr2 && (isPAFL(mUpperSelect) || isPAFL(mLowerSelect));
    mPAFLComponent->setVisible(show);
    if (show && mManager != nullptr)
    {
        // The old value is put back rather than cleared: InitialiseFromManager calls this with the
        // flag already set and still needs it afterwards.
        const bool filling = mFilling;
        mFilling = true;
        // The manager's number starts at zero and the box at one, so a stored 4 shows as 5.
        mPAFLDriver->PostContinuousControllerValue(UWORD(mManager->GetState().mPAFLNumber + 1));
        mFilling = filling;
    }
}

void cIPCtlrQuickSetupOptionsForm::UpperKeyFunctionChanged()
{
    // Done before the checks below, so the box follows the list even while filling or without a
    // manager.
    CheckForPAFLSelection();
    const int index = mUpperSelect->CurrentIndex();
    if (mFilling || mManager == nullptr || index < 0 || index >= mFunctions.size())
        return;
    // The row is translated through mFunctions: row 3 stores the function at index 3, not the
    // number 3.
    mManager->SetDefaultUpperSoftKeyFunction(mFunctions.at(index), mVodAzuv);
}

// Works as UpperKeyFunctionChanged does, for the lower list. The PAFL box stays up as long as
// either list is set to PAFL.
void cIPCtlrQuickSetupOptionsForm::LowerKeyFunctionChanged()
{
    CheckForPAFLSelection();
    const int index = mLowerSelect->CurrentIndex();
    if (mFilling || mManager == nullptr || index < 0 || index >= mFunctions.size())
        return;
    mManager->SetDefaultLowerSoftKeyFunction(mFunctions.at(index), mVodAzuv);
}

void cIPCtlrQuickSetupOptionsForm::CCShiftFunctionChanged()
{
    const int index = mCCShiftSelect->CurrentIndex();
    if (mFilling || mManager == nullptr || index < 0 || index > IPCTLR_CC_SHIFT_LAST)
        return;
    // Unlike the key functions, the row index itself is stored as the shift value.
    mManager->SetDefaultCCShiftFunction(SLONG(index));
}

void cIPCtlrQuickSetupOptionsForm::PAFLNumberChanged()
{
    // The flag keeps a number that CheckForPAFLSelection posts from being taken for one the user
    // entered.
    if (mFilling || mManager == nullptr || mPAFLDriver == nullptr)
        return;
    const UWORD shown = mPAFLDriver->GetValueInterpreter()->GetCurrentValue();
    // Zero has no counterpart in the manager; taking one from it would wrap round to the largest
    // UBYTE.
    if (shown < 1)
        return;
    mManager->SetPAFLNumber(UBYTE(shown - 1));
}

// Compares the picker with the manager each time rather than keeping a flag, so the answer also
// follows changes made elsewhere.
bool cIPCtlrQuickSetupOptionsForm::IsMixDirty() const
{
    using namespace IPCtlrQuickSetupOptionsFormDetail;
    const sChannelStripKey stored = mManager != nullptr ? mManager->GetMixChannelKey() : sChannelStripKey{};
    const sChannelStripKey selected = mMixSelect->GetSelectedChannelStripKey();
    // The main mix has two forms, the zero key when stored and MAIN_CHANNEL when picked. Comparing
    // the fields would call an untouched main mix changed. The picked number is ignored here.
    if (IsZeroKey(stored) && selected.mChannelStripType == MAIN_CHANNEL)
        return false;
    return stored.mChannelStripType != selected.mChannelStripType ||
           stored.mChannelStripNumber != selected.mChannelStripNumber;
}

void cIPCtlrQuickSetupOptionsForm::UpdateMixPanelSwitches()
{
    const bool dirty = IsMixDirty();
    // Apply needs a valid choice as well as a change, while Cancel needs just the change, so that
    // an invalid choice can still be undone.
    mMixApplySwitch->setEnabled(dirty && mMixSelect->IsSelectionValid());
    mMixCancelSwitch->setEnabled(dirty);
}

void cIPCtlrQuickSetupOptionsForm::SelectedMixChannelTypeChanged(eChannelStripType MixChannelType)
{
    // The number means nothing for Main, as StoreSelectedMix stores the same key whatever it is.
    mMixSelect->GetChannelNumberEdit()->setEnabled(MixChannelType != MAIN_CHANNEL);
    UpdateMixPanelSwitches();
}

bool cIPCtlrQuickSetupOptionsForm::CanShowManagerMix() const
{
    const sChannelStripKey stored = mManager != nullptr ? mManager->GetMixChannelKey() : sChannelStripKey{};
    // The key is mapped first, so a stored zero key is looked up as Main, which is in the list,
    // and not as NO_CHANNEL_STRIP, which is not.
    return mMixSelect->GetChannelTypes().contains(IPCtlrQuickSetupOptionsFormDetail::Shown(stored).mChannelStripType);
}

void cIPCtlrQuickSetupOptionsForm::ShowManagerMix()
{
    const sChannelStripKey stored = mManager != nullptr ? mManager->GetMixChannelKey() : sChannelStripKey{};
    // The manager keeps any pair a peer sent it, a strip that is no mix
    // among them: the picker, which lists mixes only, keeps its choice.
    if (CanShowManagerMix())
        mMixSelect->SetSelectedChannelStripKey(IPCtlrQuickSetupOptionsFormDetail::Shown(stored));
    else
        TRACE("%s: the default mix %d %d is no mix the picker offers", qPrintable(objectName()),
              int(stored.mChannelStripType), int(stored.mChannelStripNumber));
    // Read back from the picker and not from the stored key, because a mix that is not offered
    // leaves the picker's own choice in place.
    mMixSelect->GetChannelNumberEdit()->setEnabled(mMixSelect->GetSelectedChannelStripKey().mChannelStripType !=
                                                   MAIN_CHANNEL);
}

// Does not check validity itself. Apply is enabled only for a valid choice, and the popup that
// offers Apply is displayed only for one.
void cIPCtlrQuickSetupOptionsForm::StoreSelectedMix()
{
    if (mManager == nullptr)
        return;
    const sChannelStripKey selected = mMixSelect->GetSelectedChannelStripKey();
    // Main is turned back into the manager's form, the counterpart of what Shown does on reading.
    mManager->SetMixChannelKey(selected.mChannelStripType == MAIN_CHANNEL ? UNUSED_CHANNEL_KEY
                                                                          : selected);
}

void cIPCtlrQuickSetupOptionsForm::MixApplySwitchPressed()
{
    StoreSelectedMix();
    UpdateMixPanelSwitches();
}

void cIPCtlrQuickSetupOptionsForm::MixCancelSwitchPressed()
{
    // If the stored mix is not offered by the picker, the choice stays as it is and still counts
    // as changed.
    ShowManagerMix();
    UpdateMixPanelSwitches();
}

// The key in the signal is ignored and the manager asked again, so a late signal still shows the
// present mix. A change from elsewhere replaces a choice not yet applied.
void cIPCtlrQuickSetupOptionsForm::DefaultMixChangedSlot(sChannelStripKey)
{
    ShowManagerMix();
    UpdateMixPanelSwitches();
}

bool cIPCtlrQuickSetupOptionsForm::TabCanClose()
{
    return !IsMixDirty() && mMixSelect->IsSelectionValid();
}

// Either lets the form close or displays a question and refuses for now; the answer then asks for
// the close again through ActionPopupResult.
bool cIPCtlrQuickSetupOptionsForm::CheckClose()
{
    if (mClosingApproved || TabCanClose())
    {
        // An approval is good for one close only, so the next one is checked afresh.
        mClosingApproved = false;
        return true;
    }
    (mMixSelect->IsSelectionValid() ? mUnsavedPopup : mInvalidUnsavedPopup)->Display(UI_LAYER_POPUP);
    return false;
}

void cIPCtlrQuickSetupOptionsForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    // Results of popups other than these two belong to the base class.
    if (source != mUnsavedPopup && source != mInvalidUnsavedPopup)
    {
        cFormBase::ActionPopupResult(source, result);
        return;
    }
    // Storing is accepted from the popup with Apply only. Discard is handled for both, and any
    // other result leaves the form open with the choice untouched.
    if (source == mUnsavedPopup && result == MESSAGE_RESULT_POSITIVE)
    {
        StoreSelectedMix();
        UpdateMixPanelSwitches();
    }
    else if (result == MESSAGE_RESULT_NEGATIVE)
    {
        ShowManagerMix();
        UpdateMixPanelSwitches();
    }
    else
        return;
    // Must be set before the signal, since a directly connected receiver may call CheckClose
    // during the emit. It is also needed after Discard: a stored mix the picker cannot show still
    // counts as changed and would bring the question up again.
    mClosingApproved = true;
    emit RequestClose();
}

void cIPCtlrQuickSetupOptionsForm::HasBeenClosed()
{
    // Drops an approval that no CheckClose has used, so it cannot let a later close through
    // unasked.
    mClosingApproved = false;
}
