// The running program's compressor graph on the processing screen's Comp
// tab, as a second unit on loopback meets it: it takes every setting it
// is sent, out of range or not, refuses a short one with its trace, and
// sends nothing back to a peer that listens to its draggable values.
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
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
namespace ProgramCompressorGraphTest
{
namespace D = DynamicsFormsProtocol;
constexpr const char *AT = "127.0.0.1/";
// The editor's unified touch screen names its controls after itself.
constexpr const char *SCREEN = "Un ";
constexpr const char *LISTENER = "Program Test Comp Graph Listener";

std::vector<UBYTE> Level(float dB)
{
    const UWORD word = GainToUWORD(GAIN(dB * 256.0f));
    return {UBYTE(word >> 8), UBYTE(word)};
}

// Presses the Comp bookmark (input 1) and waits until the graph is there.
::testing::AssertionResult OpenCompTab(cNameFinder &finder, const cNetObject &from, const std::string &graph)
{
    using namespace ProgramPeerMessages;
    return PressBookmark(finder, from, GoToBookmark("Processing/Comp", INPUT_CHANNEL), Comes(finder, graph), graph);
}
} // namespace ProgramCompressorGraphTest

TEST_F(KalixVantorProgram, TheCompressorGraphTakesItsSettingsAndSendsNothingBack)
{
    using namespace ProgramCompressorGraphTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    const std::string graph = std::string(AT) + SCREEN + D::COMP_GRAPH;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 4);
        }
        ASSERT_TRUE(OpenCompTab(finder, *listener, graph)) << program.Output().constData();
        {
            cSyscallPollLocker lock;
            for (UWORD parameter : {D::P_COMP_GRAPH_GAIN, D::P_COMP_GRAPH_THRESHOLD, D::P_COMP_GRAPH_RATIO,
                                    D::P_COMP_GRAPH_DEPTH})
                RequestParameterLink(graph, parameter, LISTENER, parameter, false, false);
        }
        const UWORD handle = finder.Find(graph);
        ASSERT_NE(handle, INVALID_HANDLE);
        finder.Send(handle, *listener, D::P_COMP_GRAPH_THRESHOLD, Level(-20.0f));
        finder.Send(handle, *listener, D::P_COMP_GRAPH_RATIO, {0, 41});
        finder.Send(handle, *listener, D::P_COMP_GRAPH_DEPTH, Level(80.0f));
        finder.Send(handle, *listener, D::P_COMP_GRAPH_TYPE, {6});
        finder.Send(handle, *listener, D::P_COMP_GRAPH_76_RATIO, {7});
        finder.Send(handle, *listener, D::P_COMP_GRAPH_KNEE, {});
        const QByteArray tooShort =
            QString::asprintf("Message 0x%X too short for \"%s\"", unsigned(D::P_COMP_GRAPH_KNEE),
                              (std::string(SCREEN) + D::COMP_GRAPH).c_str())
                .toLatin1();
        EXPECT_TRUE(program.WaitForOutput(tooShort, WaitLimits::ConditionMs()));
        EXPECT_TRUE(CaughtUp());
        program.ReadFor(1500);
        {
            cSyscallPollLocker lock;
            for (UWORD parameter : {D::P_COMP_GRAPH_GAIN, D::P_COMP_GRAPH_THRESHOLD, D::P_COMP_GRAPH_RATIO,
                                    D::P_COMP_GRAPH_DEPTH})
                EXPECT_TRUE(listener->ReceivedWithMethod(parameter).empty()) << "a value came back";
            listener.reset();
        }
    }
    ASSERT_TRUE(program.Stop());
}
} // namespace ProgramFixture
