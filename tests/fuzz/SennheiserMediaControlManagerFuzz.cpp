// Feeds the rack's networked receiver registry with what a peer or a show
// file may send it: any method with any payload to the manager (its status,
// assignment and add/remove handlers among them) or to one of its 50 slot
// objects. The manager's requests are carried out at once, as its worker
// and a stack that accepts every device would, so that a status also runs
// the removals and additions it asks for. After each input every init id
// must still be at most 64 bytes and the status a whole number of entries
// for at most 50 devices.
// Input: a target byte (bit 7: a raw method; low bits: manager or slot),
// two bytes of method, then the payload.
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "RirizOdu/Core/SennheiserMediaControlManager/SennheiserMediaControlDevice.h"
#include "RirizOdu/Core/SennheiserMediaControlManager/SennheiserMediaControlManager.h"
#include "FuzzDelivery.h"
#include "SilentEventLogger.h"

#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace SennheiserMediaControlManagerFuzzDetail
{
namespace P = SennheiserMediaControlProtocol;

class cFuzzSink : public cNetObject
{
public:
    cFuzzSink() : cNetObject("Sennheiser Media Control Fuzz Sink", P::DEVICE_PARAMETERS) {}
    ~cFuzzSink() override { Unregister(); }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        const bool heard =
            message.mMethod >= PARAMETER_BASE || message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL;
        if (!heard)
            cNetObject::EntrypointMessage(message);
    }
};

QTemporaryDir *gDir = nullptr;
cNonVolatileStorageManager *gStorage = nullptr;
cSennheiserMediaControlManager *gManager = nullptr;
cFuzzSink *gSink = nullptr;

// The worker's part and a stack that takes every device, at once.
void ActLikeTheWorker(cSennheiserMediaControlManager &m)
{
    using M = cSennheiserMediaControlManager;
    QObject::connect(&m, &M::AddNewDeviceRequestedSignal, &m, [&m](QString text) {
        m.HandleDeviceAssignedUpdate(text.toUtf8().toStdString(), SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER, false,
                                     true);
    });
    QObject::connect(&m, &M::RemoveDeviceRequestedSignal, &m,
                     [&m](QString id) { m.HandleDeviceRemovedUpdate(id.toUtf8().toStdString(), true); });
    QObject::connect(&m, &M::RemoveAllDevicesRequestedSignal, &m, [&m] { m.ResetDeviceKeys(); });
    QObject::connect(&m, &M::DeviceSetAudioSourceRequestedSignal, &m,
                     [&m](QString id, sAudioSource source) { m.SetAudioSource(id, source); });
    QObject::connect(&m, &M::DeviceSetAudioTargetLeftRequestedSignal, &m,
                     [&m](QString id, sAudioTarget target) { m.SetAudioTargetLeft(id, target); });
    QObject::connect(&m, &M::DeviceSetAudioTargetRightRequestedSignal, &m,
                     [&m](QString id, sAudioTarget target) { m.SetAudioTargetRight(id, target); });
    QObject::connect(&m, &M::ClearAllUnconnectedAndMutedDevicesSignal, &m,
                     [&m] { m.ClearAllUnconnectedAndMutedDevices(); });
    QObject::connect(&m, &M::UnassignAllUnconnectedChannelsSignal, &m, [&m] { m.UnassignAllUnconnectedChannels(); });
    QObject::connect(&m, &M::UnassignAllChannelsSignal, &m, [&m] { m.UnassignAllChannels(); });
}

bool Sound()
{
    for (int slot = 0; slot < P::NUMBER_OF_DEVICES; ++slot)
        if (strnlen(gManager->GetDevice(slot)->GetInitId(), P::INIT_ID_FIELD) > size_t(P::INIT_ID_LENGTH) ||
            strnlen(gManager->GetDevice(slot)->GetDeviceName(), P::DEVICE_NAME_LENGTH + 1) >
                size_t(P::DEVICE_NAME_LENGTH))
            return false;
    const std::vector<UBYTE> status = gManager->BuildStatus();
    return status.size() >= size_t(P::STATUS_HEADER_LENGTH) && status[2] <= P::NUMBER_OF_DEVICES &&
           status.size() == size_t(P::STATUS_HEADER_LENGTH + P::STATUS_ENTRY_LENGTH * status[2]);
}
} // namespace SennheiserMediaControlManagerFuzzDetail

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    using namespace SennheiserMediaControlManagerFuzzDetail;
    cSilentEventLogger::Install();
    gRegistryRouter = new cRegistryRouter;
    gRegistryRouter->SetSyscallPollCanRun(true);
    gSink = new cFuzzSink;
    gDir = new QTemporaryDir;
    gStorage = new cNonVolatileStorageManager(gDir->path() + "/store", 0x10000, true, true);
    gManager = new cSennheiserMediaControlManager(*gStorage);
    ActLikeTheWorker(*gManager);
    for (UWORD parameter = P::M_INTERFACE_CONNECTED; parameter <= P::M_SET_SYSTEM_ENABLED; ++parameter)
        FuzzDelivery::Listen(*gManager, parameter, *gSink, parameter, 1);
    for (int slot : {0, 49})
        for (UWORD parameter = PARAMETER_BASE; parameter < PARAMETER_BASE + P::DEVICE_PARAMETERS; ++parameter)
            FuzzDelivery::Listen(*gManager->GetDevice(slot), parameter, *gSink, parameter, 1);
    gRegistryRouter->SyscallPoll();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace SennheiserMediaControlManagerFuzzDetail;
    if (!FuzzDelivery::DeliverToManagerOrSlot(
            data, size, *gManager, [](int n) -> cNetObject * { return gManager->GetDevice(n % 50); }, *gSink, true))
        return 0;
    if (!Sound())
        std::abort();
    return 0;
}
