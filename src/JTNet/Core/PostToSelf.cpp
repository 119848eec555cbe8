/*
 * Builds a local message with the object's own handle as both source and destination and passes it
 * to SyscallSendMessage. The handle is read during the call, so the object must already be
 * registered.
 */
#include "JTNet/Core/PostToSelf.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Syscall.h"

#include <cstring>

void PostToSelf(const cNetObject &object, UWORD method, const UBYTE *payload, UWORD length)
{
    cJTNetMessage message(length);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = object.GetHandle();
    message.mSource = object.GetHandle();
    message.mMethod = method;
    message.SetLength(length);
    if (length > 0 && payload != nullptr)
        std::memcpy(message.GetDataBuffer(), payload, length);
    SyscallSendMessage(message);
}

void PostByteToSelf(const cNetObject &object, UWORD method, UBYTE value)
{
    // The address of a local is enough, since the byte is copied before PostToSelf returns.
    PostToSelf(object, method, &value, 1);
}
