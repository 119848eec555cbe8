// The external input page's preamp panel, the scene-safe links of the
// socket feeding the mix and the wireless-device panels.
#include "TouchScreen/Forms/Processing/MixChannelExternalInputForm.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/SwitchObject.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "JTNet/Core/NetObject.h"
#include "TouchScreen/Core/ExternalDeviceAssociatePreampPopupForm.h"
#include "TouchScreen/Core/ExternalDevicePreampPanel.h"
#include "TouchScreen/Core/SennheiserMediaControlDevicePreampPanel.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"
#include "TouchScreen/Forms/Processing/PreampPageParts.h"
#include "TouchScreen/Forms/Processing/SceneSafeLinks.h"

#include <cstring>

namespace MixChannelExternalInputFormPreampDetail
{
const char *const PANEL_STYLE = PreampPageParts::PANEL_STYLE;
} // namespace MixChannelExternalInputFormPreampDetail

bool cMixChannelExternalInputForm::IsExternalDeviceAssociableLocation(int location)
{
    return PreampPageParts::IsAssociableLocation(location);
}

bool cMixChannelExternalInputForm::IsExternalDeviceAssociable(cAudioSendPoint *source) const
{
    return PreampPageParts::IsAssociable(source);
}

// Without a channel, or for a strip type whose permission comes back negative, the blocker keeps
// the permission it had. Before the first successful call that is the one given in
// CreatePreampPanel.
void cMixChannelExternalInputForm::UpdatePreampBlock()
{
    const int permission = mChannel != nullptr ? PreampPageParts::PreampPermission(int(mChannel->GetStripType())) : -1;
    if (permission >= 0)
        mPreampBlock->SetPermission(eUserPermissions(permission));
}

// Lets go of the gain control when blocking is on and the user lacks the permission, so that an
// external rotary already attached to it cannot go on changing the gain behind the block.
void cMixChannelExternalInputForm::UpdateTFTConnectedControls()
{
    if (mPreampBlock->GetBlockingEnabled() && !mPreampBlock->GetPermissionState())
        mGainValue->PublicRequestDisconnection();
}

// Showing also sets the panel's style, title and blocking, but hiding changes visibility only. The
// caller has to reset the rest, as the last branch of UpdatePreampPanel does.
void cMixChannelExternalInputForm::ShowPreamp(bool show)
{
    using namespace MixChannelExternalInputFormPreampDetail;
    if (show)
    {
        mPreampPanel->SetStyle(QString::fromLatin1(PANEL_STYLE));
        SetPanelTitle(mPreampPanel, tr("Socket Preamp"));
        mPreampBlock->SetEnabled(true);
    }
    // The casts give the braced list a single element type; without them the mix of switch and
    // value widgets would not compile. Gain tracking is included although it sits on the trim
    // panel, since it goes with the preamp gain.
    for (QWidget *widget : {static_cast<QWidget *>(mGainTrackingSwitch), static_cast<QWidget *>(m48VSwitch),
                            static_cast<QWidget *>(mGainValue), static_cast<QWidget *>(mPadSwitch),
                            static_cast<QWidget *>(mSceneSafeSwitch)})
        widget->setVisible(show);
    PreampPageParts::FollowPreampContents(this, show);
}

void cMixChannelExternalInputForm::ShowAESIn(bool show)
{
    using namespace MixChannelExternalInputFormPreampDetail;
    // Hiding touches this one switch and then returns. The scene-safe switch, which both modes
    // use, is left as it is and belongs to ShowPreamp in that case.
    mSRCBypassSwitch->setVisible(show);
    if (!show)
        return;
    mPreampPanel->SetStyle(QString::fromLatin1(PANEL_STYLE));
    SetPanelTitle(mPreampPanel, tr("Socket Preamp"));
    const cSocket *socket = mSocketProxy != nullptr ? mSocketProxy->GetRealSocket() : nullptr;
    mSceneSafeSwitch->setVisible(SceneSafeLinks::HasSceneSafe(socket));
    mPreampBlock->SetEnabled(true);
}

// Chooses one of three modes. A socket with a preamp wins, even if it is also AES; next comes an
// existing AES input; anything else, including no proxy at all, empties the panel and turns
// blocking off.
void cMixChannelExternalInputForm::UpdatePreampPanel()
{
    const cSocket *socket = mSocketProxy != nullptr ? mSocketProxy->GetRealSocket() : nullptr;
    if (mSocketProxy != nullptr && mSocketProxy->HasPreamp())
    {
        ShowAESIn(false);
        ShowPreamp(true);
        mPreampMode = PREAMP_MODE_PREAMP;
    }
    else if (socket != nullptr && socket->Exists() && socket->IsInput() &&
             socket->GetSocketType() == cSocket::SOCKET_AES)
    {
        // The order matters: ShowPreamp(false) hides the scene-safe switch, and ShowAESIn(true)
        // then shows it again if the socket supports it. The other way round, it would always end
        // up hidden.
        ShowPreamp(false);
        ShowAESIn(true);
        mPreampMode = PREAMP_MODE_AES;
    }
    else
    {
        // The external rotary lets go of a control that disappears.
        mGainValue->PublicRequestDisconnection();
        ShowAESIn(false);
        ShowPreamp(false);
        SetPanelTitle(mPreampPanel, QString());
        mPreampPanel->SetStyle(QStringLiteral("DEFAULT"));
        mPreampBlock->SetEnabled(false);
        mPreampMode = PREAMP_MODE_NONE;
    }
    // Runs in every mode, and as a side effect closes the associate popup if one has been made.
    ShowRFInfo();
}

// Call with true before calling with false again. The links are undone from the remembered object
// and parameters, not from the current proxies, so removal still works after the proxies have
// changed; a second apply without a removal would overwrite that record and leave the first links
// in place.
void cMixChannelExternalInputForm::CreateDynamicSocketAssignments(bool remove)
{
    const std::string driver = mSceneSafeDriver->GetAudioObject()->GetName();
    if (remove)
    {
        // Undo exactly the links made last time.
        SceneSafeLinks::Undo(mSafeObject, mSafeParameter, mSafePartnerParameter, driver);
        return;
    }
    // A missing channel counts as not stereo.
    const SceneSafeLinks::sLinks links =
        SceneSafeLinks::For(mSocketProxy, mPairedSocketProxy, mChannel != nullptr && mChannel->IsStereo(),
                            SceneSafeLinks::SAFE_OF_REACHED_SOCKET);
    SceneSafeLinks::Apply(links, driver, false);
    mSafeObject = links.mObject;
    mSafeParameter = links.mParameter;
    mSafePartnerParameter = links.mPartner;
}

// The arguments are ignored: whichever device or channel changed, the panels are refreshed from
// the page's own current source.
void cMixChannelExternalInputForm::ExternalDeviceAudioSourceChanged(int DeviceIndex, int ChannelIndex,
                                                                    sAudioSource AudioSource)
{
    Q_UNUSED(DeviceIndex)
    Q_UNUSED(ChannelIndex)
    Q_UNUSED(AudioSource)
    PreampPageParts::SetSource(RFPanel(), mChannelSource);
    if (mAssociatePopup != nullptr && mChannelSource != nullptr)
        mAssociatePopup->SetChannelSource(mChannelSource);
    ShowRFInfo();
}

void cMixChannelExternalInputForm::ExternalDeviceValidChanged()
{
    PreampPageParts::CloseInvalidSennheiserPopup(RFPanel());
    ShowRFInfo();
}

void cMixChannelExternalInputForm::ShowExternalDevicePreampPanel()
{
    ShowRFInfo();
}

// Each refresh starts by closing the associate popup, so a device or socket change while it is
// open dismisses it.
void cMixChannelExternalInputForm::ShowRFInfo()
{
    if (mAssociatePopup != nullptr)
        mAssociatePopup->Close();
    PreampPageParts::ShowRFInfo(RFPanel(), mChannelSource, tr("RF Info"));
}

void cMixChannelExternalInputForm::DisplayExternalDeviceAssociatePopup()
{
    // The popup is made on first use and then kept. The connection belongs inside this block: made
    // on every display, it would run the closing slot several times for one close and pop too many
    // help tags.
    if (mAssociatePopup == nullptr)
    {
        mAssociatePopup =
            new cExternalDeviceAssociatePreampPopupForm(QStringLiteral("Mix Channel"), this, *this);
        AddChildForm(mAssociatePopup);
        connect(mAssociatePopup, &cExternalDeviceAssociatePreampPopupForm::PopupClosed, this,
                &cMixChannelExternalInputForm::ExternalDeviceAssociatePreampPopupFormClosed);
    }
    // Pushed on every display and popped in ExternalDeviceAssociatePreampPopupFormClosed, so the
    // two must stay paired.
    if (cUserInterfaceDialog *dialog = Dialog())
        dialog->PushOverrideHelpTag(QStringLiteral("ExternalDeviceAssociatePreampPopup"));
    mAssociatePopup->Display();
    if (mChannelSource != nullptr)
        mAssociatePopup->SetChannelSource(mChannelSource);
}

void cMixChannelExternalInputForm::ExternalDeviceAssociatePreampPopupFormClosed()
{
    if (cUserInterfaceDialog *dialog = Dialog())
        dialog->PopOverrideHelpTagGroup();
}

// Gives null when there is no form holder or when its dialog is of another type; callers test the
// result before using it.
cUserInterfaceDialog *cMixChannelExternalInputForm::Dialog() const
{
    cFormHolder *holder = GetFormHolder();
    return holder != nullptr ? qobject_cast<cUserInterfaceDialog *>(holder->GetUserIntefraceDialog()) : nullptr;
}
