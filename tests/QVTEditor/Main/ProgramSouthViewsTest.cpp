// The running program's south views of the EQ and the analysers, as a
// second unit on loopback meets them: the default list's graph and value
// drivers are there by name; a list of one RTA view brings the RTA's list
// drivers; the default list brings the graphs back under new view indexes,
// each name registered once.
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTCommon/Protocol/SouthAnalyserViewsProtocol.h"
#include "QVTCommon/Protocol/SouthConfigProtocol.h"
#include "QVTCommon/Protocol/SouthGraphViewsProtocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ProgramFixture;

namespace ProgramSouthViewsTest
{
namespace P = SouthConfigProtocol;
namespace G = SouthGraphViewsProtocol;
namespace A = SouthAnalyserViewsProtocol;
const std::string PEER = "127.0.0.1/";
const std::vector<UBYTE> DEFAULTS = {P::CLIENT_LIST_FORMAT, 0, 0, 1, 0, 2};
const std::vector<UBYTE> ONE_RTA = {P::CLIENT_LIST_FORMAT, 5, 3, 0};

// The default list's drivers on the unified screen (type 2), its views
// numbered from `first` on: the separate graphs, the multiband graph and
// the values view take three view indexes in a row (steps of 4). At boot
// they are views 2, 6 and 10.
std::vector<std::string> DefaultDrivers(int first)
{
    const int separate = first;
    const int unified = first + 4;
    const int values = first + 8;
    std::vector<std::string> names = {G::IndexName(G::INPUT_FULL_RANGE_NAME_FORMAT, separate),
                                      G::IndexName(G::MIX_FULL_RANGE_NAME_FORMAT, separate)};
    for (const char *band : G::BAND_NAMES)
        names.push_back(G::TextName(PEQGraphWidgetProtocol::PEQ_NAME, G::PanelName(separate, band).c_str()));
    names.push_back(G::TextName(G::BAND_TYPE_DRIVER_NAME_FORMAT, G::PanelName(separate, "LF").c_str()));
    names.push_back(G::TextName(G::WIDTH_DRIVER_NAME_FORMAT, G::PanelName(separate, "LF").c_str()));
    names.push_back(
        G::TextName(PEQGraphWidgetProtocol::PEQ_NAME, G::IndexName(G::COMBINED_NAME_FORMAT, unified).c_str()));
    names.push_back(G::TextName(G::FREQUENCY_NAME_FORMAT, G::DisplayName(G::PanelName(values, "LM")).c_str()));
    return names;
}
} // namespace ProgramSouthViewsTest

// The suite's program has seen no list but the one of its boot.
TEST_F(SharedKalixVantorScreens, TheSouthAreasEQViewsAreThereByNameAndComeBackWithTheList)
{
    using namespace ProgramSouthViewsTest;
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    for (const std::string &name : DefaultDrivers(2))
        EXPECT_TRUE(finder.Appears(PEER + name)) << name;
    const UWORD manager = finder.Find(PEER + P::PROCESSING_OBJECT_NAME);
    ASSERT_NE(manager, INVALID_HANDLE);

    // (That a view's drivers go with it is shown by the south area's own
    // cases: a peer's search for a name that is gone is not answered.)
    finder.Send(manager, finder, P::P_CONFIGURATION_LIST, ONE_RTA);
    // The RTA's settings page names its list drivers by its object's number;
    // number 1 is the set-up's offered RTA view's, there from boot.
    const auto rtaListsThere = [&] {
        for (unsigned number = 2; number < 64; ++number)
            if (finder.Find(PEER + A::Numbered(A::RTA_TYPE_LIST_FORMAT, number)) != INVALID_HANDLE &&
                finder.Find(PEER + A::Numbered(A::RTA_NUMBER_LIST_FORMAT, number)) != INVALID_HANDLE)
                return true;
        return false;
    };
    EXPECT_TRUE(cPeerUnit::WaitUntil(rtaListsThere)) << "the RTA view's list drivers never appeared";

    finder.Send(manager, finder, P::P_CONFIGURATION_LIST, DEFAULTS);
    // The RTA view took 14; the defaults come back as views 18, 22 and 26.
    for (const std::string &name : DefaultDrivers(18))
        EXPECT_TRUE(finder.Appears(PEER + name)) << name << " did not come back";
    EXPECT_TRUE(NeverPrinted("Net object name is not unique"));
    EXPECT_TRUE(NeverPrinted({"ERROR", "Forms/South/"}));
}
