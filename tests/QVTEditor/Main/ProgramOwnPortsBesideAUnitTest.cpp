// The editor on its own ports, the ones a user's copy takes, on the machine
// where a rack runs on a loopback address of its own holding the same
// ports: the editor still serves on 127.0.0.1, offline, online and back.
#include "ProgramOnline.h"

#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"

#include <gtest/gtest.h>

#include <QTcpServer>

namespace ProgramFixture
{
namespace ProgramOwnPortsBesideAUnitTest
{
// Whether the editor's own rack answers on 127.0.0.1 at the message port.
bool EditorAnswers()
{
    cPeerUnit peer(cJTNetTCPServer::JTNET_TCP_PORT);
    return peer.Finder().Find(std::string("127.0.0.1/") + InputMixerProtocol::OBJECT_NAME) != INVALID_HANDLE;
}

// Whether the editor itself listens for MIDI over TCP on 127.0.0.1.
bool EditorTakesMIDI(cRunningProgram &program)
{
    return cPeerUnit::WaitUntil([&] {
        return RunningProgramDetail::ListensOnLoopback(program.Process().processId(),
                                                       MIDIManagerProtocol::TCP_MIDI_PORT);
    });
}

// Whether nothing on this machine holds 127.0.0.1:`port` now.
bool FreeOnLoopback(quint16 port)
{
    QTcpServer probe;
    return probe.listen(QHostAddress(QHostAddress::LocalHost), port);
}

// The unit holds the message port and the MIDI over TCP port on its own
// address; the editor, on the same ports of 127.0.0.1, serves both, says
// nothing of a port it cannot listen on, and still answers while it is
// online and once it is back offline.
TEST_F(KalixVantorOnline, TheEditorServesOnItsOwnLoopbackAddressBesideARunningUnit)
{
    if (!FreeOnLoopback(cJTNetTCPServer::JTNET_TCP_PORT) || !FreeOnLoopback(MIDIManagerProtocol::TCP_MIDI_PORT))
        GTEST_SKIP() << "another program on this machine holds 127.0.0.1:51321 or :51325";
    sProgramToRun unitToRun = TestUnit(QStringLiteral("Stage Rack"));
    unitToRun.mEnvironment.remove("KV_TCP_MIDI_PORT");
    cRunningProgram unit(unitToRun);
    ASSERT_TRUE(unit.Running());

    sProgramToRun toRun = OnlineKalixVantor();
    toRun.mEnvironment.remove("KV_TCP_PORT");
    toRun.mEnvironment.remove("KV_TCP_MIDI_PORT");
    // Up once it listens on 127.0.0.1 at the message port.
    toRun.mPort = cJTNetTCPServer::JTNET_TCP_PORT;
    cRunningProgram program(toRun);
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput("UID Complete in:", START_LIMIT_MS));
    EXPECT_TRUE(EditorAnswers());
    EXPECT_TRUE(EditorTakesMIDI(program));

    cProgramProbe probe(mProbePort, {&program, &unit});
    ASSERT_TRUE(OpenSystemTab(probe));
    const int connecting = program.Output().size();
    ASSERT_TRUE(ConnectTo(probe, "Stage Rack")) << program.Output().right(4000).constData();
    EXPECT_TRUE(EditorAnswers());
    ASSERT_TRUE(probe.Call("connectionPage", "disconnectPressed"));
    ASSERT_TRUE(probe.WaitFor("connectionPage", "connection", "0", ONLINE_LIMIT_MS));
    EXPECT_TRUE(EditorAnswers());
    EXPECT_TRUE(EditorTakesMIDI(program));
    probe.Drain();
    EXPECT_FALSE(program.Output().contains("cannot listen")) << program.Output().constData();
    EXPECT_TRUE(NoErrorsBeyond(program.Output(), connecting, {}));
    ASSERT_TRUE(program.Stop());
    ASSERT_TRUE(unit.Stop());
    EXPECT_FALSE(unit.Output().contains("cannot listen")) << unit.Output().constData();
}
} // namespace ProgramOwnPortsBesideAUnitTest
} // namespace ProgramFixture
