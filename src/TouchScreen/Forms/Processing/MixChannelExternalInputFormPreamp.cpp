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
#include "TouchScreen/Forms/Processing/SceneSafeLinks.h"

#include <cstring>

namespace MixChannelExternalInputFormPreampDetail
{
constexpr int PERMISSION_PREAMP = 10;
constexpr int PERMISSION_EXT_IN = 17;
const char PANEL_STYLE[] = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";

// The bit set of the associable socket locations 0 to 14.
constexpr unsigned ASSOCIABLE_LOCATIONS = 12029;

} // namespace MixChannelExternalInputFormPreampDetail

bool cMixChannelExternalInputForm::IsExternalDeviceAssociableLocation(int location)
{
    using namespace MixChannelExternalInputFormPreampDetail;
    return location >= 0 && location < cSocket::NUMBER_OF_SOCKET_LOCATIONS &&
           (ASSOCIABLE_LOCATIONS & (1u << unsigned(location))) != 0;
}

bool cMixChannelExternalInputForm::IsExternalDeviceAssociable(cAudioSendPoint *source) const
{
    cSocketProxy *proxy = ProxyOf(source);
    return proxy != nullptr && IsExternalDeviceAssociableLocation(proxy->GetProxyKey().mLocation);
}

void cMixChannelExternalInputForm::UpdatePreampBlock()
{
    using namespace MixChannelExternalInputFormPreampDetail;
    if (mChannel == nullptr)
        return;
    switch (mChannel->GetStripType())
    {
    case 1:
    case 2:
    case 3:
        mPreampBlock->SetPermission(eUserPermissions(PERMISSION_PREAMP));
        break;
    case 4:
    case 5:
    case 8:
    case 10:
    case 11:
        mPreampBlock->SetPermission(eUserPermissions(PERMISSION_EXT_IN));
        break;
    default:
        break;
    }
}

void cMixChannelExternalInputForm::UpdateTFTConnectedControls()
{
    if (mPreampBlock->GetBlockingEnabled() && !mPreampBlock->GetPermissionState())
        mGainValue->PublicRequestDisconnection();
}

void cMixChannelExternalInputForm::ShowPreamp(bool show)
{
    using namespace MixChannelExternalInputFormPreampDetail;
    if (show)
    {
        mPreampPanel->SetStyle(QString::fromLatin1(PANEL_STYLE));
        SetPanelTitle(mPreampPanel, tr("Socket Preamp"));
        mPreampBlock->SetEnabled(true);
    }
    for (QWidget *widget : {static_cast<QWidget *>(mGainTrackingSwitch), static_cast<QWidget *>(m48VSwitch),
                            static_cast<QWidget *>(mGainValue), static_cast<QWidget *>(mPadSwitch),
                            static_cast<QWidget *>(mSceneSafeSwitch)})
        widget->setVisible(show);
}

void cMixChannelExternalInputForm::ShowAESIn(bool show)
{
    using namespace MixChannelExternalInputFormPreampDetail;
    mSRCBypassSwitch->setVisible(show);
    if (!show)
        return;
    mPreampPanel->SetStyle(QString::fromLatin1(PANEL_STYLE));
    SetPanelTitle(mPreampPanel, tr("Socket Preamp"));
    const cSocket *socket = mSocketProxy != nullptr ? mSocketProxy->GetRealSocket() : nullptr;
    mSceneSafeSwitch->setVisible(SceneSafeLinks::HasSceneSafe(socket));
    mPreampBlock->SetEnabled(true);
}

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
    ShowRFInfo();
}

void cMixChannelExternalInputForm::CreateDynamicSocketAssignments(bool remove)
{
    const std::string driver = mSceneSafeDriver->GetAudioObject()->GetName();
    if (remove)
    {
        // Undo exactly the links made last time.
        SceneSafeLinks::sLinks links;
        links.mObject = mSafeObject;
        links.mParameter = mSafeParameter;
        links.mPartner = mSafePartnerParameter;
        SceneSafeLinks::Apply(links, driver, true);
        mSafeObject.clear();
        mSafeParameter = 0;
        mSafePartnerParameter = 0;
        return;
    }
    const SceneSafeLinks::sLinks links =
        SceneSafeLinks::For(mSocketProxy, mPairedSocketProxy, mChannel != nullptr && mChannel->IsStereo());
    SceneSafeLinks::Apply(links, driver, false);
    mSafeObject = links.mObject;
    mSafeParameter = links.mParameter;
    mSafePartnerParameter = links.mPartner;
}

void cMixChannelExternalInputForm::ReconcileDevicePopups()
{
    if (mExternalDevicePanel->IsDetailedPopupDisplayed() && mSennheiserPanel->IsAssociated())
    {
        mExternalDevicePanel->CloseDetailedPopup();
        mSennheiserPanel->DisplayDetailedPopup();
    }
    else if (mSennheiserPanel->IsDetailedPopupDisplayed() && mExternalDevicePanel->HasValidDeviceChannel())
    {
        mSennheiserPanel->CloseDetailedPopup();
        mExternalDevicePanel->DisplayDetailedPopup();
    }
    else if (!mSennheiserPanel->IsAssociated() && !mExternalDevicePanel->HasValidDeviceChannel())
    {
        mExternalDevicePanel->CloseDetailedPopup();
        mSennheiserPanel->CloseDetailedPopup();
    }
}

void cMixChannelExternalInputForm::ExternalDeviceAudioSourceChanged(int DeviceIndex, int ChannelIndex,
                                                                    sAudioSource AudioSource)
{
    Q_UNUSED(DeviceIndex)
    Q_UNUSED(ChannelIndex)
    Q_UNUSED(AudioSource)
    mExternalDevicePanel->SetChannelSource(mChannelSource);
    mSennheiserPanel->SetChannelSource(mChannelSource);
    ReconcileDevicePopups();
    if (mAssociatePopup != nullptr && mChannelSource != nullptr)
        mAssociatePopup->SetChannelSource(mChannelSource);
    ShowRFInfo();
}

void cMixChannelExternalInputForm::ExternalDeviceValidChanged()
{
    if (!mSennheiserPanel->IsDeviceTypeValid() && mSennheiserPanel->IsDetailedPopupDisplayed() &&
        mSennheiserPanel->IsAssociated())
        mSennheiserPanel->CloseDetailedPopup();
    ShowRFInfo();
}

void cMixChannelExternalInputForm::ShowExternalDevicePreampPanel()
{
    ShowRFInfo();
}

void cMixChannelExternalInputForm::ShowRFInfo()
{
    using namespace MixChannelExternalInputFormPreampDetail;
    if (mAssociatePopup != nullptr)
        mAssociatePopup->Close();
    mAssociateText->hide();
    mTransmitterText->hide();
    mPressArea->hide();
    if (mExternalDevicePanel->HasValidDeviceChannel())
    {
        mRFInfoPanel->SetStyle(QString::fromLatin1(PANEL_STYLE));
        SetPanelTitle(mRFInfoPanel, tr("RF Info"));
        mExternalDevicePanel->show();
        mSennheiserPanel->hide();
        return;
    }
    if (mSennheiserPanel->IsAssociated())
    {
        if (!mSennheiserPanel->IsDeviceTypeValid())
        {
            mExternalDevicePanel->hide();
            mSennheiserPanel->hide();
            mTransmitterText->show();
            mPressArea->show();
            mPressArea->raise();
            return;
        }
        mRFInfoPanel->SetStyle(QString::fromLatin1(PANEL_STYLE));
        SetPanelTitle(mRFInfoPanel, tr("RF Info"));
        mExternalDevicePanel->hide();
        mSennheiserPanel->show();
        return;
    }
    SetPanelTitle(mRFInfoPanel, QString());
    mRFInfoPanel->SetStyle(QStringLiteral("DEFAULT"));
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    auto *devices = holder != nullptr ? holder->GetHeld<cUIExternalDeviceManager>(
                                            cUIManagerHolder::HELD_UI_EXTERNAL_DEVICE_MANAGER)
                                      : nullptr;
    cUISennheiserMediaControlManager *receivers =
        holder != nullptr ? holder->GetUISennheiserMediaControlManager() : nullptr;
    const bool registered = (devices != nullptr && devices->GetDevicesRegistered()) ||
                            (receivers != nullptr && receivers->GetDevicesRegistered());
    if (IsExternalDeviceAssociable(mChannelSource) && registered)
    {
        mAssociateText->show();
        mPressArea->show();
        mPressArea->raise();
    }
    mExternalDevicePanel->hide();
    mSennheiserPanel->hide();
}

void cMixChannelExternalInputForm::DisplayExternalDeviceAssociatePopup()
{
    if (mAssociatePopup == nullptr)
    {
        mAssociatePopup =
            new cExternalDeviceAssociatePreampPopupForm(QStringLiteral("Mix Channel"), this, *this);
        AddChildForm(mAssociatePopup);
        connect(mAssociatePopup, &cExternalDeviceAssociatePreampPopupForm::PopupClosed, this,
                &cMixChannelExternalInputForm::ExternalDeviceAssociatePreampPopupFormClosed);
    }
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

cUserInterfaceDialog *cMixChannelExternalInputForm::Dialog() const
{
    cFormHolder *holder = GetFormHolder();
    return holder != nullptr ? qobject_cast<cUserInterfaceDialog *>(holder->GetUserIntefraceDialog()) : nullptr;
}
