// Feeds the user interface's IP-controller objects what a holder (or any
// peer) may send them: the slot status mirror's 56 statuses and the
// parameters round them, and the network settings and unit name objects'
// answers, from the holder and from another object, of any length.
// Input: target and method selector, source selector, then the payload.
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/IPCtlrUIStatusProtocol.h"
#include "QVTCommon/TouchScreen/IPCtlrUINetworkSettingsManager.h"
#include "QVTCommon/TouchScreen/IPCtlrUIUnitNameNetObject.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"
#include "SilentEventLogger.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace
{
constexpr UWORD HOLDER_HANDLE = 7;
cIPCtlrStatusManager *gStatus = nullptr;
cIPCtlrUINetworkSettingsManager *gNetwork = nullptr;
cIPCtlrUnitNameNetObject *gName = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    cSilentEventLogger::Install();
    gRegistryRouter = new cRegistryRouter;
    gStatus = new cIPCtlrStatusManager("Fuzz IPCtlr Status Manager", "Fuzz Holder");
    gNetwork = new cIPCtlrUINetworkSettingsManager("Fuzz IPCtlr UI Network Manager", "Fuzz Holder");
    gName = new cIPCtlrUnitNameNetObject("Fuzz IPCtlr UI Unit Name NetObject", "Fuzz Holder");
    gNetwork->FoundObject("Fuzz Holder", 0, HOLDER_HANDLE);
    gName->FoundObject("Fuzz Holder", 0, HOLDER_HANDLE);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2 || size - 2 > 0xFFFF)
        return 0;
    cJTNetMessage message{UWORD(size - 2)};
    message.mConnectionId = 0;
    message.mSource = (data[1] & 1) != 0 ? HOLDER_HANDLE : UWORD(data[1] >> 1);
    message.SetLength(UWORD(size - 2));
    if (size > 2)
        std::memcpy(message.GetDataBuffer(), data + 2, size - 2);
    const int target = data[0] % 3;
    if (target == 0)
    {
        // Every status and a few past them.
        message.mMethod = UWORD(PARAMETER_BASE + (data[0] / 3) % (IPCtlrUIStatusProtocol::NUMBER_OF_PARAMETERS + 8));
        message.mDestination = gStatus->GetHandle();
        gStatus->EntrypointMessage(message);
        if ((data[1] & 2) != 0)
            gStatus->AssignUnitToSlot(data[0] & 3, data[1] >> 2, QStringLiteral("fuzz"));
    }
    else
    {
        // Answers, and methods that are none.
        message.mMethod = (data[0] / 3) % 2 == 0 ? UWORD(M_REPLY_OK) : UWORD(data[0] / 6);
        cNetObject *object = target == 1 ? static_cast<cNetObject *>(gNetwork) : static_cast<cNetObject *>(gName);
        message.mDestination = object->GetHandle();
        object->EntrypointMessage(message);
    }
    gRegistryRouter->SetSyscallPollCanRun(true);
    gRegistryRouter->SyscallPoll();
    return 0;
}
