// The west column following the selected channel: which sections show, the
// meters, the active-input text, the preamp model and the tab shortcuts.
#include "TouchScreen/Forms/Processing/WestProcessingForm.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/PreAmpOptionProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/GUIMeteringUtility.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/ParametricWidget.h"
#include "QVTQtGUIComponents/PreampModelTypeWatcher.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <string>

namespace WestProcessingFormSectionsDetail
{
// The mapper's virtual sound-check mode in which a channel's own preamp
// is out of reach.
constexpr int VIRTUAL_SOUND_CHECK = 2;

// The holder can be absent, so the callers here test the result before asking it for a manager.
cUIManagerHolder *Holder()
{
    return cUIManagerHolder::Instance();
}

// The option manager's object name, rack prefix first; CreateDynamicChannelAssignments links the
// on-surface driver to it.
std::string OptionManager()
{
    return ProcessingLinks::RackPrefix() + PreAmpOptionProtocol::OBJECT_NAME;
}

// The socket behind a send point, or null when the point is not a
// socket's.
cSocket *SocketOf(cAudioSendPoint *point)
{
    // The parent type is tested before the cast because a send point can belong to something other
    // than a socket. The dynamic_cast gives null too if the parent is of another class, so callers
    // have a single null case to handle.
    if (point == nullptr || point->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
        return nullptr;
    return dynamic_cast<cSocket *>(point->GetParent());
}

// False for a null channel, for anything but an input and for an input with no active source;
// ChangeChannel hides the active-input text in those cases.
bool AbcdEnabled(const cChannel *channel)
{
    return channel != nullptr && channel->IsInput() && channel->GetActiveInputSource() != ACTIVE_INPUT_SOURCE_NONE;
}
} // namespace WestProcessingFormSectionsDetail

cChannel *cWestProcessingForm::GetChannel() const
{
    return mChannel;
}

// Chosen by ShowWidgets; null for instance when the channel's input source is not a socket, so
// test it before use.
cSocketProxy *cWestProcessingForm::GetPreampProxy() const
{
    return mPreampProxy;
}

cSocket *cWestProcessingForm::GetVirtualSocket() const
{
    return mVirtualSocket;
}

// Moves the form from the old channel to the new one in a fixed order: unlink and disconnect the
// old, store the new, connect its signals, refresh the sections, relink the meters, then link the
// on-surface parameter. A null channel is allowed and leaves the form with its sections hidden.
void cWestProcessingForm::ChangeChannel(cChannel *Channel)
{
    using namespace WestProcessingFormSectionsDetail;
    using F = cWestProcessingForm;
    if (mChannel != nullptr)
    {
        // Must run while mChannel is still the old channel, since the parameter to unlink is
        // worked out from its channel number.
        if (mChannel->IsInput())
            CreateDynamicChannelAssignments(1);
        // Drops every connection from the old channel to this form at once. Without it the old
        // channel would go on refreshing the form, and choosing the same channel again would
        // double each slot call.
        disconnect(mChannel, nullptr, this, nullptr);
    }
    mChannel = Channel;
    if (Channel == nullptr)
        mActiveInput->hide();
    else if (Channel->IsInput())
    {
        // The signal reports later changes only, so the text and its visibility are also set here
        // from the channel's present source.
        connect(Channel, &cChannel::ActiveInputChannelStartReceivePointUpdated, this, &F::ReceivePointUpdated);
        connect(Channel, &cChannel::ActiveInputChannelChanged, this, &F::SetActiveInputText);
        SetActiveInputText(UBYTE(Channel->GetActiveInputSource()));
        mActiveInput->setVisible(AbcdEnabled(Channel));
    }
    else
    {
        mActiveInput->hide();
        // FX sends and PAFL are left out: their receive point changes do not refresh the form
        // through this signal.
        if (Channel->IsMixOutput() && !Channel->IsFXSend() && !Channel->IsPAFL())
            connect(Channel, &cChannel::MixChannelStartReceivePointUpdated, this, &F::ReceivePointUpdated);
    }
    if (Channel != nullptr)
    {
        // Wanted for inputs and outputs alike, because ShowWidgets reads the virtual source and
        // its active state for any channel type with a preamp.
        connect(Channel, &cChannel::VirtualSourceReceivePointUpdated, this, &F::ReceivePointUpdated);
        connect(Channel, &cChannel::virtualInputActiveChanged, this, &F::VirtualSoundCheckActiveChanged);
    }
    // Needs mChannel already replaced, as it reads the channel from there and not from the
    // argument.
    ShowWidgets();
    if (Channel != nullptr && (Channel->IsInput() || (Channel->IsMixOutput() && !Channel->IsFXSend())))
    {
        const bool stereo = Channel->IsStereo();
        for (cStereoReadyMeterContainer *meter : {mTrimMeter, mPreampModelMeter})
            meter->SetStereo(stereo);
        // The drivers are told the width as well as the meter widgets, and before they are linked,
        // so both sides agree on mono or stereo when levels arrive.
        mTrimMeterDriver->SetStereo(stereo);
        mModelMeterDriver->SetStereo(stereo);
        // The trim meter shows the level after the digital attenuator for inputs and mix outputs.
        // The model meter has a point to follow only on an input; on an output it is unlinked so
        // that it stops following the previous input.
        cGUIMeteringUtility::LinkToMeteringRepeater(mTrimMeterDriver.get(), Channel->GetPostDigitalAttenMeterPoint());
        if (Channel->IsInput())
            cGUIMeteringUtility::LinkToMeteringRepeater(mModelMeterDriver.get(),
                                                        Channel->GetPostPreampModelMeterPoint());
        else
            mModelMeterDriver->UnlinkMeters();
    }
    // The counterpart of the unlink at the top; it comes after mChannel is replaced so that the
    // new channel's number is used.
    if (Channel != nullptr && Channel->IsInput())
        CreateDynamicChannelAssignments(0);
}

// Works out afresh which of the four sections the channel has, then hands the flags to
// ApplyVisibility. It can be called at any time and any number of times; the receive point, socket
// and virtual sound-check slots all end here.
void cWestProcessingForm::ShowWidgets()
{
    using namespace WestProcessingFormSectionsDetail;
    // Both connections belong to the sockets found by the previous call. They go first, since the
    // source may have moved to another socket and a repeated connect would call the slot twice.
    disconnect(mProxyConnection);
    disconnect(mVirtualSocketConnection);
    bool gain = false;
    bool trim = false;
    bool hpf = false;
    bool lpf = false;
    if (mChannel != nullptr)
    {
        if (mChannel->HasChannelTypeGotPreamp())
        {
            cSocketProxyManager *proxies = Holder() != nullptr ? Holder()->GetSocketProxyManager() : nullptr;
            // The preamp belongs to the socket patched to the channel's input. If the source is
            // not a socket, or there is no proxy manager, the proxy is null and the gain section
            // stays hidden.
            cSocket *socket = SocketOf(mChannel->GetInputSource());
            mPreampProxy = socket != nullptr && proxies != nullptr ? proxies->GetProxyForSocket(socket) : nullptr;
            mVirtualSocket = SocketOf(mChannel->GetVirtualInputSource());
            if (mPreampProxy != nullptr)
                mProxyConnection = connect(mPreampProxy.data(), &cSocketProxy::HasPreampChanged, this,
                                           &cWestProcessingForm::SocketStatusUpdated);
            if (mVirtualSocket != nullptr)
                mVirtualSocketConnection = connect(mVirtualSocket.data(), &cSocket::virtualInputActiveChanged, this,
                                                   &cWestProcessingForm::SocketStatusUpdated);
            // Both conditions are needed: with the virtual input active but the mapper in another
            // mode, the channel's own preamp still counts as reachable.
            const bool virtualInput =
                mChannel->virtualInputActive() && GetVirtualSoundCheckMode() == VIRTUAL_SOUND_CHECK;
            // For example, a socket with a preamp shows the gain section in mode 1 even if the
            // virtual input is active, but hides it in mode 2.
            gain = mPreampProxy != nullptr && mPreampProxy->HasPreamp() && !virtualInput;
            cAudioSendReceivePointManager *points =
                Holder() != nullptr ? Holder()->GetAudioSendReceivePointManager() : nullptr;
            // Trim needs some source to work on, so it is hidden when the input is patched to the
            // unassigned point. Without a manager to compare with, it is shown.
            trim = points == nullptr || mChannel->GetInputSource() != points->GetUnassignedSendPoint();
        }
        else
        {
            // Clears what an earlier channel left behind, so the getters do not hand out a socket
            // this channel has no use for.
            mPreampProxy = nullptr;
            mVirtualSocket = nullptr;
        }
        hpf = mChannel->HasHPF();
        lpf = mChannel->HasLPF();
    }
    // A control that is about to be hidden must not stay connected, or the user would go on
    // adjusting a gain that is no longer on screen.
    if (!gain && mGainRotary->IsControlConnected())
        mGainRotary->PublicRequestDisconnection();
    ApplyVisibility(gain, trim, hpf, lpf);
    PreampModelModeChanged();
}

// Shows or hides each section's widgets, then brings the copy-paste and listen highlights into
// line with them.
void cWestProcessingForm::ApplyVisibility(bool gain, bool trim, bool hpf, bool lpf)
{
    // Stored in the order of the section indices, because the loops below read it by SECTION_GAIN
    // and its fellows. It has to be set before them.
    mSectionShown = {gain, trim, hpf, lpf};
    // The casts give the list a single element type; the widgets are of different classes.
    for (QWidget *widget : {static_cast<QWidget *>(mGainFrame), static_cast<QWidget *>(mGainValue)})
        widget->setVisible(gain);
    for (QWidget *widget : {static_cast<QWidget *>(mTrimFrame), static_cast<QWidget *>(mTrimValue),
                            static_cast<QWidget *>(mTrimMeter)})
        widget->setVisible(trim);
    mHPFFrame->setVisible(hpf);
    mHPFValue->setVisible(hpf);
    mLPFFrame->setVisible(lpf);
    mLPFValue->setVisible(lpf);
    // Highlights of a hidden section are told to ignore visibility changes, so that a later
    // copy-paste or listen event does not bring them up over an empty area.
    for (int section = 0; section < NUMBER_OF_SECTIONS; ++section)
    {
        mCPRHighlights[section]->SetIgnoreVisibilityChanges(!mSectionShown[section]);
        mListenHighlights[section]->SetIgnoreVisibilityChanges(!mSectionShown[section]);
    }
    cUIManagerHolder *holder = WestProcessingFormSectionsDetail::Holder();
    cUICopyPasteResetManager *copyPaste = holder != nullptr ? holder->GetCopyPasteResetManager() : nullptr;
    for (eSection section : {SECTION_GAIN, SECTION_TRIM})
    {
        cCPRHighlightWidget *highlight = mCPRHighlights[section];
        // A highlight shows only while a paste is pending, the section is on screen and its target
        // matches what was copied last; otherwise it is hidden.
        if (copyPaste != nullptr && copyPaste->GetPendingTask() == CPR_TASK_PASTE && mSectionShown[section])
            highlight->SetVisibleIfMatchingTarget(copyPaste->GetMostRecentCopiedTarget());
        else
            highlight->hide();
    }
    cUIListenManager *listen = holder != nullptr ? holder->GetUIListenManager() : nullptr;
    // Applied only while the listen switch is on; with it off, the listen highlights are left as
    // they are.
    if (listen != nullptr && listen->GetListenSwitchStatus())
    {
        mListenHighlights[SECTION_GAIN]->setVisible(gain);
        mListenHighlights[SECTION_TRIM]->setVisible(trim);
    }
}

// Picks the logos and the model meter from the preamp model type, and places the trim meter to
// suit. ShowWidgets calls it last, so it also follows a change of channel.
void cWestProcessingForm::PreampModelModeChanged()
{
    const int type = mModelWatcher != nullptr ? int(mModelWatcher->GetPreampModelType()) : 0;
    // Unscaled design coordinates; the scaling is done once, at the end. A valve model moves the
    // meter 9 left and 10 up, from (84, 21) to (75, 11); without an input channel it is 12 wide
    // and not 11.
    QRect trimMeter(84, 21, 11, 93);
    if (mChannel == nullptr || !mChannel->IsInput())
    {
        mPreampModelLogo->hide();
        mDualStageLogo->hide();
        mPreampModelMeter->hide();
        trimMeter = QRect(84, 21, 12, 93);
    }
    else if (type == cPreampModelTypeWatcher::PREAMP_MODEL_DUAL_STAGE_VALVE ||
             type == cPreampModelTypeWatcher::PREAMP_MODEL_SINGLE_STAGE_VALVE)
    {
        const bool dual = type == cPreampModelTypeWatcher::PREAMP_MODEL_DUAL_STAGE_VALVE;
        mPreampModelLogo->show();
        mDualStageLogo->setVisible(dual);
        mSingleStageLogo->setVisible(!dual);
        mPreampModelMeter->show();
        trimMeter = QRect(75, 11, 11, 93);
    }
    else
    {
        mPreampModelLogo->hide();
        mDualStageLogo->hide();
        mSingleStageLogo->hide();
        mPreampModelMeter->hide();
    }
    mTrimMeter->setGeometry(cQVTScreenScaling::GetScaledGeometry(trimMeter));
}

void cWestProcessingForm::SetActiveInputText(UBYTE Source)
{
    static const char *const NAMES[] = {"Source A", "Source B", "Source C", "Source D"};
    // Sources count from 1 and the names from 0: source 2 gives NAMES[1], "Source B". The range
    // test comes before the index, so 0 or 5 gives an empty text.
    mActiveInput->SetText(Source >= 1 && Source <= 4 ? tr(NAMES[Source - 1]) : QString());
}

// The update names an input by number, so it is ignored unless that very input is the channel
// shown.
void cWestProcessingForm::InputABCDUpdate(UBYTE InputChannel, bool Enabled)
{
    if (mChannel == nullptr || !mChannel->IsInput() || mChannel->GetChannelNumber() != int(InputChannel))
        return;
    mActiveInput->setVisible(Enabled);
}

// Ignores a signal that concerns another channel than the one shown, or none.
void cWestProcessingForm::ReceivePointUpdated(cChannel *Channel)
{
    if (Channel != nullptr && Channel == mChannel)
        ShowWidgets();
}

void cWestProcessingForm::SocketStatusUpdated()
{
    ShowWidgets();
}

void cWestProcessingForm::VirtualSoundCheckActiveChanged()
{
    ShowWidgets();
}

void cWestProcessingForm::PreampOnSurfaceChanged(UBYTE Value)
{
    // While the surface's own knob runs the preamp, a touch on the gain
    // controls is a shortcut to the preamp page like the rest of the area.
    for (QWidget *widget : {static_cast<QWidget *>(mGainValue), static_cast<QWidget *>(mGainRotary)})
    {
        // The two attributes are set opposite to each other. With a nonzero value, mouse events
        // pass through to the widget beneath and touches are not taken; zero gives the controls
        // their input back.
        widget->setAttribute(Qt::WA_TransparentForMouseEvents, Value != 0);
        widget->setAttribute(Qt::WA_AcceptTouchEvents, Value == 0);
    }
}

// The press handlers do nothing; the tab opens on release.
void cWestProcessingForm::GainSelPressed(QPoint Position)
{
    Q_UNUSED(Position)
}

void cWestProcessingForm::TrimSelPressed(QPoint Position)
{
    Q_UNUSED(Position)
}

void cWestProcessingForm::HPFSelPressed(QPoint Position)
{
    Q_UNUSED(Position)
}

void cWestProcessingForm::LPFSelPressed(QPoint Position)
{
    Q_UNUSED(Position)
}

void cWestProcessingForm::GainSelReleased(QPoint Position)
{
    Q_UNUSED(Position)
    OpenTab(PROCESSING_STATE_PREAMP);
}

void cWestProcessingForm::TrimSelReleased(QPoint Position)
{
    Q_UNUSED(Position)
    OpenTab(PROCESSING_STATE_PREAMP);
}

void cWestProcessingForm::HPFSelReleased(QPoint Position)
{
    Q_UNUSED(Position)
    OpenTab(PROCESSING_STATE_FILTER);
    // Comes after the tab is opened, asking the dialog to connect the high-pass filter; true in
    // the low-pass handler selects the other one.
    TryToConnectFilter(false);
}

void cWestProcessingForm::LPFSelReleased(QPoint Position)
{
    Q_UNUSED(Position)
    OpenTab(PROCESSING_STATE_FILTER);
    TryToConnectFilter(true);
}

cUserInterfaceDialog *cWestProcessingForm::Dialog() const
{
    cFormHolder *holder = GetFormHolder();
    // The cast gives null for a dialog of another class, so a missing holder, a missing dialog and
    // a wrong one end in the same trace. Callers then do nothing.
    auto *dialog = holder != nullptr ? qobject_cast<cUserInterfaceDialog *>(holder->GetUserIntefraceDialog()) : nullptr;
    if (dialog == nullptr)
        ERR_TRACE("cWestProcessingForm: not wired: user-interface dialog");
    return dialog;
}

void cWestProcessingForm::OpenTab(int tab)
{
    if (cUserInterfaceDialog *dialog = Dialog())
        dialog->ChangeProccessingTab(eProcessingState(tab));
}

void cWestProcessingForm::TryToConnectFilter(bool lowPass)
{
    if (cUserInterfaceDialog *dialog = Dialog())
        dialog->TryToTFTConnectFilter(lowPass);
}

// Links the driver to the shown input's on-surface option, or removes that link when Remove is
// nonzero. Without an input channel or a driver it returns and changes nothing.
void cWestProcessingForm::CreateDynamicChannelAssignments(UBYTE Remove)
{
    if (mChannel == nullptr || !mChannel->IsInput() || mOnSurfaceDriver == nullptr)
        return;
    // Each input has its own parameter, counted up from P_FIRST_INPUT by channel number.
    const UWORD parameter = UWORD(PreAmpOptionProtocol::P_FIRST_INPUT + mChannel->GetChannelNumber());
    const std::string manager = WestProcessingFormSectionsDetail::OptionManager();
    {
        // The poll lock is held for the link call alone and released before the form's own state
        // is updated.
        cSyscallPollLocker lock;
        mOnSurfaceDriver->Link(manager.c_str(), parameter, Remove != 0, true, true);
    }
    // Keeps the parameter now linked; 0 stands for no link.
    mOnSurfaceParameter = Remove != 0 ? 0 : parameter;
}
