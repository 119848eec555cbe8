// The running program's gate graph on the processing screen, as a second
// unit on loopback meets it once a bookmark has opened the gate tab: levels
// sent to it, in range or not, are taken on its ticks without being sent
// back to a peer that listens to them, and a short level is refused with
// its trace.
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/DynamicsFormsProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramDynamicsGraphsTest
{
namespace D = DynamicsFormsProtocol;
constexpr const char *AT = "127.0.0.1/";
// The editor's unified touch screen names its controls after itself.
constexpr const char *SCREEN = "Un ";
constexpr const char *LISTENER = "Program Test Gate Graph Listener";

::testing::AssertionResult Post(cNameFinder &finder, UWORD handle, UWORD method, const std::vector<UBYTE> &payload)
{
    if (handle == INVALID_HANDLE)
        return ::testing::AssertionFailure() << "no object";
    const UWORD connection = finder.GetConnectionId();
    cSyscallPollLocker lock;
    cJTNetMessage message(UWORD(payload.size()));
    message.mConnectionId = connection;
    message.mDestination = handle;
    message.mSource = finder.GetHandle();
    message.mMethod = method;
    message.SetLength(UWORD(payload.size()));
    for (size_t i = 0; i < payload.size(); ++i)
        message.SetDataBufferUBYTE(payload[i], UWORD(i));
    SyscallSendMessage(message);
    return ::testing::AssertionSuccess();
}

std::vector<UBYTE> Level(float dB)
{
    const UWORD word = GainToUWORD(GAIN(dB * 256.0f));
    return {UBYTE(word >> 8), UBYTE(word)};
}
} // namespace ProgramDynamicsGraphsTest

TEST_F(KalixVantorProgram, TheGateGraphTakesLevelsWithoutSendingThemBack)
{
    using namespace ProgramDynamicsGraphsTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    const std::string graph = std::string(SCREEN) + D::GATE_GRAPH;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(ProgramPeerMessages::Open(finder, "Processing/Gate", graph, INPUT_CHANNEL))
            << program.Output().constData();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 4);
            for (UWORD parameter : {D::P_GATE_GRAPH_DEPTH, D::P_GATE_GRAPH_THRESHOLD})
                RequestParameterLink(AT + graph, parameter, LISTENER, parameter, false, false);
        }
        const UWORD handle = finder.Find(AT + graph);
        // Out of range both ways, then in range; the ticks run meanwhile.
        for (float threshold : {18.0f, -80.0f, -30.0f})
            ASSERT_TRUE(Post(finder, handle, D::P_GATE_GRAPH_THRESHOLD, Level(threshold)));
        ASSERT_TRUE(Post(finder, handle, D::P_GATE_GRAPH_DEPTH, Level(70.0f)));
        ASSERT_TRUE(Post(finder, handle, D::P_GATE_GRAPH_TYPE, {1}));
        ASSERT_TRUE(Post(finder, handle, D::P_GATE_GRAPH_DEPTH, {0x80}));
        const QByteArray tooShort =
            QString::asprintf("Message 0x%X too short for \"%s\"", unsigned(D::P_GATE_GRAPH_DEPTH), graph.c_str())
                .toLatin1();
        EXPECT_TRUE(program.WaitForOutput(tooShort, WaitLimits::ConditionMs()));
        EXPECT_TRUE(CaughtUp());
        program.ReadFor(1500);
        {
            cSyscallPollLocker lock;
            EXPECT_TRUE(listener->ReceivedWithMethod(D::P_GATE_GRAPH_THRESHOLD).empty()) << "a level came back";
            EXPECT_TRUE(listener->ReceivedWithMethod(D::P_GATE_GRAPH_DEPTH).empty()) << "a level came back";
            listener.reset();
        }
    }
    ASSERT_TRUE(program.Stop());
    EXPECT_EQ(program.Output().count("too short for \"" + QByteArray(graph.c_str()) + "\""), 1);
}
} // namespace ProgramFixture
