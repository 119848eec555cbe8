// The running program's gate page expander panels, as a second unit on
// loopback meets them: the gate page is made when a soft key's bookmark
// opens it (as the surface's soft controls pass a key press on); then every
// net object of the dual-expander and source-expander panels is there under
// the unified screen's prefix, and
// what the surface's channel selector lite passes on reaches the expander
// graph and both gain-reduction meters through the links the panels made
// (a short value the lite forwards is refused by each with its trace).
#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"

#include "JTNet/Core/MeterNet.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/GateExpanderPanelsProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramExpanderPanelsTest
{
namespace P = GateExpanderPanelsProtocol;
namespace S = ChannelSelectorProtocol;
using namespace ProgramPeerMessages;

std::vector<std::string> PanelObjects()
{
    return {Named(P::PROCESSING_GRAPH),
            Named(P::UPPER_THRESHOLD_EDIT),
            Named(P::UPPER_THRESHOLD_MARKER),
            Named(P::LOWER_THRESHOLD_EDIT),
            Named(P::LOWER_THRESHOLD_MARKER),
            Named(P::RELEASE_RATE_SWITCH),
            Named(P::ATTACK),
            Named(P::RELEASE),
            Named(P::DUAL_DEPTH),
            Named(P::DUAL_DEPTH_MARKER),
            Named(P::DUAL_SIDE_CHAIN_METER),
            Named(P::DUAL_GR_METER),
            Named(P::TIMING_SWITCH),
            Named(P::SOURCE_THRESHOLD_EDIT),
            Named(P::SOURCE_THRESHOLD_MARKER),
            Named(P::SOURCE_DEPTH),
            Named(P::SOURCE_DEPTH_MARKER),
            Named(P::SOURCE_SIDE_CHAIN_METER),
            Named(P::SOURCE_GR_METER),
            Named(P::GATE_TYPE_WATCHER)};
}

} // namespace ProgramExpanderPanelsTest

TEST_F(KalixVantorProgram, TheGatePanelsObjectsAreThereAndTheLiteReachesTheGraphAndTheMeters)
{
    using namespace ProgramExpanderPanelsTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::string graph = Named(P::PROCESSING_GRAPH);
        ASSERT_TRUE(Open(finder, "Processing/Gate", graph, INPUT_CHANNEL)) << program.Output().constData();
        // The panel's sections are made one after another once the page is
        // up: a loaded machine may still be making the last.
        for (const std::string &name : PanelObjects())
            EXPECT_TRUE(finder.Appears(PEER + name));

        // The lite passes on what it is sent: a gate-in switch with no byte
        // and an upper threshold of one byte reach the graph and both
        // gain-reduction meters, which refuse them.
        const std::string lite = S::LITE_OBJECT_NAME;
        ASSERT_TRUE(SendTo(finder, lite, S::PARAM_GATE_IN, {}));
        ASSERT_TRUE(SendTo(finder, lite, S::PARAM_GATE_UPPER_THRESHOLD, {0x80}));
        EXPECT_TRUE(program.WaitForOutput(TooShort(P::P_GRAPH_GATE_IN, graph), WaitLimits::ConditionMs()));
        EXPECT_TRUE(program.WaitForOutput(TooShort(P::P_GRAPH_UPPER_THRESHOLD, graph), WaitLimits::ConditionMs()));
        for (const char *meter : {P::DUAL_GR_METER, P::SOURCE_GR_METER})
            EXPECT_TRUE(program.WaitForOutput(TooShort(cMeterNet::M_METER_DISPLAY_TOGGLE, Named(meter)),
                                              WaitLimits::ConditionMs()))
                << meter;
        // A whole gate-in byte is taken without a word.
        ASSERT_TRUE(SendTo(finder, lite, S::PARAM_GATE_IN, {1}));
        ASSERT_NE(finder.Find(PEER + graph), INVALID_HANDLE);
    }
    ASSERT_TRUE(program.Stop());
    EXPECT_EQ(program.Output().count(TooShort(P::P_GRAPH_GATE_IN, ProgramExpanderPanelsTest::Named(P::PROCESSING_GRAPH))),
              1);
}
} // namespace ProgramFixture
