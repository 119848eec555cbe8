// The editor taken online as a user does it, from its connection page,
// against a mix rack that runs the rack's own software on an address of
// its own, and back offline.
#include "ProgramOnline.h"

#include <gtest/gtest.h>

namespace ProgramFixture
{
namespace ProgramOnlineTest
{
constexpr char INTERFACE_BUILT[] = "UID Complete in:";

// The unit goes onto the page's list by its name; Pull takes the editor
// through the unit's prompts to the connected unit, the System tab shows
// the online mark; Disconnect brings it back offline with its own units
// answering, and a second Connect in the same run gets through again.
TEST_F(KalixVantorOnline, PullsARackOnlyUnitAndComesBackOfflineForASecondConnect)
{
    cRunningProgram unit(TestUnit(QStringLiteral("Stage Rack")));
    ASSERT_TRUE(unit.Running());
    {
        cRunningProgram program(OnlineKalixVantor());
        ASSERT_TRUE(program.Running());
        ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, START_LIMIT_MS));
        cProgramProbe probe(mProbePort, {&program, &unit});
        ASSERT_TRUE(probe.WaitFor("connectionPage", "connection", "0"));

        ASSERT_TRUE(ConnectTo(probe, "Stage Rack")) << program.Output().right(4000).constData();
        EXPECT_EQ(probe.Get("connectionUnitName", "text"), "Stage Rack");
        EXPECT_EQ(probe.Get("systemTab", "mainScene.connectedStateFlag"), "true");
        EXPECT_EQ(probe.Count("onlineIndicator").second, 1) << "the System tab's online mark";
        EXPECT_FALSE(program.Output().contains("Remote connection: Cleanup"));

        ASSERT_TRUE(probe.Call("connectionPage", "disconnectPressed"));
        ASSERT_TRUE(probe.WaitFor("connectionPage", "connection", "0", ONLINE_LIMIT_MS));
        // Once at start, once back from the unit.
        EXPECT_EQ(program.Output().count("Remote connection: Unconnected\t"), 2);
        EXPECT_EQ(probe.Count("onlineIndicator").second, 0);
        {
            // The editor's own rack answers on its port again.
            cPeerUnit peer(mPort);
            EXPECT_NE(peer.Finder().Find("127.0.0.1/Input Mixer"), INVALID_HANDLE);
        }

        ASSERT_TRUE(ConnectTo(probe, "Stage Rack")) << program.Output().right(4000).constData();
        ASSERT_TRUE(probe.Call("connectionPage", "disconnectPressed"));
        ASSERT_TRUE(probe.WaitFor("connectionPage", "connection", "0", ONLINE_LIMIT_MS));
        ASSERT_TRUE(program.Stop());
    }
    // The home the editor went online from boots again without an error.
    cRunningProgram again(OnlineKalixVantor());
    ASSERT_TRUE(again.Running());
    ASSERT_TRUE(again.WaitForOutput(INTERFACE_BUILT, START_LIMIT_MS));
    ASSERT_TRUE(again.Stop());
    EXPECT_FALSE(again.Output().contains("ERROR")) << again.Output().constData();
}
} // namespace ProgramOnlineTest
} // namespace ProgramFixture
