// Feeds the rack's external device library with what a peer or a show file
// may send it: any method with any payload to the manager (its status and
// assignment handlers among them) or to one of its 50 slot objects. The
// manager's requests are carried out at once on the library, as its worker
// would, so that a status also runs the restores it asks for. After each
// input every node name must still be at most 8 bytes and the status a
// whole number of entries for at most 50 devices.
// Input: a target byte (bit 7: a raw method; low bits: manager or slot),
// two bytes of method, then the payload.
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "RirizOdu/Core/ExternalDevice/ExternalDevice.h"
#include "RirizOdu/Core/ExternalDeviceManager/ExternalDeviceManager.h"
#include "FuzzRackCore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace ExternalDeviceFuzzDetail
{
namespace P = ExternalDeviceProtocol;

static_assert(P::NUMBER_OF_DEVICES == FuzzRackCore::LIBRARY_SLOTS, "a library of 50 slots");

cExternalDeviceManager *gManager = nullptr;
FuzzRackCore::cInformSink *gSink = nullptr;

// The worker's part, at once and on this thread.
void ActLikeTheWorker(cExternalDeviceManager &m)
{
    using M = cExternalDeviceManager;
    QObject::connect(&m, &M::DeviceSetAudioSourceRequested, &m,
                     [&m](QString name, UBYTE channel, sAudioSource source) { m.DeviceAudioSourceSet(name, source, channel); });
    QObject::connect(&m, &M::DeviceSetAllAudioSourceRequested, &m,
                     [&m](QString name, UBYTE category, UBYTE count, UBYTE mode, sAudioSource s0, sAudioSource s1,
                          sAudioSource s2, sAudioSource s3) {
                         m.DeviceAllAudioSourceSet(name, category, count, mode, s0, s1, s2, s3);
                     });
    QObject::connect(&m, &M::ClearAllUnconnectedAndMutedDevices, &m, [&m] { m.ClearingAllUnconnectedAndMutedDevices(); });
    QObject::connect(&m, &M::UnassignAllUnconnectedChannels, &m, [&m] { m.UnassigningAllUnconnectedChannels(); });
    QObject::connect(&m, &M::UnassignAllChannels, &m, [&m] { m.UnassigningAllChannels(); });
}

bool Sound()
{
    for (int slot = 0; slot < P::NUMBER_OF_DEVICES; ++slot)
        if (strnlen(gManager->GetDevice(slot)->GetNodeName(), P::NODE_NAME_FIELD) > size_t(P::NODE_NAME_LENGTH))
            return false;
    return FuzzRackCore::IsWholeStatus(gManager->BuildStatus(), P::STATUS_HEADER_LENGTH, P::STATUS_ENTRY_LENGTH);
}
} // namespace ExternalDeviceFuzzDetail

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    using namespace ExternalDeviceFuzzDetail;
    cNonVolatileStorageManager &storage = FuzzRackCore::Start();
    gSink = new FuzzRackCore::cInformSink("External Device Fuzz Sink", P::DEVICE_PARAMETERS);
    gManager = new cExternalDeviceManager(storage);
    ActLikeTheWorker(*gManager);
    FuzzRackCore::ListenToLibrary(*gManager, P::M_UNASSIGN_ALL_SOURCES, P::M_SET_SYSTEM_ACTIVE, P::DEVICE_PARAMETERS,
                                  *gSink);
    // Devices to work on, as the stack would report them.
    for (const char *name : {"ULXD1", "AD1", "QLXD1"})
        gManager->DeviceDiscovered(name, P::CATEGORY_AD, false, false);
    gRegistryRouter->SyscallPoll();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace ExternalDeviceFuzzDetail;
    if (!FuzzRackCore::DeliverToLibrary(data, size, *gManager, *gSink))
        return 0;
    if (!Sound())
        std::abort();
    return 0;
}
