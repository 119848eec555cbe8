// One byte on a parameter to every listener: the results and progress the
// show services announce.
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"

// `message` is the object's own inform message. Dispatch thread.
inline void InformByteToListeners(cNetObject &object, cJTNetMessage &message, UWORD parameter, UBYTE value)
{
    message.mConnectionId = 0xFFFF;
    message.mDestination = 0xFFFF;
    message.mSource = object.GetHandle();
    message.mMethod = parameter;
    message.SetLength(1);
    message.SetDataBufferUBYTE(value, 0);
    object.InformOtherObjects(message);
}
