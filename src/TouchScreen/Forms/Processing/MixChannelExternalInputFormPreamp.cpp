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

#include <cstring>

namespace MixChannelExternalInputFormPreampDetail
{
constexpr int PERMISSION_PREAMP = 10;
constexpr int PERMISSION_EXT_IN = 17;
const char PANEL_STYLE[] = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";

// The bit set of the associable socket locations 0 to 14.
constexpr unsigned ASSOCIABLE_LOCATIONS = 12029;

// The Safe switch also drives the partner socket's flag, one way.
void LinkPartner(const std::string &driver, const std::string &manager, UWORD partner, bool remove)
{
    cSyscallPollLocker lock;
    RequestOptionalParameterLink(driver, cSwitchObject::M_SWITCH_VALUE, manager, partner, 0, false, remove);
}

// The socket's safe flag and the Safe switch follow each other.
void LinkSafe(const std::string &manager, UWORD parameter, const std::string &driver, bool remove)
{
    cSyscallPollLocker lock;
    RequestOptionalParameterLink(manager, parameter, driver, cSwitchObject::M_SWITCH_VALUE, 1, true, remove);
}

bool HasSceneSafe(const cSocket *socket)
{
    return socket != nullptr && (socket->CouldHavePreamp() || (socket->IsInput() && socket->IsStrondSocket()));
}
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
    mSceneSafeSwitch->setVisible(HasSceneSafe(socket));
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
    using namespace MixChannelExternalInputFormPreampDetail;
    if (remove)
    {
        // Undo exactly the links made last time.
        if (!mSafeObject.empty())
        {
            LinkSafe(mSafeObject, mSafeParameter, mSceneSafeDriver->GetAudioObject()->GetName(), true);
            if (mSafePartnerParameter != 0)
                LinkPartner(mSceneSafeDriver->GetAudioObject()->GetName(), mSafeObject, mSafePartnerParameter, true);
        }
        mSafeObject.clear();
        mSafeParameter = 0;
        mSafePartnerParameter = 0;
        return;
    }
    if (mSocketProxy == nullptr)
        return;
    const cSocket *socket = mSocketProxy->GetRealSocket();
    if (!HasSceneSafe(socket))
        return;
    const UWORD parameter = socket->GetSceneSafeParam();
    if (parameter == 0)
    {
        ERR_TRACE("Socket Should Have Scene Safe");
        return;
    }
    // The other socket of an AES pair shares a mono channel's safe.
    const auto aesPartner = [&]() -> UWORD {
        if (mChannel == nullptr || mChannel->IsStereo() || socket->GetSocketType() != cSocket::SOCKET_AES)
            return 0;
        const cSocket *own = mSocketProxy->GetOwnSocket();
        return own != nullptr && (own->GetAudioNumber() % 2) != 0 ? UWORD(parameter - 1) : UWORD(parameter + 1);
    };
    std::string object;
    UWORD partner = 0;
    switch (mSocketProxy->GetProxyKey().mLocation)
    {
    case cSocket::LOC_SURFACE_LOCAL:
        object = ProcessingLinks::SurfacePrefix() + IOObjectNames::SURFACE_SCENE_SAFE_MANAGER;
        break;
    case cSocket::LOC_SURFACE_STROND:
    case cSocket::LOC_SURFACE_IO_PORT_A:
    case cSocket::LOC_SURFACE_IO_PORT_B:
        object = ProcessingLinks::SurfacePrefix() + IOObjectNames::SURFACE_SCENE_SAFE_MANAGER;
        partner = aesPartner();
        break;
    case cSocket::LOC_VODAZUV_LOCAL:
        object = ProcessingLinks::RackPrefix() + IOObjectNames::RACK_SCENE_SAFE_MANAGER;
        break;
    case cSocket::LOC_VODAZUV_STROND_12:
    case cSocket::LOC_VODAZUV_STROND_34:
    case cSocket::LOC_VODAZUV_IO_PORT_A:
    case cSocket::LOC_VODAZUV_IO_PORT_B:
    case cSocket::LOC_VODAZUV_IO_PORT_C:
        object = ProcessingLinks::RackPrefix() + IOObjectNames::RACK_SCENE_SAFE_MANAGER;
        partner = aesPartner();
        break;
    default:
        ERR_TRACE("Unhandled Socket");
        return;
    }
    LinkSafe(object, parameter, mSceneSafeDriver->GetAudioObject()->GetName(), false);
    if (mPairedSocketProxy != nullptr && HasSceneSafe(mPairedSocketProxy->GetRealSocket()))
        partner = mPairedSocketProxy->GetRealSocket()->GetSceneSafeParam();
    if (partner != 0)
        LinkPartner(mSceneSafeDriver->GetAudioObject()->GetName(), object, partner, false);
    mSafeObject = object;
    mSafeParameter = parameter;
    mSafePartnerParameter = partner;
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
