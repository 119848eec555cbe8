// The bare rack core the fuzz targets of the rack's managers start on, and
// what the targets of its device libraries (a manager with 50 slot objects)
// share: a sink that hears what the objects inform and answer, the links
// that make them inform it, delivery of one input and the shape a status
// must keep.
#pragma once

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/RegistryRouter.h"
#include "FuzzDelivery.h"
#include "SilentEventLogger.h"

#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace FuzzRackCore
{
// Silent traces, a registry router that dispatches at once, and a store in
// a temporary folder, kept for the life of the process.
inline cNonVolatileStorageManager &Start()
{
    cSilentEventLogger::Install();
    gRegistryRouter = new cRegistryRouter;
    gRegistryRouter->SetSyscallPollCanRun(true);
    static QTemporaryDir *dir = new QTemporaryDir;
    static cNonVolatileStorageManager *storage =
        new cNonVolatileStorageManager(dir->path() + "/store", 0x10000, true, true);
    return *storage;
}

// Hears what the objects inform and answers; keeps the core's own list
// messages for the base.
class cInformSink : public cNetObject
{
public:
    cInformSink(const char *name, UWORD parameters) : cNetObject(name, parameters) {}
    ~cInformSink() override { Unregister(); }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        const bool heard =
            message.mMethod >= PARAMETER_BASE || message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL;
        if (!heard)
            cNetObject::EntrypointMessage(message);
    }
};

constexpr int LIBRARY_SLOTS = 50;

// `sink` hears the manager's parameters `first` to `last` and every one of
// the `slotParameters` of the first and the last slot, each given its value
// at once.
template <typename tManager>
void ListenToLibrary(tManager &manager, UWORD first, UWORD last, UWORD slotParameters, cNetObject &sink)
{
    for (UWORD parameter = first; parameter <= last; ++parameter)
        FuzzDelivery::Listen(manager, parameter, sink, parameter, 1);
    for (int slot : {0, LIBRARY_SLOTS - 1})
        for (UWORD parameter = PARAMETER_BASE; parameter < PARAMETER_BASE + slotParameters; ++parameter)
            FuzzDelivery::Listen(*manager.GetDevice(slot), parameter, sink, parameter, 1);
}

// One input to the manager or one of its slots, store requests among the
// methods; false for an input that is no message.
template <typename tManager>
bool DeliverToLibrary(const uint8_t *data, size_t size, tManager &manager, const cNetObject &sink)
{
    return FuzzDelivery::DeliverToManagerOrSlot(
        data, size, manager, [&manager](int n) -> cNetObject * { return manager.GetDevice(n % LIBRARY_SLOTS); },
        sink, true);
}

// A status is its header and a whole number of entries, as many as its
// count byte says and no more than the library's slots.
inline bool IsWholeStatus(const std::vector<UBYTE> &status, int headerLength, int entryLength)
{
    return status.size() >= size_t(headerLength) && status[2] <= LIBRARY_SLOTS &&
           status.size() == size_t(headerLength + entryLength * status[2]);
}
} // namespace FuzzRackCore
