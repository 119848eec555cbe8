// What the IP-controller fuzz targets share: the rack's controller holder
// with its managers on a store of its own, the router's queue delivered at
// once, and a local message made from the input's bytes.
#pragma once

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/IPCtlrStageBoxManagerHolder.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace IPCtlrFuzzSupport
{
inline void Drain()
{
    gRegistryRouter->SetSyscallPollCanRun(true);
    gRegistryRouter->SyscallPoll();
}

// The router and the rack's holder with its managers made, for the whole
// run (the fuzzer never lets them go).
inline cIPCtlrStageBoxManagerHolder *MakeRackHolder()
{
    gRegistryRouter = new cRegistryRouter;
    auto *dir = new QTemporaryDir;
    auto *storage = new cNonVolatileStorageManager(dir->filePath("Rack SRAM"), 0x10000, false, false);
    auto *filter = new cStageBoxSceneSafesOrRecallFilter;
    auto *holder = new cIPCtlrStageBoxManagerHolder(IPControllerHolderProtocol::RACK_HOLDER_NAME, *filter, *filter,
                                                    sIPCtlrHolderConfiguration());
    holder->CreateManagers(*storage);
    Drain();
    return holder;
}

// `message` (of at least `length` bytes) to `destination` as a local peer
// sends it. No dotted hosts: their reachability test needs the GUI
// thread's loop, which a fuzzer has not.
inline void Fill(cJTNetMessage &message, UWORD destination, UWORD source, UWORD method, const uint8_t *payload,
                 size_t length)
{
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = destination;
    message.mSource = source;
    message.mMethod = method;
    message.SetLength(UWORD(length));
    if (length == 0)
        return;
    UBYTE *bytes = message.GetDataBuffer();
    std::memcpy(bytes, payload, length);
    std::replace(bytes, bytes + length, UBYTE('.'), UBYTE('-'));
}
} // namespace IPCtlrFuzzSupport
