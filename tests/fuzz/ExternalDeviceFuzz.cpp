// Feeds the rack's external device library with what a peer or a show file
// may send it: any method with any payload to the manager (its status and
// assignment handlers among them) or to one of its 50 slot objects. The
// manager's requests are carried out at once on the library, as its worker
// would, so that a status also runs the restores it asks for. After each
// input every node name must still be at most 8 bytes and the status a
// whole number of entries for at most 50 devices.
// Input: a target byte (bit 7: a raw method; low bits: manager or slot),
// two bytes of method, then the payload.
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "RirizOdu/Core/ExternalDevice/ExternalDevice.h"
#include "RirizOdu/Core/ExternalDeviceManager/ExternalDeviceManager.h"
#include "FuzzDelivery.h"
#include "SilentEventLogger.h"

#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace ExternalDeviceFuzzDetail
{
namespace P = ExternalDeviceProtocol;

// Hears what the objects inform and answers; keeps the core's own list
// messages for the base.
class cFuzzSink : public cNetObject
{
public:
    cFuzzSink() : cNetObject("External Device Fuzz Sink", P::DEVICE_PARAMETERS) {}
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
cExternalDeviceManager *gManager = nullptr;
cFuzzSink *gSink = nullptr;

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
    const std::vector<UBYTE> status = gManager->BuildStatus();
    return status.size() >= size_t(P::STATUS_HEADER_LENGTH) && status[2] <= P::NUMBER_OF_DEVICES &&
           status.size() == size_t(P::STATUS_HEADER_LENGTH + P::STATUS_ENTRY_LENGTH * status[2]);
}
} // namespace ExternalDeviceFuzzDetail

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    using namespace ExternalDeviceFuzzDetail;
    cSilentEventLogger::Install();
    gRegistryRouter = new cRegistryRouter;
    gRegistryRouter->SetSyscallPollCanRun(true);
    gSink = new cFuzzSink;
    gDir = new QTemporaryDir;
    gStorage = new cNonVolatileStorageManager(gDir->path() + "/store", 0x10000, true, true);
    gManager = new cExternalDeviceManager(*gStorage);
    ActLikeTheWorker(*gManager);
    for (UWORD parameter = P::M_UNASSIGN_ALL_SOURCES; parameter <= P::M_SET_SYSTEM_ACTIVE; ++parameter)
        FuzzDelivery::Listen(*gManager, parameter, *gSink, parameter, 1);
    for (int slot : {0, 49})
        for (UWORD parameter = PARAMETER_BASE; parameter < PARAMETER_BASE + P::DEVICE_PARAMETERS; ++parameter)
            FuzzDelivery::Listen(*gManager->GetDevice(slot), parameter, *gSink, parameter, 1);
    // Devices to work on, as the stack would report them.
    for (const char *name : {"ULXD1", "AD1", "QLXD1"})
        gManager->DeviceDiscovered(name, P::CATEGORY_AD, false, false);
    gRegistryRouter->SyscallPoll();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace ExternalDeviceFuzzDetail;
    if (!FuzzDelivery::DeliverToManagerOrSlot(
            data, size, *gManager, [](int n) -> cNetObject * { return gManager->GetDevice(n % 50); }, *gSink, true))
        return 0;
    if (!Sound())
        std::abort();
    return 0;
}
