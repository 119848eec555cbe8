// The running program's FX rack screen, as a second unit on loopback meets
// it: the FX key builds the screen, whose drivers and controls are then
// published under the screen's prefix, and a change of the rack's global
// direct-output setting reaches the screen's driver over the link the
// screen made at start. The case looks at the shared program: it visits
// the FX screen and goes back to the screen it found, and puts the rack's
// setting back.
#include "ProgramCaughtUp.h"
#include "ProgramFXScreenVisit.h"
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/DirectOutputProtocol.h"
#include "QVTCommon/Protocol/FXRackScreenProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/TouchScreenShellProtocol.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramFXRackScreenTestDetail
{
namespace P = FXRackScreenProtocol;
constexpr char LISTENER[] = "Program Test FX Rack Screen Listener";
const std::string UNIT = "127.0.0.1/";
const std::string SCREEN = UNIT + "Un ";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";

std::string Control(const char *panel, int unit, const char *control)
{
    char prefix[64];
    std::snprintf(prefix, sizeof prefix, panel, unit);
    return SCREEN + prefix + " " + control;
}

std::string InsertControl(const char *pattern, int unit)
{
    char panel[64];
    std::snprintf(panel, sizeof panel, P::INSERT_PANEL, unit);
    char name[96];
    std::snprintf(name, sizeof name, pattern, panel);
    return SCREEN + name;
}
} // namespace ProgramFXRackScreenTestDetail

TEST_F(SharedKalixVantorFirstShows, TheFXKeyBuildsTheFXRackScreenWhoseControlsFollowTheRack)
{
    using namespace ProgramFXRackScreenTestDetail;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    const QSet<quint16> linksBefore = RunningProgramDetail::LinksToLoopbackPort(mPort);
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 4);
        }
        // Before the FX key the screen has published nothing.
        EXPECT_EQ(finder.Find(SCREEN + P::DIRECT_OUT_SOURCE_NAME), INVALID_HANDLE);
        cFXScreenVisit visit(finder);
        ASSERT_TRUE(visit.Opened()) << "the FX key built no FX rack screen";

        std::vector<std::string> names = {SCREEN + P::DIRECT_OUT_FOLLOW_FADER_NAME,
                                          SCREEN + P::DIRECT_OUT_FOLLOW_MUTE_NAME, SCREEN + P::SURFACE_PAFL_DRIVER_NAME,
                                          SCREEN + P::GLOBAL_TAP_TEMPO_NAME};
        for (int n : {1, 16})
        {
            for (const char *control : {P::FADER, P::PAFL, P::MUTE, P::PEQ_IN})
                names.push_back(Control(P::SEND_PANEL, n, control));
            for (const char *control : {P::FADER, P::PAFL, P::MUTE})
                names.push_back(Control(P::RETURN_PANEL, n, control));
            names.push_back(Control(P::CURRENT_MIX_PANEL, n, P::CURRENT_MIX_SEND_LEVEL));
            for (const char *pattern : {P::INSERT_IN, P::INSERT_SECOND_IN, P::INSERT_PEQ_SWITCH, P::INSERT_WET_DRY,
                                        P::INSERT_DRY, P::INSERT_WET})
                names.push_back(InsertControl(pattern, n));
        }
        for (const std::string &name : names)
            EXPECT_NE(finder.Find(name), INVALID_HANDLE) << name;
        EXPECT_EQ(finder.Find(Control(P::SEND_PANEL, 17, P::FADER)), INVALID_HANDLE);

        // The rack's pick-off point as the screen's driver holds it, to be
        // put back.
        const std::vector<UBYTE> found = HeldValue(SCREEN + P::DIRECT_OUT_SOURCE_NAME, P::P_VALUE);
        ASSERT_FALSE(found.empty()) << "the screen's direct-output driver told no pick-off point";
        // The rack's pick-off point moves to 7 ("Post Delay"); the screen's
        // driver follows it, as a listener synced to the driver hears: the
        // driver tells its value as the link is made, and passes on what
        // its own link to the rack, synced too, brings it after that.
        UWORD direct = finder.Find(UNIT + RackObjectNames::GLOBAL_DIRECT_OUTPUTS);
        ASSERT_NE(direct, INVALID_HANDLE);
        finder.Send(direct, *listener, DirectOutputProtocol::GLOBAL_P_PICK_OFF_POINT, {7});
        {
            cSyscallPollLocker lock;
            RequestParameterLink(SCREEN + P::DIRECT_OUT_SOURCE_NAME, P::P_VALUE, LISTENER, PARAMETER_BASE, true, false);
        }
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            const std::vector<sReceived> got = listener->ReceivedWithMethod(PARAMETER_BASE);
            return !got.empty() && got.back().mPayload == std::vector<UBYTE>{7};
        })) << "the screen's direct-output driver never took the rack's pick-off point";

        // The rack's point as the case found it, and the driver with it.
        direct = finder.Find(UNIT + RackObjectNames::GLOBAL_DIRECT_OUTPUTS);
        ASSERT_NE(direct, INVALID_HANDLE);
        finder.Send(direct, *listener, DirectOutputProtocol::GLOBAL_P_PICK_OFF_POINT, found);
        EXPECT_TRUE(
            cPeerUnit::WaitUntil([&] { return HeldValue(SCREEN + P::DIRECT_OUT_SOURCE_NAME, P::P_VALUE) == found; }))
            << "the rack's pick-off point was not put back";
        EXPECT_TRUE(visit.PutBack());
        {
            cSyscallPollLocker lock;
            listener.reset();
        }
    }
    EXPECT_TRUE(LetGoOfPeers(mPort, linksBefore));
    Program().ReadFor(500);
    // Every name the screen links by fitted, and every panel had its unit.
    EXPECT_TRUE(NeverPrinted("FX screen link"));
    EXPECT_TRUE(NeverPrinted("FX insert panel"));
}
} // namespace ProgramFixture
