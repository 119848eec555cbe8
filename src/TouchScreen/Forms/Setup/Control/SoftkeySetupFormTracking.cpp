// The soft-key page's change tracking: Apply and Cancel follow the edit,
// Apply stores through the UI soft control manager, leaving a key with
// unsaved changes asks first, and stored-setting and configuration changes
// reload the key.
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/ChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/PAFLChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ChannelSelectRangeForm.h"

#include <memory>

namespace SoftkeySetupFormTrackingDetail
{
// Null when there is no holder, so each caller tests the result before using it.
cUISoftControlManager *Manager()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUISoftControlManager() : nullptr;
}

// Whether leaving the key loses something: a stored red "On" that the page
// would store green differs in nothing the user chose.
bool DiffersForLeaving(const cSoftSetting &built, const cSoftSetting &stored)
{
    if (stored.GetFunction() == SOFT_FUNCTION_ON && stored.GetLEDColour() == RGB_LED_RED &&
        built.GetFunction() == SOFT_FUNCTION_ON && built.GetLEDColour() == RGB_LED_GREEN)
    {
        const auto *on = dynamic_cast<const cChannelBasedSoftSetting *>(&built);
        if (on != nullptr)
            return cChannelBasedSoftSetting(SOFT_FUNCTION_ON, on->GetChannelStripKey(), RGB_LED_RED) != stored;
    }
    return built != stored;
}
} // namespace SoftkeySetupFormTrackingDetail

// The key highlighted in the list, which can differ from mCurrentKey while a question is up. With
// no selection (a negative index) or one past the last key, the edited key stands in.
UWORD cSoftkeySetupForm::SelectedKey() const
{
    const int index = mSoftkeyListbox->GetSelectedIndex();
    return index >= 0 && index < NUMBER_OF_SOFT_KEYS ? UWORD(index) : mCurrentKey;
}

void cSoftkeySetupForm::ConnectAllFormStateChanges()
{
    if (mFormStateConnected)
        return;
    mFormStateConnected = true;
    // The forms are held as plain QObjects of differing classes, so the connection is made by
    // signal name. Qt checks such names at run time, so a renamed signal would still compile but
    // no longer connect.
    for (QObject *form : mStateForms)
        connect(form, SIGNAL(FormControlsChanged()), this, SLOT(FormControlsChanged()), Qt::UniqueConnection);
}

void cSoftkeySetupForm::DisconnectAllFormStateChanges()
{
    if (!mFormStateConnected)
        return;
    mFormStateConnected = false;
    for (QObject *form : mStateForms)
        disconnect(form, SIGNAL(FormControlsChanged()), this, SLOT(FormControlsChanged()));
}

// Builds a setting from the controls and compares it with the stored one. When no setting is
// stored, the three flags keep their former values and only the buttons are refreshed.
void cSoftkeySetupForm::UpdateIsDirtyState()
{
    cUISoftControlManager *manager = SoftkeySetupFormTrackingDetail::Manager();
    if (manager == nullptr || mApplyButton == nullptr)
        return;
    // Compared with the edited key: while a question is up the list shows
    // the touched one.
    std::unique_ptr<cSoftSetting> stored = manager->GetSoftSwitchSetting(mCurrentKey);
    if (stored != nullptr)
    {
        const std::unique_ptr<cSoftSetting> built(BuildNewSoftkeySettingFromUI());
        // mChanged is the strict comparison and drives Apply, while mUnsaved forgives the red On
        // and drives Cancel and the question on leaving. A stored red On can therefore be applied
        // as green, yet leaving it raises no question.
        mChanged = *built != *stored;
        mUnsaved = SoftkeySetupFormTrackingDetail::DiffersForLeaving(*built, *stored);
        mStoredValid = DoesSettingFitConfig(*stored);
    }
    UpdateApplyCancelEnabled();
}

void cSoftkeySetupForm::UpdateApplyCancelEnabled()
{
    // Apply needs a valid selection on the page, whereas Cancel needs a stored setting that still
    // fits the configuration, since that is what it would bring back.
    mApplyButton->setEnabled(mChanged && mSelectionValid);
    mResetButton->setEnabled(mUnsaved && mStoredValid);
}

void cSoftkeySetupForm::FormControlsChanged()
{
    UpdateIsDirtyState();
}

// Stops at the first form with an invalid selection. A form of a class not handled here is traced
// and counts as valid, so a new kind of form in mValidityList needs its own branch.
void cSoftkeySetupForm::SelectionValidityChanged()
{
    bool valid = true;
    for (QWidget *form : mValidityList)
    {
        if (!valid)
            break;
        if (auto *channel = qobject_cast<cChannelSelectForm *>(form))
            valid = channel->IsSelectionValid();
        else if (auto *pafl = qobject_cast<cPAFLChannelSelectForm *>(form))
            valid = pafl->IsSelectionValid();
        else if (auto *range = qobject_cast<cChannelSelectRangeForm *>(form))
            valid = range->IsSelectionValid();
        else
            ERR_TRACE("Handle potentially invalid forms here.");
    }
    mSelectionValid = valid;
    if (mApplyButton != nullptr)
        UpdateApplyCancelEnabled();
}

void cSoftkeySetupForm::ApplyUISoftkeySetting()
{
    cUISoftControlManager *manager = SoftkeySetupFormTrackingDetail::Manager();
    if (manager == nullptr)
        return;
    std::unique_ptr<cSoftSetting> built(BuildNewSoftkeySettingFromUI());
    // The switch and the LED are set from the same object so that they agree. The setting is then
    // kept with its key, which lets SwitchSettingChanged recognise the echo of this Apply.
    manager->SetSoftSwitchSetting(mCurrentKey, built.get());
    manager->SetSoftLEDSetting(mCurrentKey, built.get());
    mLastApplied = std::move(built);
    mLastAppliedKey = mCurrentKey;
}

void cSoftkeySetupForm::ApplyButtonPressed()
{
    ApplyUISoftkeySetting();
    mChanged = false;
    mUnsaved = false;
    UpdateApplyCancelEnabled();
}

void cSoftkeySetupForm::ResetForm()
{
    LoadStoredSetting(mCurrentKey);
}

void cSoftkeySetupForm::ResetButtonPressed()
{
    ResetForm();
}

void cSoftkeySetupForm::LoadStoredSetting(UWORD index)
{
    cUISoftControlManager *manager = SoftkeySetupFormTrackingDetail::Manager();
    if (manager == nullptr)
        return;
    if (std::unique_ptr<cSoftSetting> stored = manager->GetSoftSwitchSetting(index))
        SetUIFromSoftkeySetting(stored.get());
}

bool cSoftkeySetupForm::CanChangeRadioButton()
{
    // Asks only when leaving would lose something. The popup's answer arrives later in
    // ActionPopupResult; until then false tells the caller to stay on the present key.
    if (!mUnsaved)
        return true;
    (mSelectionValid ? mApplyPopup : mInvalidPopup)->Display(UI_LAYER_POPUP);
    return false;
}

void cSoftkeySetupForm::TakeSelectedKey()
{
    // The key must change before the load, because UpdateIsDirtyState compares against
    // mCurrentKey. The forms are reset first, as a fill touches only the controls its function
    // uses, and the flags are cleared so that the former key's state does not carry over if
    // nothing is stored.
    mCurrentKey = SelectedKey();
    mSoftkeyInactiveLabel->setVisible(mCurrentKey >= SurfaceSoftKeyCount());
    ResetAllForms();
    mChanged = false;
    mUnsaved = false;
    LoadStoredSetting(mCurrentKey);
    UpdateIsDirtyState();
}

void cSoftkeySetupForm::SoftKeySelectionChanged()
{
    // The list already shows the touched key here, while mCurrentKey and the controls stay with
    // the edited one until the question is answered.
    if (mApplyPopup != nullptr && !CanChangeRadioButton())
    {
        if (cExternalControllerManagerBase *external = GetExternalControllerManager())
            external->DisconnectThisWidget(mSoftkeyListbox);
        return;
    }
    TakeSelectedKey();
}

void cSoftkeySetupForm::SelectKeyQuietly(UWORD index)
{
    // Without this, putting the highlight back would count as a new selection and could raise the
    // question again.
    disconnect(mSoftkeyListbox, &cListboxWidget::SelectedItemChanged, this,
               &cSoftkeySetupForm::SoftKeySelectionChanged);
    mSoftkeyListbox->SetSelectedIndex(index, true);
    connect(mSoftkeyListbox, &cListboxWidget::SelectedItemChanged, this, &cSoftkeySetupForm::SoftKeySelectionChanged);
}

bool cSoftkeySetupForm::IsAsking() const
{
    return (mApplyPopup != nullptr && mApplyPopup->IsDisplaying()) ||
           (mInvalidPopup != nullptr && mInvalidPopup->IsDisplaying());
}

void cSoftkeySetupForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    if (source != mApplyPopup && source != mInvalidPopup)
        return;
    if (result == MESSAGE_RESULT_POSITIVE && source == mApplyPopup)
    {
        // Apply comes before TakeSelectedKey because it stores under mCurrentKey, which must still
        // be the key being left.
        ApplyButtonPressed();
        TakeSelectedKey();
    }
    else if (result == MESSAGE_RESULT_NEGATIVE)
        TakeSelectedKey();
    else if (result == MESSAGE_RESULT_NO_ACTION)
        SelectKeyQuietly(mCurrentKey);
    else
        return;
    RunHeldBackReloads();
}

void cSoftkeySetupForm::RunHeldBackReloads()
{
    if (!mReloadHeldBack)
        return;
    // Only the fact of a change was noted, not which key it concerned, so every dot is refreshed
    // and the current key reloaded.
    mReloadHeldBack = false;
    for (UWORD key = 0; key < NUMBER_OF_SOFT_KEYS; ++key)
        UpdateKeyDot(key);
    ResetAllForms();
    LoadStoredSetting(mCurrentKey);
}

void cSoftkeySetupForm::SwitchSettingChanged(UWORD index)
{
    if (IsAsking())
    {
        // Reloading now would wipe the very edit the question is about, so it waits for
        // ActionPopupResult.
        mReloadHeldBack = true;
        return;
    }
    if (index == mCurrentKey)
    {
        // The echo of the page's own Apply finds the controls showing it
        // already, or holding an edit made since, which it keeps.
        cUISoftControlManager *manager = SoftkeySetupFormTrackingDetail::Manager();
        std::unique_ptr<cSoftSetting> stored = manager != nullptr ? manager->GetSoftSwitchSetting(index) : nullptr;
        const bool ownEcho = stored != nullptr && mLastApplied != nullptr && mLastAppliedKey == index &&
                             *stored == *mLastApplied;
        // Dropped whether it matched or not, so one Apply can excuse only one change; a later one
        // for this key reloads the controls.
        mLastApplied.reset();
        if (ownEcho)
            UpdateIsDirtyState();
        else
        {
            ResetAllForms();
            LoadStoredSetting(index);
        }
    }
    UpdateKeyDot(index);
}

void cSoftkeySetupForm::ConfigChanged()
{
    if (IsAsking())
    {
        mReloadHeldBack = true;
        return;
    }
    // Reloading an unchanged setting still matters here, since UpdateIsDirtyState checks again
    // whether it fits the new configuration.
    ResetAllForms();
    LoadStoredSetting(mCurrentKey);
}
