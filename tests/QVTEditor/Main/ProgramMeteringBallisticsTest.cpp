// The running program's meter ballistics page, as a second unit on loopback
// meets it: nothing of it exists until the surface set-up's "Metering
// Ballistics" bookmark shows it; then the page and its four control drivers
// are published under the screen's prefix, and a release written to the
// page's release driver reaches the surface's metering repeater, as a
// listener linked to the repeater hears. The case puts the release back and
// goes back to the screen it found.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramIOScreenControls.h"
#include "ProgramOnlineSupport.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/MeteringBallisticsProtocol.h"
#include "QVTCommon/Protocol/MeteringRepeaterProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramMeteringBallisticsTest
{
namespace B = MeteringBallisticsProtocol;
namespace R = MeteringRepeaterProtocol;
constexpr const char *LISTENER = "Program Metering Ballistics Test Listener";
constexpr const char *EAR = "Program Metering Ballistics Test Ear";
const std::string UNIT = "127.0.0.1/";
const std::string SCREEN = UNIT + "Un ";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
} // namespace ProgramMeteringBallisticsTest

TEST_F(SharedKalixVantorFirstShows, TheMeteringBallisticsBookmarkMakesThePageWhoseReleaseReachesTheRepeater)
{
    using namespace ProgramMeteringBallisticsTest;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    {
        cListeningPeer peer(mPort, LISTENER);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(UNIT + cUISoftControlManager::OBJECT_NAME));
        const char *names[] = {B::FORM_NAME, B::ATTACK_CONTROL_NAME, B::RELEASE_CONTROL_NAME,
                               B::PEAK_HOLD_CONTROL_NAME, B::PEAK_HOLD_RELEASE_CONTROL_NAME};
        for (const char *name : names)
            EXPECT_EQ(finder.Find(SCREEN + name), INVALID_HANDLE) << name << " before the tab";
        const int found = ProgramIOScreenControls::FirstShownState(finder);
        ASSERT_TRUE(found >= 0 && found < TFT_SWITCH_NONE) << "state " << found;
        ASSERT_TRUE(ProgramIOScreenControls::PressBookmarkUntil(
            finder, peer.Listener(), ProgramIOScreenControls::Bookmark("Surface/Audio/MeteringBallistics"),
            SCREEN + B::FORM_NAME))
            << "the Metering Ballistics tab never made its page";
        for (const char *name : names)
            EXPECT_TRUE(finder.Appears(SCREEN + name)) << name;

        // A release written to the page's driver goes on to the repeater.
        const std::string repeater = UNIT + R::OBJECT_NAME;
        const std::vector<UBYTE> releaseFound = HeldValue(repeater, R::P_RELEASE);
        ASSERT_EQ(releaseFound.size(), size_t(R::BALLISTICS_LENGTH)) << "the repeater told no release";
        // -4 dB a frame, or -3 when it is at -4 already.
        const std::vector<UBYTE> release = releaseFound == std::vector<UBYTE>{0x7C, 0x00}
                                               ? std::vector<UBYTE>{0x7D, 0x00}
                                               : std::vector<UBYTE>{0x7C, 0x00};
        const cParameterEar ear(repeater, R::P_RELEASE, EAR);
        std::vector<UBYTE> heard;
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return ear.Heard([](const auto &) { return true; }, heard); }))
            << "the repeater never answered the ear";
        const UWORD driver = finder.Find(SCREEN + B::RELEASE_CONTROL_NAME);
        ASSERT_NE(driver, INVALID_HANDLE);
        finder.Send(driver, peer.Listener(), PARAMETER_BASE, release);
        EXPECT_TRUE(cPeerUnit::WaitUntil(
            [&] { return ear.Heard([&](const std::vector<UBYTE> &value) { return value == release; }, heard); }))
            << "the repeater never heard the page's release";
        EXPECT_EQ(HeldValue(repeater, R::P_RELEASE), release);
        finder.Send(driver, peer.Listener(), PARAMETER_BASE, releaseFound);
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return HeldValue(repeater, R::P_RELEASE) == releaseFound; }));
        EXPECT_TRUE(ProgramIOScreenControls::GoBackTo(finder, peer.Listener(), found));
    }
    EXPECT_TRUE(NeverPrinted({"ERROR", "Metering Ballistics"}));
}
} // namespace ProgramFixture
