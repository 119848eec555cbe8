/*
 * Answers the scene store messages of services that keep no state, and hands other messages to the
 * base class.
 */
#include "Surface/Core/Surface/SurfacePlaceholders.h"

#include "JTNet/Core/Syscall.h"

cSurfaceServiceObject::cSurfaceServiceObject(const char *name, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters)
{
}

cSurfaceServiceObject::~cSurfaceServiceObject() = default;

void cSurfaceStoredServiceObject::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case M_ALL_GET_CURRENT_STORE:
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        // The reply goes out empty, so the length is cleared before SendReply.
        mMessage.SetLength(0);
        SendReply(message.mConnectionId, message.mSource, M_REPLY_OK);
        return;
    // These end here without a reply and change nothing.
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
    case M_CURRENT_STORE_TRACKING_CHANGES:
        return;
    default:
        cSurfaceServiceObject::EntrypointMessage(message);
    }
}
