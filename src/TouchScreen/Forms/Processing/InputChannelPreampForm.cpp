/*
 * Runs the input preamp page: it shows and edits where the selected input channel takes its signal
 * from, and switches between a plain source chooser and the four-way ABCD view. A channel change
 * enters through ChangeChannel, which drops the old channel's links and signals, stores the new
 * channel and fills the page; UpdateToReceivePoint then reads the patch and finds the socket
 * proxies behind it. Source editing is delegated to mSourcePanel, whose dirty test is suspended
 * while the page rewrites its controls. Signals from the channel, proxies, device managers and
 * virtual sound check range lead back into the same update methods, so these must stand being run
 * repeatedly. Network drivers and links are changed here under cSyscallPollLocker.
 */
#include "TouchScreen/Forms/Processing/InputChannelPreampForm.h"

#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include "Constants/PopupButtons.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/InputPreampFormProtocol.h"
#include "QVTCommon/Protocol/PreAmpOptionProtocol.h"
#include "QVTCommon/Protocol/PreampOptionsFormProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"
#include "QVTCommon/TouchScreen/UIManagers/VirtualSoundCheckRange.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/GUIMeteringUtility.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/JTCCExponentSwitcher.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/ExternalDeviceAssociatePreampPopupForm.h"
#include "TouchScreen/Core/ExternalDevicePreampPanel.h"
#include "TouchScreen/Core/SennheiserMediaControlDevicePreampPanel.h"
#include "TouchScreen/Core/SocketStatusWidget.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/InputSourceAssignPopup.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

namespace InputChannelPreampFormDetail
{
// May be null, so the helpers below pass null on and their callers test the result before
// connecting or reading.
cUIManagerHolder *Holder()
{
    return cUIManagerHolder::Instance();
}

cSocketProxyManager *Proxies()
{
    return Holder() != nullptr ? Holder()->GetSocketProxyManager() : nullptr;
}

cActiveInputChannelManager *ActiveSources()
{
    return Holder() != nullptr
               ? Holder()->GetHeld<cActiveInputChannelManager>(cUIManagerHolder::HELD_ACTIVE_INPUT_CHANNEL_MANAGER)
               : nullptr;
}

cUIExternalDeviceManager *Devices()
{
    return Holder() != nullptr ? Holder()->GetUIExternalDeviceManager() : nullptr;
}

cUISennheiserMediaControlManager *Receivers()
{
    return Holder() != nullptr ? Holder()->GetUISennheiserMediaControlManager() : nullptr;
}

// True for a null point and for the manager's unassigned send point. With no point manager to ask,
// a non-null point counts as a real source.
bool IsFallback(const cAudioSendPoint *point)
{
    cAudioSendReceivePointManager *points = Holder() != nullptr ? Holder()->GetAudioSendReceivePointManager() : nullptr;
    return point == nullptr || (points != nullptr && point == points->GetUnassignedSendPoint());
}

constexpr int VSC_MODE_ON = 2;
// Stereo image modes that have no width: "Mono", "L / L", "R / R".
bool HidesWidth(int mode)
{
    return mode >= 4 && mode <= 6;
}
} // namespace InputChannelPreampFormDetail

cInputChannelPreampForm::cInputChannelPreampForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent)
{
    using namespace InputChannelPreampFormDetail;
    const double factor = cScreenScaling::GetScalingFactor();
    // The scaled size is cut to whole pixels, not rounded: a factor of 1.25 gives 987 by 700, from
    // 987.5 by 700.
    setFixedSize(int(790 * factor), int(560 * factor));
    SetHelpName(QStringLiteral("Preamp"));
    {
        // The selector relays the selected input's model: one link, kept
        // for the page's life.
        cSyscallPollLocker lock;
        mPreampModelWatcher =
            MakeNetObject<cPreampModelTypeWatcher>(PreampOptionsFormProtocol::MODEL_WATCHER_NAME, nullptr);
        const std::string selector = ProcessingLinks::SurfacePrefix() + ChannelSelectorProtocol::LITE_OBJECT_NAME;
        mPreampModelWatcher->Link(selector.c_str(), ChannelSelectorProtocol::PARAM_MODEL_MODE, 0, 1);
    }
    // The scaling pass works on widgets that already exist, so the controls have to be built
    // before it. The source popup is made after it and is not part of that pass.
    CreateUI();
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    mSourcePopup = new cInputSourceAssignPopup(this);
    CreateSetupMenuPopup();
    CreateLibraryForm();
    CreateStaticAssignments();
    // Runs after the popup and the static assignments because it calls ChangeChannel, which uses
    // mSourcePopup, the meters and their drivers without testing them for null.
    SetChannelAndInitState();
    // The external device manager and the receiver manager below feed the same two slots, so a
    // source change or a new device is handled alike whichever kind it came from. Either manager
    // may be absent.
    if (cUIExternalDeviceManager *devices = Devices())
    {
        connect(devices, &cUIExternalDeviceManager::ExternalDeviceAudioSourceChanged, this,
                &cInputChannelPreampForm::ExternalDeviceAudioSourceChanged);
        connect(devices, &cUIExternalDeviceManager::DevicesRegisteredUpdated, this,
                &cInputChannelPreampForm::ShowRFInfo);
    }
    if (cUISennheiserMediaControlManager *receivers = Receivers())
    {
        connect(receivers, &cUISennheiserMediaControlManager::AudioSourceChangedSignal, this,
                &cInputChannelPreampForm::ExternalDeviceAudioSourceChanged);
        connect(receivers, &cUISennheiserMediaControlManager::DevicesRegisteredUpdated, this,
                &cInputChannelPreampForm::ShowRFInfo);
    }
    // The connections above report later changes; this call shows the devices that are already
    // registered.
    ShowRFInfo();
}

cInputChannelPreampForm::~cInputChannelPreampForm()
{
    using namespace InputChannelPreampFormDetail;
    // A key whose strip type is NO_CHANNEL_STRIP means that no name is being listened to.
    // Otherwise the name manager has to drop this page before it is destroyed.
    cUINameColourManager *names = Holder() != nullptr ? Holder()->GetUINameColourManager() : nullptr;
    if (mNameKey.mChannelStripType != NO_CHANNEL_STRIP && names != nullptr)
        names->StopListeningToNameChanges(this, mNameKey);
    ExternalDeviceAssociatePreampPopupFormClosed();
    // A question taken back when the page was left goes with the page's
    // children, after this part of the page: it must not call back into it.
    if (mBlockedPopup != nullptr)
        disconnect(mBlockedPopup.data(), &QObject::destroyed, this, &cInputChannelPreampForm::BlockedPopupDestroyed);
    // Held to the end of the destructor so that the drivers and the switcher are removed without
    // the network poll running in between.
    cSyscallPollLocker lock;
    delete mOptionDriver;
    mOptionDriver = nullptr;
    delete mVSCModeDriver;
    mVSCModeDriver = nullptr;
    // A child of the page, but out of the router before the page's QObject
    // base would delete it.
    sNetObjectDeleter()(mPadExponentSwitcher);
    mPadExponentSwitcher = nullptr;
}

// Works by connecting each signal first and then calling its slot once with the current state, so
// the page starts filled without waiting for a change.
void cInputChannelPreampForm::SetChannelAndInitState()
{
    using namespace InputChannelPreampFormDetail;
    mSourcePanel->ConnectSignals();
    connect(mSourcePanel, &cInputSourceAssignPanel::ApplyCancelUpdated, this,
            &cInputChannelPreampForm::ApplyCancelUpdated);
    if (Holder() != nullptr)
    {
        connect(Holder(), &cUIManagerHolder::ChannelChanged, this, &cInputChannelPreampForm::ChangeChannel);
        // The selected channel may be null or have no preamp. ChangeChannel then returns early and
        // mChannel stays null, which is why the other slots test it.
        ChangeChannel(Holder()->GetSelectedChannel());
    }
    if (cSocketProxyManager *proxies = Proxies())
    {
        connect(proxies, &cSocketProxyManager::TopologyChanged, this, &cInputChannelPreampForm::TopologyChanged);
        TopologyChanged(proxies->GetZorvaneConnection());
    }
    // The later InputABCDUpdate call supplies the starting state for this connection, using the
    // channel's own active source: zero means ABCD is off.
    if (cActiveInputChannelManager *active = ActiveSources())
        connect(active, &cActiveInputChannelManager::InputABCDUpdate, this, &cInputChannelPreampForm::InputABCDUpdate);
    if (Holder() != nullptr)
    {
        connect(Holder(), &cUIManagerHolder::MixerConfigurationChanged, this,
                &cInputChannelPreampForm::ConfigurationChanged);
        connect(Holder(), &cUIManagerHolder::InputConfigurationChanged, this,
                &cInputChannelPreampForm::ConfigurationChanged);
    }
    if (mChannel != nullptr)
        InputABCDUpdate(UBYTE(mChannel->GetChannelNumber()), mChannel->GetActiveInputSource() != 0);
}

// Returns a flag that callers keep and hand back to PerformTestForDirtyStatus when they finish.
// Pass back that flag and not a plain true: these pairs nest, as when ChangeChannel calls
// UpdateToReceivePoint, and the inner one must not decide for the outer.
bool cInputChannelPreampForm::SuspendTestForDirtyStatus()
{
    return mSourcePanel->SuspendTestForDirtyStatus();
}

void cInputChannelPreampForm::PerformTestForDirtyStatus(bool perform)
{
    mSourcePanel->PerformTestForDirtyStatus(perform);
}

void cInputChannelPreampForm::TestForDirtyStatus()
{
    mSourcePanel->TestForDirtyStatus();
}

void cInputChannelPreampForm::ApplyCancelUpdated()
{
    // Apply needs a changed choice that can also be carried out, while Cancel needs just the
    // change, so a choice that cannot be applied can still be dropped.
    mApplyButton->setEnabled(mSourcePanel->IsDirty() && mSourcePanel->IsApplicable());
    mCancelButton->setEnabled(mSourcePanel->IsDirty());
}

cInputChannelPreampForm::sSourceSettings cInputChannelPreampForm::CalculateCurrentSourceSettings(
    cAudioSendPoint *point) const
{
    return mSourcePanel->CalculateSourceSettings(point);
}

QList<UBYTE> cInputChannelPreampForm::GetDisabledSelections(eZorvaneConnection connection)
{
    return cInputSourceAssignPanel::GetDisabledSelections(connection);
}

// Adds (remove is 0) or takes away (remove is not 0) the links from the rack's preamp option
// object to the page's three option drivers. mOptionParameter holds the linked parameter, with 0
// meaning none, so adding twice or removing twice does nothing.
void cInputChannelPreampForm::CreateDynamicChannelAssignments(UBYTE remove)
{
    namespace F = InputPreampFormProtocol;
    if (mChannel == nullptr)
    {
        SwitchProtection(false);
        return;
    }
    // One parameter per input, counted up from P_FIRST_INPUT: channel number 5 uses P_FIRST_INPUT
    // + 5.
    const UWORD parameter = UWORD(PreAmpOptionProtocol::P_FIRST_INPUT + mChannel->GetChannelNumber());
    if (remove == 0 && mOptionParameter != 0)
        return;
    if (remove != 0 && mOptionParameter == 0)
        return;
    const std::string manager = ProcessingLinks::RackPrefix() + PreAmpOptionProtocol::OBJECT_NAME;
    {
        cSyscallPollLocker lock;
        // Removal names the stored parameter, not the one just worked out, so it undoes the link
        // that was really made even if the channel has changed since.
        for (const char *driver : {F::OPTION_DRIVER_NAME, F::ON_SURFACE_NAME, F::ABCD_ON_SURFACE_NAME})
            RequestOptionalParameterLink(manager, remove != 0 ? mOptionParameter : parameter, driver, PARAMETER_BASE,
                                         1, true, remove != 0);
    }
    mOptionParameter = remove != 0 ? 0 : parameter;
}

// Moves the page to another channel. A null channel, one without a preamp or one that is not an
// input is ignored, and the page stays on the channel it had.
void cInputChannelPreampForm::ChangeChannel(cChannel *Channel)
{
    if (Channel == nullptr || !Channel->HasChannelTypeGotPreamp() || !Channel->IsInput())
        return;
    // Has to come before the adding call at the end: while mOptionParameter is still set, that
    // call returns at once and the drivers would stay linked to the old channel.
    CreateDynamicChannelAssignments(1);
    // Drops just the connections made to the previous channel. Some of the slots, such as
    // ActiveInputChannelChanged, take no channel to compare, so a leftover connection would
    // refresh the page for a channel it no longer shows.
    for (const QMetaObject::Connection &connection : mChannelConnections)
        disconnect(connection);
    mChannelConnections.clear();
    SwitchProtection(false);
    mPreampOption = 0;
    // Filling the controls below is not a user edit, so the dirty test is held off until the patch
    // has been read.
    const bool wasRunning = SuspendTestForDirtyStatus();
    mChannel = Channel;
    mSourcePanel->ChangeChannel(Channel);
    // Needs mChannel already set to the new channel, because InputABCDUpdate ignores a channel
    // number that differs from it.
    InputABCDUpdate(UBYTE(Channel->GetChannelNumber()), Channel->GetActiveInputSource() != 0);
    mSourcePopup->ChangeChannel(Channel);
    SetupHelpTags();
    PreampModelModeChanged();
    const bool stereo = Channel->IsStereo();
    // Both meters read the same point after the preamp model; the trim meter further down reads
    // the one after the digital attenuator. Stereo is set on widget and driver together so that
    // the two agree.
    for (auto meter : {std::make_pair(mDSVMeter, mDSVMeterDriver), std::make_pair(mTSVMeter, mTSVMeterDriver)})
    {
        meter.first->SetStereo(stereo);
        meter.second->SetStereo(stereo);
        cGUIMeteringUtility::LinkToMeteringRepeater(meter.second, Channel->GetPostPreampModelMeterPoint());
    }
    ShowStereoImage(stereo);
    mTrimMeter->SetStereo(stereo);
    mTrimMeterDriver->SetStereo(stereo);
    cGUIMeteringUtility::LinkToMeteringRepeater(mTrimMeterDriver, Channel->GetPostDigitalAttenMeterPoint());
    VirtualSoundCheckModeChanged();
    mChannelConnections << connect(Channel, &cChannel::virtualInputActiveChanged, this,
                                   &cInputChannelPreampForm::UpdatePreampPanel)
                        << connect(Channel, &cChannel::VirtualSourceReceivePointUpdated, this,
                                   &cInputChannelPreampForm::ReceivePointUpdated)
                        << connect(Channel, &cChannel::ActiveInputChannelStartReceivePointUpdated, this,
                                   &cInputChannelPreampForm::ReceivePointUpdated)
                        << connect(Channel, &cChannel::InputChannelStartReceivePointUpdated, this,
                                   &cInputChannelPreampForm::InputChannelStartReceivePointUpdated)
                        << connect(Channel, &cChannel::ActiveInputChannelChanged, this,
                                   &cInputChannelPreampForm::ActiveInputChannelChanged);
    // The new connections tell of later changes, so the active source and the four source
    // descriptions are filled in by hand here.
    ActiveInputChannelChanged();
    for (int source = ACTIVE_INPUT_SOURCE_A; source <= ACTIVE_INPUT_SOURCE_D; ++source)
        InputChannelStartReceivePointUpdated(eActiveInputSource(source), Channel);
    // Releases the number control before the patch is read, so that it shows the new channel's
    // socket and does not stay with an edit begun on the old one.
    mSourcePanel->GetNumberControl()->PublicRequestDisconnection();
    UpdateToReceivePoint();
    PerformTestForDirtyStatus(wasRunning);
    UpdatePreampBlock();
    UpdateTFTConnectedControls();
    CreateDynamicChannelAssignments(0);
    // Permission to edit the gain does not carry over from one channel to the next; hiding the
    // page clears it too.
    mGainEditAllowed = false;
}

// A patch change on the shown channel is treated as a cancel: a source chosen but not yet applied
// is given up and the page shows the new patch.
void cInputChannelPreampForm::ReceivePointUpdated(cChannel *Channel)
{
    if (Channel == nullptr || Channel != mChannel)
        return;
    CancelPressed();
}

// Undoes a pending choice by reading the patch again, with the number control released first. No
// old value is kept for this.
void cInputChannelPreampForm::CancelPressed()
{
    if (mChannel == nullptr)
        return;
    const bool wasRunning = SuspendTestForDirtyStatus();
    mSourcePanel->GetNumberControl()->PublicRequestDisconnection();
    UpdateToReceivePoint();
    PerformTestForDirtyStatus(wasRunning);
}

void cInputChannelPreampForm::ApplyPressed()
{
    mSourcePanel->ApplyPressed();
}

void cInputChannelPreampForm::SocketSelectChanged(int Index)
{
    mSourcePanel->SocketSelectChanged(Index);
}

void cInputChannelPreampForm::SocketViewChanged(QString Text)
{
    mSourcePanel->SocketViewChanged(Text);
}

void cInputChannelPreampForm::TopologyChanged(eZorvaneConnection ZorvaneConnection)
{
    // The chooser greys the entries itself; the page reads the patch again
    // and leaves the socket number with whichever control holds it.
    Q_UNUSED(ZorvaneConnection)
    if (mChannel != nullptr)
        UpdateToReceivePoint();
}

cSocketProxy *cInputChannelPreampForm::ProxyOf(cAudioSendPoint *source)
{
    return PreampPageParts::ProxyOf(source);
}

// Reads the channel's patch afresh: finds the socket proxies, moves the signal connections to
// them, and brings the source panel, device panel and sound check state into line. It leaves the
// number control alone, so callers that want to end an edit disconnect it first.
void cInputChannelPreampForm::UpdateToReceivePoint()
{
    const bool wasRunning = SuspendTestForDirtyStatus();
    // Called with 1 while the members still point at the old proxies and with 0 once the new ones
    // are in place; the assignments between belong to neither set, so keep the proxy changes
    // inside this pair.
    CreateDynamicSocketAssignments(1);
    for (const QMetaObject::Connection &connection : mProxyConnections)
        disconnect(connection);
    mProxyConnections.clear();
    // Stays null for a mono channel, which then has no paired proxy. The paired channel's source
    // is looked up on its own because the two sides may be patched to different sockets.
    cChannel *partner = mChannel != nullptr && mChannel->IsStereo() ? mChannel->GetPairedChannel() : nullptr;
    mSocketProxy = mChannel != nullptr ? ProxyOf(mChannel->GetInputSource()) : nullptr;
    mPairedSocketProxy = partner != nullptr ? ProxyOf(partner->GetInputSource()) : nullptr;
    mVirtualSocketProxy = mChannel != nullptr ? ProxyOf(mChannel->GetVirtualInputSource()) : nullptr;
    // The proxies may be null, and the virtual one is left out: the preamp panel is refreshed here
    // for changes on the channel's normal sockets.
    for (cSocketProxy *proxy : {mSocketProxy.data(), mPairedSocketProxy.data()})
        if (proxy != nullptr)
            mProxyConnections << connect(proxy, &cSocketProxy::HasPreampChanged, this,
                                         &cInputChannelPreampForm::UpdatePreampPanel);
    mChannelSource = mChannel != nullptr ? mChannel->GetInputSource() : nullptr;
    if (mAssociatePopup != nullptr && mChannelSource != nullptr)
        mAssociatePopup->SetChannelSource(mChannelSource);
    PreampPageParts::SetSource(RFPanel(), mChannelSource);
    mSourcePanel->UpdateToReceivePoint();
    // Comes after the virtual source may have changed, since whether sound check is in force
    // depends on that source's socket.
    VirtualSoundCheckModeChanged();
    CreateDynamicSocketAssignments(0);
    PerformTestForDirtyStatus(wasRunning);
}

// Shows either the ABCD panel or the source and preamp option panels, never both. Reports for
// other channels are ignored by number.
void cInputChannelPreampForm::InputABCDUpdate(UBYTE InputChannel, bool Active)
{
    if (mChannel == nullptr || mChannel->GetChannelNumber() != int(InputChannel))
        return;
    mABCDPanel->setVisible(Active);
    mSourcePanel->setVisible(!Active);
    mPreampOptionPanel->setVisible(!Active);
    if (Active)
    {
        // The choosers are about to be hidden, so they give up any control in use; otherwise a
        // hidden one could go on holding it.
        mSourcePanel->GetMonoSourceSelect()->GetUserControl()->PublicRequestDisconnection();
        mSourcePanel->GetStereoSourceSelect()->GetUserControl()->PublicRequestDisconnection();
        mSourcePanel->GetNumberControl()->PublicRequestDisconnection();
    }
    SetupHelpTags();
}

void cInputChannelPreampForm::ActiveInputChannelChanged()
{
    if (mChannel == nullptr)
        return;
    const int active = int(mChannel->GetActiveInputSource());
    // The channel's own report covers a manager the page does not reach.
    InputABCDUpdate(UBYTE(mChannel->GetChannelNumber()), active != ACTIVE_INPUT_SOURCE_NONE);
    // B, C and D map to the value less one, so an active value of 3 picks button 2. No active
    // source falls back to button 0, the same as A.
    const int button = active >= ACTIVE_INPUT_SOURCE_B && active <= ACTIVE_INPUT_SOURCE_D ? active - 1 : 0;
    // The group's selection and the buttons' own states are both set, so that exactly one of the
    // four is lit.
    mSourceButtonGroup->SetSelectedButton(mSourceButtons[size_t(button)]);
    for (int i = 0; i < 4; ++i)
        mSourceButtons[size_t(i)]->SetState(i == button ? 1 : 0);
}

// Fills one row of the ABCD panel: description, PAFL warning, unavailable cross and socket status.
// For a stereo channel the partner's source for the same letter is taken into account as well.
void cInputChannelPreampForm::InputChannelStartReceivePointUpdated(eActiveInputSource ActiveInputSource,
                                                                   cChannel *Channel)
{
    using namespace InputChannelPreampFormDetail;
    if (Channel == nullptr || Channel != mChannel || ActiveInputSource < ACTIVE_INPUT_SOURCE_A ||
        ActiveInputSource > ACTIVE_INPUT_SOURCE_D)
        return;
    // A PAFL output, known by its parent or by its source type.
    const auto isPAFL = [](const cAudioSendPoint *point) {
        return point != nullptr &&
               (point->GetParentType() == AUDIO_POINT_PARENT_PAFL || point->GetSourceType() == SOURCE_PAFL);
    };
    // Tells whether a source lies outside the present mixer configuration. The cross is shown for
    // it, but the patch itself is not altered.
    const auto unavailable = [this, &isPAFL](cAudioSendPoint *point) {
        // PAFL outputs go two to a PAFL, so the source number is halved. With 2 PAFLs, source 3
        // gives 1 and is available, while source 5 gives 2 and is not.
        if (isPAFL(point))
            return int(point->GetSourceNumber() / 2) >=
                   int(sRackConfiguration::Current().mMixerConfiguration.mNumberOfPAFLs);
        const sSourceSettings settings = CalculateCurrentSourceSettings(point);
        // Selections ordered before the mono group outputs do not depend on the configured strips
        // and are not marked here. The test relies on the order of the selection values.
        if (settings.mSelection < cInputSourceAssignPanel::MC_MONO_GROUP_OUT_SELECTION)
            return false;
        return !cProjectUIUtility::IsChannelStripKeyInCurrentConfig(
            mSourcePanel->GetNameKey(settings.mSelection, settings.mNumber));
    };
    cAudioSendPoint *left = Channel->GetInputChannelSource(ActiveInputSource);
    bool pafl = isPAFL(left);
    // A null source is not marked as missing; it simply gets an empty description.
    bool missing = left != nullptr && unavailable(left);
    cSocketProxy *proxy = ProxyOf(left);
    bool single = true;
    cAudioSendPoint *right = nullptr;
    cChannel *partner = Channel->IsStereo() ? Channel->GetPairedChannel() : nullptr;
    if (partner != nullptr)
    {
        right = partner->GetInputChannelSource(ActiveInputSource);
        pafl = pafl || isPAFL(right);
        missing = missing || (right != nullptr && unavailable(right));
        // When neither side has a real source, one description is enough. If just one side is
        // patched, both are printed on two lines so that the difference can be seen.
        single = IsFallback(left) && IsFallback(right);
    }
    const size_t i = size_t(ActiveInputSource - ACTIVE_INPUT_SOURCE_A);
    const QString leftName = left != nullptr ? left->GetDescription() : QString();
    if (partner == nullptr || single)
        mSourceDescriptions[i]->SetText(leftName);
    else
        mSourceDescriptions[i]->SetText(
            QStringLiteral("%1\n%2").arg(leftName, right != nullptr ? right->GetDescription() : QString()));
    mSourcePAFLWarnings[i]->setVisible(pafl);
    mSourceCrosses[i]->setVisible(missing);
    // The status follows the left side's socket, also for a stereo channel; the warning and the
    // cross cover both sides.
    mSourceStatus[i]->SetSocket(proxy);
}

// A new configuration can change which strips and PAFLs exist without the patch changing, so the
// four rows are worked out again and the popup is given the channel once more.
void cInputChannelPreampForm::ConfigurationChanged()
{
    if (mChannel == nullptr)
        return;
    for (int source = ACTIVE_INPUT_SOURCE_A; source <= ACTIVE_INPUT_SOURCE_D; ++source)
        InputChannelStartReceivePointUpdated(eActiveInputSource(source), mChannel);
    mSourcePopup->ChangeChannel(mChannel);
}

void cInputChannelPreampForm::WatchVirtualSoundCheckRange()
{
    using namespace InputChannelPreampFormDetail;
    // The range's owner may make it after the page: it is taken up when it
    // appears.
    cVirtualSoundCheckRange *range = Holder() != nullptr ? Holder()->GetVirtualSoundCheckRange() : nullptr;
    // Called on each sound check update, so an unchanged range returns here and the signal is not
    // connected a second time.
    if (range == mWatchedRange.data())
        return;
    disconnect(mRangeConnection);
    mWatchedRange = range;
    if (range != nullptr)
        mRangeConnection = connect(range, &cVirtualSoundCheckRange::rangeChanged, this,
                                   &cInputChannelPreampForm::VirtualSoundCheckModeChanged);
}

// Works out whether virtual sound check applies to this channel and lays the page out to match. It
// runs on a channel, patch or range change and starts from nothing each time, so the order in
// which these arrive does not matter.
void cInputChannelPreampForm::VirtualSoundCheckModeChanged()
{
    using namespace InputChannelPreampFormDetail;
    // Must come first, because the test below reads mWatchedRange, which this call brings up to
    // date.
    WatchVirtualSoundCheckRange();
    bool inForce = false;
    if (mChannel != nullptr)
    {
        cSocketProxy *proxy = ProxyOf(mChannel->GetVirtualInputSource());
        const cSocket *socket = proxy != nullptr ? proxy->GetRealSocket() : nullptr;
        // Needs all of these at once: a real socket behind the virtual source, the mode driver
        // reading on, and the socket's audio number inside the range. A missing piece means not in
        // force.
        inForce = proxy != nullptr && socket != nullptr && mVSCModeDriver != nullptr &&
                  mVSCModeDriver->GetIntegerValue() == VSC_MODE_ON && mWatchedRange != nullptr &&
                  mWatchedRange->inRange(int(socket->GetAudioNumber()));
    }
    mVSCInForce = inForce;
    mABCDVSCButton->setVisible(inForce);
    mVSCButton->setVisible(inForce);
    // The sound check buttons take room from their neighbours, so the lists and the ABCD buttons
    // have two sets of positions. The rectangles are unscaled and go through the scaling here;
    // mono and stereo lists share one.
    const QRect list = cQVTScreenScaling::GetScaledGeometry(inForce ? SourceSelectRectVS : SourceSelectRectNoVS);
    mSourcePanel->GetMonoSourceSelect()->setGeometry(list);
    mSourcePanel->GetStereoSourceSelect()->setGeometry(list);
    mABCDPreampOnSurfaceButton->setGeometry(
        cQVTScreenScaling::GetScaledGeometry(inForce ? ABCDPreampOnSurfaceRectVS : ABCDPreampOnSurfaceRectNoVS));
    mABCDSourceSetupButton->setGeometry(
        cQVTScreenScaling::GetScaledGeometry(inForce ? ABCDSourceSetupRectVS : ABCDSourceSetupRectNoVS));
    mABCDDisableButton->setGeometry(
        cQVTScreenScaling::GetScaledGeometry(inForce ? ABCDDisableRectVS : ABCDDisableRectNoVS));
    // Last, so that the preamp panel is refreshed after mVSCInForce has its new value.
    UpdatePreampPanel();
}

void cInputChannelPreampForm::SetupHelpTags()
{
    // An open device popup's help sits on top of the dialog's stack: take
    // it off while the page's own tags change, and put it back after.
    const bool externalOpen = mExternalDevicePanel != nullptr && mExternalDevicePanel->IsDetailedPopupDisplayed();
    const bool receiverOpen = mSennheiserPanel != nullptr && mSennheiserPanel->IsDetailedPopupDisplayed();
    cUserInterfaceDialog *dialog = Dialog();
    if (externalOpen && dialog != nullptr)
        dialog->PopOverrideHelpTagGroup();
    if (receiverOpen)
        mSennheiserPanel->UnSetHelp();
    const QString before = GetActiveHelpTags().isEmpty() ? QString() : GetActiveHelpTags().first();
    const QString beforeName = GetHelpName();
    // While the source popup is showing, its help name replaces the page's and no tags are active.
    // Otherwise the tag depends on whether the channel has an active ABCD source.
    if (mSourcePopup != nullptr && mSourcePopup->isVisible())
    {
        SetHelpName(QStringLiteral("PreampABCDSourceSetup"));
        SetActiveHelpTags({});
    }
    else
    {
        SetHelpName(QStringLiteral("Preamp"));
        const bool abcd = mChannel != nullptr && mChannel->GetActiveInputSource() != 0;
        SetActiveHelpTags({abcd ? QStringLiteral("PreampABCDEnabled") : QStringLiteral("PreampABCDDisabled")});
    }
    const QString after = GetActiveHelpTags().isEmpty() ? QString() : GetActiveHelpTags().first();
    // Help already on screen is closed only if the name or first tag really changed, so a refresh
    // that alters nothing leaves it open.
    if ((before != after || beforeName != GetHelpName()) && dialog != nullptr)
        dialog->HideHelp();
    if (externalOpen)
        mExternalDevicePanel->SetHelp();
    if (receiverOpen)
        mSennheiserPanel->SetHelp();
}

void cInputChannelPreampForm::SourceSelectPressed()
{
    // Shown before the tags are set, since SetupHelpTags picks the popup's help by asking whether
    // it is visible.
    mSourcePopup->Show();
    SetupHelpTags();
}

// ABCD has no switch of its own: making source A active turns it on, and setting no active source
// turns it off.
void cInputChannelPreampForm::EnableABCDPressed()
{
    if (mEnableABCDButton != nullptr && mChannel != nullptr && mChannel->IsInput())
        mChannel->SetActiveInputChannel(UBYTE(ACTIVE_INPUT_SOURCE_A));
}

void cInputChannelPreampForm::DisableABCDPressed()
{
    if (mABCDDisableButton == nullptr || mChannel == nullptr || !mChannel->IsInput())
        return;
    // With A active, leaving ABCD keeps the channel on the same source, so no question is needed.
    // From B, C or D the channel would move to A, so the user is asked.
    if (mChannel->GetActiveInputSource() == ACTIVE_INPUT_SOURCE_A)
    {
        mChannel->SetActiveInputChannel(UBYTE(ACTIVE_INPUT_SOURCE_NONE));
        return;
    }
    // A question still open asked about a source A that may have changed
    // since: it is replaced.
    if (mDisableABCDPopup != nullptr)
    {
        // The member is cleared before the old popup is closed, so anything that closing sets off
        // does not find it as the current question. deleteLater puts off the deletion until
        // control is back in the event loop.
        cPopupMessage *old = mDisableABCDPopup.data();
        mDisableABCDPopup = nullptr;
        if (old->IsDisplaying())
            old->Close();
        old->deleteLater();
    }
    cAudioSendPoint *a = mChannel->GetInputChannelSource(ACTIVE_INPUT_SOURCE_A);
    mDisableABCDPopup = new cPopupMessage(
        this, QStringLiteral("Disable ABCD"),
        QStringLiteral("This channel will change to\nA: %1\nContinue?").arg(a != nullptr ? a->GetDescription() : QString()),
        BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true, nullptr, false);
    mDisableABCDPopup->Display();
}

// Just asks the channel to change. The buttons are not set here; they follow when the channel
// reports back through ActiveInputChannelChanged.
void cInputChannelPreampForm::SetActiveSource(int source)
{
    if (mChannel != nullptr)
        mChannel->SetActiveInputChannel(UBYTE(source));
}

void cInputChannelPreampForm::AButtonExtenderMouseRedirectionPressed()
{
    SetActiveSource(ACTIVE_INPUT_SOURCE_A);
}

void cInputChannelPreampForm::BButtonExtenderMouseRedirectionPressed()
{
    SetActiveSource(ACTIVE_INPUT_SOURCE_B);
}

void cInputChannelPreampForm::CButtonExtenderMouseRedirectionPressed()
{
    SetActiveSource(ACTIVE_INPUT_SOURCE_C);
}

void cInputChannelPreampForm::DButtonExtenderMouseRedirectionPressed()
{
    SetActiveSource(ACTIVE_INPUT_SOURCE_D);
}

void cInputChannelPreampForm::ShowStereoImage(bool stereo)
{
    // The parent widgets are shown and hidden, so whatever shares a parent with the control goes
    // with it.
    QWidget *mode = mStereoImageMode->parentWidget();
    QWidget *width = mStereoWidth->parentWidget();
    if (stereo)
    {
        PreampPageParts::SetPanelTitle(mStereoImagePanel, QCoreApplication::translate("cUICommonTr", "Stereo Image",
                                                                     "Processing control"));
        mStereoImagePanel->SetStyle(QString::fromLatin1(PreampPageParts::PANEL_STYLE));
        mode->show();
        // Modes 4 to 6 have no width, so mode 5 hides the width control and mode 3 shows it. A
        // control about to be hidden is released first, as it is for a mono channel below.
        const bool noWidth = InputChannelPreampFormDetail::HidesWidth(mStereoImageMode->CurrentIndex());
        if (noWidth)
            mStereoWidth->PublicRequestDisconnection();
        width->setVisible(!noWidth);
    }
    else
    {
        PreampPageParts::SetPanelTitle(mStereoImagePanel, QString());
        mStereoImagePanel->SetStyle(QStringLiteral("DEFAULT"));
        mode->hide();
        mStereoWidth->PublicRequestDisconnection();
        width->hide();
    }
    mStereoImageBlock->SetEnabled(stereo);
}

// The index is not needed because ShowStereoImage reads the current mode from the control itself.
void cInputChannelPreampForm::StereoImageModeChanged(int Index)
{
    Q_UNUSED(Index)
    ShowStereoImage(mChannel != nullptr && mChannel->IsStereo());
}

void cInputChannelPreampForm::NameChanged(sChannelStripKey key, QString name)
{
    // The chooser follows the chosen mix's name itself.
    mSourcePanel->NameChanged(key, name);
}

void cInputChannelPreampForm::AboutToHideForm()
{
    // Leaving the page ends the permission to edit the gain and closes the associate popup before
    // the base class does its own hiding work.
    mGainEditAllowed = false;
    CloseAssociatePopup();
    cFormBase::AboutToHideForm();
}
