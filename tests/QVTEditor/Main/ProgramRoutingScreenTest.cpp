// The running program's routing screen back end, as a second unit on
// loopback meets it: the back end, its follow-pan mirror and its direct
// output and send source controls are published under the screen's prefix
// once the user interface is built, with the send entries of every view,
// their links to the rack resolve, and the program ends cleanly with them.
#include "ProgramFixture.h"

#include "QVTCommon/Protocol/FollowPanSettingsProtocol.h"
#include "QVTCommon/Protocol/RoutingScreenProtocol.h"

#include <gtest/gtest.h>

#include <string>

namespace ProgramFixture
{
TEST_F(KalixVantorProgram, APeerFindsTheRoutingScreensBackEndAndItsControls)
{
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::string prefix = "127.0.0.1/Un ";
        for (const std::string &name :
             {prefix + RoutingScreenProtocol::QUICK_WIDGET_NAME, prefix + FollowPanSettingsProtocol::UI_OBJECT_NAME,
              prefix + RoutingScreenProtocol::IP_DIRECT_OUT, prefix + RoutingScreenProtocol::IP_DIRECT_OUT_SOURCE,
              prefix + RoutingScreenProtocol::AUX_SEND_SOURCE_SELECT,
              // Entries: input 1 into a mix, and the first mono aux as a
              // route out of the channel shown.
              prefix + RoutingScreenProtocol::SEND_ON + " In 4 1.0",
              prefix + RoutingScreenProtocol::SEND_LEVEL + " Out 1 4.0"})
        {
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(name) != INVALID_HANDLE; })) << name;
        }
    }
    program.ReadFor(500);
    EXPECT_TRUE(program.Stop());
    // Every link the back end asked for found both its ends.
    EXPECT_FALSE(program.Output().contains("UI Follow Pan Settings")) << program.Output().constData();
    EXPECT_FALSE(program.Output().contains("Routing Quick Widget")) << program.Output().constData();
}
} // namespace ProgramFixture
