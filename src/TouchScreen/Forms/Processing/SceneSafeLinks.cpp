#include "TouchScreen/Forms/Processing/SceneSafeLinks.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/SwitchObject.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

namespace SceneSafeLinks
{
bool HasSceneSafe(const cSocket *socket)
{
    return socket != nullptr && (socket->CouldHavePreamp() || (socket->IsInput() && socket->IsStrondSocket()));
}

const cSocket *SafeSocket(const cSocketProxy *proxy, eSafeSocket which)
{
    if (proxy == nullptr)
        return nullptr;
    return which == SAFE_OF_OWN_SOCKET ? proxy->GetOwnSocket() : proxy->GetRealSocket();
}

sLinks For(cSocketProxy *proxy, cSocketProxy *paired, bool stereoChannel, eSafeSocket which)
{
    sLinks links;
    if (proxy == nullptr)
        return links;
    const cSocket *socket = SafeSocket(proxy, which);
    if (!HasSceneSafe(socket))
        return links;
    const UWORD parameter = socket->GetSceneSafeParam();
    if (parameter == 0)
    {
        ERR_TRACE("Socket Should Have Scene Safe");
        return links;
    }
    // The other socket of an AES pair shares a mono channel's safe. The
    // pair is the one of the socket the position reaches through the link
    // as it is now: an odd one pairs with the socket below, an even one (or
    // a position that reaches no socket) with the one above.
    const auto aesPartner = [&]() -> UWORD {
        if (stereoChannel || socket->GetSocketType() != cSocket::SOCKET_AES)
            return 0;
        const cSocket *reached = proxy->GetRealSocket();
        return reached != nullptr && (reached->GetAudioNumber() % 2) != 0 ? UWORD(parameter - 1)
                                                                          : UWORD(parameter + 1);
    };
    switch (proxy->GetProxyKey().mLocation)
    {
    case cSocket::LOC_SURFACE_LOCAL:
        links.mObject = ProcessingLinks::SurfacePrefix() + IOObjectNames::SURFACE_SCENE_SAFE_MANAGER;
        break;
    case cSocket::LOC_SURFACE_STROND:
    case cSocket::LOC_SURFACE_IO_PORT_A:
    case cSocket::LOC_SURFACE_IO_PORT_B:
        links.mObject = ProcessingLinks::SurfacePrefix() + IOObjectNames::SURFACE_SCENE_SAFE_MANAGER;
        links.mPartner = aesPartner();
        break;
    case cSocket::LOC_VODAZUV_LOCAL:
        links.mObject = ProcessingLinks::RackPrefix() + IOObjectNames::RACK_SCENE_SAFE_MANAGER;
        break;
    case cSocket::LOC_VODAZUV_STROND_12:
    case cSocket::LOC_VODAZUV_STROND_34:
    case cSocket::LOC_VODAZUV_IO_PORT_A:
    case cSocket::LOC_VODAZUV_IO_PORT_B:
    case cSocket::LOC_VODAZUV_IO_PORT_C:
        links.mObject = ProcessingLinks::RackPrefix() + IOObjectNames::RACK_SCENE_SAFE_MANAGER;
        links.mPartner = aesPartner();
        break;
    default:
        ERR_TRACE("Unhandled Socket");
        return links;
    }
    links.mParameter = parameter;
    const cSocket *pairedSocket = SafeSocket(paired, which);
    if (HasSceneSafe(pairedSocket))
        links.mPartner = pairedSocket->GetSceneSafeParam();
    return links;
}

void Apply(const sLinks &links, const std::string &driver, bool remove)
{
    if (links.mObject.empty())
        return;
    cSyscallPollLocker lock;
    // The socket's safe flag and the Safe switch follow each other.
    RequestOptionalParameterLink(links.mObject, links.mParameter, driver, cSwitchObject::M_SWITCH_VALUE, 1, true,
                                 remove);
    // The Safe switch also drives the partner socket's flag, one way.
    if (links.mPartner != 0)
        RequestOptionalParameterLink(driver, cSwitchObject::M_SWITCH_VALUE, links.mObject, links.mPartner, 0, false,
                                     remove);
}

void Undo(std::string &object, UWORD &parameter, UWORD &partner, const std::string &driver)
{
    sLinks links;
    links.mObject = object;
    links.mParameter = parameter;
    links.mPartner = partner;
    Apply(links, driver, true);
    object.clear();
    parameter = 0;
    partner = 0;
}
} // namespace SceneSafeLinks
