// Feeds the rack's controller holder the slot requests a user interface or
// any peer may send (256 to 261 and the inhibit flag), of any length and
// naming any kind and index, with ticks between, which report the slots'
// statuses and push the inhibit to the 56 managers.
// Input: a run of steps, each a selector byte, a length byte and that many
// payload bytes.
#include "JTNet/Core/JTNetMessage.h"
#include "QVTCommon/IPCtlrStageBoxManagerHolder.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "IPCtlrFuzzSupport.h"
#include "SilentEventLogger.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace
{
namespace IPH = IPControllerHolderProtocol;
cIPCtlrStageBoxManagerHolder *gHolder = nullptr;

using IPCtlrFuzzSupport::Drain;

const UWORD METHODS[] = {IPH::M_SET_TARGET_HOST,      IPH::M_GET_TARGET_HOST, IPH::M_SET_NETWORK_SETTINGS,
                         IPH::M_GET_NETWORK_SETTINGS, IPH::M_SET_UNIT_NAME,   IPH::M_GET_UNIT_NAME,
                         IPH::HOLDER_P_INHIBIT_CONNECTIONS};
constexpr size_t NUMBER_OF_METHODS = sizeof METHODS / sizeof METHODS[0];
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    cSilentEventLogger::Install();
    gHolder = IPCtlrFuzzSupport::MakeRackHolder();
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
        IPCtlrFuzzSupport::Fill(message, gHolder->GetHandle(), UWORD(selector >> 4), METHODS[selector % NUMBER_OF_METHODS],
                                payload, length);
        gHolder->EntrypointMessage(message);
        Drain();
    }
    // Each input ends with the slots let go again.
    gHolder->internalSetInhibitConnections(true);
    Drain();
    return 0;
}
