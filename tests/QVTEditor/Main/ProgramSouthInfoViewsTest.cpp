// The running program's south information views, as a second unit on
// loopback meets them: the set-up's offered general-information view has
// its fill-order list driver by name from the start, and a list of a
// general-information view and the clock, given to the surface's manager,
// becomes the area's two views; the defaults come back at the end.
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/SouthConfigProtocol.h"
#include "QVTCommon/Protocol/SouthInfoViewsProtocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ProgramFixture;

namespace ProgramSouthInfoViewsTest
{
namespace P = SouthConfigProtocol;
namespace I = SouthInfoViewsProtocol;
const std::string PEER = "127.0.0.1/";
const std::vector<UBYTE> DEFAULTS = {P::CLIENT_LIST_FORMAT, 0, 0, 1, 0, 2};
// A general-information view, left to right, of the clock and the current
// user; then the clock view.
const std::vector<UBYTE> INFO_AND_CLOCK = {P::CLIENT_LIST_FORMAT, 4, 1, 0, 2, 0, 0, 0, 2, 7};
} // namespace ProgramSouthInfoViewsTest

// The list goes back to the defaults at the end: the case leaves the program
// as it found it.
TEST_F(SharedKalixVantorEffects, TheSouthAreaBuildsTheInformationAndClockViewsOfTheManagersList)
{
    using namespace ProgramSouthInfoViewsTest;
    cProgramProbe probe = Probe();
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    EXPECT_TRUE(finder.Appears(PEER + I::Numbered(I::FILL_OPTION_LIST_FORMAT, 1)))
        << "the offered general-information view has no fill-order list";
    const UWORD manager = finder.Find(PEER + P::PROCESSING_OBJECT_NAME);
    ASSERT_NE(manager, INVALID_HANDLE);
    ASSERT_TRUE(probe.WaitFor("SouthForm", "viewCount", "3")) << "the default views were never built";

    finder.Send(manager, finder, P::P_CONFIGURATION_LIST, INFO_AND_CLOCK);
    EXPECT_TRUE(probe.WaitFor("SouthForm", "viewModes.count", "2"));
    EXPECT_TRUE(probe.WaitFor("SouthForm", "viewCount", "2")) << "the manager's list did not become the area's views";
    EXPECT_TRUE(probe.WaitFor(I::GENERAL_INFO_DISPLAY_NAME, "fields.count", "2"))
        << "the general-information view did not build its two cells";
    EXPECT_TRUE(probe.WaitFor(I::GENERAL_INFO_DISPLAY_NAME, "fillOption", "1"));
    EXPECT_TRUE(probe.WaitFor(I::BIG_CLOCK_DISPLAY_NAME, "objectName", I::BIG_CLOCK_DISPLAY_NAME))
        << "the clock view was not built";

    finder.Send(manager, finder, P::P_CONFIGURATION_LIST, DEFAULTS);
    EXPECT_TRUE(probe.WaitFor("SouthForm", "viewCount", "3"));
    EXPECT_TRUE(NeverPrinted("Net object name is not unique"));
    EXPECT_TRUE(NeverPrinted({"ERROR", "Forms/South/"}));
}
