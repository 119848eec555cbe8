// Feeds the payload readers of the base methods with what a peer may send:
// inform list adds and removes, delete list notices, object-deleted notices
// to a net object, and finds to the router, each as if from a link.
// Input: method selector, connection id, source handle, then the payload.
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/RegistryRouter.h"
#include "SilentEventLogger.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace
{
class cFuzzTarget : public cNetObject
{
public:
    cFuzzTarget() : cNetObject("Fuzz Target", 16) {}
    ~cFuzzTarget() override { Unregister(); }
};

const UWORD gMethods[] = {M_REG_FIND_OBJECT,
                          M_OBJECT_ADD_TO_INFORM_LIST,
                          M_OBJECT_REMOVE_FROM_INFORM_LIST,
                          M_OBJECT_ADD_TO_DELETE_LIST,
                          M_OBJECT_REMOVE_FROM_DELETE_LIST,
                          M_OBJECT_DELETED,
                          M_REG_TICK,
                          M_REG_TOCK,
                          PARAMETER_BASE + 3};

cFuzzTarget *gTarget = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    cSilentEventLogger::Install();
    gRegistryRouter = new cRegistryRouter;
    gTarget = new cFuzzTarget;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4 || size - 4 > 0xFFFF)
        return 0;
    cJTNetMessage message{UWORD(size - 4)};
    const UWORD method = gMethods[data[0] % (sizeof gMethods / sizeof gMethods[0])];
    message.mMethod = method;
    message.mConnectionId = UWORD(1 + data[1] % 70);
    message.mSource = UWORD(data[2] << 8 | data[3]);
    message.mDestination = method == M_REG_FIND_OBJECT || method == M_REG_TICK || method == M_REG_TOCK
                               ? ROUTER_HANDLE
                               : gTarget->GetHandle();
    if (size > 4)
        memcpy(message.GetDataBuffer(), data + 4, size - 4);
    gRegistryRouter->SendLocalMessage(message);
    // Answers pile up in the router's buffer with no link to take them.
    if (gRegistryRouter->GetNumberOfMessagesInBuffer() > 1000)
    {
        gRegistryRouter->SetSyscallPollCanRun(true);
        gRegistryRouter->SyscallPoll();
    }
    // Entries of a link go with it, as when a link closes.
    if (data[1] == 0xFF)
        gRegistryRouter->ConnectionTerminated(message.mConnectionId, false);
    return 0;
}
