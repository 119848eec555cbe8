// The surface set-up screen's preferences and dimmer pages in the running
// program, as a second unit on loopback meets them: once a bookmark shows a
// page its drivers are published under the screen's prefix; the "no sends
// on faders" switch and the surface's bank switcher follow each other both
// ways, and a dimmer rotary shows what the surface's brightness holds.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/SwitchObject.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/SurfaceControlPagesProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramSurfaceControlPagesTest
{
constexpr char LISTENER[] = "Program Surface Control Pages Listener";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";

// Until what `name` holds at `parameter` is `expected`.
::testing::AssertionResult Holds(const std::string &name, UWORD parameter, const std::vector<UBYTE> &expected)
{
    std::vector<UBYTE> held;
    if (cPeerUnit::WaitUntil([&] { return (held = HeldValue(name, parameter)) == expected; }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << " holds " << held.size() << " bytes, first "
                                         << (held.empty() ? -1 : int(held[0]));
}
} // namespace ProgramSurfaceControlPagesTest

TEST_F(SharedKalixVantorPages, TheSurfacePreferencesAndDimmerPagesFollowTheSurfacesObjects)
{
    using namespace ProgramSurfaceControlPagesTest;
    using namespace ProgramPeerMessages;
    namespace C = SurfaceControlPagesProtocol;
    namespace B = BankSwitcherProtocol;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    cListeningPeer peer(mPort, LISTENER);
    cNameFinder &finder = peer.Finder();

    const std::string noSends = Named(C::NO_SENDS_ON_FADERS_SWITCH_NAME);
    ASSERT_TRUE(Open(finder, "Surface/Control/SurfacePrefs", noSends));
    char list[64] = {};
    std::snprintf(list, sizeof list, C::CUSTOM_ROTARY_LIST_FORMAT, 1);
    EXPECT_TRUE(finder.Appears(OnScreen(list))) << list;
    // The surface's own change comes to the switch, which shows that the
    // page's link is made; the switch set as a press sets it then reaches
    // the surface.
    ASSERT_TRUE(SendTo(finder, B::OBJECT_NAME, B::PARAM_NO_SENDS_ON_FADERS, {1}));
    EXPECT_TRUE(Holds(OnProgram(noSends), cSwitchObject::M_SWITCH_VALUE, {1}));
    ASSERT_TRUE(SendTo(finder, noSends, cSwitchObject::M_SWITCH_VALUE, {0}));
    EXPECT_TRUE(Holds(OnProgram(B::OBJECT_NAME), B::PARAM_NO_SENDS_ON_FADERS, {0}));

    const std::string leds = Named(C::BRIGHTNESS_ROTARY_NAMES[0]);
    ASSERT_TRUE(Open(finder, "Surface/Control/Dimmer", leds));
    const std::vector<UBYTE> brightness{0x01, 0x2C}; // 300 of 1024
    ASSERT_TRUE(SendTo(finder, SurfaceObjectNames::LED_BRIGHTNESS, SurfaceObjectNames::LED_BRIGHTNESS_FIRST, brightness));
    EXPECT_TRUE(Holds(OnProgram(leds), PARAMETER_BASE, brightness));
    EXPECT_TRUE(Holds(OnProgram(SurfaceObjectNames::LED_BRIGHTNESS), SurfaceObjectNames::LED_BRIGHTNESS_FIRST, brightness));

    for (const char *object : {B::OBJECT_NAME, SurfaceObjectNames::LED_BRIGHTNESS, C::NO_SENDS_ON_FADERS_SWITCH_NAME})
        EXPECT_TRUE(NeverPrinted({"Can't find", object})) << object;
}
} // namespace ProgramFixture
