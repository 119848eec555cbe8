// The running program's RTA screen, as a second unit on loopback meets it:
// nothing of the first analyser's screen exists at start; the soft key
// bookmark of the metering screen's "RTA 1" tab makes it, and its drivers
// then appear under the screen's prefix, named after the analyser and the
// form; a change of the surface's RMS decay reaches the screen's decay
// driver over the link the screen made, with no RTA error line on the way.
// The case looks at the shared program, puts the decay back and goes back to
// the screen it found.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramIOScreenControls.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramRTAScreenTest
{
namespace P = RTAControlProtocol;
constexpr const char *LISTENER = "Program RTA Screen Test Listener";
const std::string UNIT = "127.0.0.1/";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr char FORM[] = "RTAForm:0";

// A driver of the first analyser's screen on the editor's own screen.
std::string Driver(const char *format)
{
    char name[128];
    std::snprintf(name, sizeof name, format, 0, FORM);
    return UNIT + "Un " + name;
}
std::vector<UBYTE> RTA1Bookmark()
{
    return ProgramIOScreenControls::Bookmark("Meters/RTA1");
}
} // namespace ProgramRTAScreenTest

TEST_F(SharedKalixVantorFirstShows, TheRTA1BookmarkMakesTheAnalysersScreenWhoseDecayFollowsTheSurface)
{
    using namespace ProgramRTAScreenTest;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    {
        cListeningPeer peer(mPort, LISTENER);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(UNIT + cUISoftControlManager::OBJECT_NAME));
        EXPECT_EQ(finder.Find(Driver(P::RTA_FORM_SOURCE_COMBO)), INVALID_HANDLE) << "before the tab";
        const int found = ProgramIOScreenControls::FirstShownState(finder);
        ASSERT_TRUE(found >= 0 && found < TFT_SWITCH_NONE) << "state " << found;
        const bool shown = ProgramIOScreenControls::PressBookmarkUntil(finder, peer.Listener(), RTA1Bookmark(),
                                                                       Driver(P::RTA_FORM_SOURCE_COMBO));
        ASSERT_TRUE(shown) << "the RTA 1 tab never made its screen";
        for (const char *format : {P::RTA_FORM_ENABLE_FOLLOW_SWITCH, P::RTA_FORM_DECAY_RMS,
                                   P::RTA_FORM_SURFACE_PAFL_NUMBER, P::RTA_FORM_ATTACK_RMS, P::RTA_FORM_PEAK,
                                   P::RTA_FORM_RESET, P::RTA_FORM_PAUSE, P::RTA_FORM_RESET_ALL, P::RTA_FORM_PAUSE_ALL,
                                   P::RTA_FORM_SHOW_RMS, P::RTA_FORM_SHOW_PEAK, P::RTA_FORM_SHOW_MAX,
                                   P::RTA_FORM_LF_DAMPING, P::RTA_FORM_CHANNEL_LOCKED_LIST,
                                   P::RTA_FORM_CHANNEL_LOCKED_NUMBER, P::RTA_FORM_PAFL_OVERRIDE_NUMBER,
                                   P::RTA_FORM_SHOW_PEAK_BAND_SWITCH})
            EXPECT_TRUE(finder.Appears(Driver(format))) << Driver(format);

        // The surface's RMS decay of RTA 1 moves; the screen's driver holds
        // it, as a new listener of the driver hears. Then it goes back.
        const std::string surface = UNIT + P::SURFACE_RTA_CONTROL_NAME;
        const UWORD control = finder.Find(surface);
        ASSERT_NE(control, INVALID_HANDLE);
        const std::vector<UBYTE> decayFound = HeldValue(surface, P::P_RMS_DECAY_ALPHA);
        ASSERT_EQ(decayFound.size(), 2u) << "the surface told no RMS decay";
        const std::vector<UBYTE> decay = decayFound == std::vector<UBYTE>{0x04, 0x00}
                                             ? std::vector<UBYTE>{0x05, 0x00}
                                             : std::vector<UBYTE>{0x04, 0x00};
        finder.Send(control, peer.Listener(), P::P_RMS_DECAY_ALPHA, decay);
        EXPECT_TRUE(cPeerUnit::WaitUntil(
            [&] { return HeldValue(Driver(P::RTA_FORM_DECAY_RMS), PARAMETER_BASE) == decay; }))
            << "the screen's decay driver never took the surface's decay";
        finder.Send(control, peer.Listener(), P::P_RMS_DECAY_ALPHA, decayFound);
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return HeldValue(surface, P::P_RMS_DECAY_ALPHA) == decayFound; }));
        EXPECT_TRUE(ProgramIOScreenControls::GoBackTo(finder, peer.Listener(), found));
    }
    EXPECT_TRUE(NeverPrinted({"ERROR", "RTA"}));
}
} // namespace ProgramFixture
