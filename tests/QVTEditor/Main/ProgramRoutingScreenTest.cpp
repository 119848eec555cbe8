// The running program's routing screen back end, as a second unit on
// loopback meets it: the back end, its follow-pan mirror and its direct
// output and send source controls are published under the screen's prefix
// once the user interface is built, with the send entries of every view,
// their links to the rack resolve, and the program ends cleanly with them;
// the Routing key shows the screen, which then follows the selected channel
// through every kind of view and links only to objects the rack has; and
// the screen's own items, through the probe in the window, offline and
// online against a rack of its own, in one boot with the embedded recall
// popup's steps, the scene update page's and the I/O screen's sound-check
// and socket controls.
#include "ProgramCaughtUp.h"
#include "ProgramEmbeddedRecall.h"
#include "ProgramIOScreenControls.h"
#include "ProgramSceneUpdateSteps.h"
#include "ProgramFixture.h"
#include "ProgramOnline.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/DirectOutputProtocol.h"
#include "QVTCommon/Protocol/FollowPanSettingsProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/RoutingScreenProtocol.h"
#include "QVTCommon/Protocol/TouchScreenShellProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace ProgramFixture
{
TEST_F(SharedKalixVantorRack, APeerFindsTheRoutingScreensBackEndAndItsControls)
{
    const QSet<quint16> linksBefore = RunningProgramDetail::LinksToLoopbackPort(mPort);
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::string prefix = "127.0.0.1/Un ";
        for (const std::string &name :
             {prefix + RoutingScreenProtocol::QUICK_WIDGET_NAME, prefix + FollowPanSettingsProtocol::UI_OBJECT_NAME,
              prefix + RoutingScreenProtocol::IP_DIRECT_OUT, prefix + RoutingScreenProtocol::IP_DIRECT_OUT_SOURCE,
              prefix + RoutingScreenProtocol::AUX_SEND_SOURCE_SELECT,
              // Entries: input 1 into a mix, and the first mono aux as a
              // route out of the channel shown.
              prefix + RoutingScreenProtocol::SEND_ON + " In 4 1.0",
              prefix + RoutingScreenProtocol::SEND_LEVEL + " Out 1 4.0"})
        {
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(name) != INVALID_HANDLE; })) << name;
        }
    }
    EXPECT_TRUE(LetGoOfPeers(mPort, linksBefore));
    Program().ReadFor(500);
    // Every link the back end asked for found both its ends.
    EXPECT_TRUE(NeverPrinted("UI Follow Pan Settings"));
    EXPECT_TRUE(NeverPrinted("Routing Quick Widget"));
}

namespace ProgramRoutingScreenTestDetail
{
constexpr char LISTENER[] = "Program Test Routing Screen Listener";
const std::string UNIT = "127.0.0.1/";
const std::string SCREEN = UNIT + "Un ";

// Selects input 5 and, unless the routing screen shows already, presses
// the Routing key; true once the input view shows one destination panel
// per destination.
::testing::AssertionResult ShowInputFive(cNameFinder &finder, cListener &listener, cProgramProbe &probe)
{
    const UWORD select = finder.Find(UNIT + cUIChannelSelectListener::OBJECT_NAME);
    const UWORD keys = finder.Find(UNIT + TouchScreenShellProtocol::TFT_SWITCH_ROTARY_MANAGER_NAME);
    if (select == INVALID_HANDLE || keys == INVALID_HANDLE)
        return ::testing::AssertionFailure() << "no channel select listener or screen keys";
    finder.Send(select, listener, cUIChannelSelectListener::PARAM_SELECTED_CHANNEL, {UBYTE(INPUT_CHANNEL), 4});
    if (!CaughtUp())
        return ::testing::AssertionFailure() << "the selection was not dispatched";
    // A second press of the key of the screen shown would leave it.
    if (probe.Get("RoutingForm", "visible") != "true")
    {
        finder.Send(keys, listener, UWORD(TouchScreenShellProtocol::P_TFT_SWITCH_FIRST + TFT_SWITCH_ROUTING), {1});
        if (!CaughtUp())
            return ::testing::AssertionFailure() << "the key was not dispatched";
    }
    const ::testing::AssertionResult shown = probe.WaitFor("inputLoader", "visible", "true");
    if (!shown)
        return shown;
    const int destinations = probe.Get("RoutingQuickWidget", "outCount").toInt();
    if (destinations <= 0)
        return ::testing::AssertionFailure() << "the input has no destinations";
    if (!cPeerUnit::WaitUntil([&] { return probe.Count("routingPanel").second == destinations; }))
        return ::testing::AssertionFailure() << probe.Count("routingPanel").second << " panels shown of "
                                             << destinations;
    return ::testing::AssertionSuccess();
}
} // namespace ProgramRoutingScreenTestDetail

TEST_F(KalixVantorProgram, TheRoutingKeyShowsEveryViewAndEachLinksOnlyToObjectsTheRackHas)
{
    using namespace ProgramRoutingScreenTestDetail;
    cProbedProgram booted(KalixVantor());
    cRunningProgram &program = booted.Program();
    cProgramProbe &probe = booted.Probe();
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput("UID Complete in:"));
    int shownFrom = 0;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 4);
        }
        const UWORD select = finder.Find(UNIT + cUIChannelSelectListener::OBJECT_NAME);
        const UWORD keys = finder.Find(UNIT + TouchScreenShellProtocol::TFT_SWITCH_ROTARY_MANAGER_NAME);
        char directOut[64];
        std::snprintf(directOut, sizeof directOut, DirectOutputProtocol::UNIT_NAME, 5);
        const UWORD trim = finder.Find(UNIT + directOut);
        ASSERT_NE(select, INVALID_HANDLE);
        ASSERT_NE(keys, INVALID_HANDLE);
        ASSERT_NE(trim, INVALID_HANDLE);
        const int trimListeners = probe.Listeners(directOut, DirectOutputProtocol::P_TRIM);
        ASSERT_GE(trimListeners, 0) << probe.LastAnswer().constData();

        // Input 5 selected, then the Routing key: the input view links its
        // direct output to the rack's direct output of input 5, one more
        // listener to its trim than before.
        finder.Send(select, *listener, cUIChannelSelectListener::PARAM_SELECTED_CHANNEL, {UBYTE(INPUT_CHANNEL), 4});
        // What the selection makes the program print comes before the mark.
        EXPECT_TRUE(CaughtUp());
        program.ReadFor(500);
        shownFrom = program.Output().size();
        finder.Send(keys, *listener, UWORD(TouchScreenShellProtocol::P_TFT_SWITCH_FIRST + TFT_SWITCH_ROUTING), {1});
        EXPECT_TRUE(CaughtUp());
        EXPECT_TRUE(probe.WaitForListeners(directOut, DirectOutputProtocol::P_TRIM, trimListeners + 1))
            << "the shown input view never linked its direct output to the rack";
        EXPECT_TRUE(LinkedFromProgram(finder, SCREEN + RoutingScreenProtocol::IP_DIRECT_OUT, PARAMETER_BASE, *listener,
                                      PARAMETER_BASE, true));
        const std::vector<UBYTE> level{0x85, 0x00};
        finder.Send(trim, *listener, DirectOutputProtocol::P_TRIM, level);
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            const std::vector<sReceived> got = listener->ReceivedWithMethod(PARAMETER_BASE);
            return !got.empty() && got.back().mPayload == level;
        })) << "the rack's direct output trim never reached the shown input view";

        // Every kind of view in turn: groups, auxes, FX sends, the main,
        // matrices, FX returns and DCAs.
        for (eChannelStripType type :
             {MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL, STEREO_AUX_CHANNEL, MONO_FX_SEND_CHANNEL,
              STEREO_FX_SEND_CHANNEL, MAIN_CHANNEL, MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL, FX_RETURN_CHANNEL,
              DCA_CHANNEL, INPUT_CHANNEL})
        {
            finder.Send(select, *listener, cUIChannelSelectListener::PARAM_SELECTED_CHANNEL, {UBYTE(type), 0});
            EXPECT_TRUE(CaughtUp());
            program.ReadFor(1200);
        }
        program.ReadFor(2000);
    }
    EXPECT_TRUE(program.Stop());
    // The builder never met a name the rack does not have.
    const QByteArray shown = program.Output().mid(shownFrom);
    EXPECT_FALSE(shown.contains("Can't find")) << shown.constData();
}
// The screen as a user sees it, through the probe in the program's window,
// on one boot: offline, input 5's destinations, a send the rack switches,
// a DCA's members and a bookmark into the group view's DCA tab; online
// against a rack of its own, the destinations linked to the rack's sends
// and a send the rack switches; back offline, the destinations still shown.
// The embedded recall popup takes its steps in the same boot, each after
// the routing screen's: a step leaves the scenes screen shown, and the
// routing steps show their own screen again (back offline, the routing
// screen is looked at before the popup is opened). The I/O screen's
// sound-check and socket controls take theirs after the popup's.
TEST_F(KalixVantorOnline, TheRoutingScreenEmbeddedRecallPopupSceneUpdateAndIOScreenFollowTheRackOfflineOnlineAndBackOffline)
{
    using namespace ProgramRoutingScreenTestDetail;
    cRunningProgram unit(TestUnit(QStringLiteral("Stage Rack")));
    ASSERT_TRUE(unit.Running());
    cRunningProgram program(OnlineKalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput("UID Complete in:"));
    cProgramProbe probe(mProbePort, {&program, &unit});
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 4);
        }
        ASSERT_TRUE(ShowInputFive(finder, *listener, probe));
        // The first is the main's: the rack's main switch of input 5,
        // switched by a peer, reaches the panel's On.
        EXPECT_EQ(probe.Get("routingPanel", "sendData.isMain"), "true");
        const UWORD mixer = finder.Find(UNIT + InputMixerProtocol::OBJECT_NAME);
        ASSERT_NE(mixer, INVALID_HANDLE);
        for (const UBYTE on : {UBYTE(probe.Get("routingPanel", "sendData.sendOn") == "true" ? 0 : 1),
                               UBYTE(probe.Get("routingPanel", "sendData.sendOn") == "true" ? 1 : 0)})
        {
            finder.Send(mixer, *listener, InputMixerProtocol::MainOn(4), {on});
            EXPECT_TRUE(probe.WaitFor("routingPanel", "sendData.sendOn", on != 0 ? "true" : "false"));
        }

        // A DCA shows its members.
        const UWORD select = finder.Find(UNIT + cUIChannelSelectListener::OBJECT_NAME);
        finder.Send(select, *listener, cUIChannelSelectListener::PARAM_SELECTED_CHANNEL, {UBYTE(DCA_CHANNEL), 0});
        EXPECT_TRUE(probe.WaitFor("dcaLoader", "visible", "true"));

        // "Routing/DCA" with a group's key: the group view on its DCA tab.
        const UWORD softKeys = finder.Find(UNIT + cUISoftControlManager::OBJECT_NAME);
        ASSERT_NE(softKeys, INVALID_HANDLE);
        const char path[] = "Routing/DCA";
        std::vector<UBYTE> bookmark{0, 0, UBYTE(MONO_GROUP_CHANNEL), 0, 1};
        bookmark.insert(bookmark.end(), path, path + std::strlen(path) + 1);
        finder.Send(softKeys, *listener, cUISoftControlManager::P_GO_TO_BOOKMARK, bookmark);
        EXPECT_TRUE(probe.WaitFor("groupLoader", "visible", "true"));
        EXPECT_TRUE(probe.WaitFor("groupLoader", "tabId", "2"));
        EXPECT_EQ(probe.Get("RoutingQuickWidget", "groupTabId"), "2");
    }
    EXPECT_NO_FATAL_FAILURE(ProgramEmbeddedRecall::Offline(mPort, probe));
    EXPECT_NO_FATAL_FAILURE(ProgramSceneUpdateSteps::Offline(mPort, mHome.path(), probe));
    EXPECT_NO_FATAL_FAILURE(ProgramIOScreenControls::Offline(mPort, probe));

    ASSERT_TRUE(ConnectTo(probe, "Stage Rack")) << program.Output().right(4000).constData();
    EXPECT_NO_FATAL_FAILURE(ProgramEmbeddedRecall::Online(mPort, mRackAddress, probe));
    EXPECT_NO_FATAL_FAILURE(ProgramSceneUpdateSteps::Online(mPort, mRackAddress, mUnitHome.path(), probe));
    EXPECT_NO_FATAL_FAILURE(ProgramIOScreenControls::Online(mRackAddress, probe));
    {
        cPeerUnit peer(mPort);
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 4);
        }
        ASSERT_TRUE(ShowInputFive(peer.Finder(), *listener, probe));
    }
    // The rack's main switch of input 5, switched as a console does,
    // reaches the panel's On.
    EXPECT_EQ(probe.Get("routingPanel", "sendData.isMain"), "true");
    const UBYTE flipped = probe.Get("routingPanel", "sendData.sendOn") == "true" ? 0 : 1;
    ASSERT_TRUE(
        SendAsAConsole(mRackAddress, InputMixerProtocol::OBJECT_NAME, InputMixerProtocol::MainOn(4), {flipped}));
    EXPECT_TRUE(probe.WaitFor("routingPanel", "sendData.sendOn", flipped != 0 ? "true" : "false", ONLINE_LIMIT_MS));

    ASSERT_TRUE(probe.Call("connectionPage", "disconnectPressed"));
    ASSERT_TRUE(probe.WaitFor("connectionPage", "connection", "0", ONLINE_LIMIT_MS));
    {
        // The editor's own rack answers on its port again, and the screen
        // still shows input 5 with a panel for each destination.
        cPeerUnit peer(mPort);
        EXPECT_NE(peer.Finder().Find(UNIT + InputMixerProtocol::OBJECT_NAME), INVALID_HANDLE);
        EXPECT_EQ(probe.Get("inputLoader", "visible"), "true");
        const int destinations = probe.Get("RoutingQuickWidget", "outCount").toInt();
        EXPECT_GT(destinations, 0);
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return probe.Count("routingPanel").second == destinations; }));
    }
    EXPECT_NO_FATAL_FAILURE(ProgramEmbeddedRecall::BackOffline(mPort, probe));
    EXPECT_NO_FATAL_FAILURE(ProgramSceneUpdateSteps::BackOffline(mPort, mHome.path(), probe));
    EXPECT_NO_FATAL_FAILURE(ProgramIOScreenControls::BackOffline(mPort, probe));
    EXPECT_TRUE(program.Stop());
    EXPECT_TRUE(unit.Stop());
    // Every routing link found its end, offline, online and back offline.
    const QByteArray output = program.Output();
    EXPECT_FALSE(output.contains("Can't find")) << output.right(4000).constData();
    ProgramEmbeddedRecall::NothingRefused(output);
    ProgramIOScreenControls::NoError(output);
}
} // namespace ProgramFixture
