// Delivery and listening for the fuzz targets that drive net objects
// through a bare registry router (no socket, no system builder).
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/RegistryRouter.h"

#include <cstdint>
#include <cstring>
#include <functional>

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

// One fuzz input for a manager and its slots. Byte 0 picks the object: below
// 64 (its top bit aside) the manager, otherwise the slot `slot` gives for
// n - 64. Bytes 1-2 are the method; with byte 0's top bit clear it is folded
// onto the object's parameters and, with `storeRequests`, the two store
// requests. The rest is the payload, sent as from `sink`. False for an input
// too short or too long to be a message.
inline bool DeliverToManagerOrSlot(const uint8_t *data, size_t size, cNetObject &manager,
                                   const std::function<cNetObject *(int)> &slot, const cNetObject &sink,
                                   bool storeRequests)
{
    if (size < 3 || size - 3 > 0xFFFF)
        return false;
    const int target = data[0] & 0x7F;
    cNetObject *to = target < 64 ? &manager : slot(target - 64);
    UWORD method = UWORD((data[1] << 8) | data[2]);
    if ((data[0] & 0x80) == 0)
    {
        const UWORD parameters = to->GetNumberOfParameters();
        const UWORD n = UWORD(method % (parameters + (storeRequests ? 2 : 0)));
        method = n == parameters ? M_ALL_SET_CURRENT_STORE
                 : n == parameters + 1 ? M_ALL_GET_CURRENT_STORE
                                       : UWORD(PARAMETER_BASE + n);
    }
    cJTNetMessage message{UWORD(size - 3)};
    if (size > 3)
        std::memcpy(message.GetDataBuffer(), data + 3, size - 3);
    // A link names the sender as its listener, as the links rewrite a peer's
    // request to point back at the peer: local links between the objects
    // are the program's own, and an input that chained three of them into
    // a ring would keep the dispatch busy for ever.
    if ((method == M_OBJECT_ADD_TO_INFORM_LIST || method == M_OBJECT_REMOVE_FROM_INFORM_LIST) && size >= 3 + 4)
    {
        message.SetDataBufferUWORD(LOCAL_CONNECTION_ID, 0);
        message.SetDataBufferUWORD(sink.GetHandle(), 2);
    }
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mSource = sink.GetHandle();
    message.mDestination = to->GetHandle();
    message.mMethod = method;
    Deliver(message);
    return true;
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
