// The running program's home screen as a second unit on loopback sees it:
// its login form's user list has its encoder driver, the status tree's
// nodes and the remote I/O status managers are there, and the home
// screen's QML builds without a complaint. The system information follows
// the editor's remote connection through the state the program hands the
// screens, and the application reaches the remote connection manager and
// the touch-screen dialog through its own types.
#include "ProgramFixture.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/HomeScreenStatusProtocol.h"
#include "QVTCommon/Protocol/LoginFormProtocol.h"

#include <gtest/gtest.h>

#include <string>

namespace ProgramFixture
{
namespace ProgramHomeScreenTest
{
std::string OnProgram(const std::string &name)
{
    return "127.0.0.1/" + name;
}
} // namespace ProgramHomeScreenTest

TEST_F(SharedKalixVantorScreens, TheHomeScreenHasItsLoginListDriverAndItsTreeAndItsQmlBuilds)
{
    using namespace ProgramHomeScreenTest;
    namespace H = HomeScreenStatusProtocol;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        UWORD list = INVALID_HANDLE;
        ASSERT_TRUE(cPeerUnit::WaitUntil(
            [&] { return (list = finder.Find(OnProgram(LoginFormProtocol::USER_SELECT_NAME))) != INVALID_HANDLE; }))
            << "the home screen's login form has no user list driver";
        for (const std::string &name : {std::string(H::RACK_NODE_NAME), std::string(H::SURFACE_NODE_NAME),
                                        H::IOPortNodeName(0), H::IOPortNodeName(4)})
            EXPECT_NE(finder.Find(OnProgram(name)), INVALID_HANDLE) << name;
        // A surface encoder's link to the list is taken: the driver answers
        // its sync link.
        constexpr const char *LISTENER = "Program Test Login List Listener";
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 1);
            RequestParameterLink(OnProgram(LoginFormProtocol::USER_SELECT_NAME), PARAMETER_BASE, LISTENER,
                                 PARAMETER_BASE, true, false);
        }
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
            << "the list driver never answered";
        {
            cSyscallPollLocker lock;
            listener.reset();
        }
    }
    EXPECT_TRUE(NeverPrinted("qrc:/Home/"));
    EXPECT_TRUE(NeverPrinted("ChildOf.svg"));
    EXPECT_TRUE(NeverPrinted("not wired: remote connection"));
    EXPECT_TRUE(NeverPrinted("No touch-screen dialog"));
}
} // namespace ProgramFixture
