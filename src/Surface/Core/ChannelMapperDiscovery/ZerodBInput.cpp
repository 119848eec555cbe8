#include "Surface/Core/ChannelMapperDiscovery/ZerodBInput.h"

cZerodBInput::cZerodBInput(const char *name) : cNetObject(name, NUMBER_OF_PARAMETERS) {}

cZerodBInput::~cZerodBInput() { Unregister(); }

void cZerodBInput::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod < PARAMETER_BASE)
        cNetObject::EntrypointMessage(message);
}

void cZerodBInput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < PARAMETER_BASE || sourceMethod >= PARAMETER_BASE + NUMBER_OF_PARAMETERS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    if (sourceMethod == PARAMETER_BASE)
    {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(UNITY_GAIN, 0);
    }
    else
    {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(sourceMethod == PARAMETER_BASE + 2 ? 1 : 0, 0);
    }
    SendReply(connectionId, handle, destinationMethod);
}
