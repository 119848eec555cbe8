// The running program's unit status nodes as a second unit on loopback feeds
// them: every report a node takes (supplies, links, the Ostrena mode switch,
// the hub link mode) is refused by that node alone when its byte is missing,
// and taken without a word when it is there.
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"

#include "QVTCommon/Protocol/HomeScreenStatusProtocol.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace ProgramFixture
{
namespace ProgramSystemStatusNotificationsTest
{
namespace H = HomeScreenStatusProtocol;

std::string OnProgram(const std::string &name)
{
    return "127.0.0.1/" + name;
}

struct sCase
{
    std::string mNode;
    UWORD mMethod;
    const char *mLine;
};
} // namespace ProgramSystemStatusNotificationsTest

TEST_F(KalixVantorProgram, EachUnitNodeTakesAPeersFullReportsAndRefusesAnEmptyOne)
{
    using namespace ProgramSystemStatusNotificationsTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const sCase cases[] = {
            {H::RACK_NODE_NAME, H::M_POWER_2, "Home Screen VodAzuv Status: empty message on 0x1001 ignored"},
            {H::SURFACE_NODE_NAME, H::M_LINK_B, "Home Screen Surface Status: empty message on 0x1003 ignored"},
            {H::IOPortNodeName(1), H::M_OSTRENA_MODE, "Home Screen IO Port 1 Status: empty message on 0x1004 ignored"},
            {H::IOPortNodeName(4), H::M_HUB_LINK_MODE,
             "Home Screen IO Port 4 Status: empty message on 0x1006 ignored"}};
        for (const sCase &c : cases)
        {
            SCOPED_TRACE(c.mLine);
            UWORD node = INVALID_HANDLE;
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return (node = finder.Find(OnProgram(c.mNode))) != INVALID_HANDLE; }));
            finder.Send(node, finder, c.mMethod, {1});
            finder.Send(node, finder, c.mMethod, {});
            EXPECT_TRUE(program.WaitForOutput(c.mLine, WaitLimits::ConditionMs()));
        }
        // Dealt with every report, and a while for a second trace of one.
        EXPECT_TRUE(CaughtUp());
        program.ReadFor(500);
        EXPECT_EQ(program.Output().count("empty message on"), 4) << "each empty report once, the full ones taken";
        // The full ones reached their nodes' slots: their types are known from start.
        EXPECT_EQ(program.Output().count("unregistered datatype"), 0) << program.Output().toStdString();
    }
    EXPECT_TRUE(program.Stop());
}
} // namespace ProgramFixture
