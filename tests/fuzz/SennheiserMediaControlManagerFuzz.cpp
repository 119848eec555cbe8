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
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "RirizOdu/Core/SennheiserMediaControlManager/SennheiserMediaControlDevice.h"
#include "RirizOdu/Core/SennheiserMediaControlManager/SennheiserMediaControlManager.h"
#include "FuzzRackCore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace SennheiserMediaControlManagerFuzzDetail
{
namespace P = SennheiserMediaControlProtocol;

static_assert(P::NUMBER_OF_DEVICES == FuzzRackCore::LIBRARY_SLOTS, "a library of 50 slots");

cSennheiserMediaControlManager *gManager = nullptr;
FuzzRackCore::cInformSink *gSink = nullptr;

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
    return FuzzRackCore::IsWholeStatus(gManager->BuildStatus(), P::STATUS_HEADER_LENGTH, P::STATUS_ENTRY_LENGTH);
}
} // namespace SennheiserMediaControlManagerFuzzDetail

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    using namespace SennheiserMediaControlManagerFuzzDetail;
    cNonVolatileStorageManager &storage = FuzzRackCore::Start();
    gSink = new FuzzRackCore::cInformSink("Sennheiser Media Control Fuzz Sink", P::DEVICE_PARAMETERS);
    gManager = new cSennheiserMediaControlManager(storage);
    ActLikeTheWorker(*gManager);
    FuzzRackCore::ListenToLibrary(*gManager, P::M_INTERFACE_CONNECTED, P::M_SET_SYSTEM_ENABLED, P::DEVICE_PARAMETERS,
                                  *gSink);
    gRegistryRouter->SyscallPoll();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace SennheiserMediaControlManagerFuzzDetail;
    if (!FuzzRackCore::DeliverToLibrary(data, size, *gManager, *gSink))
        return 0;
    if (!Sound())
        std::abort();
    return 0;
}
