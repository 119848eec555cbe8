// Feeds the rack's controller holder the slot requests a user interface or
// any peer may send (256 to 261 and the inhibit flag), of any length and
// naming any kind and index, with ticks between, which report the slots'
// statuses and push the inhibit to the 56 managers.
// Input: a run of steps, each a selector byte, a length byte and that many
// payload bytes.
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/IPCtlrStageBoxManagerHolder.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "SilentEventLogger.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace
{
namespace IPH = IPControllerHolderProtocol;
QTemporaryDir *gDir = nullptr;
cNonVolatileStorageManager *gStorage = nullptr;
cStageBoxSceneSafesOrRecallFilter *gFilter = nullptr;
cIPCtlrStageBoxManagerHolder *gHolder = nullptr;

void Drain()
{
    gRegistryRouter->SetSyscallPollCanRun(true);
    gRegistryRouter->SyscallPoll();
}

const UWORD METHODS[] = {IPH::M_SET_TARGET_HOST,      IPH::M_GET_TARGET_HOST, IPH::M_SET_NETWORK_SETTINGS,
                         IPH::M_GET_NETWORK_SETTINGS, IPH::M_SET_UNIT_NAME,   IPH::M_GET_UNIT_NAME,
                         IPH::HOLDER_P_INHIBIT_CONNECTIONS};
constexpr size_t NUMBER_OF_METHODS = sizeof METHODS / sizeof METHODS[0];
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    cSilentEventLogger::Install();
    gRegistryRouter = new cRegistryRouter;
    gDir = new QTemporaryDir;
    gStorage = new cNonVolatileStorageManager(gDir->filePath("Rack SRAM"), 0x10000, false, false);
    gFilter = new cStageBoxSceneSafesOrRecallFilter;
    gHolder = new cIPCtlrStageBoxManagerHolder(IPH::RACK_HOLDER_NAME, *gFilter, *gFilter, sIPCtlrHolderConfiguration());
    gHolder->CreateManagers(*gStorage);
    Drain();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    size_t at = 0;
    while (at + 2 <= size)
    {
        const uint8_t selector = data[at];
        const size_t length = std::min<size_t>(data[at + 1], size - at - 2);
        const uint8_t *payload = data + at + 2;
        at += 2 + length;
        if (selector >= 0xF0)
        {
            // Ticks: statuses out, and the first one's inhibit push.
            for (int i = 0; i <= (selector & 0x0F); ++i)
                gHolder->ActionTick();
            Drain();
            continue;
        }
        cJTNetMessage message{UWORD(length)};
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = gHolder->GetHandle();
        message.mSource = UWORD(selector >> 4);
        message.mMethod = METHODS[selector % NUMBER_OF_METHODS];
        message.SetLength(UWORD(length));
        if (length)
            memcpy(message.GetDataBuffer(), payload, length);
        // No dotted hosts: their reachability test needs the GUI thread's
        // loop, which a fuzzer has not.
        UBYTE *bytes = message.GetDataBuffer();
        std::replace(bytes, bytes + length, UBYTE('.'), UBYTE('-'));
        gHolder->EntrypointMessage(message);
        Drain();
    }
    // Each input ends with the slots let go again.
    gHolder->internalSetInhibitConnections(true);
    Drain();
    return 0;
}
