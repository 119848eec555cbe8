// The touch screen's south area online: connected to a console, it takes
// on Pull the list the console's surface keeps for the screen, which the
// console keeps too, follows it when another console sets it (here one
// meter bank of the inputs), and back offline the editor's own surface
// keeps that list; on Push the console takes the editor's list instead.
#include "ProgramOnline.h"

#include "QVTCommon/Protocol/SouthConfigProtocol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramSouthOnlineTest
{
namespace P = SouthConfigProtocol;
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
// The clock, the values, a mix meter bank and an RTA.
const std::vector<UBYTE> FOUR_VIEWS = {P::CLIENT_LIST_FORMAT, 7, 2, 3, 2, 5, 15, 5, 0, 0};
// One meter view of the inputs at "Post Delay", mixes at "Post Fader".
const std::vector<UBYTE> INPUTS_BANK = {P::CLIENT_LIST_FORMAT, 3, 0, 5, 15};

// A manager's list holds the views of a change: the records after the
// format byte, which each end writes its own.
bool HoldsViews(const std::vector<UBYTE> &list, const std::vector<UBYTE> &change)
{
    return list.size() == change.size() && std::equal(change.begin() + 1, change.end(), list.begin() + 1);
}
} // namespace ProgramSouthOnlineTest

TEST_F(KalixVantorOnline, TheSouthAreaFollowsTheConsolesListOnlineAndKeepsItOffline)
{
    using namespace ProgramSouthOnlineTest;
    const QHostAddress surfaceAddress = FreeUnitAddress(3);
    ASSERT_FALSE(surfaceAddress.isNull());
    cRunningProgram unit(ConsoleUnit(surfaceAddress));
    ASSERT_TRUE(unit.Running());
    // The console's own list before the editor comes: four views.
    ASSERT_TRUE(SendAsAConsole(surfaceAddress, P::PROCESSING_OBJECT_NAME, P::P_CONFIGURATION_LIST, FOUR_VIEWS));
    cRunningProgram program(OnlineKalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, START_LIMIT_MS));
    cProgramProbe probe(mProbePort, {&program, &unit});
    // Offline: the editor's own surface's defaults for the unified screen.
    ASSERT_TRUE(probe.WaitFor("SouthForm", "viewCount", "3"));

    ASSERT_TRUE(OpenSystemTab(probe));
    const int from = program.Output().size();
    ASSERT_TRUE(ConnectTo(probe, "Stage Surface")) << program.Output().right(4000).constData();
    // Pull: the editor takes the console's list, and the console keeps it.
    EXPECT_TRUE(probe.WaitFor("SouthForm", "viewCount", "4", ONLINE_LIMIT_MS))
        << "on Pull the editor did not take the console's views";
    EXPECT_TRUE(probe.WaitFor("SouthForm", "viewModes.count", "4"));
    const std::string consoleManager = surfaceAddress.toString().toStdString() + "/" + P::PROCESSING_OBJECT_NAME;
    EXPECT_TRUE(Hears(cJTNetTCPServer::JTNET_TCP_PORT, consoleManager, P::P_CONFIGURATION_LIST,
                      [](const std::vector<UBYTE> &list) { return HoldsViews(list, FOUR_VIEWS); }))
        << "the console lost its views to the editor's";

    ASSERT_TRUE(SendAsAConsole(surfaceAddress, P::PROCESSING_OBJECT_NAME, P::P_CONFIGURATION_LIST, INPUTS_BANK));
    EXPECT_TRUE(probe.WaitFor("SouthForm", "viewCount", "1", ONLINE_LIMIT_MS))
        << "online, the area did not follow the console's list";
    EXPECT_TRUE(probe.WaitFor("SouthForm", "viewModes.count", "1"));

    ASSERT_TRUE(probe.Call("connectionPage", "disconnectPressed"));
    ASSERT_TRUE(probe.WaitFor("connectionPage", "connection", "0", ONLINE_LIMIT_MS));
    EXPECT_EQ(probe.Get("SouthForm", "viewCount"), "1") << "offline, the editor's own surface lost the list";
    EXPECT_FALSE(program.Output().contains("Net object name is not unique"));

    // Push: the console, given four views again meanwhile, takes the
    // editor's one.
    ASSERT_TRUE(SendAsAConsole(surfaceAddress, P::PROCESSING_OBJECT_NAME, P::P_CONFIGURATION_LIST, FOUR_VIEWS));
    ASSERT_TRUE(probe.Call("connectionPush", "pressed"));
    ASSERT_TRUE(probe.WaitFor("connectionPushConfirm", "visible", "true"));
    ASSERT_TRUE(probe.Call("connectionPushYes", "pressed"));
    ASSERT_TRUE(ConnectTo(probe, "Stage Surface")) << program.Output().right(4000).constData();
    EXPECT_TRUE(Hears(cJTNetTCPServer::JTNET_TCP_PORT, consoleManager, P::P_CONFIGURATION_LIST,
                      [](const std::vector<UBYTE> &list) { return HoldsViews(list, INPUTS_BANK); }))
        << "on Push the console did not take the editor's view";
    // The area rebuilds from the list the console tells back, empty for a
    // moment while it does.
    EXPECT_TRUE(probe.WaitFor("SouthForm", "viewCount", "1", ONLINE_LIMIT_MS))
        << "on Push the editor took the console's views";
    EXPECT_TRUE(probe.WaitFor("SouthForm", "viewModes.count", "1"));
    ASSERT_TRUE(probe.Call("connectionPage", "disconnectPressed"));
    ASSERT_TRUE(probe.WaitFor("connectionPage", "connection", "0", ONLINE_LIMIT_MS));
    EXPECT_TRUE(NoErrorsBeyond(program.Output(), from));
}
} // namespace ProgramFixture
