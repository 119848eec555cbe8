/*
 * Relays a message on the screen-state parameter to the linked objects as it came, with no check
 * of its content, and leaves every other method to the base class.
 */
#include "Surface/Core/SurfaceServices/ScreenStateEcho.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/SurfaceServicesProtocol.h"

cScreenStateEcho::cScreenStateEcho()
    : cNetObject(SurfaceServicesProtocol::SCREEN_STATE_ECHO_NAME, SurfaceServicesProtocol::SCREEN_STATE_ECHO_PARAMETERS)
{
}

cScreenStateEcho::~cScreenStateEcho() = default;

void cScreenStateEcho::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod == SurfaceServicesProtocol::P_SCREEN_STATE)
        InformOtherObjects(message);
    else
        cNetObject::EntrypointMessage(message);
}
