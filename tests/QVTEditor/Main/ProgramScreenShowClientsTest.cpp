// The screens' show and scene clients in the running program: a peer finds
// them and their two scene data objects by name; the show client mirrors
// the show file manager's lists from the start and takes up a show stored
// there; the scene client takes up a rack scene stored and recalled on the
// rack's scene manager. What the clients hold is read from what the program
// prints of it.
#include "ProgramFixture.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateDataProtocol.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/ShowFileManagerProtocol.h"
#include "QVTCommon/Surface/SceneManagement/ShowKey.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramScreenShowClientsTest
{
namespace SFM = ShowFileManagerProtocol;

constexpr const char *LISTENER = "Program Screen Clients Test Listener";

std::string OnProgram(const char *name) { return std::string("127.0.0.1/") + name; }

std::vector<UBYTE> UserKey(const char *name)
{
    cJTNetMessage message;
    const sShowKey key(QString::fromLatin1(name), SHOW_LOCATION_USER, 0, QString());
    key.PutShowKeyInMessage(message, SFM::M_STORE);
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + sShowKey::MESSAGE_LENGTH);
}
} // namespace ProgramScreenShowClientsTest

// Both clients are made with the user interface after the first enquiry,
// with the scene client's data objects; the holder no longer leaves them out.
TEST_F(SharedKalixVantorScreens, TheScreensShowAndSceneClientsAreThereByName)
{
    using namespace ProgramScreenShowClientsTest;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        for (const char *name : {SFM::CLIENT_OBJECT_NAME, SceneManagerIntermediateProtocol::CLIENT_OBJECT_NAME,
                                 SceneManagerIntermediateDataProtocol::CLIENT_RACK_OBJECT_NAME,
                                 SceneManagerIntermediateDataProtocol::CLIENT_SURFACE_OBJECT_NAME})
            EXPECT_TRUE(finder.Appears(OnProgram(name))) << name;
    }
    for (const char *left : {"left out of the user interface: cShowManagerClient",
                             "left out of the user interface: cSceneManagerIntermediateClient",
                             "not wired: the show client"})
        EXPECT_TRUE(NeverPrinted(left)) << left;
}

// The client's sync ends with the current show's name; a show stored on the
// show file manager is then listed in the client's user list.
TEST_F(KalixVantorProgram, AShowStoredOnTheShowFileManagerIsListedByTheShowClient)
{
    using namespace ProgramScreenShowClientsTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput("Show recall finished: ", WaitLimits::ConditionMs()))
        << "the client's sync never ended";
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(OnProgram(SFM::OBJECT_NAME)));
        const UWORD manager = finder.Find(OnProgram(SFM::OBJECT_NAME));
        ASSERT_NE(manager, INVALID_HANDLE);
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 2);
        }
        EXPECT_FALSE(program.Output().contains("Show \"Gig\" listed"));
        finder.Send(manager, *listener, SFM::M_STORE, UserKey("Gig"));
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(SFM::M_STORE_REPLY).empty(); },
                                         WaitLimits::ConditionMs()));
        EXPECT_EQ(listener->ReceivedWithMethod(SFM::M_STORE_REPLY).front().mPayload,
                  std::vector<UBYTE>{SFM::ARCHIVE_REQUEST_STARTED});
        EXPECT_TRUE(program.WaitForOutput("Show \"Gig\" listed in User", WaitLimits::ConditionMs()));
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(program.Stop());
    EXPECT_TRUE(QFileInfo::exists(HomeRoots().mUserDataDirectory + QStringLiteral("Shows/User/Gig.tar.gz")));
}

// The scene client's rack data reads the rack's headers at the start; a
// scene stored on the rack's scene manager reaches the client's list, and
// its recall is reported as the last recalled scene with its name.
TEST_F(KalixVantorProgram, ARackSceneStoredAndRecalledReachesTheSceneClient)
{
    using namespace ProgramScreenShowClientsTest;
    using namespace SceneManagerProtocol;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput("Scene headers of the mix rack: 0 scenes stored", WaitLimits::ConditionMs()));
    // The client's last link, made after its rack data's: until then a
    // store's header notice would not reach the data.
    ASSERT_TRUE(program.WaitForOutput("Remote scene-update scope: ", WaitLimits::ConditionMs()));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const UWORD manager = finder.Find(OnProgram(RACK_OBJECT_NAME));
        ASSERT_NE(manager, INVALID_HANDLE);
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 2);
        }
        finder.Send(manager, *listener, M_STORE_SCENE, {0, 4, 0});
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(M_REPLY_OK).empty(); },
                                         WaitLimits::ConditionMs()));
        EXPECT_TRUE(program.WaitForOutput("Scene 5 of the mix rack: ", WaitLimits::ConditionMs()));
        EXPECT_TRUE(program.WaitForOutput("\" stored", WaitLimits::ConditionMs()));

        finder.Send(manager, *listener, P_RECALL_ROLE_0, {0, 4});
        EXPECT_TRUE(program.WaitForOutput("Scene 5 recalled: ", WaitLimits::ConditionMs()));
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(program.Stop());
}

} // namespace ProgramFixture
