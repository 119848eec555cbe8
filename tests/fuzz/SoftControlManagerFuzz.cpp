// Feeds "Surface Soft Controls" what peers may send it: scene status
// messages (set, set if not safed, get, update, tracking) and every one of
// its parameters, with ticks between so that the queued messages are
// applied, and the controls they build exercised.
// Input: method selector, tick count, then the payload.
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/SurfaceSoftControlsProtocol.h"
#include "SilentEventLogger.h"
#include "Surface/Core/SoftControlManager/SurfaceSoftControlManager.h"

#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace
{
const UWORD gBaseMethods[] = {M_ALL_SET_CURRENT_STORE, M_ALL_GET_CURRENT_STORE, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED,
                              M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, M_CURRENT_STORE_TRACKING_CHANGES};
QTemporaryDir *gDir = nullptr;
cNonVolatileStorageManager *gStorage = nullptr;
cSurfaceSoftControlManager *gManager = nullptr;

void Drain()
{
    gRegistryRouter->SetSyscallPollCanRun(true);
    gRegistryRouter->SyscallPoll();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    cSilentEventLogger::Install();
    gRegistryRouter = new cRegistryRouter;
    gDir = new QTemporaryDir;
    gStorage = new cNonVolatileStorageManager(gDir->filePath("Surface SRAM"), 0x2000, false, true);
    gManager = new cSurfaceSoftControlManager(*gStorage, sSurfaceSoftControlManagerSetup());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2 || size - 2 > 0xFFFF)
        return 0;
    const size_t bases = sizeof gBaseMethods / sizeof gBaseMethods[0];
    const size_t methods = bases + SurfaceSoftControlsProtocol::NUMBER_OF_PARAMETERS;
    const size_t chosen = data[0] % methods;
    cJTNetMessage message{UWORD(size - 2)};
    message.mMethod = chosen < bases ? gBaseMethods[chosen] : UWORD(PARAMETER_BASE + chosen - bases);
    message.mConnectionId = 0;
    message.mSource = gManager->GetHandle();
    message.mDestination = gManager->GetHandle();
    message.SetLength(UWORD(size - 2));
    if (size > 2)
        std::memcpy(message.GetDataBuffer(), data + 2, size - 2);
    gManager->EntrypointMessage(message);
    for (int tick = 0; tick < (data[1] & 3); ++tick)
        gManager->ActionTick();
    Drain();
    return 0;
}
