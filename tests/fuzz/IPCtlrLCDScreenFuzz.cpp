// Feeds an IP controller's LCD screen manager what its links may bring it:
// messages on all 17 parameters (the channel's colour, name and meter among
// them), mixed with the owner's calls that change what is shown (views,
// controller functions and values) and ticks, in the order the input gives.
// Input: steps of (kind, length, payload).
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/IPCtlrLCDScreenManager.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/IPControllerScreenProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpersBase.h"
#include "SilentEventLogger.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace
{
// Made once and lent as a raw pointer to each input's manager, so it has to outlive them all.
std::unique_ptr<cSoftControlAssignmentHelpersBase> gHelpers;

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
    gHelpers = std::make_unique<cSoftControlAssignmentHelpersBase>(sMixerConfigurationSettings::Default(),
                                                                   sInputConfigurationSettings(), "", true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 0x4000)
        return 0;
    namespace P = IPControllerScreenProtocol;
    // A new manager for each input, so a failing input can be replayed without the manager state
    // of earlier ones.
    tNetObjectPtr<cIPCtlrLCDScreenManager> manager =
        MakeNetObject<cIPCtlrLCDScreenManager>("Fuzz LCD Screen Manager 01", nullptr, gHelpers.get());
    size_t at = 0;
    // Both header bytes must be there; a lone last byte is ignored.
    for (int step = 0; step < 128 && at + 2 <= size; ++step)
    {
        const UBYTE kind = data[at];
        const UBYTE length = data[at + 1];
        at += 2;
        // A length beyond the input is cut to what is left: 200 with 5 bytes remaining takes 5.
        // `at` never passes `size`, so the subtraction cannot wrap.
        const size_t taken = std::min<size_t>(length, size - at);
        const UBYTE *payload = data + at;
        at += taken;
        // The low three bits choose the action, and the upper bits serve as its argument or flags.
        switch (kind & 7)
        {
        case 0:
        case 1:
        case 2:
        {
            cJTNetMessage message{UWORD(taken)};
            // Kind 0x91 is action 1 with 18 above it; 18 % 17 gives parameter 1.
            message.mMethod = UWORD(PARAMETER_BASE + (kind >> 3) % P::SCREEN_MANAGER_PARAMETERS);
            message.mConnectionId = 0;
            message.mSource = manager->GetHandle();
            message.mDestination = manager->GetHandle();
            message.SetLength(UWORD(taken));
            if (taken != 0)
                std::memcpy(message.GetDataBuffer(), payload, taken);
            manager->EntrypointMessage(message);
            break;
        }
        case 3: manager->CurrentViewChanged(UBYTE(kind >> 3)); break;
        case 4:
            // Here the length byte is also a value: kind 0x0C, length 18 and payload 23, 5 give
            // function 2, strip type 3, number 5 and a true flag. Absent payload bytes count as 0.
            manager->ContinuousControllerFunctionChanged(
                eIPCtlrContinuousControllerFunction(length % 16),
                {eChannelStripType(taken > 0 ? payload[0] % 20 : 0), UBYTE(taken > 1 ? payload[1] : 0)},
                (kind & 8) != 0);
            break;
        case 5:
            // The length is the high byte: length 2 with first payload byte 0x10 makes 0x0210.
            manager->ContinuousControllerValueChanged(UWORD((length << 8) | (taken > 0 ? payload[0] : 0)),
                                                      (kind & 8) != 0, (kind & 16) != 0);
            break;
        case 6: manager->RotarySwitchStateChanged((kind & 8) != 0); break;
        default:
            // At most 127 ticks, which bounds the time one step takes.
            for (int tick = 0; tick < (length & 127); ++tick)
                manager->ActionTick();
            break;
        }
    }
    // Polled while the manager still exists, then again after its release, so that leftovers do
    // not wait for the next input.
    Drain();
    manager.reset();
    Drain();
    return 0;
}
