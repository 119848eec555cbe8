// Requests a touch screen on another unit sends the surface, from a peer on
// a link: a new target rack is stored in the rack files and passed on, a
// safe shut-down that quits ends the program, and a target rack that asks
// for a shutdown ends it too (it connects to the new target when it is
// started again), with status 0 and no second pass.
#include "ProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTEditor/FileLocations/FileLocationRoots.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramLinkRequestsTest
{
// The surface's rack files in the program's home.
const char *const HOST_NAME_FILE = "VantorStageBoxHostName.dat";
const char *const OFFLINE_MODE_FILE = "VantorStageBoxOfflineMode.dat";

// All of `path`, or "<missing>".
QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Sends `method` with `payload` to the surface identification of the
// program on `port`, from a peer of its own that is gone on return. With
// `heard`, it waits until the dispatch has answered a later find; a request
// that ends the program is not waited for.
void SendToIdentification(quint16 port, UWORD method, const std::vector<UBYTE> &payload, bool heard)
{
    const std::string identification =
        std::string("127.0.0.1/") + IdentificationProtocol::SURFACE_IDENTIFICATION_NAME;
    cPeerUnit peer(port);
    cNameFinder &finder = peer.Finder();
    const UWORD handle = finder.Find(identification);
    ASSERT_NE(handle, INVALID_HANDLE);
    std::unique_ptr<cListener> sender;
    {
        cSyscallPollLocker lock;
        sender = std::make_unique<cListener>("Program Test Link Requester", 1);
    }
    finder.Send(handle, *sender, method, payload);
    if (heard)
        EXPECT_NE(finder.Find(std::string("127.0.0.1/") + MixMixerProtocol::OBJECT_NAME), INVALID_HANDLE);
    cSyscallPollLocker lock;
    sender.reset();
}

// The program ended by itself, in order and with status 0.
::testing::AssertionResult EndedWithStatusZero(cRunningProgram &program)
{
    if (!program.WaitForEnd())
        return ::testing::AssertionFailure() << "did not end: " << program.Output().constData();
    if (program.Process().exitStatus() != QProcess::NormalExit || program.Process().exitCode() != 0)
        return ::testing::AssertionFailure() << "status " << program.Process().exitCode() << ": "
                                             << program.Output().constData();
    return ::testing::AssertionSuccess();
}
} // namespace ProgramLinkRequestsTest

TEST_F(KalixVantorProgram, ShutDownAndRetargetRequestsFromALinkAreTaken)
{
    namespace Ident = IdentificationProtocol;
    using namespace ProgramLinkRequestsTest;
    const QString hostNameFile = HomeRoots().mPersistentDataDirectory + HOST_NAME_FILE;
    const QString offlineModeFile = HomeRoots().mPersistentDataDirectory + OFFLINE_MODE_FILE;
    {
        cRunningProgram program(KalixVantor());
        ASSERT_TRUE(program.Running());
        // What the surface wrote at its first boot: no target, not offline.
        EXPECT_EQ(Contents(hostNameFile), QByteArray());
        EXPECT_EQ(Contents(offlineModeFile), QByteArray("off"));
        ASSERT_NO_FATAL_FAILURE(
            SendToIdentification(mPort, Ident::P_SURFACE_TARGET_RACK, {0, 1, 'f', 'a', 'r', 0}, true));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Contents(hostNameFile) == "far"; }));
        EXPECT_EQ(Contents(offlineModeFile), QByteArray("offline"));
        EXPECT_EQ(program.Process().state(), QProcess::Running) << "no shutdown asked";

        // The rack of this computer again, under a name of its own, with a
        // shutdown: the program ends, it does not start a second pass.
        ASSERT_NO_FATAL_FAILURE(
            SendToIdentification(mPort, Ident::P_SURFACE_TARGET_RACK, {1, 1, 'p', 'e', 'e', 'r', 0}, false));
        ASSERT_TRUE(EndedWithStatusZero(program));
        EXPECT_FALSE(program.Output().contains("System Restart")) << "ended, not restarted";
        EXPECT_FALSE(program.Output().contains("refused from link")) << program.Output().constData();
    }
    EXPECT_EQ(Contents(hostNameFile), QByteArray("peer"));
    EXPECT_EQ(Contents(offlineModeFile), QByteArray("offline"));

    cRunningProgram again(KalixVantor());
    ASSERT_TRUE(again.Running()) << "started again for the new target";
    ASSERT_NO_FATAL_FAILURE(SendToIdentification(mPort, Ident::M_SURFACE_SAFE_SHUTDOWN, {1}, false));
    ASSERT_TRUE(EndedWithStatusZero(again));
    EXPECT_FALSE(again.Output().contains("refused from link")) << again.Output().constData();
}

} // namespace ProgramFixture
