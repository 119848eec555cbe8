// Feeds the user interface's receiver mirrors with what a peer may send
// them: any method with any payload to the manager mirror or to one of its
// 50 slot mirrors. The decoded values then reach the setters on this (the
// GUI) thread, so the channel labels and level conversions run on every
// value. After each input every slot must still be the one of its index and
// its target label lookups must stay in bounds.
// Input: a target byte (bit 7: a raw method; low bits: manager or slot),
// two bytes of method, then the payload.
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"
#include "FuzzDelivery.h"
#include "SilentEventLogger.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace SennheiserMediaControlMirrorFuzzDetail
{
namespace P = SennheiserMediaControlProtocol;

QCoreApplication *gApplication = nullptr;
cUISennheiserMediaControlManager *gManager = nullptr;
FuzzDelivery::cChecksumSink *gSink = nullptr;

bool Sound()
{
    for (int slot = 0; slot < P::NUMBER_OF_DEVICES; ++slot)
    {
        const cUISennheiserMediaControlDevice *mirror = gManager->GetExternalDevice(UBYTE(slot));
        if (mirror == nullptr || mirror->GetIndex() != slot || !mirror->TargetChannelName(2).isEmpty())
            return false;
    }
    return true;
}
} // namespace SennheiserMediaControlMirrorFuzzDetail

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    using namespace SennheiserMediaControlMirrorFuzzDetail;
    cSilentEventLogger::Install();
    gApplication = new QCoreApplication(*argc, *argv);
    gRegistryRouter = new cRegistryRouter;
    gRegistryRouter->SetSyscallPollCanRun(true);
    gSink = new FuzzDelivery::cChecksumSink("Sennheiser Mirror Fuzz Sink", P::DEVICE_PARAMETERS);
    gManager = new cUISennheiserMediaControlManager;
    // The requests go on to a listener, as to the rack's objects.
    for (UWORD parameter = PARAMETER_BASE; parameter < PARAMETER_BASE + P::MANAGER_PARAMETERS; ++parameter)
        FuzzDelivery::Listen(*gManager, parameter, *gSink, parameter);
    for (int slot : {0, 49})
        for (UWORD parameter = PARAMETER_BASE; parameter < PARAMETER_BASE + P::DEVICE_PARAMETERS; ++parameter)
            FuzzDelivery::Listen(*gManager->GetExternalDevice(UBYTE(slot)), parameter, *gSink, parameter);
    gRegistryRouter->SyscallPoll();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace SennheiserMediaControlMirrorFuzzDetail;
    if (!FuzzDelivery::DeliverToManagerOrSlot(
            data, size, *gManager, [](int n) -> cNetObject * { return gManager->GetExternalDevice(UBYTE(n % P::NUMBER_OF_DEVICES)); }, *gSink, false))
        return 0;
    // The setters, on the GUI thread; a connect posts a request to itself.
    QCoreApplication::sendPostedEvents();
    gRegistryRouter->SyscallPoll();
    if (!Sound())
        std::abort();
    return 0;
}
