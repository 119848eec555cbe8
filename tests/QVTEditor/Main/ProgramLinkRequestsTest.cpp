// Requests that would end, freeze or restart the running program, sent by a
// peer on a link: the surface's shut-down (with and without quitting) and a
// new target rack (with and without its restart flag). The program refuses
// them, keeps serving, keeps its rack files and ends cleanly on SIGTERM.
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
// All of `path`, or "<missing>".
QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

int Count(const QByteArray &text, const QByteArray &line)
{
    int found = 0;
    for (int at = text.indexOf(line); at >= 0; at = text.indexOf(line, at + 1))
        ++found;
    return found;
}
} // namespace ProgramLinkRequestsTest

// One program takes all four in turn, each from a peer of its own, and must
// still be serving after each: on their own they once ended the program (a
// quitting shut-down after 1.2 s, a target with its restart flag), stopped
// its dispatch under a live window (a shut-down without quitting) or
// rewrote the rack files (any target).
TEST_F(KalixVantorProgram, ShutDownAndRetargetRequestsFromALinkAreRefusedAndTheProgramKeepsServing)
{
    namespace Ident = IdentificationProtocol;
    using namespace ProgramLinkRequestsTest;
    struct sRequest
    {
        const char *mCase;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    };
    const sRequest requests[] = {
        {"shut down and quit", Ident::M_SURFACE_SAFE_SHUTDOWN, {1}},
        {"shut down, no quit", Ident::M_SURFACE_SAFE_SHUTDOWN, {0}},
        {"target rack, restart", Ident::P_SURFACE_TARGET_RACK, {1, 0, 'p', 'e', 'e', 'r', 0}},
        {"target rack, no restart", Ident::P_SURFACE_TARGET_RACK, {0, 1, 'p', 'e', 'e', 'r', 0}},
    };
    const QString hostNameFile = HomeRoots().mPersistentDataDirectory + "VantorStageBoxHostName.dat";
    const QString offlineModeFile = HomeRoots().mPersistentDataDirectory + "VantorStageBoxOfflineMode.dat";
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    const std::string identification = std::string("127.0.0.1/") + Ident::SURFACE_IDENTIFICATION_NAME;
    UWORD handle = INVALID_HANDLE;
    for (const sRequest &request : requests)
    {
        SCOPED_TRACE(request.mCase);
        const int from = program.Output().size();
        {
            cPeerUnit peer(mPort);
            cNameFinder &finder = peer.Finder();
            // The find opens this peer's link.
            const UWORD found = finder.Find(identification);
            ASSERT_NE(found, INVALID_HANDLE);
            if (handle != INVALID_HANDLE)
                EXPECT_EQ(found, handle) << "the same object throughout";
            handle = found;
            // What the surface wrote at its first boot: no target, not offline.
            EXPECT_EQ(Contents(hostNameFile), QByteArray());
            EXPECT_EQ(Contents(offlineModeFile), QByteArray("off"));
            std::unique_ptr<cListener> sender;
            {
                cSyscallPollLocker lock;
                sender = std::make_unique<cListener>("Program Test Link Requester", 1);
            }
            // Twice: the second is refused without a word.
            finder.Send(handle, *sender, request.mMethod, request.mPayload);
            finder.Send(handle, *sender, request.mMethod, request.mPayload);
            EXPECT_TRUE(program.WaitForOutput("refused from link", WaitLimits::ConditionMs(), from));
            // A quitting shut-down took 1.2 s to end the program: wait past it.
            program.ReadFor(2000);
            ASSERT_EQ(program.Process().state(), QProcess::Running) << program.Output().constData();
            // The dispatch still answers finds.
            EXPECT_NE(finder.Find(std::string("127.0.0.1/") + MixMixerProtocol::OBJECT_NAME), INVALID_HANDLE);
            EXPECT_EQ(finder.Find(identification), handle);
            {
                cSyscallPollLocker lock;
                sender.reset();
            }
        }
        EXPECT_EQ(Count(program.Output().mid(from), "refused from link"), 1) << program.Output().mid(from).constData();
    }
    EXPECT_TRUE(program.Stop());
    EXPECT_EQ(Contents(hostNameFile), QByteArray());
    EXPECT_EQ(Contents(offlineModeFile), QByteArray("off"));
    EXPECT_FALSE(program.Output().contains("Surface Shutdown Requested")) << program.Output().constData();
}

} // namespace ProgramFixture
