// The running program's compressor and gate pages, as a second unit on
// loopback meets them: each page is made when a soft key's bookmark opens
// its tab; then its type watcher, its graphs and every control driver are
// there under the unified screen's prefix, and what the surface's channel
// selector lite passes on reaches the watchers and the graphs through the
// links the pages made (a short value is refused by each with its trace).
#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"

#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/ChannelStripMeterProtocol.h"
#include "QVTCommon/Protocol/DynamicsFormsProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramCompGatePagesTest
{
namespace D = DynamicsFormsProtocol;
namespace S = ChannelSelectorProtocol;
using namespace ProgramPeerMessages;

std::vector<std::string> CompObjects()
{
    std::vector<std::string> names = {D::COMP_TYPE_WATCHER, D::COMP_GRAPH,     D::COMP_SCF_GRAPH,  D::COMP_IN_OUT,
                                      D::COMP_KNEE,         D::COMP_PARALLEL,  D::COMP_ATTACK,     D::COMP_RELEASE,
                                      D::COMP_HOLD,         D::COMP_DEPTH,     D::COMP_THRESHOLD,  D::COMP_GAIN,
                                      D::COMP_RATIO,        D::COMP_DRY,       D::COMP_WET,        D::COMP_SIDE_CHAIN_METER,
                                      D::COMP_GR_METER,     D::COMP_SCF_PANEL};
    for (const char *sideChain : {D::SC_IN_OUT, D::SC_HPF, D::SC_LPF, D::SC_BAND_PASS, D::SC_HPF_TYPE, D::SC_LPF_TYPE,
                                  D::SC_BAND_PASS_TYPE})
        names.push_back(std::string(D::COMP_SIDE_CHAIN_PREFIX) + sideChain);
    // The stereo-ready output meter's two drivers carry their side's suffix.
    names.push_back(std::string(D::COMP_OUT_METER) + ChannelStripMeterProtocol::STEREO_LEFT_SUFFIX);
    names.push_back(std::string(D::COMP_OUT_METER) + ChannelStripMeterProtocol::STEREO_RIGHT_SUFFIX);
    return names;
}

std::vector<std::string> GateObjects()
{
    std::vector<std::string> names = {D::GATE_TYPE_WATCHER, D::GATE_GRAPH,   D::GATE_SCF_GRAPH,
                                      D::GATE_IN_OUT,       D::GATE_ATTACK,  D::GATE_RELEASE,
                                      D::GATE_HOLD,         D::GATE_THRESHOLD, D::GATE_DEPTH,
                                      D::GATE_SIDE_CHAIN_METER, D::GATE_GR_METER};
    for (const char *sideChain : {D::SC_IN_OUT, D::SC_HPF, D::SC_LPF, D::SC_BAND_PASS, D::SC_HPF_TYPE, D::SC_LPF_TYPE,
                                  D::SC_BAND_PASS_TYPE})
        names.push_back(std::string(D::GATE_SIDE_CHAIN_PREFIX) + sideChain);
    return names;
}
} // namespace ProgramCompGatePagesTest

TEST_F(KalixVantorProgram, TheCompressorAndGatePagesObjectsAreThereAndTheLiteReachesThem)
{
    using namespace ProgramCompGatePagesTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    const std::string compWatcher = Named(D::COMP_TYPE_WATCHER);
    const std::string compGraph = Named(D::COMP_GRAPH);
    const std::string gateWatcher = Named(D::GATE_TYPE_WATCHER);
    const std::string gateGraph = Named(D::GATE_GRAPH);
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        // Neither page is made before its tab first shows.
        EXPECT_EQ(finder.Find(PEER + compGraph), INVALID_HANDLE);
        ASSERT_TRUE(Open(finder, "Processing/Comp", compGraph, INPUT_CHANNEL)) << program.Output().constData();
        for (const std::string &name : CompObjects())
            EXPECT_NE(finder.Find(PEER + Named(name)), INVALID_HANDLE) << name;
        EXPECT_EQ(finder.Find(PEER + gateGraph), INVALID_HANDLE);
        ASSERT_TRUE(Open(finder, "Processing/Gate", gateGraph, INPUT_CHANNEL)) << program.Output().constData();
        for (const std::string &name : GateObjects())
            EXPECT_NE(finder.Find(PEER + Named(name)), INVALID_HANDLE) << name;

        // The lite passes on what it is sent: an empty type and a one-byte
        // threshold reach each page's watcher and graph, which refuse them.
        const std::string lite = S::LITE_OBJECT_NAME;
        ASSERT_TRUE(SendTo(finder, lite, S::PARAM_COMPRESSOR_TYPE, {}));
        ASSERT_TRUE(SendTo(finder, lite, S::PARAM_COMPRESSOR_THRESHOLD, {0x80}));
        ASSERT_TRUE(SendTo(finder, lite, S::PARAM_GATE_TYPE, {}));
        ASSERT_TRUE(SendTo(finder, lite, S::PARAM_GATE_THRESHOLD, {0x80}));
        EXPECT_TRUE(program.WaitForOutput(TooShort(D::P_WATCHER_TYPE, compWatcher), WaitLimits::ConditionMs()));
        EXPECT_TRUE(program.WaitForOutput(TooShort(D::P_COMP_GRAPH_TYPE, compGraph), WaitLimits::ConditionMs()));
        EXPECT_TRUE(program.WaitForOutput(TooShort(D::P_COMP_GRAPH_THRESHOLD, compGraph), WaitLimits::ConditionMs()));
        EXPECT_TRUE(program.WaitForOutput(TooShort(D::P_WATCHER_TYPE, gateWatcher), WaitLimits::ConditionMs()));
        EXPECT_TRUE(program.WaitForOutput(TooShort(D::P_GATE_GRAPH_TYPE, gateGraph), WaitLimits::ConditionMs()));
        EXPECT_TRUE(program.WaitForOutput(TooShort(D::P_GATE_GRAPH_THRESHOLD, gateGraph), WaitLimits::ConditionMs()));
        // Whole values are taken without a word: the ducker on both pages.
        ASSERT_TRUE(SendTo(finder, lite, S::PARAM_COMPRESSOR_TYPE, {5}));
        ASSERT_TRUE(SendTo(finder, lite, S::PARAM_GATE_TYPE, {1}));
        ASSERT_TRUE(SendTo(finder, lite, S::PARAM_COMPRESSOR_THRESHOLD, {0x70, 0x00}));
        ASSERT_NE(finder.Find(PEER + compGraph), INVALID_HANDLE);
    }
    ASSERT_TRUE(program.Stop());
    const QByteArray output = program.Output();
    EXPECT_EQ(output.count(TooShort(D::P_COMP_GRAPH_THRESHOLD, compGraph)), 1);
    EXPECT_EQ(output.count("Unhandled compressor type"), 0);
    EXPECT_EQ(output.count("Unhandled eGateType"), 0);
}
} // namespace ProgramFixture
