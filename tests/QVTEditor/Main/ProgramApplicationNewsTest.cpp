// What the running program's application object tells its touch screen,
// emitted on that very object through the window's probe: its news of a
// screen plugged in covers the screen with the hot-plug splash until it
// says the screen has settled, and its news of a new windowed touch-screen
// size takes down the east area's setup view, whose hold on the Setup
// switch is given back. Each case leaves the screen as it found it.
#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Support/CoreHarness.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

namespace ProgramFixture
{
namespace ProgramApplicationNewsTest
{
using namespace ProgramPeerMessages;
constexpr char LISTENER[] = "Program Application News Listener";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr char APPLICATION[] = "application";
constexpr char SPLASH[] = "HotPlugSplash";
constexpr char OVERLAY[] = "EastSetupOverlay";
constexpr char SETUP_VIEW[] = "EastSetupForm";

// The Setup switch set to `on`, as the surface's key sets it.
::testing::AssertionResult SetupSwitch(cNameFinder &finder, bool on)
{
    return SendTo(finder, SurfaceObjectNames::SETUP_SWITCH, PARAMETER_BASE, {UBYTE(on ? 1 : 0)});
}
} // namespace ProgramApplicationNewsTest

// A program of its own, with the probe: its cases show a splash and a setup
// view, and take them down again.
class SharedKalixVantorApplicationNews : public SharedKalixVantorProgram
{
protected:
    static void SetUpTestSuite() { StartProgram(nullptr, nullptr, true); }
};

TEST_F(SharedKalixVantorApplicationNews, TheApplicationsHotPlugNewsShowsTheSplashUntilItSaysTheScreenHasSettled)
{
    using namespace ProgramApplicationNewsTest;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    cProgramProbe probe = Probe();
    ASSERT_TRUE(probe.WaitFor("UserInterfaceDialog", "visible", "true"));
    ASSERT_EQ(probe.Get(SPLASH, "visible"), "false") << probe.LastAnswer().constData();

    // The dialog's own timer takes the splash down too, once it has run
    // out: a look that took longer than that tells nothing, and is made
    // again.
    constexpr int TRIES = 5;
    bool told = false;
    for (int attempt = 0; attempt < TRIES && !told; ++attempt)
    {
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(probe.Call(APPLICATION, "VgaHotPlugStartSignal"));
        const QByteArray shown = probe.Get(SPLASH, "visible");
        ASSERT_TRUE(probe.Call(APPLICATION, "VgaHotPlugCompleteSignal"));
        const QByteArray settled = probe.Get(SPLASH, "visible");
        if (timer.elapsed() >= cUserInterfaceDialog::HOT_PLUG_SPLASH_MS)
            continue;
        told = true;
        EXPECT_EQ(shown, "true") << "the splash did not cover the screen plugged in";
        EXPECT_EQ(settled, "false") << "the splash stayed once the screen had settled";
    }
    EXPECT_TRUE(told) << "every look took longer than the splash's own time";
    EXPECT_TRUE(probe.WaitFor(SPLASH, "visible", "false"));
}

TEST_F(SharedKalixVantorApplicationNews, TheApplicationsNewTouchScreenSizeTakesTheSetupViewDownAndFreesTheSetupSwitch)
{
    using namespace ProgramApplicationNewsTest;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    cProgramProbe probe = Probe();
    cListeningPeer peer(mPort, LISTENER);
    cNameFinder &finder = peer.Finder();

    // The Setup switch lays the east area's overlay over it; a touch on it
    // opens the setup view, which takes the switch's access.
    ASSERT_TRUE(SetupSwitch(finder, true));
    ASSERT_TRUE(probe.WaitFor(OVERLAY, "visible", "true"));
    ASSERT_TRUE(probe.Click(OVERLAY));
    ASSERT_TRUE(probe.WaitFor(SETUP_VIEW, "visible", "true"));
    ASSERT_TRUE(probe.WaitFor(OVERLAY, "visible", "false"));

    ASSERT_TRUE(probe.Call(APPLICATION, "windowedTouchScreenSizeChanged"));
    EXPECT_TRUE(probe.WaitFor(SETUP_VIEW, "visible", "false", WaitLimits::ConditionMs()))
        << "the setup view stayed over the new size";

    // Access given back: the next press of the switch is taken, and lays
    // the overlay again instead of being refused.
    ASSERT_TRUE(SetupSwitch(finder, true));
    EXPECT_TRUE(probe.WaitFor(OVERLAY, "visible", "true", WaitLimits::ConditionMs()))
        << "the setup view still held the Setup switch";

    // Put back: the switch off, and no overlay.
    ASSERT_TRUE(SetupSwitch(finder, false));
    EXPECT_TRUE(probe.WaitFor(OVERLAY, "visible", "false"));
    EXPECT_TRUE(NeverPrinted("CancelSetupAccess called"));
}
} // namespace ProgramFixture
