#include "RirizOdu/Core/RelayValue.h"

#include "JTNet/Core/NetObject.h"

void InformValueFrom(cNetObject &relay, const cJTNetMessage &origin, UWORD method, UWORD value, int bytes)
{
    cJTNetMessage message{UWORD(bytes)};
    message.mConnectionId = origin.mConnectionId;
    message.mSource = origin.mSource;
    message.mDestination = INVALID_HANDLE;
    message.mMethod = method;
    if (bytes == 2)
        message.SetDataBufferUWORD(value, 0);
    else
        message.SetDataBufferUBYTE(UBYTE(value), 0);
    relay.InformOtherObjects(message);
}
