// The RTA screen's Source page: copying the manager's source data into the
// controls, gathering the user's edits and sending them once, two seconds
// after the last, and which controls the source mode shows.
#include "TouchScreen/Forms/Metering/RTAForm.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RTAListSelectionWidget.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QTimer>

namespace RTAFormSourceDetail
{
// What the rack's discovery object tells of the configuration.
struct sRackConfiguration
{
    // Zero stands for no rack found. Every PAFL number then counts as beyond the available buses,
    // and ShowHideControls crosses it out.
    int mPAFLBuses = 0;
    cStageBoxDiscoveryObject::tInputConfiguration mInputPairs{};
};

// Returns copies, so callers use the values after the lock is released. Without a discovery
// instance or a stage box object the defaults come back: no PAFL buses and value-initialised input
// pairs.
sRackConfiguration RackConfiguration()
{
    sRackConfiguration result;
    // Held until the function returns, so finding the object and reading both values happen under
    // one lock.
    cSyscallPollLocker lock;
    const cDiscovery *discovery = cDiscovery::Instance();
    if (const cStageBoxDiscoveryObject *rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr)
    {
        result.mPAFLBuses = rack->GetMixerConfiguration().mNumberOfPAFLs;
        result.mInputPairs = rack->GetInputConfiguration();
    }
    return result;
}

// The pair index is the zero-based input number divided by two: inputs 4 and 5 are pair 2. An
// index outside the configuration counts as not stereo.
bool IsStereoPair(const cStageBoxDiscoveryObject::tInputConfiguration &pairs, int pair)
{
    return pair >= 0 && size_t(pair) < pairs.size() && pairs[size_t(pair)] != 0;
}

// A missing holder or channel manager counts as a missing channel.
bool ChannelExists(const sChannelStripKey &key)
{
    const cUIManagerHolder *holder = cUIManagerHolder::Instance();
    const cChannelManager *channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    return channels != nullptr && channels->GetChannel(key) != nullptr;
}
} // namespace RTAFormSourceDetail

// The channel and PAFL number come from the mEdited fields, not from the widgets, so these must be
// up to date first. Follow and external both give an unlocked result here; the difference between
// them travels through mFollowDriver.
sRTASourceData cRTAForm::CreateNewData() const
{
    return sRTASourceData(mSourceModeList->CurrentIndex() == SOURCE_LOCKED, {mEditedChannelType, mEditedChannelNumber},
                          mPAFLOverrideSwitch->GetIsOn(), mEditedPAFLNumber);
}

bool cRTAForm::IsSendPending() const
{
    return mSendTimer->isActive();
}

// Strip numbers count from zero, so input 0 reads "Input 1". A type without a pattern gives an
// empty text, which RTASourceChanged turns into "No Source".
QString cRTAForm::GetChannelText(const sChannelStripKey &key) const
{
    const char *pattern = nullptr;
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL: pattern = "Input %1"; break;
    case MONO_GROUP_CHANNEL: pattern = "Mono Group %1"; break;
    case STEREO_GROUP_CHANNEL: pattern = "Stereo Group %1"; break;
    case MONO_AUX_CHANNEL: pattern = "Mono Aux %1"; break;
    case STEREO_AUX_CHANNEL: pattern = "Stereo Aux %1"; break;
    case MAIN_CHANNEL: pattern = "Main %1"; break;
    case MONO_MATRIX_CHANNEL: pattern = "Mono Matrix %1"; break;
    case STEREO_MATRIX_CHANNEL: pattern = "Stereo Matrix %1"; break;
    case FX_RETURN_CHANNEL: pattern = "FX Return %1"; break;
    case STEREO_PAFL_CHANNEL: pattern = "PAFL %1"; break;
    default: return QString();
    }
    return tr(pattern).arg(int(key.mChannelStripNumber) + 1);
}

void cRTAForm::RTASourceChanged(UBYTE RTANumber)
{
    // Besides guarding the manager call, this keeps the choice at the end valid, where any number
    // other than 0 means the second text.
    if (RTANumber >= cUIRTAControlManager::NUMBER_OF_RTAS)
        return;
    const QString channel =
        mManager != nullptr ? GetChannelText(mManager->GetCurrentChannelSource(RTANumber)) : QString();
    if (RTANumber == mRTANumber)
        mOwnSourceText->SetText(channel.isEmpty() ? tr("No Source") : tr("Source: ") + channel);
    const QString text =
        tr("RTA %1 Source: %2").arg(int(RTANumber) + 1).arg(channel.isEmpty() ? tr("No Source") : channel);
    (RTANumber == 0 ? mRTA1SourceText : mRTA2SourceText)->SetText(text);
}

// Copies the manager's data into both the controls and the mEdited fields, so that CreateNewData
// afterwards equals mCurrentSourceData and nothing looks like a user edit.
void cRTAForm::RTADataChanged(UBYTE RTANumber)
{
    using namespace RTAFormSourceDetail;
    if (RTANumber != mRTANumber)
        return;
    // While this is set, RTADataUIChanged returns at once, so signals raised by setting the
    // controls below start no send.
    mUpdating = true;
    if (mManager != nullptr)
        mCurrentSourceData = mManager->GetRTASourceData(RTANumber);
    const sRTASourceData &data = mCurrentSourceData;

    // A lock wins over the follow setting. Unlocked data with the follow driver off is the
    // external mode.
    const int mode = data.mChannelLocked ? SOURCE_LOCKED
                     : mFollowDriver->GetValue() ? SOURCE_FOLLOW_SEL
                                                 : SOURCE_EXTERNAL;
    if (mSourceModeList->CurrentIndex() != mode)
        mSourceModeList->SetCurrentIndex(mode);
    mPAFLOverrideSwitch->SetState(data.mPAFLOverride ? 1 : 0);
    // Stored before the control is moved, so a report of this same value finds no difference in
    // PAFLOverrideNumberChanged. The control counts from 1: PAFL number 2 is posted as 3.
    mEditedPAFLNumber = data.mPAFLNumber;
    mPAFLNumberWrapper->PostContinuousControllerValue(UWORD(data.mPAFLNumber + 1));

    // The list's receiver is a lambda, which cannot be named in a disconnect, so all receivers of
    // this signal are dropped. A connection made to it elsewhere would not survive this function.
    disconnect(mChannelTypeList, &cListSelectionWidget::CurrentIndexChanged, nullptr, nullptr);
    disconnect(mChannelNumberRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
               &cRTAForm::ChannelLockedChannelNumberChanged);

    const eChannelStripType type = data.mLockedChannel.mChannelStripType;
    const UBYTE number = data.mLockedChannel.mChannelStripNumber;
    const int listIndex = GetChannelLockedListIndexfromChannelType(type);
    if (mChannelTypeList->CurrentIndex() == listIndex)
    {
        if (number == mEditedChannelNumber)
        {
            // An earlier call may have replaced this text with that of a stereo pair's first
            // input, so the representer's own text is put back.
            mChannelNumber->GetTextDisplay()->SetText(mChannelNumberRepresenter->GetText());
        }
        else
        {
            mChannelNumberRepresenter->SetSelectedData(number);
            // The representer's signal is disconnected here, so the handler is called by hand to
            // store the edited key.
            ChannelLockedChannelNumberChanged(number);
        }
    }
    else
    {
        mChannelTypeList->SetCurrentIndex(listIndex);
        ChannelLockedListChanged(listIndex, number);
        // The representer's report of the new data may never come back, so
        // the edited key takes the announced one here; otherwise the next
        // edit would send the old type with the new number.
        mEditedChannelType = ChannelTypeOfListIndex(listIndex);
        mEditedChannelNumber = number;
    }

    const sRackConfiguration rack = RackConfiguration();
    // A locked second input of a stereo pair is shown under its first one. With number 5, 5 % 2 is
    // 1 and pair 2 is looked up; if stereo, the text of index 4 appears. Only the text changes:
    // mEditedChannelNumber stays 5.
    if (data.mChannelLocked && type == INPUT_CHANNEL && (number % 2) == 1 && IsStereoPair(rack.mInputPairs, number / 2))
        mChannelNumber->GetTextDisplay()->SetText(mChannelNumberRepresenter->GetTextForDataIndex(UWORD(number - 1)));

    // When the user picks another type, its numbers start at the first one.
    connect(mChannelTypeList, &cListSelectionWidget::CurrentIndexChanged, this,
            [this](int index) { ChannelLockedListChanged(index, 0); });
    connect(mChannelNumberRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cRTAForm::ChannelLockedChannelNumberChanged);
    mUpdating = false;
    ShowHideControls();
}

// Runs the full copy again, because the stereo pair text and the crosses depend on the rack
// configuration even when the source data is unchanged.
void cRTAForm::ConfigurationChanged()
{
    RTADataChanged(mRTANumber);
}

// The common end of all user edits on this page. Follow or external goes to its driver at once,
// while the rest waits for the timer.
void cRTAForm::RTADataUIChanged()
{
    if (mUpdating)
        return;
    const int mode = mSourceModeList->CurrentIndex();
    if (mode == SOURCE_FOLLOW_SEL || mode == SOURCE_EXTERNAL)
    {
        const bool follow = mode == SOURCE_FOLLOW_SEL;
        if (mFollowDriver->GetValue() != follow)
            mFollowDriver->setValue(follow);
    }
    // Starting a running timer restarts it, so each differing edit postpones the send. If the user
    // returns to the announced values the timer keeps running, but ExitRTADataUpdate compares
    // again and sends nothing.
    if (CreateNewData() != mCurrentSourceData)
        mSendTimer->start();
    ShowHideControls();
}

void cRTAForm::ExitRTADataUpdate()
{
    // Sending before the timer has run out must not leave it to fire again later.
    if (mSendTimer->isActive())
        mSendTimer->stop();
    const sRTASourceData data = CreateNewData();
    // mCurrentSourceData is not touched here; it changes when RTADataChanged reads the manager's
    // data again.
    if (data != mCurrentSourceData && mManager != nullptr)
        mManager->UISetRTASourceData(mRTANumber, data);
}

void cRTAForm::UpdateControlModeList(bool EnableFollowSelFromDevice)
{
    const int mode = mSourceModeList->CurrentIndex();
    // A locked source keeps its mode whatever the device says about following.
    if (mode == SOURCE_FOLLOW_SEL || mode == SOURCE_EXTERNAL)
    {
        const int wanted = EnableFollowSelFromDevice ? SOURCE_FOLLOW_SEL : SOURCE_EXTERNAL;
        if (mode != wanted)
            mSourceModeList->SetCurrentIndex(wanted);
    }
    ShowHideControls();
}

// Only loads the numbers belonging to the type. The edited key is updated in
// ChannelLockedChannelNumberChanged, or directly by RTADataChanged.
void cRTAForm::ChannelLockedListChanged(int ListIndex, int NewChannelNumber)
{
    const eChannelStripType type = ChannelTypeOfListIndex(ListIndex);
    if (type == NO_CHANNEL_STRIP)
    {
        ERR_TRACE("Unhandled ListIndex: %d", ListIndex);
        return;
    }
    mChannelNumberRepresenter->SetDataSet(cProjectUIUtility::GetRepresentedData(type), UWORD(NewChannelNumber));
}

void cRTAForm::ChannelLockedChannelNumberChanged(UWORD ChannelNumber)
{
    const int index = mChannelTypeList->CurrentIndex();
    const eChannelStripType type = ChannelTypeOfListIndex(index);
    if (type == NO_CHANNEL_STRIP)
    {
        ERR_TRACE("Unhandled ChannelLockedList ListIndex: %d", index);
        return;
    }
    const UBYTE number = UBYTE(ChannelNumber & 0xFF);
    // The type is compared too, since going from Input 1 to Mono Aux 1 leaves the number at 0 yet
    // is an edit.
    if (type != mEditedChannelType || number != mEditedChannelNumber)
    {
        mEditedChannelType = type;
        mEditedChannelNumber = number;
        RTADataUIChanged();
    }
}

void cRTAForm::PAFLOverrideNumberChanged()
{
    // The control counts from 1 and the data from 0.
    const UBYTE value = UBYTE(mPAFLNumberWrapper->GetValueInterpreter()->GetCurrentValue() - 1);
    if (value != mEditedPAFLNumber)
    {
        mEditedPAFLNumber = value;
        RTADataUIChanged();
    }
}

void cRTAForm::SetPAFLOverrideToSurface()
{
    mPAFLNumberWrapper->PostContinuousControllerValue(UWORD(mSurfacePAFLNumber + 1));
}

void cRTAForm::SurfacePAFLChanged(UBYTE Value)
{
    if (Value == mSurfacePAFLNumber)
        return;
    mSurfacePAFLNumber = Value;
    ShowHideControls();
}

// Derives everything from the controls, the mEdited fields and the rack, so it can be called after
// any change, but only once those hold their new values.
void cRTAForm::ShowHideControls()
{
    using namespace RTAFormSourceDetail;
    const int mode = mSourceModeList->CurrentIndex();
    const bool followOrExternal = mode == SOURCE_FOLLOW_SEL || mode == SOURCE_EXTERNAL;
    const bool override = mPAFLOverrideSwitch->GetIsOn();
    const int paflBuses = RackConfiguration().mPAFLBuses;
    const bool channelExists = ChannelExists({mEditedChannelType, mEditedChannelNumber});
    const bool notSurfacePAFL = mEditedPAFLNumber != mSurfacePAFLNumber;

    mPAFLOverrideComponent->setVisible(followOrExternal);
    mPAFLNumberComponent->setVisible(followOrExternal);
    mPAFLNumberComponent->setEnabled(override);
    if (!followOrExternal || !override)
        mPAFLNumber->PublicRequestDisconnection();
    // The edited number counts from zero: with 2 buses, number 1 is valid and number 2, shown as
    // 3, gets the cross.
    mPAFLNumberCross->setVisible(followOrExternal && override && mEditedPAFLNumber >= paflBuses);
    mSetToSurfacePAFL->setVisible(followOrExternal && override && notSurfacePAFL);
    mSetToSurfacePAFL->setEnabled(override && notSurfacePAFL);
    mChannelTypeComponent->setVisible(!followOrExternal);
    mChannelNumberComponent->setVisible(!followOrExternal);
    mChannelNumberCross->setVisible(!followOrExternal && !channelExists);
}
