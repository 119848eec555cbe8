// Two surface set-up pages in the running program, worked through its
// window as a user does: on the DCA/MCA spills page, "Choose DCAs" and its
// way back take away the help bubbles the surface's help key showed; on
// the mix rack's IP controller device manager page, the Setup switch opens
// "Device Manager Options", whose switches set the surface's preferences
// and follow them. What a case changes it puts back.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramSetupPageOptionsTest
{
using namespace ProgramPeerMessages;
constexpr char LISTENER[] = "Program Setup Page Options Listener";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
const std::string PREFERENCES = OnProgram(PreferencesManagerProtocol::OBJECT_NAME);

// Until what `name` holds at `parameter` is `expected`.
::testing::AssertionResult Holds(const std::string &name, UWORD parameter, const std::vector<UBYTE> &expected)
{
    std::vector<UBYTE> held;
    if (cPeerUnit::WaitUntil([&] { return (held = HeldValue(name, parameter)) == expected; }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << " at " << parameter << " holds " << held.size()
                                         << " bytes, first " << (held.empty() ? -1 : int(held[0]));
}

// How many help bubbles show in the window.
int BubblesShown(cProgramProbe &probe)
{
    return probe.Count("HelpBubble").second;
}

// Until `shown(bubbles)` holds of the bubbles that show.
template <class tTest> ::testing::AssertionResult Bubbles(cProgramProbe &probe, tTest shown, const char *what)
{
    if (cPeerUnit::WaitUntil([&] { return shown(BubblesShown(probe)); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << BubblesShown(probe) << " bubbles show, not " << what << " ("
                                         << probe.LastAnswer().constData() << ")";
}

// The surface's help key set to `on` once, then until a bubble shows (on)
// or none does (off). The page is shown by then, so the touch screen has
// its link to the key and one press does.
::testing::AssertionResult HelpKey(cNameFinder &finder, cProgramProbe &probe, bool on)
{
    if (!SendTo(finder, SurfaceObjectNames::SETTINGS_HELP_SWITCH, SurfaceObjectNames::SWITCH_VALUE,
                {UBYTE(on ? 1 : 0)}))
        return ::testing::AssertionFailure() << "no help key";
    if (cPeerUnit::WaitUntil([&] { return (BubblesShown(probe) > 0) == on; }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the help key never turned help " << (on ? "on" : "off") << " ("
                                         << probe.LastAnswer().constData() << ")";
}
} // namespace ProgramSetupPageOptionsTest

class SharedKalixVantorSetupPageOptions : public SharedKalixVantorProgram
{
protected:
    static void SetUpTestSuite() { StartProgram(nullptr, nullptr, true); }
};

TEST_F(SharedKalixVantorSetupPageOptions, ChoosingDCAsAndGoingBackTakeTheHelpBubblesAway)
{
    using namespace ProgramSetupPageOptionsTest;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    cProgramProbe probe = Probe();
    cListeningPeer peer(mPort, LISTENER);
    cNameFinder &finder = peer.Finder();
    ASSERT_TRUE(ShowPage(finder, peer.Listener(), probe, "Surface/Control/DCAMCAOptions", "SpillsSetupForm"));
    ASSERT_EQ(probe.Get("SpillsSetupForm>ChooseDCA", "LabelText"), "Choose DCAs");

    ASSERT_TRUE(HelpKey(finder, probe, true));
    ASSERT_TRUE(probe.Click("SpillsSetupForm>ChooseDCA"));
    EXPECT_TRUE(probe.WaitFor("SpillsSetupForm>ChooseDCA", "LabelText", "Close DCA Selection"));
    EXPECT_TRUE(Bubbles(probe, [](int shown) { return shown == 0; }, "none"));

    // Help again, then back to the spill controls.
    ASSERT_TRUE(HelpKey(finder, probe, false));
    ASSERT_TRUE(HelpKey(finder, probe, true));
    ASSERT_TRUE(probe.Click("SpillsSetupForm>ChooseDCA"));
    EXPECT_TRUE(probe.WaitFor("SpillsSetupForm>ChooseDCA", "LabelText", "Choose DCAs"));
    EXPECT_TRUE(Bubbles(probe, [](int shown) { return shown == 0; }, "none"));

    EXPECT_TRUE(HelpKey(finder, probe, false));
}

TEST_F(SharedKalixVantorSetupPageOptions, TheDeviceManagerOptionsSwitchesSetAndFollowTheSurfacesPreferences)
{
    using namespace ProgramSetupPageOptionsTest;
    constexpr UWORD IP = PREF_DISCONNECT_IP_CONTROLLERS_ON_SURFACE_LOCK;
    constexpr UWORD GPIO = PREF_DISCONNECT_GPIO_CONTROLLERS_ON_SURFACE_LOCK;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    cProgramProbe probe = Probe();
    cListeningPeer peer(mPort, LISTENER);
    cNameFinder &finder = peer.Finder();
    ASSERT_TRUE(ShowPage(finder, peer.Listener(), probe, "VodAzuv/Controllers/DeviceManager", "IPCtlrSelectForm"));
    // What the surface holds before the case, and the other value of each.
    const std::vector<UBYTE> ipBefore = HeldValue(PREFERENCES, IP);
    const std::vector<UBYTE> gpioBefore = HeldValue(PREFERENCES, GPIO);
    ASSERT_EQ(ipBefore.size(), 1u);
    ASSERT_EQ(gpioBefore.size(), 1u);
    const std::vector<UBYTE> ipOther{UBYTE(ipBefore[0] != 0 ? 0 : 1)};
    const std::vector<UBYTE> gpioOther{UBYTE(gpioBefore[0] != 0 ? 0 : 1)};
    const auto state = [](const std::vector<UBYTE> &value) { return QByteArray::number(value[0] != 0 ? 1 : 0); };

    // The Setup switch lays the menu's overlay over the page; a touch on
    // it opens the menu, which shows what the surface holds.
    ASSERT_TRUE(SendTo(finder, SurfaceObjectNames::SETUP_SWITCH, PARAMETER_BASE, {1}));
    ASSERT_TRUE(probe.WaitFor("DeviceManagerOptionsSetupOverlay", "visible", "true"));
    ASSERT_TRUE(probe.Click("DeviceManagerOptionsSetupOverlay"));
    ASSERT_TRUE(probe.WaitFor("DisconnectIPCtrlsSwitch", "visible", "true"));
    EXPECT_EQ(probe.Get("DisconnectIPCtrlsSwitch", "State"), state(ipBefore));
    EXPECT_EQ(probe.Get("DisconnectGPIOCtrlsSwitch", "State"), state(gpioBefore));

    // A press reaches the surface's preference, and only its own.
    ASSERT_TRUE(probe.Click("DisconnectIPCtrlsSwitch"));
    EXPECT_TRUE(Holds(PREFERENCES, IP, ipOther));
    EXPECT_TRUE(Holds(PREFERENCES, GPIO, gpioBefore));
    EXPECT_EQ(probe.Get("DisconnectGPIOCtrlsSwitch", "State"), state(gpioBefore));

    // The surface's own changes show on the switches.
    ASSERT_TRUE(SendTo(finder, PreferencesManagerProtocol::OBJECT_NAME, GPIO, gpioOther));
    EXPECT_TRUE(probe.WaitFor("DisconnectGPIOCtrlsSwitch", "State", state(gpioOther)));
    ASSERT_TRUE(SendTo(finder, PreferencesManagerProtocol::OBJECT_NAME, IP, ipBefore));
    EXPECT_TRUE(probe.WaitFor("DisconnectIPCtrlsSwitch", "State", state(ipBefore)));

    // Put back: the GPIO switch pressed back; a touch beside the menu
    // closes it. The open menu took the Setup switch's access, so the
    // overlay has gone.
    ASSERT_TRUE(probe.Click("DisconnectGPIOCtrlsSwitch"));
    EXPECT_TRUE(Holds(PREFERENCES, GPIO, gpioBefore));
    // The press closes it: the layer behind it goes before the release,
    // which the probe reports.
    probe.ClickAt("BlockingLayerWidget for DeviceManagerOptions", 2, 2);
    EXPECT_TRUE(probe.WaitFor("DisconnectIPCtrlsSwitch", "visible", "false"));
    EXPECT_EQ(probe.Get("DeviceManagerOptionsSetupOverlay", "visible"), "false");
    EXPECT_TRUE(Holds(PREFERENCES, IP, ipBefore));
    EXPECT_TRUE(NeverPrinted({"ERROR", "Preferences"}));
}
} // namespace ProgramFixture
