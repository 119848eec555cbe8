#include "QVTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ApplicationBase.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"

#include <QMetaObject>

#include <string>

namespace UISetupSwitchManagerDetail
{
// The application's news of a new windowed touch-screen size. The
// application that has the size lives above this layer, so its signal is
// found by name on the application object in being.
const char *const SIZE_CHANGED = "windowedTouchScreenSizeChanged()";
} // namespace UISetupSwitchManagerDetail

cUISetupSwitchManager::cUISetupSwitchManager(const char *name) : QObject(nullptr), cNetObject(name, 1)
{
    // A new size rebuilds the screens: whoever holds setup access is asked
    // to leave it first, while its setup view still stands.
    QObject *application = cApplicationBase::Instance();
    const char *signal = UISetupSwitchManagerDetail::SIZE_CHANGED;
    if (application != nullptr && application->metaObject()->indexOfSignal(signal) >= 0)
    {
        const QByteArray coded = QByteArray::number(QSIGNAL_CODE) + signal;
        connect(application, coded.constData(), this, SLOT(ExitAnySetupState()));
    }
}

cUISetupSwitchManager::~cUISetupSwitchManager() = default;

void cUISetupSwitchManager::InitialEnquiryComplete()
{
    cSyscallPollLocker lock;
    const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    const std::string prefix = surface != nullptr ? surface->GetNamePrefix() : std::string();
    RequestParameterLink(prefix + SURFACE_SWITCH_MANAGER_NAME, SurfaceObjectNames::SWITCH_MANAGER_SETUP, GetName(),
                         P_SETUP_SWITCH, false, true);
}

bool cUISetupSwitchManager::RequestSetupAccess(eSetupMode mode)
{
    int expected = SETUP_MODE_NONE;
    if (!mMode.compare_exchange_strong(expected, mode))
        return false;
    SendToSetupSwitch(false);
    emit SetupSwitchState(false);
    return true;
}

void cUISetupSwitchManager::CancelSetupAccess(eSetupMode mode)
{
    int expected = mode;
    if (!mMode.compare_exchange_strong(expected, SETUP_MODE_NONE))
        ERR_TRACE("CancelSetupAccess called for SetupMode: %d, but current mode is %d", int(mode), expected);
}

void cUISetupSwitchManager::ExitAnySetupState()
{
    if (mMode.load() != SETUP_MODE_NONE)
        emit ExitSetupState();
}

void cUISetupSwitchManager::SwitchState(bool on)
{
    if (mMode.load() != SETUP_MODE_NONE)
    {
        // The press is refused: the switch shows off again.
        SendToSetupSwitch(false);
        return;
    }
    emit SetupSwitchState(on);
}

void cUISetupSwitchManager::SendToSetupSwitch(bool on)
{
    cSyscallPollLocker lock;
    cJTNetMessage message(1);
    message.SetDataBufferUBYTE(BoolToUBYTE(on), 0);
    Publish(P_SETUP_SWITCH, message);
}

void cUISetupSwitchManager::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != P_SETUP_SWITCH)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Empty setup switch message dropped");
        return;
    }
    SwitchState(UBYTEToBool(message.GetDataBufferUBYTE(0)));
}
