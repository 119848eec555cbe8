// The running program's analyser displays, as a second unit on loopback
// meets them: the RTA screens' displays follow the UI RTA control manager,
// so a visualisation mode no display knows, sent by a peer, is traced by
// the display of that analyser once however often it comes and however
// often the display paints.
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramPeerMessages.h"

#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QThread>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramRTADisplayTest
{
using namespace ProgramPeerMessages;
namespace P = RTAControlProtocol;

int Occurrences(const QByteArray &output, const QByteArray &text)
{
    int count = 0;
    for (int at = output.indexOf(text); at >= 0; at = output.indexOf(text, at + 1))
        ++count;
    return count;
}
} // namespace ProgramRTADisplayTest

TEST_F(KalixVantorProgram, TheRTAScreensDisplaysFollowAPeersVisualisationModesAndTraceAnUnknownOneOnce)
{
    using namespace ProgramRTADisplayTest;
    cProbedProgram booted(KalixVantor());
    cRunningProgram &program = booted.Program();
    cProgramProbe &probe = booted.Probe();
    ASSERT_TRUE(booted.InterfaceBuilt());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::string manager = P::UI_RTA_CONTROL_MANAGER_NAME;
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(OnProgram(manager)) != INVALID_HANDLE; })) << manager;

        // The displays are built with the interface and follow the manager
        // from then on: analyser 1's mode 7, then a known mode, sent once.
        ASSERT_GE(probe.Count("RTAWidget").first, 1) << "no RTA display once the interface was built";
        ASSERT_TRUE(SendTo(finder, manager, P::P_VISUALISATION_MODE, {7}));
        ASSERT_TRUE(SendTo(finder, manager, P::P_VISUALISATION_MODE, {1}));
        ASSERT_TRUE(program.WaitForOutput("Unknown eRTAVisualisationMode: 7", WaitLimits::ConditionMs()))
            << program.Output().constData();
        // Dealt with, and time for every screen's display to have answered.
        EXPECT_TRUE(CaughtUp());
        program.ReadFor(2000);
        const int first = Occurrences(program.Output(), "Unknown eRTAVisualisationMode: 7");
        // Again and again: traced no more.
        for (int i = 0; i < 3; ++i)
            for (UBYTE mode : {UBYTE(7), UBYTE(1)})
                ASSERT_TRUE(SendTo(finder, manager, P::P_VISUALISATION_MODE, {mode}));
        ASSERT_TRUE(SendTo(finder, manager, UWORD(P::P_VISUALISATION_MODE + 1), {9}));
        ASSERT_TRUE(SendTo(finder, manager, UWORD(P::P_SONOGRAM_MODE + 1), {6}));
        EXPECT_TRUE(program.WaitForOutput("Unknown eRTAVisualisationMode: 9", WaitLimits::ConditionMs()));
        EXPECT_TRUE(program.WaitForOutput("Unknown eRTASonogramMode: 6", WaitLimits::ConditionMs()));
        EXPECT_TRUE(CaughtUp());
        program.ReadFor(500);
        EXPECT_EQ(Occurrences(program.Output(), "Unknown eRTAVisualisationMode: 7"), first);
    }
    ASSERT_TRUE(program.Stop());
    // One display per RTA screen for each analyser: each traces a value once.
    const int sevens = Occurrences(program.Output(), "Unknown eRTAVisualisationMode: 7");
    EXPECT_GE(sevens, 1);
    EXPECT_LE(sevens, 2) << program.Output().constData();
    EXPECT_EQ(Occurrences(program.Output(), "Unknown eRTAVisualisationMode: 9"), sevens);
    EXPECT_EQ(Occurrences(program.Output(), "Unknown eRTASonogramMode: 6"), sevens);
}
} // namespace ProgramFixture
