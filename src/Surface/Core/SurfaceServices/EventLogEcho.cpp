#include "Surface/Core/SurfaceServices/EventLogEcho.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SurfaceServicesProtocol.h"

cEventLogEcho::cEventLogEcho(const char *name)
    : cNetObject(name, SurfaceServicesProtocol::EVENT_LOG_ECHO_PARAMETERS)
{
}

cEventLogEcho::~cEventLogEcho() = default;

void cEventLogEcho::RequestSync()
{
    mMessage.SetLength(0);
    Publish(SurfaceServicesProtocol::P_EVENT_LOG_SYNC_REQUEST, mMessage);
}

void cEventLogEcho::EntrypointMessage(cJTNetMessage &message)
{
    using namespace SurfaceServicesProtocol;
    if (message.mMethod >= P_EVENT_LOG_FIRST_RELAYED && message.mMethod <= P_EVENT_LOG_LAST_RELAYED)
        InformOtherObjects(message);
    else
        cNetObject::EntrypointMessage(message);
}

void cEventLogEcho::UpdateNewObject(UWORD, UWORD, UWORD, UWORD sourceMethod)
{
    using namespace SurfaceServicesProtocol;
    if (sourceMethod == P_EVENT_LOG_SYNC_FIRST || sourceMethod == P_EVENT_LOG_SYNC_SECOND)
        RequestSync();
    else
        ERR_TRACE("UpdateNewObject method undefined");
}
