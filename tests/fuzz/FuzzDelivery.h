// Delivery and listening for the fuzz targets that drive net objects
// through a bare registry router (no socket, no system builder).
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/RegistryRouter.h"

#include <cstring>

namespace FuzzDelivery
{
// Hands `message` to its destination and runs the dispatch at once.
inline void Deliver(cJTNetMessage &message)
{
    gRegistryRouter->SendLocalMessage(message);
    gRegistryRouter->SyscallPoll();
}

// `listener` hears `object`'s `parameter` on its `method`, as a link makes
// it; `sync` asks for the current value at once.
inline void Listen(cNetObject &object, UWORD parameter, cNetObject &listener, UWORD method, UBYTE sync = 0)
{
    const UWORD handle = listener.GetHandle();
    const UBYTE entry[10] = {0, 0, UBYTE(handle >> 8), UBYTE(handle), UBYTE(parameter >> 8), UBYTE(parameter),
                             UBYTE(method >> 8), UBYTE(method), 0, sync};
    cJTNetMessage message{UWORD(sizeof entry)};
    std::memcpy(message.GetDataBuffer(), entry, sizeof entry);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mSource = handle;
    message.mDestination = object.GetHandle();
    message.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
    Deliver(message);
}

// Takes in every parameter change and reply it hears, summing the bytes so
// that they are read; hands the core's own methods to the base.
class cChecksumSink : public cNetObject
{
public:
    cChecksumSink(const char *name, UWORD parameters) : cNetObject(name, parameters) {}
    ~cChecksumSink() override { Unregister(); }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod >= PARAMETER_BASE || message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
        {
            for (UWORD i = 0; i < message.GetLength(); ++i)
                mChecksum += message.GetDataBufferUBYTE(i);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    unsigned mChecksum = 0;
};
} // namespace FuzzDelivery
