// What the fader and rotary editor makes of a function: the pickers and
// frames it shows, the setting it builds from the controls and shows again,
// the source selector's partner, Apply, the dirty state and the coupling of
// the range and scene boxes.
#include "TouchScreen/Forms/Setup/IPController/IPCtlrContinuousControllerAdvancedSetupForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/IPCtlrUIUtility.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/ChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrCCFunctions.h"

namespace IPCtlrContinuousControllerAdvancedSetupFormSettingsDetail
{
const eChannelStripType LEVEL_INPUTS[] = {INPUT_CHANNEL, FX_RETURN_CHANNEL};
const eChannelStripType LEVEL_MIXES[] = {MONO_GROUP_CHANNEL,   STEREO_GROUP_CHANNEL,  MONO_AUX_CHANNEL,
                                         STEREO_AUX_CHANNEL,   MONO_FX_SEND_CHANNEL,  STEREO_FX_SEND_CHANNEL,
                                         MONO_MATRIX_CHANNEL,  STEREO_MATRIX_CHANNEL, MAIN_CHANNEL,
                                         MONO_WEDGE_CHANNEL,   STEREO_IEM_CHANNEL};
// Sources for aux and FX sends. The matrix list below takes these four types and adds the main and
// aux channels.
const eChannelStripType SENDERS[] = {INPUT_CHANNEL, MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, FX_RETURN_CHANNEL};
const eChannelStripType MATRIX_SENDERS[] = {MAIN_CHANNEL,       MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL,
                                            MONO_AUX_CHANNEL,   STEREO_AUX_CHANNEL, INPUT_CHANNEL,
                                            FX_RETURN_CHANNEL};
const eChannelStripType AUXES[] = {MONO_AUX_CHANNEL, STEREO_AUX_CHANNEL};
const eChannelStripType FX_SENDS[] = {MONO_FX_SEND_CHANNEL, STEREO_FX_SEND_CHANNEL};
const eChannelStripType MATRICES[] = {MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL};
// The pan functions offer these stereo lists as receivers where the matching level functions offer
// mono and stereo.
const eChannelStripType STEREO_AUX[] = {STEREO_AUX_CHANNEL};
const eChannelStripType STEREO_FX_SEND[] = {STEREO_FX_SEND_CHANNEL};
const eChannelStripType STEREO_MATRIX[] = {STEREO_MATRIX_CHANNEL};
const eChannelStripType PANNED[] = {INPUT_CHANNEL, MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, FX_RETURN_CHANNEL};
const eChannelStripType RECEIVERS[] = {MONO_AUX_CHANNEL,    STEREO_AUX_CHANNEL,  MONO_FX_SEND_CHANNEL,
                                       STEREO_FX_SEND_CHANNEL, MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL};

template <int N>
sChannelTypes Of(const eChannelStripType (&types)[N])
{
    // The count comes from the array's type, so a channel type can be added to a list above
    // without changing a number elsewhere.
    return sChannelTypes{types, N};
}

const sChannelStripKey NO_KEY = UNUSED_CHANNEL_KEY;

bool IsSourceSelector(int function)
{
    return function == IPCTLR_CC_SOURCE_SELECTOR_LEVEL || function == IPCTLR_CC_SOURCE_SELECTOR_SOURCE;
}
} // namespace IPCtlrContinuousControllerAdvancedSetupFormSettingsDetail

QList<int> cIPCtlrContinuousControllerAdvancedSetupForm::FunctionsOf(eIPControllerManagerType type, UWORD ccIndex)
{
    // Picks the plain or shifted list by index: for type 0, index 5 gives Rotaries and index 6
    // ShiftedRotaries; for type 2 the change comes between 0 and 1. The empty list for an unknown
    // type makes ContinuousControllerWidgetPressed stop before it refills the form.
    switch (type)
    {
    case IPCTLR_MANAGER_TYPE_0: return ccIndex < 6 ? IPCtlrCCFunctions::Rotaries() : IPCtlrCCFunctions::ShiftedRotaries();
    case IPCTLR_MANAGER_TYPE_1: return IPCtlrCCFunctions::Faders();
    case IPCTLR_MANAGER_TYPE_2: return ccIndex < 1 ? IPCtlrCCFunctions::Rotaries() : IPCtlrCCFunctions::ShiftedRotaries();
    default: return {};
    }
}

int cIPCtlrContinuousControllerAdvancedSetupForm::GetSelectedFunction() const
{
    // A row outside mFunctions, such as -1 for no selection, reads as the unused function, so the
    // callers' switches get a defined value.
    const int row = mFunctionList->CurrentIndex();
    return row >= 0 && row < mFunctions.size() ? mFunctions[row] : int(IPCTLR_CC_UNUSED);
}

void cIPCtlrContinuousControllerAdvancedSetupForm::FunctionComboSelectionChanged(int Index)
{
    using namespace IPCtlrContinuousControllerAdvancedSetupFormSettingsDetail;
    // Index is a row of the list, not a function number. A row outside the list is treated as the
    // unused function, which is what the constructor's call relies on.
    const int function = Index >= 0 && Index < mFunctions.size() ? mFunctions[Index] : int(IPCTLR_CC_UNUSED);
    // Returns before anything is cleared, so an unknown number leaves the frames and pickers as
    // they were.
    if (function > IPCTLR_CC_LAST_FUNCTION || function < 0)
    {
        ERR_TRACE("Unknown Function type");
        return;
    }
    // Emptied here and refilled by the helpers below. A picker left over from the previous
    // function would otherwise still count in ChannelSelectionValidityChanged and could hold Apply
    // back.
    mActiveSelectors.clear();
    mRangeHelp = false;
    const QString channelCaption = tr("Channel Type");
    const QString receiveCaption = tr("Receive Channel Type");
    QList<cSquishableWidget *> shown;
    // Each of these three helpers does the same three things for its pickers: set the types on
    // offer, add them to the validity check and show their frames. A new function should go
    // through one of them so that no step is missed.
    const auto channel = [&](const sChannelTypes &types) {
        mChannel->SetChannelTypes(types, channelCaption);
        mActiveSelectors.append(mChannel);
        shown.append(mChannelFrame);
    };
    // Used where a function works on a single channel type, DCA or input, so there is no list of
    // types to choose from.
    const auto lockedChannel = [&](eChannelStripType type) {
        mChannel->SetChannelType(type, channelCaption, true);
        mActiveSelectors.append(mChannel);
        shown.append(mChannelFrame);
    };
    // A send needs two keys, the sender and the receiver, so both pickers become active and both
    // must be valid.
    const auto send = [&](const sChannelTypes &senders, const sChannelTypes &receivers) {
        mSend->SetChannelTypes(senders, channelCaption);
        mReceive->SetChannelTypes(receivers, receiveCaption);
        mActiveSelectors.append(mSend);
        mActiveSelectors.append(mReceive);
        shown.append(mSendFrame);
        shown.append(mReceiveFrame);
    };
    switch (function)
    {
    case IPCTLR_CC_INPUT_LEVEL: channel(Of(LEVEL_INPUTS)); break;
    case IPCTLR_CC_MIX_LEVEL: channel(Of(LEVEL_MIXES)); break;
    case IPCTLR_CC_DCA_LEVEL: lockedChannel(DCA_CHANNEL); break;
    // Level and pan of a send share the senders and differ in the receivers: the pan takes stereo
    // ones. The FX and matrix cases follow the same pattern.
    case IPCTLR_CC_AUX_SEND_LEVEL:
    case IPCTLR_CC_AUX_SEND_PAN:
        send(Of(SENDERS), function == IPCTLR_CC_AUX_SEND_LEVEL ? Of(AUXES) : Of(STEREO_AUX));
        break;
    case IPCTLR_CC_FX_SEND_LEVEL:
    case IPCTLR_CC_FX_SEND_PAN:
        send(Of(SENDERS), function == IPCTLR_CC_FX_SEND_LEVEL ? Of(FX_SENDS) : Of(STEREO_FX_SEND));
        break;
    case IPCTLR_CC_MATRIX_SEND_LEVEL:
    case IPCTLR_CC_MATRIX_SEND_PAN:
        send(Of(MATRIX_SENDERS), function == IPCTLR_CC_MATRIX_SEND_LEVEL ? Of(MATRICES) : Of(STEREO_MATRIX));
        break;
    case IPCTLR_CC_PAN: channel(Of(PANNED)); break;
    case IPCTLR_CC_GAIN: lockedChannel(INPUT_CHANNEL); break;
    // Both halves of a source selector need the selector number. The level half also gets the
    // range frame from the check below.
    case IPCTLR_CC_SOURCE_SELECTOR_SOURCE:
    case IPCTLR_CC_SOURCE_SELECTOR_LEVEL: shown.append(mZoneSelectFrame); break;
    case IPCTLR_CC_SCENE_SELECT: shown.append(mSceneRangeFrame); break;
    default: break;
    }
    // Compares enumeration values, so a function numbered between IPCTLR_CC_INPUT_LEVEL and
    // IPCTLR_CC_MATRIX_SEND_LEVEL is taken for a level. Inserting a function there gives it the
    // range frame as well.
    const bool level = (function >= IPCTLR_CC_INPUT_LEVEL && function <= IPCTLR_CC_MATRIX_SEND_LEVEL) ||
                       function == IPCTLR_CC_SOURCE_SELECTOR_LEVEL;
    if (level)
    {
        shown.append(mCCRangeFrame);
        // Choosing a level function starts from the full range with the taper on. SetUIFromSetting
        // therefore has to select the function first and set the stored range afterwards, or this
        // default would overwrite it.
        SetRange(RANGE_MINIMUM, RANGE_MAXIMUM, true, false);
        mRangeHelp = true;
    }
    if (mParentForm != nullptr)
        mParentForm->HideUserInterfaceHelp();
    // The layout reads mShownFrames, the help tag reads mRangeHelp and the validity check reads
    // mActiveSelectors, so these calls come after the three have been set.
    mShownFrames = shown;
    LayOutFrames();
    ApplyHelpTag();
    ChannelSelectionValidityChanged();
    UpdateIsDirtyState();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::SetRange(UWORD minimum, UWORD maximum, bool audioTaper,
                                                            bool minimumOff)
{
    // Both members are set before either driver, because a driver's change signal can lead to
    // CoupleRange. Going from a maximum of 0x5000 to the range 0x6000 to 0x8a00, an early signal
    // for the minimum would otherwise meet the old maximum, find 0x5000 below 0x6000 and move the
    // maximum.
    mRangeMinimum = minimum;
    mRangeMaximum = maximum;
    mRangeMinimumDriver->SetContinuousControllerValue(minimum);
    mRangeMaximumDriver->SetContinuousControllerValue(maximum);
    mMinimumOff->SetState(minimumOff ? 1 : 0);
    mAudioTaper->SetState(audioTaper ? 1 : 0);
    // The enabled states follow the taper even when it did not change.
    CCUseAudioTaperPressed(mAudioTaper->GetState());
}

void cIPCtlrContinuousControllerAdvancedSetupForm::SetRangeMinimum(UWORD value)
{
    // Member first, then the box, then the coupling, which compares the members. The value is not
    // clamped here.
    mRangeMinimum = value;
    mRangeMinimumDriver->SetContinuousControllerValue(value);
    CoupleRange(true);
}

void cIPCtlrContinuousControllerAdvancedSetupForm::SetRangeMaximum(UWORD value)
{
    mRangeMaximum = value;
    mRangeMaximumDriver->SetContinuousControllerValue(value);
    CoupleRange(false);
}

void cIPCtlrContinuousControllerAdvancedSetupForm::SelectFunction(int function)
{
    // The function may be missing from the list of this controller, for instance a setting stored
    // with a function that just the shifted rotaries offer. The list then keeps its current row.
    const int row = mFunctions.indexOf(function);
    if (row < 0)
    {
        ERR_TRACE("Function %d is not offered here", function);
        return;
    }
    // Selecting the row that is already current is not relied on to report a change, so the
    // handler is called directly. In the other case the list's signal reaches it. Either way the
    // pickers get their types again and a level's range returns to its default.
    if (row == mFunctionList->CurrentIndex())
        FunctionComboSelectionChanged(row);
    else
        mFunctionList->SetCurrentIndex(row);
}

void cIPCtlrContinuousControllerAdvancedSetupForm::SetUIFromSetting(const cIPCtlrContinuousControllerSetting &setting)
{
    // Loading sets several controls in turn, and a dirty check after each picker change would
    // compare a half-loaded form. The state is worked out again at the end, before the signals are
    // reconnected.
    ConnectFormControls(false);
    const int function = int(setting.GetFunction());
    if (function > IPCTLR_CC_LAST_FUNCTION || function < 0)
        ERR_TRACE("Unknown CC function: %d", function);
    else
    {
        // Must come before the keys and the range: it gives the pickers the channel types of this
        // function and resets the range, both of which the cases below then fill from the setting.
        SelectFunction(function);
        const auto range = [&] {
            SetRange(setting.GetMinimum(), setting.GetMaximum(), setting.GetAudioTaper(), setting.GetOffAtMinimum());
        };
        switch (function)
        {
        // A level with one channel restores the range and the first key. Send levels also use the
        // second key, for the receiver.
        case IPCTLR_CC_INPUT_LEVEL:
        case IPCTLR_CC_MIX_LEVEL:
        case IPCTLR_CC_DCA_LEVEL:
            range();
            mChannel->SetSelectedChannelStripKey(setting.GetFirstKey());
            break;
        case IPCTLR_CC_AUX_SEND_LEVEL:
        case IPCTLR_CC_FX_SEND_LEVEL:
        case IPCTLR_CC_MATRIX_SEND_LEVEL:
            range();
            mSend->SetSelectedChannelStripKey(setting.GetFirstKey());
            mReceive->SetSelectedChannelStripKey(setting.GetSecondKey());
            break;
        case IPCTLR_CC_PAN:
        case IPCTLR_CC_GAIN: mChannel->SetSelectedChannelStripKey(setting.GetFirstKey()); break;
        case IPCTLR_CC_AUX_SEND_PAN:
        case IPCTLR_CC_FX_SEND_PAN:
        case IPCTLR_CC_MATRIX_SEND_PAN:
            mSend->SetSelectedChannelStripKey(setting.GetFirstKey());
            mReceive->SetSelectedChannelStripKey(setting.GetSecondKey());
            break;
        case IPCTLR_CC_SOURCE_SELECTOR_LEVEL:
            range();
            mZoneDriver->SetSelectedData(setting.GetSourceSelectorNumber());
            break;
        case IPCTLR_CC_SOURCE_SELECTOR_SOURCE: mZoneDriver->SetSelectedData(setting.GetSourceSelectorNumber()); break;
        case IPCTLR_CC_SCENE_SELECT:
            // Scene limits are stored times 100, so a stored 1200 shows as 12. Both boxes are set
            // without a signal so that the coupling does not run on one new and one old value.
            mSceneStartDriver->SetSelectedDataNoEmit(UWORD(setting.GetMinimum() / 100));
            mSceneEndDriver->SetSelectedDataNoEmit(UWORD(setting.GetMaximum() / 100));
            // Unless the end driver's signal is being handled, the start counts as touched and the
            // end gives way. A stored 0 to 3000 becomes 0 and 30, and the coupling then brings the
            // end back to 19.
            SceneRangeUpdated();
            break;
        default: break;
        }
    }
    ChannelSelectionValidityChanged();
    UpdateIsDirtyState();
    ConnectFormControls(true);
}

cIPCtlrContinuousControllerSetting cIPCtlrContinuousControllerAdvancedSetupForm::BuildNewSettingFromUI() const
{
    using IPCtlrContinuousControllerAdvancedSetupFormSettingsDetail::NO_KEY;
    const int function = GetSelectedFunction();
    const auto f = eIPCtlrContinuousControllerFunction(function);
    // Reads the controls alone and changes nothing, so it can be used for the dirty comparison as
    // well as for Apply.
    const bool taper = mAudioTaper->GetState() != 0;
    const bool off = mMinimumOff->GetState() != 0;
    // With the taper on, the setting gets the full range whatever the boxes show. The boxes keep
    // their own values, which count again when the taper is switched off.
    const UWORD minimum = taper ? RANGE_MINIMUM : mRangeMinimum;
    const UWORD maximum = taper ? RANGE_MAXIMUM : mRangeMaximum;
    const UBYTE zone = UBYTE(mZoneDriver->GetSelectedData());
    const sChannelStripKey channel = mChannel->GetSelectedChannelStripKey();
    const sChannelStripKey sender = mSend->GetSelectedChannelStripKey();
    const sChannelStripKey receiver = mReceive->GetSelectedChannelStripKey();
    using S = cIPCtlrContinuousControllerSetting;
    switch (function)
    {
    // Returns the same object that stored settings are compared with, so an unused controller left
    // unchanged is not reported as dirty.
    case IPCTLR_CC_UNUSED: return mUnused;
    case IPCTLR_CC_INPUT_LEVEL:
    case IPCTLR_CC_MIX_LEVEL:
    case IPCTLR_CC_DCA_LEVEL: return S(f, channel, NO_KEY, minimum, maximum, off, 0, taper);
    case IPCTLR_CC_AUX_SEND_LEVEL:
    case IPCTLR_CC_FX_SEND_LEVEL:
    case IPCTLR_CC_MATRIX_SEND_LEVEL: return S(f, sender, receiver, minimum, maximum, off, 0, taper);
    // A pan has no range controls, so the limits are fixed at 0 to 74, with no off at minimum and
    // no taper. The gain case below fixes its own limits in the same way.
    case IPCTLR_CC_PAN: return S(f, channel, NO_KEY, 0, PAN_MAXIMUM, false, 0, false);
    case IPCTLR_CC_AUX_SEND_PAN:
    case IPCTLR_CC_FX_SEND_PAN:
    case IPCTLR_CC_MATRIX_SEND_PAN: return S(f, sender, receiver, 0, PAN_MAXIMUM, false, 0, false);
    case IPCTLR_CC_GAIN: return S(f, channel, NO_KEY, GAIN_MINIMUM, GAIN_MAXIMUM, false, 0, false);
    // A source selector works on no channel, so both keys are unused and the selector number
    // identifies the target.
    case IPCTLR_CC_SOURCE_SELECTOR_LEVEL: return S(f, NO_KEY, NO_KEY, minimum, maximum, off, zone, taper);
    case IPCTLR_CC_SOURCE_SELECTOR_SOURCE: return S(f, NO_KEY, NO_KEY, 0, 0, false, zone, false);
    case IPCTLR_CC_SCENE_SELECT:
        // The reverse of the division by 100 in SetUIFromSetting. The last scene gives 499 * 100 =
        // 49900, which still fits the 16 bits of a UWORD.
        return S(f, NO_KEY, NO_KEY, UWORD(mSceneStartDriver->GetSelectedData() * 100),
                 UWORD(mSceneEndDriver->GetSelectedData() * 100), false, 0, false);
    default: ERR_TRACE("Unknown CC function: %d", function); return mUnused;
    }
}

bool cIPCtlrContinuousControllerAdvancedSetupForm::BuildNewPairedSetting(
    cIPCtlrContinuousControllerSetting &paired) const
{
    using IPCtlrContinuousControllerAdvancedSetupFormSettingsDetail::NO_KEY;
    // Both halves must carry the same number, as it is what ties the two rotaries to one selector.
    const UBYTE zone = UBYTE(mZoneDriver->GetSelectedData());
    switch (GetSelectedFunction())
    {
    case IPCTLR_CC_SOURCE_SELECTOR_SOURCE:
        // The partner becomes the level half with default values: full range, off at minimum and
        // taper on. A range the partner had before is not kept.
        paired = cIPCtlrContinuousControllerSetting(IPCTLR_CC_SOURCE_SELECTOR_LEVEL, NO_KEY, NO_KEY, RANGE_MINIMUM,
                                                    RANGE_MAXIMUM, true, zone, true);
        return true;
    case IPCTLR_CC_SOURCE_SELECTOR_LEVEL:
        paired = cIPCtlrContinuousControllerSetting(IPCTLR_CC_SOURCE_SELECTOR_SOURCE, NO_KEY, NO_KEY, 0, 0, false,
                                                    zone, false);
        return true;
    default: return false;
    }
}

void cIPCtlrContinuousControllerAdvancedSetupForm::Apply()
{
    if (mManager != nullptr)
    {
        // Built once, before the partner is dealt with, from the controls as they stand.
        const cIPCtlrContinuousControllerSetting built = BuildNewSettingFromUI();
        mManager->SetContinuousControllerSetting(mLayer, mIndex, &built);
        cIPCtlrContinuousControllerSetting paired;
        if (BuildNewPairedSetting(paired))
        {
            // A source selector without a partner still stores its own half; just the second write
            // is left out and traced.
            if (mPairedIndex == -1)
                ERR_TRACE("Invalid paired index");
            else
                mManager->SetContinuousControllerSetting(mLayer, UWORD(mPairedIndex), &paired);
        }
        else if (mPairedIndex >= 0)
        {
            // A partner still holding the other half of a source selector
            // would work a selector this controller no longer shares.
            const std::unique_ptr<cIPCtlrContinuousControllerSetting> partner(
                mManager->GetSoftContinuousControllerSettingCopy(mLayer, UWORD(mPairedIndex)));
            // A partner with another function is left alone. If this rotary changes from source
            // selector to pan, a partner holding the level half is set to unused, while a partner
            // holding an aux send stays as it is.
            if (partner != nullptr &&
                IPCtlrContinuousControllerAdvancedSetupFormSettingsDetail::IsSourceSelector(partner->GetFunction()))
                mManager->SetContinuousControllerSetting(mLayer, UWORD(mPairedIndex), &mUnused);
        }
    }
    // The controls now match what was written, so the flag is cleared and Apply and Cancel
    // refreshed before the popup closes.
    mDirty = false;
    UpdateApplyCancel();
    // Sent after both writes, so a listener that reads the settings back gets the new values. It
    // names this controller and not the partner, which may have changed as well.
    emit SettingChanged(mLayer, mIndex);
    Close();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::UpdateIsDirtyState()
{
    // Does nothing while the popup is hidden, so the many calls made during a load cost little and
    // leave the flags as they were. Display calls this again once mShown is true.
    if (!mShown || !IsLinkedToSelection())
        return;
    const std::unique_ptr<cIPCtlrContinuousControllerSetting> stored = StoredSetting();
    if (stored != nullptr)
    {
        // Compares whole settings, so a change made and then undone by the user is clean again.
        mDirty = BuildNewSettingFromUI() != *stored;
        const int function = int(stored->GetFunction());
        // Tells whether the stored setting can be shown again. An unedited form can, as can a
        // stored selector, scene range or unused setting, none of which needs a channel. For the
        // rest it depends on the stored channels being visible: an edited input level whose stored
        // channel is not visible gives false.
        mStoredValid = !mDirty || function == IPCTLR_CC_SOURCE_SELECTOR_LEVEL ||
                      function == IPCTLR_CC_SOURCE_SELECTOR_SOURCE || function == IPCTLR_CC_SCENE_SELECT ||
                      cIPCtlrUIUtility::ChannelsAreVisibleInCCSetting(stored.get()) || *stored == mUnused;
    }
    else
        mStoredValid = !mDirty;
    UpdateApplyCancel();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::CCRangeUpdated()
{
    // The box's object as it is now: the signal may be the late echo of a
    // value this form has set since.
    const QObject *source = sender();
    if (source == mRangeMinimumDriver->GetValueInterpreter())
    {
        mRangeMinimum = mRangeMinimumDriver->GetControllerValue();
        CoupleRange(true);
    }
    else if (source == mRangeMaximumDriver->GetValueInterpreter())
    {
        mRangeMaximum = mRangeMaximumDriver->GetControllerValue();
        CoupleRange(false);
    }
    else
        UpdateIsDirtyState();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::CoupleRange(bool minimumTouched)
{
    // The box being moved wins and pushes the other along. With a maximum of 0x6000, raising the
    // minimum to 0x7000 makes both 0x7000; lowering the maximum below the minimum takes the
    // minimum down with it. Equal values are allowed.
    if (mRangeMaximum < mRangeMinimum)
    {
        if (minimumTouched)
        {
            // The member is updated before the driver, so if the driver reports the change the two
            // are already in order and the coupling does not start again.
            mRangeMaximum = mRangeMinimum;
            mRangeMaximumDriver->SetContinuousControllerValue(mRangeMaximum);
        }
        else
        {
            mRangeMinimum = mRangeMaximum;
            mRangeMinimumDriver->SetContinuousControllerValue(mRangeMinimum);
        }
    }
    UpdateIsDirtyState();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::CCUseAudioTaperPressed(UBYTE State)
{
    const bool taper = State != 0;
    // The taper stands for the full range, so the boxes have no effect while it is on. A box is
    // disconnected before it is disabled, so that a controller attached to it does not go on
    // moving a box the user can no longer touch.
    for (cValueWidget *box : {mRangeMinimumBox, mRangeMaximumBox})
    {
        if (taper)
            box->PublicRequestDisconnection();
        box->setEnabled(!taper);
    }
    mMinimumOff->setEnabled(!taper);
    UpdateIsDirtyState();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::CCUseAudioLevelTypePressed(UBYTE)
{
    UpdateIsDirtyState();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::SceneRangeUpdated()
{
    // Anything other than the end driver counts as the start, which includes the direct call from
    // SetUIFromSetting.
    CoupleScenes(sender() != mSceneEndDriver);
}

void cIPCtlrContinuousControllerAdvancedSetupForm::CoupleScenes(bool startTouched)
{
    // Both ends belong to the range, so 20 scenes means a difference of at most 19.
    const int span = SCENES_IN_RANGE - 1;
    int start = mSceneStartDriver->GetSelectedData();
    int end = mSceneEndDriver->GetSelectedData();
    // The end follows a moved start and changes no more than needed. With start 30, an end of 10
    // becomes 30, an end of 60 becomes 49, and an end of 40 stays.
    if (startTouched)
    {
        if (end < start)
            end = start;
        else if (end > start + span)
            end = start + span;
        end = qMin(end, int(LAST_SCENE));
        // Writes just a real change, and without a signal, so correcting one box does not call
        // this method again for the other.
        if (end != int(mSceneEndDriver->GetSelectedData()))
            mSceneEndDriver->SetSelectedDataNoEmit(UWORD(end));
    }
    else
    {
        // The mirror case, with the start giving way: end 60 and start 30 gives 41. The arithmetic
        // is in int, so for end 5 the limit is -14 and a start of 0 is left alone instead of being
        // compared with a wrapped value.
        if (start > end)
            start = end;
        else if (start < end - span)
            start = end - span;
        start = qMin(start, int(LAST_SCENE));
        if (start != int(mSceneStartDriver->GetSelectedData()))
            mSceneStartDriver->SetSelectedDataNoEmit(UWORD(start));
    }
    // Holder and client may both be null, and the names are then empty.
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    const cSceneManagerIntermediateClient *scenes = holder != nullptr ? holder->GetSceneManagerClient() : nullptr;
    // Read from the drivers again after the coupling, so both names fit the numbers now shown,
    // including the one just corrected.
    mStartSceneName->SetText(scenes != nullptr ? scenes->GetSceneName(mSceneStartDriver->GetSelectedData()) : QString());
    mEndSceneName->SetText(scenes != nullptr ? scenes->GetSceneName(mSceneEndDriver->GetSelectedData()) : QString());
    UpdateIsDirtyState();
}
