// The preamp page's socket preamp: which of its controls the source socket
// has, the questions 48 V, pad and gain ask while the channel's preamp is
// not on the surface, the socket's scene-safe links and the wireless
// receiver panel.
#include "TouchScreen/Forms/Processing/InputChannelPreampForm.h"

#include "Constants/PopupButtons.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/ExternalDeviceAssociatePreampPopupForm.h"
#include "TouchScreen/Core/ExternalDevicePreampPanel.h"
#include "TouchScreen/Core/SennheiserMediaControlDevicePreampPanel.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/PreampPageParts.h"
#include "TouchScreen/Forms/Processing/SceneSafeLinks.h"

#include <QEvent>

namespace InputChannelPreampFormPreampDetail
{
const char *const PANEL_STYLE = PreampPageParts::PANEL_STYLE;
} // namespace InputChannelPreampFormPreampDetail

bool cInputChannelPreampForm::IsExternalDeviceAssociableLocation(int location)
{
    return PreampPageParts::IsAssociableLocation(location);
}

bool cInputChannelPreampForm::IsExternalDeviceAssociable(cAudioSendPoint *source) const
{
    return PreampPageParts::IsAssociable(source);
}

// Chooses the permission the preamp block asks for from the strip type of the current channel. A
// negative value means there is none to apply, as when no channel is set, and the block then keeps
// the permission it was last given.
void cInputChannelPreampForm::UpdatePreampBlock()
{
    const int permission = mChannel != nullptr ? PreampPageParts::PreampPermission(int(mChannel->GetStripType())) : -1;
    if (permission >= 0)
        mPreampBlock->SetPermission(eUserPermissions(permission));
}

// Takes the external rotary off the gain when the block is enabled and its permission state is
// false. Without this the rotary could go on changing a gain that the touch screen already
// refuses. A rotary that holds some other control is left alone.
void cInputChannelPreampForm::UpdateTFTConnectedControls()
{
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    if (manager != nullptr && manager->GetCurrentWidget() == mGainValue && mPreampBlock->GetBlockingEnabled() &&
        !mPreampBlock->GetPermissionState())
        manager->DisconnectCurrentWidget();
}

// Shows or clears the analogue preamp controls. It shares the panel's style and title, the
// scene-safe switch and mPreampBlock with ShowAESIn, so of two calls in a row the later one
// decides how these end up; UpdatePreampPanel relies on that.
void cInputChannelPreampForm::ShowPreamp(bool show)
{
    using namespace InputChannelPreampFormPreampDetail;
    if (show)
    {
        mPreampPanel->SetStyle(QString::fromLatin1(InputChannelPreampFormPreampDetail::PANEL_STYLE));
        PreampPageParts::SetPanelTitle(mPreampPanel, tr("Socket Preamp"));
    }
    else
    {
        // The external rotary lets go of a control that disappears.
        cExternalControllerManagerBase *manager = GetExternalControllerManager();
        // The cast gives null when the rotary holds nothing, and driven can be non-null only if
        // manager is, so the disconnection below needs no second test of manager.
        QWidget *driven = manager != nullptr ? qobject_cast<QWidget *>(manager->GetCurrentWidget()) : nullptr;
        if (driven != nullptr && mPreampPanel->isAncestorOf(driven))
            manager->DisconnectCurrentWidget();
        // Requested whether or not the rotary was found inside the panel, so the gain gives up its
        // connection in either case.
        mGainValue->PublicRequestDisconnection();
        PreampPageParts::SetPanelTitle(mPreampPanel, QString());
        mPreampPanel->SetStyle(QStringLiteral("DEFAULT"));
    }
    // A control directly on mPreampPanel or mTrimPanel is shown or hidden by itself. Going to its
    // parent there would hide the whole panel with everything else on it.
    for (QWidget *widget : {static_cast<QWidget *>(mGainTrackingSwitch), static_cast<QWidget *>(m48VSwitch),
                            static_cast<QWidget *>(mGainValue), static_cast<QWidget *>(mPadSwitch),
                            static_cast<QWidget *>(mSceneSafeSwitch)})
    {
        // A labelled control shows and hides with its caption.
        QWidget *component = widget->parentWidget() != mPreampPanel && widget->parentWidget() != mTrimPanel
                                 ? widget->parentWidget()
                                 : widget;
        component->setVisible(show);
    }
    // Over an empty panel the highlights do not follow what shows them
    // elsewhere; one that is meant to show right now follows the panel.
    PreampPageParts::FollowPreampContents(this, show);
    mPreampBlock->SetEnabled(show);
}

// The digital counterpart of ShowPreamp for an AES input: it handles the sample rate converter
// bypass and, where the socket has one, the scene-safe switch. Hiding also resets the shared title
// and style and disables the shared block, so it must not follow ShowPreamp(true).
void cInputChannelPreampForm::ShowAESIn(bool show)
{
    using namespace InputChannelPreampFormPreampDetail;
    if (show)
    {
        mPreampPanel->SetStyle(QString::fromLatin1(InputChannelPreampFormPreampDetail::PANEL_STYLE));
        PreampPageParts::SetPanelTitle(mPreampPanel, tr("Socket Preamp"));
    }
    else
    {
        PreampPageParts::SetPanelTitle(mPreampPanel, QString());
        mPreampPanel->SetStyle(QStringLiteral("DEFAULT"));
    }
    mSRCBypassSwitch->parentWidget()->setVisible(show);
    const cSocket *socket = mSocketProxy != nullptr ? mSocketProxy->GetRealSocket() : nullptr;
    // The switch needs both a visible panel and a real socket that offers scene safe; with no
    // proxy the socket is null and HasSceneSafe is asked with that null.
    mSceneSafeSwitch->parentWidget()->setVisible(show && SceneSafeLinks::HasSceneSafe(socket));
    mPreampBlock->SetEnabled(show);
}

// Decides between three faces of the panel: preamp, AES input or empty. In each case the face that
// goes is hidden first and the one that stays is shown last, because both helpers write the same
// title, style, scene-safe switch and block. Swapping the two calls would leave the chosen face
// untitled and its block disabled.
void cInputChannelPreampForm::UpdatePreampPanel()
{
    // While the channel hears a virtual sound-check source, its socket's
    // preamp is not what the user hears: its controls go.
    const bool active = !(mChannel != nullptr && mChannel->virtualInputActive() && mVSCInForce);
    // The socket is fetched apart from HasPreamp because the AES case looks at the real socket,
    // which must exist, be an input and be of the AES type.
    const cSocket *socket = mSocketProxy != nullptr ? mSocketProxy->GetRealSocket() : nullptr;
    const bool preamp = active && mSocketProxy != nullptr && mSocketProxy->HasPreamp();
    if (preamp)
    {
        ShowAESIn(false);
        ShowPreamp(true);
    }
    else if (socket != nullptr && socket->Exists() && socket->IsInput() &&
             socket->GetSocketType() == cSocket::SOCKET_AES)
    {
        ShowPreamp(false);
        ShowAESIn(true);
    }
    else
    {
        ShowAESIn(false);
        ShowPreamp(false);
    }
    mPreampOnSurfaceButton->setVisible(preamp);
    mPreampOnSurfaceButton->setEnabled(preamp);
    mABCDPreampOnSurfaceButton->setEnabled(preamp);
    // The overlay covers the inputs while the virtual source is in force, and is raised so that
    // widgets made or raised later do not lie above it.
    mInputOverlay->setVisible(!active);
    if (!active)
        mInputOverlay->raise();
    mABCDSourcesPanel->SetStyle(active ? QStringLiteral("DEFAULT_BLUE_BORDER") : QStringLiteral("DEFAULT"));
    ShowRFInfo();
}

// Makes or removes the links between the scene-safe driver and the parameters of the current
// socket. A call with remove set must come before the next one without it, since the members below
// hold just one set of links and a second Apply would overwrite the record of the first.
void cInputChannelPreampForm::CreateDynamicSocketAssignments(UBYTE remove)
{
    const std::string driver = mSceneSafeDriver->GetAudioObject()->GetName();
    if (remove != 0)
    {
        // Undo exactly the links made last time.
        SceneSafeLinks::Undo(mSafeObject, mSafeParameter, mSafePartnerParameter, driver);
        return;
    }
    const SceneSafeLinks::sLinks links =
        SceneSafeLinks::For(mSocketProxy, mPairedSocketProxy, mChannel != nullptr && mChannel->IsStereo(),
                            SceneSafeLinks::SAFE_OF_OWN_SOCKET);
    SceneSafeLinks::Apply(links, driver, false);
    // What was linked is remembered instead of being worked out again on removal: by then
    // mSocketProxy may stand for another socket, and the undo would miss the old links.
    mSafeObject = links.mObject;
    mSafeParameter = links.mParameter;
    mSafePartnerParameter = links.mPartner;
}

// Option 0 leaves the three controls free; a nonzero option puts them behind the questions.
void cInputChannelPreampForm::PreampOptionChanged(UBYTE Option)
{
    mPreampOption = Option;
    SwitchProtection(Option != 0);
}

// Installs or removes this form as event filter on 48 V, pad and gain. While it is on, presses on
// them reach eventFilter first. An unchanged state returns early, so repeated option reports do
// not take the gain off the rotary again.
void cInputChannelPreampForm::SwitchProtection(bool on)
{
    if (on == mProtectionOn)
        return;
    mProtectionOn = on;
    for (QObject *control : {static_cast<QObject *>(m48VSwitch), static_cast<QObject *>(mPadSwitch),
                             static_cast<QObject *>(mGainValue)})
    {
        if (on)
            control->installEventFilter(this);
        else
            control->removeEventFilter(this);
    }
    // Press-and-hold guards the 48 V switch only while the popup does not: with protection on, the
    // question takes over that part.
    m48VSwitch->SetPressAndHoldMode(!on);
    if (on)
        mGainValue->PublicRequestDisconnection();
}

// Returning true swallows the event, so the control does not see it; returning false lets it
// through. Both mouse and touch presses are caught, because either could start a change. A double
// click counts as a press, otherwise the second of two quick presses would slip past the question.
bool cInputChannelPreampForm::eventFilter(QObject *object, QEvent *event)
{
    if (!mProtectionOn || (object != m48VSwitch && object != mPadSwitch && object != mGainValue))
        return cFormBase::eventFilter(object, event);
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        // Cleared before the handlers run. A gain press let through by mGainEditAllowed sets
        // nothing new, so a yes to an older question then finds PROTECTED_NONE and changes
        // nothing.
        mLastPressed = PROTECTED_NONE;
        if (object == m48VSwitch)
            return PhantomPowerSwitchPress();
        if (object == mPadSwitch)
            return PadSwitchPress();
        return GainValuePress();
    case QEvent::MouseButtonRelease:
        if (object != mGainValue)
            return cFormBase::eventFilter(object, event);
        return GainValueRelease();
    default:
        return cFormBase::eventFilter(object, event);
    }
}

// Records which control the question is about and puts up a fresh yes/no popup. The answer comes
// back later through ActionPopupResult, which recognises it by comparing the popup with
// mBlockedPopup and acts on mLastPressed; the two must therefore be set together.
void cInputChannelPreampForm::OpenBlockedPopup(eProtected control, const QString &title, const QString &question)
{
    mLastPressed = control;
    if (mBlockedPopup != nullptr)
    {
        // An older question still on screen goes first: its answer would no
        // longer match the control pressed last, and its later destruction
        // must not forget the new one.
        cPopupMessage *old = mBlockedPopup.data();
        disconnect(old, &QObject::destroyed, this, &cInputChannelPreampForm::BlockedPopupDestroyed);
        mBlockedPopup = nullptr;
        // mBlockedPopup is already null at this point, so a result delivered for the old popup
        // during Close matches nothing in ActionPopupResult and cannot act on the newly pressed
        // control.
        if (old->IsDisplaying())
            old->Close();
        old->deleteLater();
    }
    mBlockedPopup = new cPopupMessage(this, tr("Warning: Preamp %1").arg(title),
                                      tr("Preamp on Surface is disabled.\n%1").arg(question), BUTTONS_YES_NO,
                                      MESSAGE_ICON_QUESTION, true, true, nullptr, false);
    connect(mBlockedPopup.data(), &QObject::destroyed, this, &cInputChannelPreampForm::BlockedPopupDestroyed);
    mBlockedPopup->Display();
}

// The question offers the opposite of the present state: with the switch at 0 it reads "Turn 48V
// on?". The press is swallowed in any case, and the switch moves only if ActionPopupResult gets a
// yes.
bool cInputChannelPreampForm::PhantomPowerSwitchPress()
{
    OpenBlockedPopup(PROTECTED_48V, tr("48V"),
                     tr("Turn 48V %1?", "%1:'on'/'off'").arg(m48VSwitch->GetState() != 0 ? tr("off") : tr("on")));
    return true;
}

bool cInputChannelPreampForm::PadSwitchPress()
{
    OpenBlockedPopup(PROTECTED_PAD, tr("Pad"),
                     tr("Turn Pad %1?", "%1:'on'/'off'").arg(mPadSwitch->GetState() != 0 ? tr("off") : tr("on")));
    return true;
}

// A press passes when a yes has just allowed one edit or when the rotary already holds the gain;
// otherwise it is swallowed and the question opens.
bool cInputChannelPreampForm::GainValuePress()
{
    if (mGainEditAllowed)
        return false;
    mLastPressed = PROTECTED_GAIN;
    // A gain the external rotary already holds is being edited there; the
    // touch on it only selects, so it passes.
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    if (manager != nullptr && manager->GetCurrentWidget() == mGainValue)
        return false;
    OpenBlockedPopup(PROTECTED_GAIN, tr("Gain"), tr("Modify Preamp Gain?"));
    return true;
}

// Closes the one gesture that a yes allows. The permission has to last until the release, because
// clearing it on the press would swallow the release that belongs to it.
bool cInputChannelPreampForm::GainValueRelease()
{
    if (!mGainEditAllowed)
        return true;
    // One gesture went through; the next press asks again.
    mGainEditAllowed = false;
    return false;
}

void cInputChannelPreampForm::BlockedPopupDestroyed()
{
    // Only the popup in use is connected here: one it replaced was let go
    // of before it went.
    mBlockedPopup = nullptr;
}

// Sorts answers by popup pointer: the question about switching off the alternative sources, the
// protected control question, and the rest, which go to the base class.
void cInputChannelPreampForm::ActionPopupResult(cPopupMessage *popup, eMessageResult result)
{
    if (popup != nullptr && popup == mDisableABCDPopup)
    {
        // Let go of before the answer is used, so the pointer is not matched a second time. A yes
        // sets the active source to none.
        mDisableABCDPopup = nullptr;
        if (result == MESSAGE_RESULT_POSITIVE && mChannel != nullptr && mChannel->IsInput())
            mChannel->SetActiveInputChannel(UBYTE(ACTIVE_INPUT_SOURCE_NONE));
        return;
    }
    if (popup == nullptr || popup != mBlockedPopup)
    {
        cFormBase::ActionPopupResult(popup, result);
        return;
    }
    // Taken into a local and cleared first, so a second result for the same popup finds no control
    // to change.
    const eProtected pressed = mLastPressed;
    mLastPressed = PROTECTED_NONE;
    if (result != MESSAGE_RESULT_POSITIVE)
        return;
    // The confirmed change is made here, not by letting a later event
    // through: the user's next press on any protected control asks again.
    switch (pressed)
    {
    case PROTECTED_48V:
        // The new state is derived from the switch as it is now, not as it was when the question
        // opened.
        m48VSwitch->SetState(m48VSwitch->GetState() != 0 ? 0 : 1);
        break;
    case PROTECTED_PAD:
        mPadSwitch->SetState(mPadSwitch->GetState() != 0 ? 0 : 1);
        break;
    case PROTECTED_GAIN:
        // A yes for the gain changes no value. It lets the next press and its release through, so
        // the user touches the gain once more to edit it.
        mGainEditAllowed = true;
        break;
    default:
        break;
    }
}

// Which device or channel changed does not matter: the receiver panel and the associate popup are
// both given mChannelSource again, and ShowRFInfo then rebuilds the display.
void cInputChannelPreampForm::ExternalDeviceAudioSourceChanged(int ExternalDeviceIndex, int ChannelIndex,
                                                               sAudioSource AudioSource)
{
    Q_UNUSED(ExternalDeviceIndex)
    Q_UNUSED(ChannelIndex)
    Q_UNUSED(AudioSource)
    PreampPageParts::SetSource(RFPanel(), mChannelSource);
    if (mAssociatePopup != nullptr && mChannelSource != nullptr)
        mAssociatePopup->SetChannelSource(mChannelSource);
    ShowRFInfo();
}

// A popup whose device is no longer valid is closed before the receiver panel is drawn again.
void cInputChannelPreampForm::ExternalDeviceValidChanged()
{
    PreampPageParts::CloseInvalidSennheiserPopup(RFPanel());
    ShowRFInfo();
}

void cInputChannelPreampForm::ShowExternalDevicePreampPanel()
{
    ShowRFInfo();
}

// Hides the popup but keeps the object, which DisplayExternalDeviceAssociatePopup uses again. The
// closing handler may run twice, once through the PopupClosed signal and once by the direct call
// here; mAssociateHelpPushed makes the second run do nothing.
void cInputChannelPreampForm::CloseAssociatePopup()
{
    if (mAssociatePopup == nullptr)
        return;
    mAssociatePopup->AboutToHideForm();
    mAssociatePopup->Close();
    // However the popup went, the help it pushed goes with it.
    ExternalDeviceAssociatePreampPopupFormClosed();
}

// Refreshing the receiver panel closes an open associate popup first, so each caller of this
// method ends that dialogue as a side effect.
void cInputChannelPreampForm::ShowRFInfo()
{
    CloseAssociatePopup();
    PreampPageParts::ShowRFInfo(RFPanel(), mChannelSource, tr("RF Info"));
}

// Builds the popup on first use and reuses it afterwards, which keeps the PopupClosed connection
// single.
void cInputChannelPreampForm::DisplayExternalDeviceAssociatePopup()
{
    if (mAssociatePopup == nullptr)
    {
        mAssociatePopup = new cExternalDeviceAssociatePreampPopupForm(QStringLiteral("Input Channel"), this, *this);
        AddChildForm(mAssociatePopup);
        connect(mAssociatePopup, &cExternalDeviceAssociatePreampPopupForm::PopupClosed, this,
                &cInputChannelPreampForm::ExternalDeviceAssociatePreampPopupFormClosed);
    }
    // Displaying the popup again while it is still open must not push a second help tag, as
    // closing takes off just one.
    if (!mAssociateHelpPushed)
    {
        if (cUserInterfaceDialog *dialog = Dialog())
        {
            dialog->PushOverrideHelpTag(QStringLiteral("ExternalDeviceAssociatePreampPopup"));
            // Set only after a real push. Without a dialog nothing was pushed, and the closing
            // handler then has nothing to pop.
            mAssociateHelpPushed = true;
        }
    }
    mAssociatePopup->AboutToShowForm();
    mAssociatePopup->Display();
    if (mChannelSource != nullptr)
        mAssociatePopup->SetChannelSource(mChannelSource);
}

void cInputChannelPreampForm::ExternalDeviceAssociatePreampPopupFormClosed()
{
    // One pop for each push, whichever way the popup closed.
    if (!mAssociateHelpPushed)
        return;
    mAssociateHelpPushed = false;
    if (cUserInterfaceDialog *dialog = Dialog())
        dialog->PopOverrideHelpTagGroup();
}

// Gives null when the form has no holder yet or the holder's dialog is of another type; callers
// test for it.
cUserInterfaceDialog *cInputChannelPreampForm::Dialog() const
{
    cFormHolder *holder = GetFormHolder();
    return holder != nullptr ? qobject_cast<cUserInterfaceDialog *>(holder->GetUserIntefraceDialog()) : nullptr;
}
