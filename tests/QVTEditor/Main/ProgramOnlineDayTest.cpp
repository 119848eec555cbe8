// A whole session online with a console, as an engineer lives it in one
// run of the editor: Pull, a fader and an FX value each way, a scene
// stored from the editor's New key, Disconnect, Push, the console falling
// silent until it is lost, Connect again and Disconnect. From the first
// Connect until the editor is back offline for the last time, nothing
// prints an ERROR line.
#include "ProgramFXLoading.h"
#include "ProgramOnline.h"

#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"

#include <gtest/gtest.h>

#include <QFile>

#include <signal.h>

#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramOnlineDayTestDetail
{
namespace M = FXManagerProtocol;
constexpr char CONSOLE[] = "Stage Surface";
// FX unit 3 runs the gated reverb; its release is the value moved.
constexpr int FX_UNIT = 3;
constexpr int RELEASE_PARAM = 4;
constexpr UWORD RELEASE = UWORD(M::P_FIRST_VALUE + RELEASE_PARAM);

bool Is(const std::vector<UBYTE> &payload, const std::vector<UBYTE> &value)
{
    return payload.size() >= value.size() && std::equal(value.begin(), value.end(), payload.begin());
}

// Sets `parameter` of the editor's own `object` as a surface linked to it.
void SetInTheEditor(quint16 port, const std::string &object, UWORD parameter, const std::vector<UBYTE> &value)
{
    cPeerUnit surface(port);
    cNameFinder &finder = surface.Finder();
    const UWORD handle = finder.Find(object);
    ASSERT_NE(handle, INVALID_HANDLE) << object;
    finder.Send(handle, finder, parameter, value);
}

} // namespace ProgramOnlineDayTestDetail

TEST_F(KalixVantorOnline, ADayWithAConsolePullsMirrorsStoresPushesIsLostAndConnectsAgainWithoutAnError)
{
    using namespace ProgramOnlineDayTestDetail;
    const QHostAddress surfaceAddress = FreeUnitAddress(3);
    ASSERT_FALSE(surfaceAddress.isNull());
    cRunningProgram unit(ConsoleUnit(surfaceAddress));
    ASSERT_TRUE(unit.Running());
    // Whatever fails below, the console goes on again so that it can end.
    const std::unique_ptr<cRunningProgram, void (*)(cRunningProgram *)> resume(
        &unit, [](cRunningProgram *stopped) { stopped->Signal(SIGCONT); });
    const std::string rack = mRackAddress.toString().toStdString() + "/";
    const std::string editor = "127.0.0.1/";
    const std::string manager = ProgramFXLoading::ManagerName(FX_UNIT).substr(editor.size());
    ASSERT_TRUE(SendAsAConsole(mRackAddress, manager.c_str(), M::P_STATUS,
                               ProgramFXLoading::Status(IFX_GATED_VERB, "Gate Online")));

    cRunningProgram program(OnlineKalixVantor());
    ASSERT_TRUE(InterfaceBuilt(program));
    cProgramProbe probe(mProbePort, {&program, &unit});
    ASSERT_TRUE(OpenSystemTab(probe));
    const int from = program.Output().size();

    // Pull.
    ASSERT_TRUE(ConnectTo(probe, CONSOLE)) << program.Output().right(4000).constData();

    // A fader each way.
    const std::vector<UBYTE> consoleFader{0x7B, 0x00}, editorFader{0x6C, 0x20};
    const UWORD gain = InputMixerProtocol::MainGain(0);
    ASSERT_TRUE(SendAsAConsole(mRackAddress, InputMixerProtocol::OBJECT_NAME, gain, consoleFader));
    EXPECT_TRUE(Hears(mPort, editor + InputMixerProtocol::OBJECT_NAME, gain,
                      [&](const std::vector<UBYTE> &heard) { return Is(heard, consoleFader); }));
    SetInTheEditor(mPort, editor + InputMixerProtocol::OBJECT_NAME, gain, editorFader);
    EXPECT_TRUE(Hears(cJTNetTCPServer::JTNET_TCP_PORT, rack + InputMixerProtocol::OBJECT_NAME, gain,
                      [&](const std::vector<UBYTE> &heard) { return Is(heard, editorFader); }));

    // An FX value each way.
    const std::vector<UBYTE> consoleRelease = ProgramFXLoading::Word(0x8960);
    const std::vector<UBYTE> editorRelease = ProgramFXLoading::Word(0x8320);
    ASSERT_TRUE(SendAsAConsole(mRackAddress, manager.c_str(), RELEASE, consoleRelease));
    EXPECT_TRUE(Hears(mPort, editor + manager, RELEASE,
                      [&](const std::vector<UBYTE> &heard) { return heard == consoleRelease; }));
    SetInTheEditor(mPort, editor + manager, RELEASE, editorRelease);
    EXPECT_TRUE(Hears(cJTNetTCPServer::JTNET_TCP_PORT, rack + manager, RELEASE,
                      [&](const std::vector<UBYTE> &heard) { return heard == editorRelease; }));

    // A scene stored from the editor's New key, once.
    const QString first = Online::RackSceneFile(mUnitHome.path(), 1);
    ASSERT_FALSE(QFile::exists(first));
    ASSERT_TRUE(probe.Click("tabTitle0"));
    ASSERT_TRUE(probe.WaitFor("sceneNewButton", "visible", "true"));
    ASSERT_TRUE(probe.Click("sceneNewButton"));
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return QFile::exists(first); })) << first.toStdString();
    ASSERT_TRUE(OpenSystemTab(probe));
    EXPECT_TRUE(Online::DisconnectedWithoutANotice(probe));

    // Push: the console takes the editor's settings.
    ASSERT_TRUE(probe.Call("connectionPush", "pressed"));
    ASSERT_TRUE(probe.WaitFor("connectionPushConfirm", "visible", "true"));
    ASSERT_TRUE(probe.Call("connectionPushYes", "pressed"));
    ASSERT_TRUE(ConnectTo(probe, CONSOLE)) << program.Output().right(4000).constData();

    // The console falls silent while the user is on the Main tab, and is
    // lost; the System tab then names it.
    ASSERT_TRUE(probe.Click("tabTitle0"));
    ASSERT_TRUE(unit.Signal(SIGSTOP));
    ASSERT_TRUE(probe.WaitFor("connectionPage", "connection", "0", ONLINE_LIMIT_MS));
    ASSERT_TRUE(OpenSystemTab(probe));
    ASSERT_TRUE(probe.WaitFor("connectionFailure", "visible", "true"));
    const QByteArray lost = probe.Get("connectionFailureText", "text");
    EXPECT_TRUE(lost.startsWith(QByteArray(CONSOLE) + " (" + surfaceAddress.toString().toLatin1() + ")"))
        << lost.constData();
    EXPECT_TRUE(lost.contains("Connection to the VodAzuv lost at ")) << lost.constData();

    // It speaks again: connected anew, and left.
    ASSERT_TRUE(unit.Signal(SIGCONT));
    ASSERT_TRUE(ConnectTo(probe, CONSOLE)) << program.Output().right(4000).constData();
    EXPECT_EQ(probe.Get("connectionFailure", "visible"), "false");
    EXPECT_TRUE(Online::DisconnectedWithoutANotice(probe));
    probe.Drain();
    EXPECT_TRUE(NoErrorsBeyond(program.Output(), from));
    ASSERT_TRUE(program.Stop());
}
} // namespace ProgramFixture
