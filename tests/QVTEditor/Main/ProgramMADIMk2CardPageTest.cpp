// The running program's I/O port page with an Orvalis (MADI Mk2) card in
// the rack's second port and a PX link card in its third, as a second unit
// on loopback meets it: a bookmark into the second port's tab makes the
// MADI Mk2 page's status client and its selectors' drivers and the PX
// page's switch driver; a configuration a peer gives the card's status
// object reaches the page; nothing the pages link to is missing.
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
namespace ProgramMADIMk2CardPageTest
{
using namespace ProgramPeerMessages;
namespace Cards = OptionCardProtocol;
constexpr char LISTENER[] = "Program MADI Mk2 Card Page Test Listener";

std::string PairName(const char *format, int pair, int port)
{
    char name[128];
    std::snprintf(name, sizeof name, format, pair, port);
    return Named(name);
}
} // namespace ProgramMADIMk2CardPageTest

TEST_F(KalixVantorProgram, TheIOPortPageMakesTheMADIMk2AndPXLinkPagesLinkedToTheRacksCards)
{
    using namespace ProgramMADIMk2CardPageTest;
    ProgramOptionCardSetup::WriteRackCards(mHome.path(), {"3F", "1A", "1B"});
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(InterfaceBuilt(program));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::string client = Named(ProgramOptionCardSetup::Port(Cards::MADI_MK2_UI_STATUS_NAME, 2));
        EXPECT_EQ(finder.Find(OnProgram(client)), INVALID_HANDLE);
        ASSERT_TRUE(Open(finder, "VodAzuv/Audio/IOPort/IO Port 2", client)) << program.Output().constData();
        std::vector<std::string> names = {Named(ProgramOptionCardSetup::Port(Cards::MADI_MK2_UI_SYNC_SOURCE_NAME, 2)),
                                          Named(ProgramOptionCardSetup::Port(Cards::PX_LINK_UI_REDUNDANCY_SWITCH_NAME, 3))};
        for (int pair = 1; pair <= 4; ++pair)
        {
            names.push_back(PairName(Cards::MADI_MK2_UI_RATE_NAME, pair, 2));
            names.push_back(PairName(Cards::MADI_MK2_UI_REDUNDANT_NAME, pair, 2));
        }
        for (const std::string &name : names)
            EXPECT_TRUE(finder.Appears(OnProgram(name))) << name;

        // A configuration a peer gives the card's status object: pair 1 at
        // "96k HiS". The page's rate selector of the pair follows.
        const std::string rate = PairName(Cards::MADI_MK2_UI_RATE_NAME, 1, 2);
        std::vector<UBYTE> config(Cards::MADI_MK2_CONFIGURATION_LENGTH, 0);
        for (size_t pair = 0; pair < 4; ++pair)
            config[pair] = 1;
        config[16 + 4] = 1;
        config[16 + 5 + 4] = 1;
        EXPECT_TRUE(ProgramOptionCardSetup::PageFollows(finder, OnProgram(rate), LISTENER,
                                                        ProgramOptionCardSetup::Port(Cards::MADI_MK2_STATUS_NAME, 2),
                                                        Cards::MADI_MK2_STATUS_P_CONFIGURATION, config));
    }
    EXPECT_TRUE(program.Stop());
    const QByteArray output = program.Output();
    EXPECT_FALSE(output.contains("Can't find")) << output.constData();
    EXPECT_FALSE(output.contains("Unhandled unit type")) << output.constData();
    EXPECT_FALSE(output.contains("Unexpected port number")) << output.constData();
}
TEST_F(KalixVantorProgram, ACompactRackHasTheFirstIOPortOnly)
{
    using namespace ProgramMADIMk2CardPageTest;
    ProgramOptionCardSetup::WriteRackType(mHome.path(), 4);
    ProgramOptionCardSetup::WriteRackCards(mHome.path(), {"1A", "1A", "3F"});
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(InterfaceBuilt(program));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::string first = Named(ProgramOptionCardSetup::Port(Cards::MADI_MK2_UI_STATUS_NAME, 1));
        ASSERT_TRUE(Open(finder, "VodAzuv/Audio/IOPort/IO Port 1", first)) << program.Output().constData();
        // The second port has no tab, so its card gets no page.
        const std::string second = Named(ProgramOptionCardSetup::Port(Cards::MADI_MK2_UI_STATUS_NAME, 2));
        EXPECT_EQ(finder.Find(OnProgram(second)), INVALID_HANDLE);
        EXPECT_FALSE(cPeerUnit::WaitUntil([&] { return finder.Find(OnProgram(second)) != INVALID_HANDLE; }, 1500));
    }
    EXPECT_TRUE(program.Stop());
    const QByteArray output = program.Output();
    EXPECT_FALSE(output.contains("Can't find")) << output.constData();
    EXPECT_FALSE(output.contains("Unhandled unit type")) << output.constData();
}
} // namespace ProgramFixture
