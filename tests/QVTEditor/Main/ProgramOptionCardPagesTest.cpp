// The running program's I/O port page with a MADI card, an AES XLR card and
// a ZEL card in the rack's three ports, as a second unit on loopback meets
// it: a bookmark into the first port's tab makes the three cards' settings
// pages with their drivers and the MADI page's status object, a setting a
// peer gives the MADI card reaches its page's switch, and nothing the pages
// link to is missing.
#include "ProgramFixture.h"
#include "ProgramOptionCardSetup.h"
#include "ProgramPeerMessages.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramOptionCardPagesTest
{
using namespace ProgramPeerMessages;
namespace Cards = OptionCardProtocol;
constexpr char LISTENER[] = "Program Option Card Pages Test Listener";

// The status drivers of one link of port 1's MADI page.
std::vector<std::string> StatusDrivers(int link)
{
    const char *const formats[] = {
        "MADI Channel Count Value Widget, Port %d, Link %d", "MADI Signal OK LED, Port %d, Link %d",
        "MADI Clock OK LED, Port %d, Link %d", "MADI Stream Lock LED, Port %d, Link %d",
        "MADI Stream OK LED, Port %d, Link %d", "MADI Error LED, Port %d, Link %d",
        "MADI Parity Error LED, Port %d, Link %d", "MADI Parity Inverted LED, Port %d, Link %d",
        "MADI Stuck High LED, Port %d, Link %d", "MADI Stuck Low LED, Port %d, Link %d",
        "MADI Valid Inverted LED, Port %d, Link %d", "MADI Active Inverted LED, Port %d, Link %d",
        "MADI Ignore Symbol Error Switch, Port %d, Link %d", "MADI Ignore Parity Switch, Port %d, Link %d",
        "MADI Ignore Valid Switch, Port %d, Link %d", "MADI Ignore Active Switch, Port %d, Link %d"};
    std::vector<std::string> names;
    for (const char *format : formats)
    {
        char name[128];
        std::snprintf(name, sizeof name, format, 1, link);
        names.push_back(Named(name));
    }
    return names;
}
} // namespace ProgramOptionCardPagesTest

TEST_F(KalixVantorProgram, TheIOPortPageMakesEachCardsSettingsPageLinkedToTheRacksCards)
{
    using namespace ProgramOptionCardPagesTest;
    ProgramOptionCardSetup::WriteRackCards(mHome.path(), {"04", "1D", "03"});
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(InterfaceBuilt(program));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::string redundancy = Named("MADI Redundancy Switch, Port 1");
        EXPECT_EQ(finder.Find(OnProgram(redundancy)), INVALID_HANDLE);
        ASSERT_TRUE(Open(finder, "VodAzuv/Audio/IOPort/IO Port 1", redundancy));
        std::vector<std::string> names = {Named("MADI Option Card Status Net Object, Port 1"),
                                          Named("MADI Input Routing Switch Driver, Port 1"),
                                          Named("MADI Aux BNC Mode Driver, Port 1"),
                                          Named("MADI Aux BNC Mode Combo, Port 1"),
                                          Named("AES XLR Port 1 Sample Rate Switch"),
                                          Named("AES XLR Port 1 In 1 Src Bypass Switch"),
                                          Named("ZEL Redundancy Mode Combo, Port 3")};
        for (int link = 1; link <= 2; ++link)
            for (const std::string &name : StatusDrivers(link))
                names.push_back(name);
        for (const std::string &name : names)
            EXPECT_TRUE(finder.Appears(OnProgram(name))) << name;
        EXPECT_EQ(finder.Find(OnProgram(Named("AES XLR Port 1 In 2 Src Bypass Switch"))), INVALID_HANDLE);

        // A peer's setting of the card reaches the page's switch.
        EXPECT_TRUE(ProgramOptionCardSetup::PageFollows(finder, OnProgram(redundancy), LISTENER,
                                                        ProgramOptionCardSetup::Port(Cards::MADI_SETUP_NAME, 1),
                                                        Cards::MADI_SETUP_P_REDUNDANCY, {1}));
    }
    EXPECT_FALSE(program.Output().contains("Can't find")) << program.Output().toStdString();
}
} // namespace ProgramFixture
