// Feeds a controller manager what a unit, its router or any peer may send:
// replies of any length from any link and handle in every identification
// step (finding, type, version, name, settings, firmware transfer) and the
// five parameters, with ticks, renames, re-addressing and ended links
// between. The firmware folder holds a version the unit never reports and
// an image of a few blocks, so that transfers start.
// Input: a run of steps, each a selector byte, a link byte, a handle byte,
// a length byte and that many payload bytes.
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/IPCtlrManagerBase.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "SilentEventLogger.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace
{
QTemporaryDir *gDir = nullptr;
cNonVolatileStorageManager *gStorage = nullptr;
cIPCtlrManagerBase *gManager = nullptr;

void Drain()
{
    gRegistryRouter->SetSyscallPollCanRun(true);
    gRegistryRouter->SyscallPoll();
}

void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// The link and handle a step names: 0 the local link or the router, 1 the
// unit's, anything else as it stands.
UWORD LinkOf(uint8_t selector)
{
    return selector == 0 ? LOCAL_CONNECTION_ID : selector == 1 ? gManager->GetUnitConnectionId() : selector;
}
UWORD HandleOf(uint8_t selector)
{
    return selector == 0 ? ROUTER_HANDLE : selector == 1 ? gManager->GetUnitHandle() : selector;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    cSilentEventLogger::Install();
    gRegistryRouter = new cRegistryRouter;
    gDir = new QTemporaryDir;
    const QString firmware = gDir->filePath("Device Firmware/");
    QDir().mkpath(firmware);
    for (const char *name : {"NR5", "NR9", "NR2", "NRG9"})
    {
        Write(firmware + name + "FirmwareVersion.txt", "  V2.00 \n");
        Write(firmware + name + "Firmware.bin", QByteArray(1300, '\x5A'));
    }
    sServicePaths paths;
    paths.mDeviceFirmwareDirectory = firmware;
    SetServicePaths(paths);
    gStorage = new cNonVolatileStorageManager(gDir->filePath("Rack SRAM"), 0x1000, false, false);
    gManager = new cIPCtlrManagerBase("Fuzz NR5 Manager 01", IPCTLR_MANAGER_TYPE_0, 0, *gStorage,
                                      IPControllerHolderProtocol::NR5_MANAGER_PARAMETERS);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Each input starts from a manager looking for its unit.
    gManager->SetLocalDeviceLinking(true);
    gManager->SetTargetHostName("localhost");
    gManager->SetInhibitConnection(false);
    gManager->SetSurfaceLockDisconnect(false);
    gManager->ConnectToUnit();
    Drain();

    size_t at = 0;
    while (at + 4 <= size)
    {
        const uint8_t selector = data[at];
        const uint8_t link = data[at + 1];
        const uint8_t handle = data[at + 2];
        const size_t length = std::min<size_t>(data[at + 3], size - at - 4);
        const uint8_t *payload = data + at + 4;
        at += 4 + length;

        cJTNetMessage message{UWORD(length)};
        message.mConnectionId = LinkOf(link);
        message.mDestination = gManager->GetHandle();
        message.mSource = HandleOf(handle);
        if (length)
            memcpy(message.GetDataBuffer(), payload, length);
        // No dotted hosts: their reachability test needs the GUI thread's
        // loop, which a fuzzer has not.
        UBYTE *bytes = message.GetDataBuffer();
        if (length)
            std::replace(bytes, bytes + length, UBYTE('.'), UBYTE('-'));
        switch (selector % 12)
        {
        case 0:
        case 1:
        case 2:
        case 3: message.mMethod = M_REPLY_OK; break;
        case 4: message.mMethod = M_REPLY_FAIL; break;
        case 5: message.mMethod = UWORD(PARAMETER_BASE + handle % 5); break;
        case 6:
            for (int i = 0; i < link; ++i)
                gManager->ActionTickBase();
            continue;
        case 7: gManager->ConnectionTerminated(LinkOf(link), true); continue;
        case 8:
        {
            char text[24] = {};
            if (length)
                memcpy(text, bytes, std::min<size_t>(length, sizeof text - 1));
            if (handle & 1)
                gManager->SetUnitName(text);
            else
                gManager->SetTargetHostName(text);
            continue;
        }
        case 9:
            gManager->SetNetworkSettings(link & 1, ULONG(handle) << 24 | 0x10203, 0xFFFFFF00, 0x7F000001, link & 2);
            continue;
        case 10: gManager->SetLocalDeviceLinking(link & 1); continue;
        default: gManager->ConnectToUnit(); continue;
        }
        gManager->EntrypointMessage(message);
        Drain();
    }
    Drain();
    return 0;
}
