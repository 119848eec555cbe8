// Feeds the rack's web server control manager and the editor's control
// client whatever a peer may send them: any method from any connection and
// handle, with any payload, including the password check and its lock-out,
// the start and stop commands, link requests, the mirrored parameters and
// the authentication answers. Queued work of the client runs between
// inputs.
// Input: flags, method (two bytes, big-endian, or an index into the known
// methods), connection id, source handle, then the payload.
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/HttpControlProtocol.h"
#include "SilentEventLogger.h"
#include "Updater/Common/StageBoxHttpControlClient.h"
#include "Updater/Common/StageBoxHttpControlManager.h"
#include "Updater/Common/UpdaterEndpoint.h"

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace HttpControlFuzz
{
constexpr ULONG ADMIN_VALUE = 0x12345678;
// The client believes the manager lives here, so that its answers count.
constexpr UWORD MANAGER_CONNECTION = 1;
constexpr UWORD MANAGER_HANDLE = 7;

const UWORD gKnownMethods[] = {HttpControlProtocol::M_AUTHENTICATE,
                               HttpControlProtocol::M_START_SERVER,
                               HttpControlProtocol::M_STOP_SERVER,
                               HttpControlProtocol::P_SERVER_CONTROL_DISABLED,
                               HttpControlProtocol::P_SERVER_RUNNING,
                               M_REPLY_OK,
                               M_REPLY_FAIL,
                               PARAMETER_BASE + HttpControlProtocol::NUMBER_OF_PARAMETERS};

QCoreApplication *gApplication = nullptr;
QTemporaryDir *gHome = nullptr;
cStageBoxHttpControlManager *gManager = nullptr;
cStageBoxHttpControlClient *gClient = nullptr;

void Drain()
{
    gRegistryRouter->SetSyscallPollCanRun(true);
    gRegistryRouter->SyscallPoll();
    QCoreApplication::processEvents();
}
} // namespace HttpControlFuzz

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    using namespace HttpControlFuzz;
    cSilentEventLogger::Install();
    gApplication = new QCoreApplication(*argc, *argv);
    gHome = new QTemporaryDir;
    cUpdaterEndpoint::SetHomeFolder(gHome->path());
    gRegistryRouter = new cRegistryRouter;
    gManager = new cStageBoxHttpControlManager(HttpControlProtocol::MANAGER_NAME, false, [] {
        sAdminProfileValue admin;
        admin.mActive = true;
        admin.mPasswordValue = ADMIN_VALUE;
        return admin;
    });
    {
        cSyscallPollLocker lock;
        gClient = new cStageBoxHttpControlClient(HttpControlProtocol::CLIENT_NAME,
                                                 QString("127.0.0.1/") + HttpControlProtocol::MANAGER_NAME);
        gClient->FoundObject(HttpControlProtocol::MANAGER_NAME, MANAGER_CONNECTION, MANAGER_HANDLE);
    }
    Drain();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace HttpControlFuzz;
    constexpr size_t HEAD = 5;
    if (size < HEAD || size - HEAD > 0xFFFF)
        return 0;
    const uint8_t flags = data[0];
    const UWORD raw = UWORD((data[1] << 8) | data[2]);
    const size_t known = sizeof gKnownMethods / sizeof gKnownMethods[0];
    const UWORD method = (flags & 2) ? raw : gKnownMethods[raw % known];
    // The client awaits an answer only after asking.
    if (flags & 4)
        gClient->AuthenticateUser(ADMIN_VALUE);
    cNetObject *target = (flags & 1) ? static_cast<cNetObject *>(gClient) : static_cast<cNetObject *>(gManager);
    const UWORD length = UWORD(size - HEAD);
    cJTNetMessage message{length};
    message.mMethod = method;
    message.mConnectionId = UWORD(data[3] & 3);
    message.mSource = data[4];
    message.mDestination = target->GetHandle();
    message.SetLength(length);
    if (length)
        std::memcpy(message.GetDataBuffer(), data + HEAD, length);
    {
        cSyscallPollLocker lock;
        target->EntrypointMessage(message);
    }
    Drain();
    return 0;
}
