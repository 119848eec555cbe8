// The editor taken online as a user does it, from its connection page,
// against mix racks that run the rack's own software on addresses of their
// own: pulled, mirrored both ways, left, lost, and refused.
#include "ProgramOnline.h"
#include "ProgramVirtualDisplay.h"
#include "ProgramWindowPointer.h"

#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>

#include <cstring>

namespace ProgramFixture
{
namespace ProgramOnlineTest
{
namespace Names = ChannelNameColourProtocol;
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
// Two fader positions of input 1, as gain words.
const std::vector<UBYTE> UNIT_FADER{0x7A, 0x10};
const std::vector<UBYTE> EDITOR_FADER{0x6C, 0x20};

std::vector<UBYTE> NameField(const char *name)
{
    std::vector<UBYTE> field(Names::NAME_FIELD_SIZE, 0);
    std::memcpy(field.data(), name, std::strlen(name));
    return field;
}

bool NameIs(const std::vector<UBYTE> &payload, const char *name)
{
    return payload.size() >= std::strlen(name) + 1 &&
           std::memcmp(payload.data(), name, std::strlen(name) + 1) == 0;
}

bool StartsWith(const std::vector<UBYTE> &payload, const std::vector<UBYTE> &start)
{
    return payload.size() >= start.size() && std::equal(start.begin(), start.end(), payload.begin());
}

// In the program's trace from `from` on: the state an attempt entered
// last before Cleanup, and whether it came to Cleanup without reaching
// Connected.
std::pair<QByteArray, bool> WhereTheAttemptEnded(const QByteArray &output, int from)
{
    constexpr char STATE[] = "Remote connection: ";
    QByteArray last;
    for (int at = output.indexOf(STATE, from); at >= 0; at = output.indexOf(STATE, at + 1))
    {
        const int start = at + int(std::strlen(STATE));
        const QByteArray state = output.mid(start, output.indexOf('\t', start) - start);
        if (state == "Connected")
            return {state, false};
        if (state == "Cleanup")
            return {last, true};
        last = state;
    }
    return {last, false};
}

// The unit goes onto the page's list by its name; Pull takes the editor
// through the unit's prompts to the connected unit, and the System tab
// shows the online mark. The editor then holds the unit's input name and
// fader, and a fader moved in the editor reaches the unit. Disconnect
// brings it back offline with its own rack answering; a second Connect in
// the same run gets through again, and a unit that dies then leaves the
// editor offline, saying so. The home boots again without an error.
TEST_F(KalixVantorOnline, PullsARackMirrorsItBothWaysLeavesItAndLosesIt)
{
    cRunningProgram unit(TestUnit(QStringLiteral("Stage Rack")));
    ASSERT_TRUE(unit.Running());
    const std::string unitPrefix = mRackAddress.toString().toStdString() + "/";
    ASSERT_TRUE(SendAsAConsole(mRackAddress, Names::INPUT_OBJECT, Names::NameParameter(0), NameField("Kick")));
    ASSERT_TRUE(SendAsAConsole(mRackAddress, InputMixerProtocol::OBJECT_NAME, InputMixerProtocol::MainGain(0),
                               UNIT_FADER));
    // Scene 5 stored on the unit.
    const QString unitScene = Online::RackSceneFile(mUnitHome.path(), 5);
    ASSERT_TRUE(SendAsAConsole(mRackAddress, SceneManagerProtocol::RACK_OBJECT_NAME, SceneManagerProtocol::M_STORE_SCENE,
                               {0, 4, 0}));
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return QFile::exists(unitScene); })) << unitScene.toStdString();
    {
        cRunningProgram program(OnlineKalixVantor());
        ASSERT_TRUE(program.Running());
        ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, START_LIMIT_MS));
        cProgramProbe probe(mProbePort, {&program, &unit});
        ASSERT_TRUE(probe.WaitFor("connectionPage", "connection", "0"));
        ASSERT_TRUE(OpenSystemTab(probe));

        const int connecting = program.Output().size();
        ASSERT_TRUE(ConnectTo(probe, "Stage Rack")) << program.Output().right(4000).constData();
        EXPECT_EQ(probe.Get("connectionUnitName", "text"), "Stage Rack");
        EXPECT_EQ(probe.Get("systemTab", "mainScene.connectedStateFlag"), "true");
        EXPECT_EQ(probe.Count("onlineIndicator").second, 1) << "the System tab's online mark";
        EXPECT_FALSE(program.Output().contains("Remote connection: Cleanup"));

        // Pulled: the scenes screens' client lists the unit's scene 5, and
        // the editor's own rack holds what the unit holds.
        ASSERT_TRUE(program.WaitForOutput("Scene 5 of the mix rack: ", START_LIMIT_MS));
        {
            const QByteArray &output = program.Output();
            const int at = output.indexOf("Scene 5 of the mix rack: ");
            EXPECT_TRUE(output.mid(at, output.indexOf('\n', at) - at).contains(" stored"))
                << output.mid(at, 200).constData();
        }
        EXPECT_TRUE(Hears(mPort, std::string("127.0.0.1/") + Names::INPUT_OBJECT, Names::NameParameter(0),
                          [](const std::vector<UBYTE> &name) { return NameIs(name, "Kick"); }));
        EXPECT_TRUE(Hears(mPort, std::string("127.0.0.1/") + InputMixerProtocol::OBJECT_NAME,
                          InputMixerProtocol::MainGain(0),
                          [](const std::vector<UBYTE> &gain) { return StartsWith(gain, UNIT_FADER); }));
        // A fader moved on the unit arrives in the editor, one moved in the
        // editor at the unit.
        const std::vector<UBYTE> unitFaderAgain{0x7B, 0x00};
        ASSERT_TRUE(SendAsAConsole(mRackAddress, InputMixerProtocol::OBJECT_NAME, InputMixerProtocol::MainGain(0),
                                   unitFaderAgain));
        EXPECT_TRUE(Hears(mPort, std::string("127.0.0.1/") + InputMixerProtocol::OBJECT_NAME,
                          InputMixerProtocol::MainGain(0),
                          [&](const std::vector<UBYTE> &gain) { return StartsWith(gain, unitFaderAgain); }));
        {
            cPeerUnit surface(mPort);
            cNameFinder &finder = surface.Finder();
            const UWORD mixer = finder.Find(std::string("127.0.0.1/") + InputMixerProtocol::OBJECT_NAME);
            ASSERT_NE(mixer, INVALID_HANDLE);
            finder.Send(mixer, finder, InputMixerProtocol::MainGain(0), EDITOR_FADER);
        }
        EXPECT_TRUE(Hears(cJTNetTCPServer::JTNET_TCP_PORT, unitPrefix + InputMixerProtocol::OBJECT_NAME,
                          InputMixerProtocol::MainGain(0),
                          [](const std::vector<UBYTE> &gain) { return StartsWith(gain, EDITOR_FADER); }));

        // Once at start, once back from the unit.
        ASSERT_TRUE(Disconnect(program, probe, 2));
        EXPECT_EQ(probe.Count("onlineIndicator").second, 0);
        {
            // The editor's own rack answers on its port again.
            cPeerUnit peer(mPort);
            EXPECT_NE(peer.Finder().Find(std::string("127.0.0.1/") + InputMixerProtocol::OBJECT_NAME),
                      INVALID_HANDLE);
        }

        ASSERT_TRUE(ConnectTo(probe, "Stage Rack")) << program.Output().right(4000).constData();
        // The unit dies: the editor says so and is offline.
        ASSERT_TRUE(unit.Signal(SIGKILL));
        ASSERT_TRUE(unit.WaitForEnd());
        EXPECT_TRUE(probe.WaitFor("connectionFailure", "visible", "true", ONLINE_LIMIT_MS));
        EXPECT_TRUE(probe.Get("connectionFailureText", "text").contains("Connection to the VodAzuv lost at"))
            << probe.Get("connectionFailureText", "text").constData();
        EXPECT_EQ(probe.Get("connectionPage", "connection"), "0");
        {
            cPeerUnit peer(mPort);
            EXPECT_NE(peer.Finder().Find(std::string("127.0.0.1/") + InputMixerProtocol::OBJECT_NAME),
                      INVALID_HANDLE);
        }
        probe.Drain();
        EXPECT_TRUE(NoErrorsBeyond(program.Output(), connecting, {}));
        ASSERT_TRUE(program.Stop());
    }
    // The home the editor went online from boots again without an error.
    cRunningProgram again(OnlineKalixVantor());
    ASSERT_TRUE(again.Running());
    ASSERT_TRUE(again.WaitForOutput(INTERFACE_BUILT, START_LIMIT_MS));
    ASSERT_TRUE(again.Stop());
    EXPECT_FALSE(again.Output().contains("ERROR")) << again.Output().constData();
}

// Push, confirmed on the page: the unit takes the editor's settings, a
// name set offline in the editor among them, and its own name of input 1
// gives way to the editor's.
TEST_F(KalixVantorOnline, PushesTheEditorsSettingsOntoTheUnit)
{
    cRunningProgram unit(TestUnit(QStringLiteral("Stage Rack")));
    ASSERT_TRUE(unit.Running());
    ASSERT_TRUE(SendAsAConsole(mRackAddress, Names::INPUT_OBJECT, Names::NameParameter(0), NameField("Kick")));
    cRunningProgram program(OnlineKalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, START_LIMIT_MS));
    std::vector<UBYTE> editorInput1;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const UWORD names = finder.Find(std::string("127.0.0.1/") + Names::INPUT_OBJECT);
        ASSERT_NE(names, INVALID_HANDLE);
        finder.Send(names, finder, Names::NameParameter(1), NameField("Snare"));
    }
    ASSERT_TRUE(Hears(mPort, std::string("127.0.0.1/") + Names::INPUT_OBJECT, Names::NameParameter(0),
                      [&](const std::vector<UBYTE> &name) {
                          editorInput1 = name;
                          return true;
                      }));
    ASSERT_FALSE(NameIs(editorInput1, "Kick"));

    cProgramProbe probe(mProbePort, {&program, &unit});
    ASSERT_TRUE(OpenSystemTab(probe));
    const int connecting = program.Output().size();
    ASSERT_TRUE(probe.Call("connectionPush", "pressed"));
    ASSERT_TRUE(probe.WaitFor("connectionPushConfirm", "visible", "true"));
    ASSERT_TRUE(probe.Call("connectionPushYes", "pressed"));
    ASSERT_EQ(probe.Get("connectionPage", "push"), "true");
    ASSERT_TRUE(ConnectTo(probe, "Stage Rack")) << program.Output().right(4000).constData();
    EXPECT_EQ(probe.Get("connectionPage", "backEnd.connectingAsMaster"), "true");

    const std::string unitNames = mRackAddress.toString().toStdString() + "/" + Names::INPUT_OBJECT;
    EXPECT_TRUE(Hears(cJTNetTCPServer::JTNET_TCP_PORT, unitNames, Names::NameParameter(1),
                      [](const std::vector<UBYTE> &name) { return NameIs(name, "Snare"); }));
    EXPECT_TRUE(Hears(cJTNetTCPServer::JTNET_TCP_PORT, unitNames, Names::NameParameter(0),
                      [&](const std::vector<UBYTE> &name) { return StartsWith(name, editorInput1); }));
    ASSERT_TRUE(probe.Call("connectionPage", "disconnectPressed"));
    ASSERT_TRUE(probe.WaitFor("connectionPage", "connection", "0", ONLINE_LIMIT_MS));
    probe.Drain();
    EXPECT_TRUE(NoErrorsBeyond(program.Output(), connecting, {}));
}

// A console: the editor connects to its surface, learns the rack's host
// from the surface, links both and comes back offline from them.
TEST_F(KalixVantorOnline, ConnectsToASurfaceAndTheRackItNames)
{
    const QHostAddress surfaceAddress = FreeUnitAddress(3);
    ASSERT_FALSE(surfaceAddress.isNull());
    cRunningProgram unit(ConsoleUnit(surfaceAddress));
    ASSERT_TRUE(unit.Running());
    cRunningProgram program(OnlineKalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, START_LIMIT_MS));
    cProgramProbe probe(mProbePort, {&program, &unit});
    ASSERT_TRUE(OpenSystemTab(probe));
    ASSERT_GT(EntryOf(probe, "Stage Surface"), 0);
    EXPECT_TRUE(probe.Get("connectionUnitLabel" + QByteArray::number(EntryOf(probe, "Stage Surface")), "text")
                    .endsWith("Surface and VodAzuv"));

    const int connecting = program.Output().size();
    ASSERT_TRUE(ConnectTo(probe, "Stage Surface")) << program.Output().right(4000).constData();
    const QByteArray &output = program.Output();
    EXPECT_TRUE(output.contains("Remote connection: ConnectToSurfaceAndStageBox"));
    EXPECT_TRUE(output.contains("Remote connection: SurfaceAndStageBoxOk"));
    EXPECT_TRUE(LinkIsOpenTo(surfaceAddress, cJTNetTCPServer::JTNET_TCP_PORT));
    // The rack, by the host the surface named.
    EXPECT_TRUE(LinkIsOpenTo(mRackAddress, cJTNetTCPServer::JTNET_TCP_PORT));
    EXPECT_FALSE(output.contains("Remote connection: Cleanup"));
    EXPECT_EQ(probe.Count("onlineIndicator").second, 1);

    ASSERT_TRUE(probe.Call("connectionPage", "disconnectPressed"));
    ASSERT_TRUE(probe.WaitFor("connectionPage", "connection", "0", ONLINE_LIMIT_MS));
    {
        cPeerUnit peer(mPort);
        EXPECT_NE(peer.Finder().Find(std::string("127.0.0.1/") + InputMixerProtocol::OBJECT_NAME), INVALID_HANDLE);
    }
    probe.Drain();
    EXPECT_TRUE(NoErrorsBeyond(program.Output(), connecting, {}));
}

// Units the editor must not or cannot link to are refused with the
// page's reason, and an attempt on a unit that stopped answering ends with
// Cancel; each time the editor is back offline.
TEST_F(KalixVantorOnline, RefusesAnotherEditorAndAnotherVersionAndCancelsASilentUnit)
{
    cRunningProgram program(OnlineKalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, START_LIMIT_MS));
    const int connecting = program.Output().size();
    struct sRefusal
    {
        const char *mName;
        QStringList mExtra;
        const char *mReason;
    } refusals[] = {
        {"QVT Editor", {}, "Cannot connect to a Surface which\\nis connected to a Vantor"},
        {"Old Rack", {QStringLiteral("--version"), QStringLiteral("V1.8A - Rev. 70000")},
         "VodAzuv version mismatch: "},
    };
    int last = 3;
    for (const sRefusal &refusal : refusals)
    {
        SCOPED_TRACE(refusal.mName);
        const QHostAddress address = FreeUnitAddress(last++);
        ASSERT_FALSE(address.isNull());
        cRunningProgram unit(TestUnit(QString::fromLatin1(refusal.mName), address, refusal.mExtra));
        ASSERT_TRUE(unit.Running());
        cProgramProbe probe(mProbePort, {&program, &unit});
        ASSERT_TRUE(OpenSystemTab(probe));
        ASSERT_TRUE(StartConnecting(probe, refusal.mName));
        ASSERT_TRUE(probe.WaitFor("connectionFailure", "visible", "true", ONLINE_LIMIT_MS));
        const QByteArray text = probe.Get("connectionFailureText", "text");
        EXPECT_TRUE(text.contains(refusal.mReason)) << text.constData();
        EXPECT_TRUE(text.contains(address.toString().toLatin1())) << text.constData();
        EXPECT_TRUE(probe.WaitFor("connectionPage", "backEnd.connectionState", "0", ONLINE_LIMIT_MS));
        ASSERT_TRUE(unit.Stop());
    }

    const QHostAddress address = FreeUnitAddress(last);
    cRunningProgram silent(TestUnit(QStringLiteral("Silent Rack"), address));
    ASSERT_TRUE(silent.Running());
    cProgramProbe probe(mProbePort, {&program, &silent});
    // Chosen while it still announces itself, then stopped as a hung unit
    // and connected to at once, before the list could lose it.
    ASSERT_TRUE(Choose(probe, "Silent Rack"));
    ASSERT_TRUE(silent.Signal(SIGSTOP));
    // Whatever fails below, the unit goes on again so that it can end.
    const std::unique_ptr<cRunningProgram, void (*)(cRunningProgram *)> resume(
        &silent, [](cRunningProgram *unit) { unit->Signal(SIGCONT); });
    ASSERT_TRUE(probe.Call("connectionPage", "connectPressed"));
    ASSERT_TRUE(probe.WaitFor("connectionPage", "connection", "1"));
    ASSERT_TRUE(probe.Call("connectionPage", "cancelPressed"));
    EXPECT_TRUE(probe.WaitFor("connectionPage", "connection", "0", ONLINE_LIMIT_MS));
    EXPECT_TRUE(probe.WaitFor("connectionPage", "backEnd.connectionState", "0", ONLINE_LIMIT_MS));
    ASSERT_TRUE(silent.Signal(SIGCONT));
    ASSERT_TRUE(silent.Stop());
    {
        cPeerUnit peer(mPort);
        EXPECT_NE(peer.Finder().Find(std::string("127.0.0.1/") + InputMixerProtocol::OBJECT_NAME), INVALID_HANDLE);
    }
    probe.Drain();
    EXPECT_TRUE(NoErrorsBeyond(program.Output(), connecting, {}));
}
// Cancel at each phase of an attempt leaves the editor offline and whole,
// with the unit frozen there as a hung unit, and the next attempt goes on
// from the start. Then a whole
// connection: a scene the editor's New key stores is written on the unit
// and shows on the editor's scene keys and list, and a scene the unit
// stores as a console does shows on the editor's scenes list.
TEST_F(KalixVantorOnline, CancelsFromEveryPhaseAndStoresScenesOnTheUnitBothWays)
{
    cRunningProgram unit(TestUnit(QStringLiteral("Stage Rack")));
    ASSERT_TRUE(unit.Running());
    cRunningProgram program(OnlineKalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, START_LIMIT_MS));
    cProgramProbe probe(mProbePort, {&program, &unit});
    ASSERT_TRUE(OpenSystemTab(probe));
    // Whatever fails below, the unit goes on again so that it can end.
    const std::unique_ptr<cRunningProgram, void (*)(cRunningProgram *)> resume(
        &unit, [](cRunningProgram *stopped) { stopped->Signal(SIGCONT); });
    auto traced = [&](const QByteArray &text, int from, int limitMs = ONLINE_LIMIT_MS) {
        return cPeerUnit::WaitUntil(
            [&] {
                probe.Drain();
                return program.Output().indexOf(text, from) >= 0 || probe.WindowEnded();
            },
            limitMs) &&
               program.Output().indexOf(text, from) >= 0;
    };

    const int connecting = program.Output().size();
    // The unit is frozen once the editor has entered the phase; answers
    // already under way may carry the attempt a step or two further, and
    // the phase it was cancelled in is printed.
    for (const char *phase : {"ConnectoToStageBoxOnly", "SyncingScenes", "CreatingVirtualToRemoteParameterLinks"})
    {
        SCOPED_TRACE(phase);
        const int from = program.Output().size();
        ASSERT_TRUE(StartConnecting(probe, "Stage Rack"));
        const QByteArray entered = QByteArray("Remote connection: ") + phase + "\t";
        ASSERT_TRUE(Online::AnswerPromptsUntilPrinted(probe, program, entered, from));
        ASSERT_TRUE(unit.Signal(SIGSTOP));
        ASSERT_TRUE(probe.Call("connectionPage", "cancelPressed"));
        ASSERT_TRUE(traced("Remote connection: Cleanup\t", from));
        EXPECT_TRUE(probe.WaitFor("connectionPage", "connection", "0", ONLINE_LIMIT_MS));
        EXPECT_TRUE(probe.WaitFor("connectionPage", "backEnd.connectionState", "0", ONLINE_LIMIT_MS));
        ASSERT_TRUE(unit.Signal(SIGCONT));
        const std::pair<QByteArray, bool> ended = WhereTheAttemptEnded(program.Output(), from);
        EXPECT_TRUE(ended.second) << "the attempt was not cancelled: " << ended.first.constData();
        printf("cancelled in %s\n", ended.first.constData());
        fflush(stdout);
        {
            cPeerUnit peer(mPort);
            EXPECT_NE(peer.Finder().Find(std::string("127.0.0.1/") + InputMixerProtocol::OBJECT_NAME),
                      INVALID_HANDLE);
        }
    }

    ASSERT_TRUE(ConnectTo(probe, "Stage Rack")) << program.Output().right(4000).constData();
    // The scenes screen, as the Update key opens it on its update page,
    // then its Scene Manager tab for the list; then the New key of the
    // editor's scene keys stores into the first free scene.
    ASSERT_TRUE(probe.Click("tabTitle0"));
    ASSERT_TRUE(probe.Click("sceneUpdateButton"));
    ASSERT_TRUE(probe.WaitFor("ScenesUpdateForm", "visible", "true"));
    ASSERT_TRUE(probe.Click("Scene ManagerTab Styled"));
    ASSERT_TRUE(probe.WaitFor("ScenesForm", "visible", "true"));
    const QString first = Online::RackSceneFile(mUnitHome.path(), 1);
    ASSERT_FALSE(QFile::exists(first));
    int from = program.Output().size();
    // While the scene managers are still taking in what the connection
    // brought, or the scene headers are still being read, the press waits
    // for them: one press is enough.
    const QByteArray stored = "Scene 1 of the mix rack: \"Scene 1\" stored";
    const int stepMs = WaitLimits::FloodMs();
    ASSERT_TRUE(probe.Click("sceneNewButton"));
    ASSERT_TRUE(traced(stored, from, stepMs)) << program.Output().mid(from).right(4000).constData();
    EXPECT_FALSE(program.Output().mid(from).contains("Scene New key ignored: "))
        << program.Output().mid(from).right(4000).constData();
    // The editor's own rack mirrors the unit's scenes and may tell of the
    // store a moment before the unit's file is in place.
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return QFile::exists(first); })) << first.toStdString();
    EXPECT_TRUE(traced("Scene list row 0: 1)  Scene 1\t", from, stepMs));
    EXPECT_TRUE(probe.WaitFor("sceneSelectedBox", "text", "Selected: Scene 1"));

    from = program.Output().size();
    ASSERT_TRUE(SendAsAConsole(mRackAddress, SceneManagerProtocol::RACK_OBJECT_NAME, SceneManagerProtocol::M_STORE_SCENE,
                               {0, 4, 0}));
    EXPECT_TRUE(traced("Scene list row 4: 5)  Scene 5\t", from, stepMs)) << program.Output().mid(from).right(4000).constData();
    EXPECT_TRUE(QFile::exists(Online::RackSceneFile(mUnitHome.path(), 5)));

    ASSERT_TRUE(probe.Click("tabTitle1"));
    ASSERT_TRUE(probe.Call("connectionPage", "disconnectPressed"));
    ASSERT_TRUE(probe.WaitFor("connectionPage", "connection", "0", ONLINE_LIMIT_MS));
    probe.Drain();
    EXPECT_TRUE(NoErrorsBeyond(program.Output(), connecting,
                               {{"Links still waiting after ",
                                 "the unit is frozen as a hung unit in each phase: the links sought on it are never "
                                 "made, and the clean-up gives them up to go offline"}}));
}

// The real window on a display of its own, clicked with the pointer as a
// user clicks it: the System tab, the unit, Connect, and the unit's name on
// the connected page.
TEST_F(KalixVantorOnline, AUserClicksTheRealWindowFromTheSystemTabToConnected)
{
    if (WindowPointer::Xdotool().isEmpty())
        GTEST_SKIP() << "no xdotool: the window cannot be clicked";
    ProgramVirtualDisplay::cVirtualDisplay server;
    const QString display = server.Start();
    if (display.isEmpty())
        GTEST_SKIP() << "no Xvfb: the program cannot run on a display of its own";
    cRunningProgram unit(TestUnit(QStringLiteral("Stage Rack")));
    ASSERT_TRUE(unit.Running());

    ProgramVirtualDisplay::SkipInitialSetup(mHome.path());
    sProgramToRun run = OnlineKalixVantor();
    ProgramVirtualDisplay::PutOnDisplay(run.mEnvironment, display);
    cRunningProgram program(run);
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, START_LIMIT_MS));
    cProgramProbe probe(mProbePort, {&program, &unit});

    // Where the item is on the screen, clicked there by the X server's pointer.
    auto click = [&](const QByteArray &object) { return WindowPointer::ClickShown(probe, display, object); };
    ASSERT_TRUE(probe.WaitFor("systemTab", "visible", "false"));
    ASSERT_TRUE(click("tabTitle1"));
    ASSERT_TRUE(probe.WaitFor("systemTab", "visible", "true"));
    const int entry = EntryOf(probe, "Stage Rack");
    ASSERT_GT(entry, 0);
    ASSERT_TRUE(click("connectionUnit" + QByteArray::number(entry)));
    ASSERT_TRUE(probe.WaitFor("connectionConnect", "enabled", "true"));
    const int connecting = program.Output().size();
    ASSERT_TRUE(click("connectionConnect"));
    ASSERT_TRUE(probe.WaitFor("connectionPage", "connection", "2", ONLINE_LIMIT_MS, [&] { AnswerPrompts(probe); }))
        << program.Output().right(4000).constData();
    EXPECT_TRUE(probe.WaitFor("connectionUnitName", "visible", "true"));
    EXPECT_EQ(probe.Get("connectionUnitName", "text"), "Stage Rack");
    probe.Drain();
    EXPECT_TRUE(NoErrorsBeyond(program.Output(), connecting, {}));
}

} // namespace ProgramOnlineTest
} // namespace ProgramFixture
