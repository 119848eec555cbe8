// The running program's screen corners, as a second unit on loopback meets
// them: new scene positions and a Go reported to the program's scene client
// slide the unified screen's scene panels into view and flash the current
// scene, through the corners the dialog builds and the client it links.
// The corners add no net objects of their own.
#include "ProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ProgramFixture
{
namespace ProgramScreenCornersTest
{
constexpr const char *LISTENER = "Program Screen Corners Test Listener";
// Printed once the dialog has built its screens, the corners among them.
constexpr char INTERFACE_BUILT[] = "UID Complete in:";

std::unique_ptr<cListener> MakeListener()
{
    cSyscallPollLocker lock;
    return std::make_unique<cListener>(LISTENER, 2);
}

void DropListener(std::unique_ptr<cListener> &listener)
{
    cSyscallPollLocker lock;
    listener.reset();
}

// Current index and number, then go index and number, high byte first.
std::vector<UBYTE> Positions(UWORD current, UWORD go)
{
    return {UBYTE(current >> 8), UBYTE(current), UBYTE(current >> 8), UBYTE(current),
            UBYTE(go >> 8),      UBYTE(go),      UBYTE(go >> 8),      UBYTE(go)};
}
} // namespace ProgramScreenCornersTest

TEST_F(KalixVantorProgram, SceneReportsSlideTheCornersSceneIndicationAndAGoFlashesIt)
{
    using namespace ProgramScreenCornersTest;
    namespace SMI = SceneManagerIntermediateProtocol;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    // The scene client hears the rack before the dialog is built; the
    // corners take the positions they find when they are made without a
    // slide, since nothing changed in front of the user. Positions sent
    // once the dialog stands are a change the corners see.
    ASSERT_TRUE(program.WaitForOutput("Remote scene-update scope: ", WaitLimits::ConditionMs()));
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs())) << program.Output().constData();
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const UWORD client = finder.Find(std::string("127.0.0.1/") + SMI::CLIENT_OBJECT_NAME);
        ASSERT_NE(client, INVALID_HANDLE);
        std::unique_ptr<cListener> listener = MakeListener();
        finder.Send(client, *listener, SMI::P_POSITIONS, Positions(3, 4));
        EXPECT_TRUE(program.WaitForOutput("Scene indication slides into view", WaitLimits::ConditionMs()))
            << program.Output().constData();
        // The Go comes while the panel is in view (or still sliding): it
        // flashes once the panel stands in the corner.
        finder.Send(client, *listener, SMI::P_GO_DONE, {});
        EXPECT_TRUE(program.WaitForOutput("Scene Go flash", WaitLimits::ConditionMs())) << program.Output().constData();
        DropListener(listener);
    }
    EXPECT_TRUE(program.Stop());
    EXPECT_FALSE(program.Output().contains("not wired: scene manager client of the corner forms"))
        << program.Output().constData();
    EXPECT_FALSE(program.Output().contains("not wired: preferences manager client of the north-west corner"))
        << program.Output().constData();
    EXPECT_FALSE(program.Output().contains("Unhandled TouchScreenAppType")) << program.Output().constData();
}
} // namespace ProgramFixture
