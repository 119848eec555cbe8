// The running program's routing screen back end, as a second unit on
// loopback meets it: the back end, its follow-pan mirror and its direct
// output and send source controls are published under the screen's prefix
// once the user interface is built, with the send entries of every view,
// their links to the rack resolve, and the program ends cleanly with them;
// the Routing key shows the screen, which then follows the selected channel
// through every kind of view and links only to objects the rack has.
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/DirectOutputProtocol.h"
#include "QVTCommon/Protocol/FollowPanSettingsProtocol.h"
#include "QVTCommon/Protocol/RoutingScreenProtocol.h"
#include "QVTCommon/Protocol/TouchScreenShellProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cstdio>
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
} // namespace ProgramRoutingScreenTestDetail

TEST_F(KalixVantorProgram, TheRoutingKeyShowsEveryViewAndEachLinksOnlyToObjectsTheRackHas)
{
    using namespace ProgramRoutingScreenTestDetail;
    cRunningProgram program(KalixVantor());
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

        // Input 5 selected, then the Routing key: the input view links its
        // direct output to the rack's direct output of input 5.
        finder.Send(select, *listener, cUIChannelSelectListener::PARAM_SELECTED_CHANNEL, {UBYTE(INPUT_CHANNEL), 4});
        // What the selection makes the program print comes before the mark.
        EXPECT_TRUE(CaughtUp());
        program.ReadFor(500);
        shownFrom = program.Output().size();
        finder.Send(keys, *listener, UWORD(TouchScreenShellProtocol::P_TFT_SWITCH_FIRST + TFT_SWITCH_ROUTING), {1});
        EXPECT_TRUE(CaughtUp());
        {
            cSyscallPollLocker lock;
            RequestParameterLink(SCREEN + RoutingScreenProtocol::IP_DIRECT_OUT, PARAMETER_BASE, LISTENER,
                                 PARAMETER_BASE, true, false);
        }
        const std::vector<UBYTE> level{0x85, 0x00};
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            finder.Send(trim, *listener, DirectOutputProtocol::P_TRIM, level);
            const std::vector<sReceived> got = listener->ReceivedWithMethod(PARAMETER_BASE);
            return !got.empty() && got.back().mPayload == level;
        })) << "the shown input view never linked its direct output to the rack";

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
} // namespace ProgramFixture
