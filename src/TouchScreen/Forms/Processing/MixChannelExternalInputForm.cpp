/*
 * Builds the page in a fixed order, then keeps it in step with the selected channel, the socket
 * feeding it and the device managers. Changes of channel, receive point and topology meet in
 * UpdateToReceivePoint, which takes the old links away, reads the channel's input source again and
 * makes the new links. That refresh sits between SuspendTestForDirtyStatus and
 * PerformTestForDirtyStatus, so half-updated widgets are not tested for unsaved changes. mChannel
 * stays null until a suitable mix output is selected, so the slots that can run earlier test for
 * it.
 */
#include "TouchScreen/Forms/Processing/MixChannelExternalInputForm.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/JTNetDrivers/JTCCExponentSwitcher.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/StripWidgetIndicator.h"
#include "QVTQtGUIComponents/GUIMeteringUtility.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/LEDWidgetDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/ExternalDeviceAssociatePreampPopupForm.h"
#include "TouchScreen/Core/ExternalDevicePreampPanel.h"
#include "TouchScreen/Core/SennheiserMediaControlDevicePreampPanel.h"
#include "TouchScreen/Forms/Processing/InputSourceAssignPanel.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"

namespace MixChannelExternalInputFormDetail
{
// The holder may be null. The three helpers below turn a missing holder into a null manager, so a
// caller needs one null test for both cases.
cUIManagerHolder *Holder()
{
    return cUIManagerHolder::Instance();
}

cSocketProxyManager *Proxies()
{
    return Holder() != nullptr ? Holder()->GetSocketProxyManager() : nullptr;
}

cUIExternalDeviceManager *Devices()
{
    return Holder() != nullptr ? Holder()->GetUIExternalDeviceManager() : nullptr;
}

cUISennheiserMediaControlManager *Receivers()
{
    return Holder() != nullptr ? Holder()->GetUISennheiserMediaControlManager() : nullptr;
}
} // namespace MixChannelExternalInputFormDetail

// The widgets, drivers and popups come first and the manager-driven part last, because
// ChangeChannel uses the source panel, the trim meter and its driver without null tests.
cMixChannelExternalInputForm::cMixChannelExternalInputForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent)
{
    using namespace MixChannelExternalInputFormDetail;
    setObjectName(QStringLiteral("MixChannelExternalInputForm"));
    SetHelpName(QStringLiteral("ExtIn"));
    // The products are truncated, not rounded: a factor of 1.25 gives 987 by 700, from 987.5 and
    // 700.
    const double factor = cScreenScaling::GetScalingFactor();
    setFixedSize(int(790 * factor), int(560 * factor));
    // Needed before the first ChangeChannel below, which may create the assign widgets and link
    // them under this name.
    mChannelMapperName = ProcessingLinks::RackPrefix() + ChannelMapperProtocol::OBJECT_NAME;

    {
        // Net objects are created and deleted under this lock. The block ends it before the much
        // longer layout work starts.
        cSyscallPollLocker lock;
        mGroupsActiveDriver = new cQtSignalSlotSwitchDriver(GROUPS_ACTIVE_DRIVER_NAME, 50, true);
    }
    // Must be connected before ChangeChannel runs: CreateTalkbackPanel emits this signal to
    // deliver the starting state, and without a receiver mTalkbackAssigned would stay false until
    // the next switch change.
    connect(this, &cMixChannelExternalInputForm::TalkbackAssignedForMixChannelSignal, this,
            &cMixChannelExternalInputForm::TalkbackAssignedStateChanged);

    CreateUI();
    // Reaches just the widgets that exist by now. The assign containers made later from
    // ChangeChannel multiply by the factor themselves.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    CreateMainsPopups();
    CreateStaticAssignments();
    mSourcePanel->ConnectSignals();
    connect(mSourcePanel, &cInputSourceAssignPanel::ApplyCancelUpdated, this,
            &cMixChannelExternalInputForm::ApplyCancelUpdated);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cMixChannelExternalInputForm::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cMixChannelExternalInputForm::CancelPressed);
    if (Holder() != nullptr)
    {
        connect(Holder(), &cUIManagerHolder::ChannelChanged, this, &cMixChannelExternalInputForm::ChangeChannel);
        connect(Holder(), &cUIManagerHolder::MixerConfigurationChanged, this,
                &cMixChannelExternalInputForm::MixerConfigurationChanged);
        // The signal reports later changes, so the present selection is fed in by hand. The same
        // is done for the topology below.
        ChangeChannel(Holder()->GetSelectedChannel());
    }
    if (cSocketProxyManager *proxies = Proxies())
    {
        connect(proxies, &cSocketProxyManager::TopologyChanged, this, &cMixChannelExternalInputForm::TopologyChanged);
        TopologyChanged(proxies->GetZorvaneConnection());
    }
    // Both device managers drive the same two slots, so the wireless display does not depend on
    // which of them is present.
    if (cUIExternalDeviceManager *devices = Devices())
    {
        connect(devices, &cUIExternalDeviceManager::ExternalDeviceAudioSourceChanged, this,
                &cMixChannelExternalInputForm::ExternalDeviceAudioSourceChanged);
        connect(devices, &cUIExternalDeviceManager::DevicesRegisteredUpdated, this,
                &cMixChannelExternalInputForm::ShowRFInfo);
    }
    if (cUISennheiserMediaControlManager *receivers = Receivers())
    {
        connect(receivers, &cUISennheiserMediaControlManager::AudioSourceChangedSignal, this,
                &cMixChannelExternalInputForm::ExternalDeviceAudioSourceChanged);
        connect(receivers, &cUISennheiserMediaControlManager::DevicesRegisteredUpdated, this,
                &cMixChannelExternalInputForm::ShowRFInfo);
    }
    // Called whether or not a manager exists, so the panel gets a defined first state.
    ShowRFInfo();
}

cMixChannelExternalInputForm::~cMixChannelExternalInputForm()
{
    // The drivers the page made itself; the wrappers belong to their
    // controls.
    cSyscallPollLocker lock;
    // Deleting a null pointer does nothing, so a driver that was not created needs no test. The
    // lock lasts to the end of this body and is gone before the base class deletes the child
    // widgets.
    delete mSigGenMuteDriver;
    delete mTalkActiveDriver;
    delete mGroupsActiveDriver;
    // A child of the page, but out of the router before the page's QObject
    // base would delete it.
    sNetObjectDeleter()(mPadExponentSwitcher);
    mPadExponentSwitcher = nullptr;
}

// Hand the result to the matching PerformTestForDirtyStatus. Brackets nest: CancelPressed opens
// one and UpdateToReceivePoint opens another inside it.
bool cMixChannelExternalInputForm::SuspendTestForDirtyStatus()
{
    return mSourcePanel->SuspendTestForDirtyStatus();
}

void cMixChannelExternalInputForm::PerformTestForDirtyStatus(bool perform)
{
    mSourcePanel->PerformTestForDirtyStatus(perform);
}

// Apply needs a changed choice that can also be applied, while Cancel needs just the change. A
// changed but inapplicable choice therefore leaves Apply off and Cancel on.
void cMixChannelExternalInputForm::ApplyCancelUpdated()
{
    mApplyButton->setEnabled(mSourcePanel->IsDirty() && mSourcePanel->IsApplicable());
    mCancelButton->setEnabled(mSourcePanel->IsDirty());
}

// A null channel, one that is no mix output or one whose type has no preamp is ignored, and the
// page keeps the channel it had.
void cMixChannelExternalInputForm::ChangeChannel(cChannel *Channel)
{
    if (Channel == nullptr || !Channel->IsMixOutput() || !Channel->HasChannelTypeGotPreamp())
        return;
    // Cuts the link to the former channel before mChannel changes. On the first call the handle is
    // empty and nothing is cut.
    disconnect(mReceivePointConnection);
    const bool wasRunning = SuspendTestForDirtyStatus();
    mChannel = Channel;
    mSourcePanel->ChangeChannel(Channel);
    mTrimMeter->SetStereo(Channel->IsStereo());
    mTrimMeterDriver->SetStereo(Channel->IsStereo());
    cGUIMeteringUtility::LinkToMeteringRepeater(mTrimMeterDriver, Channel->GetPostDigitalAttenMeterPoint());
    UpdatePreampPanel();
    mReceivePointConnection = connect(Channel, &cChannel::MixChannelStartReceivePointUpdated, this,
                                      &cMixChannelExternalInputForm::ReceivePointUpdated);
    // The number control lets go before the patch is read again, as in CancelPressed.
    mSourcePanel->GetNumberControl()->PublicRequestDisconnection();
    UpdateToReceivePoint();
    PerformTestForDirtyStatus(wasRunning);
    UpdatePreampBlock();
    UpdateTFTConnectedControls();
    // The two questions concern a main mix, so an open one is closed when the new channel is not a
    // main.
    if (!Channel->IsMain())
    {
        for (cPopupMessage *popup : {mSigGenMainsPopup, mTalkbackMainsPopup})
            if (popup != nullptr && popup->IsDisplaying())
                popup->Close();
    }
    UpdateSigGenPanelForChannelChange();
    UpdateTalkbackPanelForChannelChange();
}

// Going through CancelPressed drops a choice not yet applied and shows the patch as it now is.
void cMixChannelExternalInputForm::ReceivePointUpdated(cChannel *Channel)
{
    if (Channel == nullptr || Channel != mChannel)
        return;
    CancelPressed();
}

// Serves as the button's action and as the page's general way to read the patch again.
void cMixChannelExternalInputForm::CancelPressed()
{
    if (mChannel == nullptr)
        return;
    const bool wasRunning = SuspendTestForDirtyStatus();
    mSourcePanel->GetNumberControl()->PublicRequestDisconnection();
    UpdateToReceivePoint();
    PerformTestForDirtyStatus(wasRunning);
}

void cMixChannelExternalInputForm::ApplyPressed()
{
    mSourcePanel->ApplyPressed();
}

void cMixChannelExternalInputForm::SocketSelectChanged(int Index)
{
    mSourcePanel->SocketSelectChanged(Index);
}

void cMixChannelExternalInputForm::SocketViewChanged(QString Text)
{
    mSourcePanel->SocketViewChanged(Text);
}

void cMixChannelExternalInputForm::TopologyChanged(eZorvaneConnection Connection)
{
    // The chooser greys the entries itself; the page reads the patch again.
    Q_UNUSED(Connection)
    if (mChannel != nullptr)
        CancelPressed();
}

cSocketProxy *cMixChannelExternalInputForm::ProxyOf(cAudioSendPoint *source) const
{
    return PreampPageParts::ProxyOf(source);
}

void cMixChannelExternalInputForm::UpdateToReceivePoint()
{
    // Opens a bracket of its own because the function must also hold up when a caller has none.
    const bool wasRunning = SuspendTestForDirtyStatus();
    // The old links go while the proxy and source members still describe the old source. Once
    // these are overwritten, what is needed to undo the links is lost.
    CreateDynamicSocketAssignments(true);
    disconnect(mProxyConnection);
    // A missing channel, partner or proxy ends as a null pointer here, and the steps below accept
    // that.
    mSocketProxy = mChannel != nullptr ? ProxyOf(mChannel->GetInputSource()) : nullptr;
    cChannel *partner = mChannel != nullptr ? mChannel->GetPairedChannel() : nullptr;
    mPairedSocketProxy = partner != nullptr ? ProxyOf(partner->GetInputSource()) : nullptr;
    if (mSocketProxy != nullptr)
        mProxyConnection = connect(mSocketProxy.data(), &cSocketProxy::HasPreampChanged, this,
                                   &cMixChannelExternalInputForm::UpdatePreampPanel);
    mChannelSource = mChannel != nullptr ? mChannel->GetInputSource() : nullptr;
    // The popup is given a source just when there is one, whereas the RF panel below is also told
    // of null.
    if (mAssociatePopup != nullptr && mChannelSource != nullptr)
        mAssociatePopup->SetChannelSource(mChannelSource);
    PreampPageParts::SetSource(RFPanel(), mChannelSource);
    mSourcePanel->UpdateToReceivePoint();
    // Runs after both proxies are replaced, so it sees the new sockets.
    UpdatePreampPanel();
    CreateDynamicSocketAssignments(false);
    PerformTestForDirtyStatus(wasRunning);
}

void cMixChannelExternalInputForm::NameChanged(sChannelStripKey key, QString name)
{
    // The chooser follows the chosen mix's name itself.
    mSourcePanel->NameChanged(key, name);
}

void cMixChannelExternalInputForm::MixerConfigurationChanged()
{
    // A null widget means the panel was not filled yet. The next accepted ChangeChannel fills it,
    // so nothing is rebuilt here.
    if (mSigGenAssign != nullptr)
        CreateSigGenPanel();
    if (mTalkbackAssign != nullptr)
        CreateTalkbackPanel();
}

void cMixChannelExternalInputForm::AboutToHideForm()
{
    if (mAssociatePopup != nullptr)
        mAssociatePopup->Close();
    for (cPopupMessage *popup : {mSigGenMainsPopup, mTalkbackMainsPopup})
        if (popup != nullptr && popup->IsDisplaying())
            popup->Close();
    cFormBase::AboutToHideForm();
}
