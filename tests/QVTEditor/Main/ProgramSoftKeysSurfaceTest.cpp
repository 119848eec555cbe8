// The surface's strip, scene and processing soft keys in the running
// program, as a second unit on loopback meets them: a Sel key that selects
// its input on the bank switcher manager and lights, a scene recall key that
// recalls its scene on the surface's scene manager and lights, and the
// controls of the other functions built under their names.
#include "ProgramFixture.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/SurfaceSoftControlsProtocol.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SceneSoftSettings.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
// The empty subclass gives GoogleTest a separate suite name, so this case is grouped, set up and
// filtered apart from the cases that name the base fixture directly.
class SharedKalixVantorSurfaceSoftKeys : public SharedKalixVantorProgram
{
};

namespace ProgramSoftKeysSurfaceTest
{
namespace P = SurfaceSoftControlsProtocol;
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *LISTENER = "Program Test Surface Key Listener";
// Parameters of the listener itself, one for each thing it hears. The LED range has to stay last
// because it is open-ended: key 1 reports on PARAMETER_BASE + 3 and key 2 on PARAMETER_BASE + 4.
constexpr UWORD HEARS_SELECTED_CHANNEL = PARAMETER_BASE;
constexpr UWORD HEARS_SCENE = PARAMETER_BASE + 1;
constexpr UWORD HEARS_FIRST_LED_COLOUR = PARAMETER_BASE + 2; // + key

std::string OnProgram(const std::string &name) { return PEER + name; }

// The function number is part of the name, so finding a name shows that the key at this zero-based
// index has a control for that function, not merely some control.
std::string ControlName(bool led, int index, int function)
{
    // snprintf cuts a name off after 63 characters, and a lookup of the shortened name would then
    // miss.
    char name[64];
    std::snprintf(name, sizeof name, "%s Soft %s Control %d : Function ID %d", P::CONTROL_NAME_PREFIX,
                  led ? "LED" : "Switch", index, function);
    return name;
}

using ProgramFixture::HeardLast;

// Creates the listener and requests its links under one poll lock. The caller owns the result and
// has to destroy it under such a lock too, as the end of the case does.
std::unique_ptr<cListener> Listen(const std::vector<UWORD> &keys)
{
    cSyscallPollLocker lock;
    auto listener = std::make_unique<cListener>(LISTENER, 16);
    RequestParameterLink(OnProgram(BankSwitcherProtocol::OBJECT_NAME), BankSwitcherProtocol::PARAM_SELECTED_CHANNEL,
                         LISTENER, HEARS_SELECTED_CHANNEL, true, false);
    RequestParameterLink(OnProgram(SceneManagerProtocol::SURFACE_OBJECT_NAME), PARAMETER_BASE, LISTENER, HEARS_SCENE,
                         true, false);
    for (UWORD key : keys)
        RequestParameterLink(OnProgram(P::OBJECT_NAME), UWORD(P::P_FIRST_LED_COLOUR + key), LISTENER,
                             UWORD(HEARS_FIRST_LED_COLOUR + key), true, false);
    return listener;
}
} // namespace ProgramSoftKeysSurfaceTest

TEST_F(SharedKalixVantorSurfaceSoftKeys, SelSceneAndOtherKeysActOnTheSurfaceAndLight)
{
    using namespace ProgramSoftKeysSurfaceTest;
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    UWORD manager = INVALID_HANDLE;
    // The lambda writes through the reference, so the handle from the successful lookup is still
    // in manager after the wait.
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
        manager = finder.Find(OnProgram(P::OBJECT_NAME));
        return manager != INVALID_HANDLE;
    }));
    // Key numbers count from zero here and in the manager's parameters, but UserSwitch counts from
    // one: key 1 is UserSwitch(2).
    constexpr UWORD SEL_KEY = 1;
    constexpr UWORD SCENE_KEY = 2;
    std::unique_ptr<cListener> listener = Listen({SEL_KEY, SCENE_KEY});

    const std::vector<UBYTE> sel =
        cChannelBasedSoftSetting(SOFT_FUNCTION_SEL, {INPUT_CHANNEL, 5}, RGB_LED_GREEN).GetBytes();
    // A key's switch and LED are set separately, so the same bytes go to both. The LED setting is
    // sent last, and its control is the one awaited before the press.
    finder.Send(manager, finder, UWORD(P::P_SWITCH_SETTING + SEL_KEY), sel);
    finder.Send(manager, finder, UWORD(P::P_LED_SETTING + SEL_KEY), sel);
    ASSERT_TRUE(cPeerUnit::WaitUntil(
        [&] { return finder.Find(OnProgram(ControlName(true, SEL_KEY, SOFT_FUNCTION_SEL))) != INVALID_HANDLE; }));
    const UWORD selSwitch = finder.Find(OnProgram(SurfaceObjectNames::UserSwitch(SEL_KEY + 1)));
    ASSERT_NE(selSwitch, INVALID_HANDLE);
    finder.Send(selSwitch, finder, PARAMETER_BASE, {1});
    finder.Send(selSwitch, finder, PARAMETER_BASE, {0});
    // Only the latest selection counts. The size test comes first because it guards the two
    // indexed reads, and any bytes after the second are ignored.
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
        const std::vector<sReceived> heard = listener->ReceivedWithMethod(HEARS_SELECTED_CHANNEL);
        return !heard.empty() && heard.back().mPayload.size() >= 2 && heard.back().mPayload[0] == 1 &&
               heard.back().mPayload[1] == 5;
    })) << "input 5 was not selected";
    EXPECT_TRUE(HeardLast(*listener, UWORD(HEARS_FIRST_LED_COLOUR + SEL_KEY), {RGB_LED_GREEN}));

    const std::vector<UBYTE> scene = cSceneRecallSoftSetting(12, RGB_LED_YELLOW).GetBytes();
    finder.Send(manager, finder, UWORD(P::P_SWITCH_SETTING + SCENE_KEY), scene);
    finder.Send(manager, finder, UWORD(P::P_LED_SETTING + SCENE_KEY), scene);
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
        return finder.Find(OnProgram(ControlName(true, SCENE_KEY, SOFT_FUNCTION_SCENE_RECALL))) != INVALID_HANDLE;
    }));
    const UWORD sceneSwitch = finder.Find(OnProgram(SurfaceObjectNames::UserSwitch(SCENE_KEY + 1)));
    ASSERT_NE(sceneSwitch, INVALID_HANDLE);
    // A press is a 1 followed by a 0 for the release. It is sent only after the wait above, so
    // that it meets the scene recall control and not the key's earlier one.
    finder.Send(sceneSwitch, finder, PARAMETER_BASE, {1});
    finder.Send(sceneSwitch, finder, PARAMETER_BASE, {0});
    // The scene number is expected as two bytes, so scene 12 is heard as 0 then 12.
    EXPECT_TRUE(HeardLast(*listener, HEARS_SCENE, {0, 12})) << "scene 12 was not recalled";
    EXPECT_TRUE(HeardLast(*listener, UWORD(HEARS_FIRST_LED_COLOUR + SCENE_KEY), {RGB_LED_YELLOW}));

    // Every other function of these keys gets controls of its own on a key.
    struct sCase
    {
        // mFunction has to be the function that mSetting carries, since the loop builds the
        // awaited control names from it.
        std::vector<UBYTE> mSetting;
        int mFunction;
    };
    const sCase cases[] = {
        {cChannelBasedSoftSetting(SOFT_FUNCTION_MIX, {MONO_AUX_CHANNEL, 0}, RGB_LED_GREEN).GetBytes(), SOFT_FUNCTION_MIX},
        {cSceneGoSoftSetting(true, RGB_LED_GREEN).GetBytes(), SOFT_FUNCTION_SCENE_GO},
        {cSceneControlSoftSetting(3, RGB_LED_GREEN).GetBytes(), SOFT_FUNCTION_SCENE_CONTROL},
        {cSpillsSoftSetting(RGB_LED_MAGENTA).GetBytes(), SOFT_FUNCTION_SPILLS},
        {cChannelProcessingSoftSetting(4, {INPUT_CHANNEL, 2}, RGB_LED_GREEN).GetBytes(),
         SOFT_FUNCTION_CHANNEL_PROCESSING},
        {cVirtualSoundCheckSoftSetting(2, RGB_LED_GREEN).GetBytes(), SOFT_FUNCTION_VIRTUAL_SOUND_CHECK},
        {cUSBMediaTransportSoftSetting(1, RGB_LED_GREEN).GetBytes(), SOFT_FUNCTION_USB_MEDIA_TRANSPORT},
    };
    // Seven cases from key 4 take keys 4 to 10, clear of keys 1 and 2 used above.
    UWORD key = 4;
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mFunction);
        finder.Send(manager, finder, UWORD(P::P_SWITCH_SETTING + key), c.mSetting);
        finder.Send(manager, finder, UWORD(P::P_LED_SETTING + key), c.mSetting);
        // Both the LED and the switch control must appear under the new function. These keys are
        // never pressed, so only the building is checked, and a failed case does not stop the
        // next.
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            return finder.Find(OnProgram(ControlName(true, key, c.mFunction))) != INVALID_HANDLE &&
                   finder.Find(OnProgram(ControlName(false, key, c.mFunction))) != INVALID_HANDLE;
        }));
        ++key;
    }
    EXPECT_TRUE(NeverPrinted(std::vector<QByteArray>{"Unhandled soft funtion"}));
    // The explicit reset is needed: locals are destroyed in reverse order, so at the end of the
    // scope the lock would be released before the listener went.
    cSyscallPollLocker lock;
    listener.reset();
}
} // namespace ProgramFixture
