// The touch screen's south area online: connected to a console, it follows
// the list the console's surface keeps for the screen when another console
// sets it (here one meter bank of the inputs), and back offline the
// editor's own surface keeps that list.
#include "ProgramOnline.h"

#include "QVTCommon/Protocol/SouthConfigProtocol.h"

#include <gtest/gtest.h>

#include <vector>

namespace ProgramFixture
{
namespace ProgramSouthOnlineTest
{
namespace P = SouthConfigProtocol;
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
// One meter view of the inputs at "Post Delay", mixes at "Post Fader".
const std::vector<UBYTE> INPUTS_BANK = {P::CLIENT_LIST_FORMAT, 3, 0, 5, 15};
} // namespace ProgramSouthOnlineTest

TEST_F(KalixVantorOnline, TheSouthAreaFollowsTheConsolesListOnlineAndKeepsItOffline)
{
    using namespace ProgramSouthOnlineTest;
    const QHostAddress surfaceAddress = FreeUnitAddress(3);
    ASSERT_FALSE(surfaceAddress.isNull());
    cRunningProgram unit(ConsoleUnit(surfaceAddress));
    ASSERT_TRUE(unit.Running());
    cRunningProgram program(OnlineKalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, START_LIMIT_MS));
    cProgramProbe probe(mProbePort, {&program, &unit});
    // Offline: the editor's own surface's defaults for the unified screen.
    ASSERT_TRUE(probe.WaitFor("SouthForm", "viewCount", "3"));

    ASSERT_TRUE(OpenSystemTab(probe));
    ASSERT_TRUE(ConnectTo(probe, "Stage Surface")) << program.Output().right(4000).constData();
    ASSERT_TRUE(SendAsAConsole(surfaceAddress, P::PROCESSING_OBJECT_NAME, P::P_CONFIGURATION_LIST, INPUTS_BANK));
    EXPECT_TRUE(probe.WaitFor("SouthForm", "viewCount", "1", ONLINE_LIMIT_MS))
        << "online, the area did not follow the console's list";
    EXPECT_TRUE(probe.WaitFor("SouthForm", "viewModes.count", "1"));

    ASSERT_TRUE(probe.Call("connectionPage", "disconnectPressed"));
    ASSERT_TRUE(probe.WaitFor("connectionPage", "connection", "0", ONLINE_LIMIT_MS));
    EXPECT_EQ(probe.Get("SouthForm", "viewCount"), "1") << "offline, the editor's own surface lost the list";
    EXPECT_FALSE(program.Output().contains("Net object name is not unique"));
}
} // namespace ProgramFixture
