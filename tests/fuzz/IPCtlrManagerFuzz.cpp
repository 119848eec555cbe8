// Feeds one NR5 controller manager of the rack's holder what a user
// interface, a scene or any peer may send: every one of its parameters
// (host, layers, default mix, key, LED and controller settings, the unit's
// switches, values and echoes) and the status methods 10, 11, 14, 15 and 18,
// of any length, with ticks between, which rebuild its controls. Statuses
// may have their header made plausible (version 1, one to six layers, a
// brightness in range) so that their settings are read, or keep the layer
// count as it came, so that refused counts are met too.
// Input: a run of steps, each a selector byte, an index byte, a two-byte
// length (low byte first) and that many payload bytes.
#include "JTNet/Core/JTNetMessage.h"
#include "QVTCommon/IPCtlrManagerBase.h"
#include "QVTCommon/IPCtlrStageBoxManagerHolder.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "IPCtlrFuzzSupport.h"
#include "SilentEventLogger.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace IPCtlrManagerFuzzDetail
{
namespace IPH = IPControllerHolderProtocol;
cIPCtlrStageBoxManagerHolder *gHolder = nullptr;
cIPCtlrManagerBase *gManager = nullptr;

using IPCtlrFuzzSupport::Drain;

const UWORD STATUS_METHODS[] = {M_ALL_SET_CURRENT_STORE, M_ALL_GET_CURRENT_STORE,
                                M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE,
                                M_CURRENT_STORE_TRACKING_CHANGES};
constexpr size_t NUMBER_OF_STATUS_METHODS = sizeof STATUS_METHODS / sizeof STATUS_METHODS[0];

// Version 1, a layer count the manager takes, and brightness 0; the rest
// of the status as it came.
void ShapeStatus(UBYTE *bytes, size_t length)
{
    if (length > 0)
        bytes[0] = 1;
    if (length > 1)
        bytes[1] = UBYTE(1 + bytes[1] % IPH::MAXIMUM_LAYERS);
    if (length > 4)
        bytes[4] = 0;
    if (length > 5)
        bytes[5] = 0;
}
} // namespace IPCtlrManagerFuzzDetail

using namespace IPCtlrManagerFuzzDetail;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    cSilentEventLogger::Install();
    gHolder = IPCtlrFuzzSupport::MakeRackHolder();
    gManager = gHolder->GetIPCtlrManager(0, 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (gManager == nullptr)
        return 0;
    size_t at = 0;
    while (at + 4 <= size)
    {
        const uint8_t selector = data[at];
        const uint8_t index = data[at + 1];
        const size_t length = std::min<size_t>(size_t(data[at + 2]) | size_t(data[at + 3]) << 8, size - at - 4);
        const uint8_t *payload = data + at + 4;
        at += 4 + length;
        if (selector >= 0xF0)
        {
            for (int i = 0; i <= (selector & 0x0F); ++i)
                gManager->ActionTick();
            Drain();
            continue;
        }
        UWORD method = 0;
        if (selector < 0x40)
            method = STATUS_METHODS[selector % NUMBER_OF_STATUS_METHODS];
        else
        {
            // Any of the manager's parameters: the index byte and the
            // selector's low bit pick it.
            const UWORD parameter = UWORD((selector & 1) << 8 | index);
            method = UWORD(PARAMETER_BASE + parameter % IPH::NR5_MANAGER_PARAMETERS);
        }
        cJTNetMessage message{UWORD(length)};
        IPCtlrFuzzSupport::Fill(message, gManager->GetHandle(), UWORD(index & 0x0F), method, payload, length);
        if (selector < 0x40 && (selector & 0x20))
            ShapeStatus(message.GetDataBuffer(), length);
        gManager->EntrypointMessage(message);
        Drain();
    }
    gManager->ActionTick();
    Drain();
    return 0;
}
