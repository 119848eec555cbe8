// The running program's south meter view, as a second unit on loopback
// meets it: a list of one inputs bank, written to the surface's manager,
// brings the bank's strip drivers and its settings' list drivers; the FX
// bank in a new list comes as a view of its own, and so does the mic
// mixers' bank with its drivers; the default list brings the EQ views
// back, every name registered once.
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/SouthConfigProtocol.h"
#include "QVTCommon/Protocol/SouthGraphViewsProtocol.h"
#include "QVTCommon/Protocol/SouthMeterViewsProtocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ProgramFixture;

namespace ProgramSouthMetersTest
{
namespace P = SouthConfigProtocol;
namespace G = SouthGraphViewsProtocol;
namespace M = SouthMeterViewsProtocol;
const std::string PEER = "127.0.0.1/";
const std::vector<UBYTE> DEFAULTS = {P::CLIENT_LIST_FORMAT, 0, 0, 1, 0, 2};
// One meter view: bank, input point "Post Delay", mix point "Post Fader".
const std::vector<UBYTE> INPUTS_BANK = {P::CLIENT_LIST_FORMAT, 3, 0, 5, 15};
const std::vector<UBYTE> FX_BANK = {P::CLIENT_LIST_FORMAT, 3, 1, 5, 15};
const std::vector<UBYTE> AMM_BANK = {P::CLIENT_LIST_FORMAT, 3, 7, 5, 15};
// The boot's three views took 2, 6 and 10 on the unified screen.
constexpr int METER_VIEW = 14;
} // namespace ProgramSouthMetersTest

// No other case of the suite writes a south list.
TEST_F(SharedKalixVantorRack, TheSouthMeterViewsStripDriversFollowItsBank)
{
    using namespace ProgramSouthMetersTest;
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    // The area has taken its boot list.
    ASSERT_TRUE(finder.Appears(PEER + G::IndexName(G::INPUT_FULL_RANGE_NAME_FORMAT, 2)));
    const UWORD manager = finder.Find(PEER + P::PROCESSING_OBJECT_NAME);
    ASSERT_NE(manager, INVALID_HANDLE);

    finder.Send(manager, finder, P::P_CONFIGURATION_LIST, INPUTS_BANK);
    for (const char *format : {M::LEFT_METER_NAME_FORMAT, M::RIGHT_METER_NAME_FORMAT, M::COMP_GR_METER_NAME_FORMAT,
                               M::COMP_IN_NAME_FORMAT, M::GATE_GR_METER_NAME_FORMAT, M::GATE_IN_NAME_FORMAT})
        EXPECT_TRUE(finder.Appears(PEER + M::Name(format, METER_VIEW, 0))) << format;
    // The settings page's lists are named by their object's number; number
    // 1 is the set-up's offered meter view's, there from boot.
    const auto listsThere = [&] {
        for (int number = 2; number < 64; ++number)
            if (finder.Find(PEER + M::Name(M::BANK_LIST_NAME_FORMAT, number)) != INVALID_HANDLE &&
                finder.Find(PEER + M::Name(M::INPUT_POINT_LIST_NAME_FORMAT, number)) != INVALID_HANDLE &&
                finder.Find(PEER + M::Name(M::MIX_POINT_LIST_NAME_FORMAT, number)) != INVALID_HANDLE)
                return true;
        return false;
    };
    EXPECT_TRUE(cPeerUnit::WaitUntil(listsThere)) << "the meter view's list drivers never appeared";

    // A list from the manager makes its views afresh: the FX bank is view
    // 18, whose first strip is the first FX send's, without dynamics. (That
    // the inputs bank's names go is shown by the view's own cases: a peer's
    // search does not tell a name gone from one still there.)
    finder.Send(manager, finder, P::P_CONFIGURATION_LIST, FX_BANK);
    EXPECT_TRUE(finder.Appears(PEER + M::Name(M::LEFT_METER_NAME_FORMAT, METER_VIEW + 4, 0)));

    // The mic mixers' bank, view 22: its slots', mixers' and mode drivers.
    finder.Send(manager, finder, P::P_CONFIGURATION_LIST, AMM_BANK);
    const int amm = METER_VIEW + 8;
    for (const std::string &name :
         {M::Name(M::AMM_MODE_NAME_FORMAT, amm), M::Name(M::AMM_ON_NAME_FORMAT, 0, amm),
          M::Name(M::AMM_GAIN_NAME_FORMAT, M::AMM_SLOTS - 1, amm), M::Name(M::AMM_BYPASS_NAME_FORMAT, 0, amm),
          M::Name(M::AMM_BYPASS_NAME_FORMAT, M::MOST_AMMS - 1, amm)})
        EXPECT_TRUE(finder.Appears(PEER + name)) << name;

    // The defaults come back as views 26, 30 and 34.
    finder.Send(manager, finder, P::P_CONFIGURATION_LIST, DEFAULTS);
    EXPECT_TRUE(finder.Appears(PEER + G::IndexName(G::INPUT_FULL_RANGE_NAME_FORMAT, METER_VIEW + 12)));
    EXPECT_TRUE(NeverPrinted("Net object name is not unique"));
    EXPECT_TRUE(NeverPrinted({"ERROR", "Forms/South/"}));
}
