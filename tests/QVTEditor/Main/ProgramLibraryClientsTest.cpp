// The screens' library and scene import clients in the running program: a
// peer finds both by name; a library stored on the surface's library file
// manager reaches the library client's user list (and the user library
// file); a show load asked of the scene import manager gives its result to
// the import client. What the clients hold is read from what the program
// prints of it: the peer cannot call the clients themselves.
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/LibraryFileManagerProtocol.h"
#include "QVTCommon/Protocol/SceneImportManagerProtocol.h"
#include "QVTCommon/Surface/LibraryData.h"
#include "QVTCommon/Surface/SceneManagement/ShowKey.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramLibraryClientsTest
{
namespace LFMP = LibraryFileManagerProtocol;
namespace SIMP = SceneImportManagerProtocol;

constexpr const char *LISTENER = "Program Library Clients Test Listener";

std::string OnProgram(const char *name) { return std::string("127.0.0.1/") + name; }

std::vector<UBYTE> Bytes(const cJTNetMessage &message)
{
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

// A user compressor library with one stored block.
std::vector<UBYTE> UserCompressorLibrary(const char *name)
{
    cLibraryData library(QString::fromLatin1(name), LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP);
    library.AddLibraryData({7, 8, 9}, LIBRARY_OBJECT_COMPRESSOR);
    cJTNetMessage message;
    library.PutLibraryInMessage(message, LFMP::P_USER_CREATE);
    return Bytes(message);
}
} // namespace ProgramLibraryClientsTest

// Both clients are made with the user interface after the first enquiry.
TEST_F(SharedKalixVantorScreens, TheScreensLibraryAndSceneImportClientsAreThereByName)
{
    using namespace ProgramLibraryClientsTest;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        for (const char *name : {LFMP::CLIENT_OBJECT_NAME, SIMP::CLIENT_OBJECT_NAME})
            EXPECT_TRUE(finder.Appears(OnProgram(name))) << name;
    }
    for (const char *left : {"left out of the user interface: cLibraryManagerClient",
                             "left out of the user interface: cSceneImportManagerClient"})
        EXPECT_TRUE(NeverPrinted(left)) << left;
}

// A library stored on the library file manager is written to the user
// library file and reaches the client, through its link or its sync; the
// next start brings it to the client by the sync alone.
TEST_F(KalixVantorProgram, ALibraryStoredOnTheLibraryFileManagerReachesTheLibraryClient)
{
    using namespace ProgramLibraryClientsTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(OnProgram(LFMP::CLIENT_OBJECT_NAME)));
        const UWORD manager = finder.Find(OnProgram(LFMP::OBJECT_NAME));
        ASSERT_NE(manager, INVALID_HANDLE);
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 2);
        }
        EXPECT_FALSE(program.Output().contains("Library \"Vox\" held"));
        finder.Send(manager, *listener, LFMP::P_USER_CREATE, UserCompressorLibrary("Vox"));
        EXPECT_TRUE(program.WaitForOutput("Library \"Vox\" held in User", WaitLimits::ConditionMs()));
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(program.Stop());
    QFile file(HomeRoots().mUserDataDirectory + QStringLiteral("Libraries/User/Library.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Vox"));

    cRunningProgram again(KalixVantor());
    ASSERT_TRUE(again.Running());
    EXPECT_TRUE(again.WaitForOutput("Library \"Vox\" held in User (1 libraries)", WaitLimits::ConditionMs()));
    EXPECT_TRUE(again.Stop());
}

// The program gives the import manager no scene manager yet, so a load
// fails; its result is published to every listener, the client among them.
TEST_F(KalixVantorProgram, AShowLoadForImportGivesItsResultToTheImportClient)
{
    using namespace ProgramLibraryClientsTest;
    cProbedProgram booted(KalixVantor());
    cRunningProgram &program = booted.Program();
    cProgramProbe &probe = booted.Probe();
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(OnProgram(SIMP::CLIENT_OBJECT_NAME)));
        const UWORD manager = finder.Find(OnProgram(SIMP::OBJECT_NAME));
        ASSERT_NE(manager, INVALID_HANDLE);
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 2);
        }
        cJTNetMessage message;
        sShowKey(QStringLiteral("Gig"), SHOW_LOCATION_USER, 0, QString()).PutShowKeyInMessage(message, SIMP::M_LOAD_SHOW);
        const std::string expected = "Scene import result 1 on " + std::to_string(SIMP::P_LOAD_SHOW_RESULT);
        // The client links to the result after it appears, the manager's
        // only listener there: the load is asked for once it is made.
        EXPECT_TRUE(probe.WaitForListeners(SIMP::OBJECT_NAME, SIMP::P_LOAD_SHOW_RESULT, 1))
            << "the client never linked to the import manager's result";
        finder.Send(manager, *listener, SIMP::M_LOAD_SHOW, Bytes(message));
        EXPECT_TRUE(program.WaitForOutput(QByteArray::fromStdString(expected), WaitLimits::ConditionMs()));
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(program.Stop());
}

} // namespace ProgramFixture
