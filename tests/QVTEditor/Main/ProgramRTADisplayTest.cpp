// The running program's analyser displays, as a second unit on loopback
// meets them: the RTA screens' displays follow the UI RTA control manager,
// and a visualisation or sonogram mode no display knows, sent by a peer, is
// traced only where a display paints with it.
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

TEST_F(KalixVantorProgram, TheRTAScreensDisplaysTakeAPeersUnknownModeWithoutATraceUntilTheyPaint)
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
        // from then on. An unknown mode is traced where a display paints
        // with it; the RTA screens are not shown, so taking it traces
        // nothing.
        ASSERT_GE(probe.Count("RTAWidget").first, 1) << "no RTA display once the interface was built";
        for (UBYTE mode : {UBYTE(7), UBYTE(1), UBYTE(7)})
            ASSERT_TRUE(SendTo(finder, manager, P::P_VISUALISATION_MODE, {mode}));
        ASSERT_TRUE(SendTo(finder, manager, UWORD(P::P_SONOGRAM_MODE + 1), {6}));
        EXPECT_TRUE(CaughtUp());
        program.ReadFor(500);
    }
    ASSERT_TRUE(program.Stop());
    EXPECT_EQ(Occurrences(program.Output(), "Unknown eRTAVisualisationMode: 7"), 0) << program.Output().constData();
    EXPECT_EQ(Occurrences(program.Output(), "Unknown eRTASonogramMode: 6"), 0);
}
} // namespace ProgramFixture
