// Feeds the custom controller service whatever a client may send it: any
// request from any connection and handle with any payload (logins, uploads,
// downloads, name/parameter requests, scene inputs), connection ends and
// ticks, over a configuration file in a temporary folder. The reply worker
// runs on its own thread as in the rack.
// Input: flags, method (an index into the known methods, or two raw bytes
// with flag 2), connection id, source handle, then the payload.
#include "CustomController/Global/ConfigManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/CustomControllerProtocol.h"
#include "SilentEventLogger.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace CustomControllerRequestFuzz
{
namespace Protocol = CustomControllerProtocol;

class cFuzzConfigManager : public CustomController::cConfigManager
{
public:
    explicit cFuzzConfigManager(const QString &path) : cConfigManager(Protocol::CONFIG_MANAGER_NAME, 0xFFFF, path) {}
    void GetNetObjectNameAndParameter(const std::string &path, UWORD &status,
                                      CustomController::tNameParamPairs &result) override
    {
        result.clear();
        status = path.size() % 2 ? 0 : 1;
        result.emplace_back(path, UWORD(path.size()));
    }
    // Profile 0 is "Admin" with the empty-password text; profile 1 has an
    // empty name and password, so that short inputs can log in too.
    std::string UserName(UWORD profile) override { return profile == 0 ? "Admin" : ""; }
    std::string UserPassword(UWORD profile) override { return profile == 0 ? "1569401093" : ""; }
    bool UserHasPassword(UWORD profile) override { return profile == 0; }
    bool UserIsActive(UWORD profile) override { return profile < 3; }
    UWORD NumberOfUserProfiles() const override { return 10; }
    std::string GetSceneName(UWORD scene) const override { return scene % 2 ? "Verse 2" : "Chorus"; }
};

const UWORD gKnownMethods[] = {Protocol::M_GET_RUNNER_CONFIG,  Protocol::M_GET_FULL_CONFIG,
                               Protocol::M_STORE_CONFIG,       Protocol::M_REQUEST_NAME_PARAM,
                               Protocol::M_AUTHENTICATE,       Protocol::M_FORGET_NAME_PARAM,
                               Protocol::M_ADD_SYNC_CLIENT,    Protocol::P_CURRENT_SCENE,
                               Protocol::P_SCENE_HEADER_CHANGED, Protocol::P_CONFIG_FILE_EXISTS};

QCoreApplication *gApplication = nullptr;
QTemporaryDir *gFolder = nullptr;
cFuzzConfigManager *gManager = nullptr;
} // namespace CustomControllerRequestFuzz

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    using namespace CustomControllerRequestFuzz;
    cSilentEventLogger::Install();
    gApplication = new QCoreApplication(*argc, *argv);
    gFolder = new QTemporaryDir;
    gRegistryRouter = new cRegistryRouter;
    cSyscallPollLocker lock;
    gManager = new cFuzzConfigManager(gFolder->filePath(Protocol::CONFIG_FILE_NAME));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace CustomControllerRequestFuzz;
    constexpr size_t HEAD = 5;
    if (size < HEAD || size - HEAD > 0xFFFF)
        return 0;
    const uint8_t flags = data[0];
    const UWORD raw = UWORD((data[1] << 8) | data[2]);
    const UWORD method = (flags & 2) ? raw : gKnownMethods[raw % (sizeof gKnownMethods / sizeof gKnownMethods[0])];
    const UWORD length = UWORD(size - HEAD);
    cJTNetMessage message{length};
    message.mMethod = method;
    message.mConnectionId = UWORD(data[3] & 3);
    message.mSource = data[4];
    message.mDestination = gManager->GetHandle();
    message.SetLength(length);
    if (length)
        std::memcpy(message.GetDataBuffer(), data + HEAD, length);
    cSyscallPollLocker lock;
    gManager->EntrypointMessage(message);
    if (flags & 4)
        for (int tick = 0; tick <= CustomController::cConfigManager::SCENE_CHANGE_TICKS; ++tick)
            gManager->ActionTick();
    if (flags & 8)
        gManager->ConnectionTerminated(message.mConnectionId, true);
    if (flags & 16)
        gManager->UpdateNewObject(message.mConnectionId, message.mSource, PARAMETER_BASE, method);
    gRegistryRouter->SetSyscallPollCanRun(true);
    gRegistryRouter->SyscallPoll();
    return 0;
}
