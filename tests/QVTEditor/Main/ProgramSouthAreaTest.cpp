// The running program's south area, as a second unit on loopback meets it:
// the area's switch drivers and its client are there by name, a list the
// peer gives the surface's manager becomes the area's views, and a press of
// the surface's view-mode switch steps the area through them.
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/SouthConfigProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ProgramFixture;

namespace ProgramSouthAreaTest
{
namespace P = SouthConfigProtocol;
namespace N = SurfaceObjectNames;
const std::string PEER = "127.0.0.1/";
// The program's one screen is the unified one.
constexpr const char *SCREEN = "Un";
// The processing screen's defaults: separate graphs, unified graph, values.
const std::vector<UBYTE> DEFAULTS = {P::CLIENT_LIST_FORMAT, 0, 0, 1, 0, 2};
// The clock, the values, a mix meter bank and an RTA.
const std::vector<UBYTE> FOUR_VIEWS = {P::CLIENT_LIST_FORMAT, 7, 2, 3, 2, 5, 15, 5, 0, 0};
} // namespace ProgramSouthAreaTest

// The list and the view go back to the defaults and the first view at the
// end: the case leaves the program as it found it.
TEST_F(SharedKalixVantorEffects, TheSouthAreaBuildsTheManagersListAndTheViewSwitchStepsThroughIt)
{
    using namespace ProgramSouthAreaTest;
    cProgramProbe probe = Probe();
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    for (const std::string &name : {P::ViewModeSwitchName(SCREEN), P::HomeSwitchName(SCREEN), P::ClientName(SCREEN)})
        EXPECT_TRUE(finder.Appears(PEER + name)) << name;
    const UWORD manager = finder.Find(PEER + P::PROCESSING_OBJECT_NAME);
    ASSERT_NE(manager, INVALID_HANDLE);
    ASSERT_TRUE(probe.WaitFor("SouthForm", "viewCount", "3")) << "the default views were never built";

    finder.Send(manager, finder, P::P_CONFIGURATION_LIST, FOUR_VIEWS);
    EXPECT_TRUE(probe.WaitFor("SouthForm", "viewModes.count", "4"));
    EXPECT_TRUE(probe.WaitFor("SouthForm", "viewCount", "4")) << "the manager's list did not become the area's views";

    // The unified screen follows the surface's settings view switch.
    const UWORD viewSwitch = finder.Find(PEER + N::SETTINGS_VIEW_SWITCH);
    ASSERT_NE(viewSwitch, INVALID_HANDLE);
    const auto press = [&] {
        finder.Send(viewSwitch, finder, N::SWITCH_VALUE, {1});
        finder.Send(viewSwitch, finder, N::SWITCH_VALUE, {0});
    };
    ASSERT_TRUE(probe.WaitFor("SouthForm", "currentView", "0"));
    press();
    EXPECT_TRUE(probe.WaitFor("SouthForm", "currentView", "1")) << "a press of the view switch never reached the area";
    press();
    EXPECT_TRUE(probe.WaitFor("SouthForm", "currentView", "2"));
    press();
    EXPECT_TRUE(probe.WaitFor("SouthForm", "currentView", "3"));
    press();
    EXPECT_TRUE(probe.WaitFor("SouthForm", "currentView", "0")) << "the last view did not wrap to the first";

    finder.Send(manager, finder, P::P_CONFIGURATION_LIST, DEFAULTS);
    EXPECT_TRUE(probe.WaitFor("SouthForm", "viewCount", "3"));
    EXPECT_TRUE(NeverPrinted({"ERROR", "Forms/South/"}));
}
