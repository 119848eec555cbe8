// Requests a touch screen on another unit sends the surface, from a peer on
// a link: a new target rack is stored in the rack files and passed on; a
// target rack that asks for a shutdown restarts the program, whose next
// pass runs on the new target; a safe shut-down that quits ends the
// program with status 0, and one that does not quit closes the links.
#include "ProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/QT/NetworkConnection.h"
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

TEST_F(KalixVantorProgram, ShutDownAndRetargetRequestsFromALinkAreTakenAndARetargetRestarts)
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
        // shutdown: the program restarts, and its next pass boots on the
        // target just stored, without being started by hand.
        const int before = program.Output().size();
        ASSERT_NO_FATAL_FAILURE(
            SendToIdentification(mPort, Ident::P_SURFACE_TARGET_RACK, {1, 1, 'p', 'e', 'e', 'r', 0}, false));
        ASSERT_TRUE(program.WaitForOutput("Booted in:", WaitLimits::BootMs(), before))
            << "ended instead of booting its next pass";
        ASSERT_EQ(program.Process().state(), QProcess::Running);
        EXPECT_EQ(Contents(hostNameFile), QByteArray("peer"));
        EXPECT_EQ(Contents(offlineModeFile), QByteArray("offline"));

        // The next pass serves links as the first did; a safe shut-down that
        // quits ends it.
        ASSERT_NO_FATAL_FAILURE(SendToIdentification(mPort, Ident::M_SURFACE_SAFE_SHUTDOWN, {1}, false));
        ASSERT_TRUE(EndedWithStatusZero(program));
        EXPECT_FALSE(program.Output().contains("refused from link")) << program.Output().constData();
    }
    EXPECT_EQ(Contents(hostNameFile), QByteArray("peer"));
    EXPECT_EQ(Contents(offlineModeFile), QByteArray("offline"));
}

// A safe shut-down without quitting takes every link down at once: the peer
// that asked sees its link close while the program's window stays, and the
// program still ends in order on SIGTERM.
TEST_F(KalixVantorProgram, AShutDownWithoutQuitClosesThePeersLink)
{
    namespace Ident = IdentificationProtocol;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    int before = 0;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const UWORD handle =
            finder.Find(std::string("127.0.0.1/") + Ident::SURFACE_IDENTIFICATION_NAME);
        ASSERT_NE(handle, INVALID_HANDLE);
        const auto links = [] {
            cNetworkConnection *table = cNetworkConnection::Existing();
            return table != nullptr ? int(table->GetNumberOfConnections()) : -1;
        };
        ASSERT_EQ(links(), 1);
        std::unique_ptr<cListener> sender;
        {
            cSyscallPollLocker lock;
            sender = std::make_unique<cListener>("Program Test Link Requester", 1);
        }
        before = program.Output().size();
        finder.Send(handle, *sender, Ident::M_SURFACE_SAFE_SHUTDOWN, {0});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return links() == 0; }))
            << "the link stayed open after the shut-down";
        EXPECT_EQ(program.Process().state(), QProcess::Running) << "a shut-down without quit ended the program";
        cSyscallPollLocker lock;
        sender.reset();
    }
    EXPECT_TRUE(program.Stop());
    EXPECT_EQ(program.Process().exitCode(), 0);
    // Nothing later in the pass looks for the table that went, nor makes
    // another one.
    const QByteArray after = program.Output().mid(before);
    EXPECT_FALSE(after.contains("ERROR")) << after.constData();
    EXPECT_FALSE(after.contains("Network Connection access after destruction")) << after.constData();
}

} // namespace ProgramFixture
