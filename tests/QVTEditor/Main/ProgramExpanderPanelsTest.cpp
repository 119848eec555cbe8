// The running program's gate page expander panels, as a second unit on
// loopback meets them: every net object of the dual-expander and
// source-expander panels is there under the unified screen's prefix, and
// what the surface's channel selector lite passes on reaches the expander
// graph and both gain-reduction meters through the links the panels made
// (a short value the lite forwards is refused by each with its trace).
#include "ProgramFixture.h"

#include "JTNet/Core/MeterNet.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/GateExpanderPanelsProtocol.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <cstring>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramExpanderPanelsTest
{
namespace P = GateExpanderPanelsProtocol;
namespace S = ChannelSelectorProtocol;
constexpr const char *PEER = "127.0.0.1/";
// The editor's unified touch screen names its controls after itself.
constexpr const char *SCREEN = "Un ";

std::string Named(const char *text)
{
    return std::string(SCREEN) + text;
}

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

// Sends `payload` as method `method` to the program's object `name`.
::testing::AssertionResult SendTo(cNameFinder &finder, const std::string &name, UWORD method,
                                  const std::vector<UBYTE> &payload)
{
    const UWORD handle = finder.Find(PEER + name);
    if (handle == INVALID_HANDLE)
        return ::testing::AssertionFailure() << name << " not found";
    const UWORD connection = finder.GetConnectionId();
    cSyscallPollLocker lock;
    cJTNetMessage message(UWORD(payload.size()));
    message.mConnectionId = connection;
    message.mDestination = handle;
    message.mSource = finder.GetHandle();
    message.mMethod = method;
    message.SetLength(UWORD(payload.size()));
    if (!payload.empty())
        std::memcpy(message.GetDataBuffer(), payload.data(), payload.size());
    SyscallSendMessage(message);
    return ::testing::AssertionSuccess();
}

QByteArray TooShort(UWORD method, const std::string &name)
{
    return QString::asprintf("Message 0x%X too short for \"%s\"", unsigned(method), name.c_str()).toLatin1();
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
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(PEER + graph) != INVALID_HANDLE; }))
            << "the gate page's graph never came";
        for (const std::string &name : PanelObjects())
            EXPECT_NE(finder.Find(PEER + name), INVALID_HANDLE) << name;

        // The lite passes on what it is sent: a gate-in switch with no byte
        // and an upper threshold of one byte reach the graph and both
        // gain-reduction meters, which refuse them.
        const std::string lite = S::LITE_OBJECT_NAME;
        ASSERT_TRUE(SendTo(finder, lite, S::PARAM_GATE_IN, {}));
        ASSERT_TRUE(SendTo(finder, lite, S::PARAM_GATE_UPPER_THRESHOLD, {0x80}));
        EXPECT_TRUE(program.WaitForOutput(TooShort(P::P_GRAPH_GATE_IN, graph), 20000));
        EXPECT_TRUE(program.WaitForOutput(TooShort(P::P_GRAPH_UPPER_THRESHOLD, graph), 20000));
        for (const char *meter : {P::DUAL_GR_METER, P::SOURCE_GR_METER})
            EXPECT_TRUE(program.WaitForOutput(TooShort(cMeterNet::M_METER_DISPLAY_TOGGLE, Named(meter)), 20000))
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
