// The soft-key set-up page in the running program, offline on a temporary
// home: the bookmark of the Surface / Control / SoftKeys tab shows it, and a
// second unit on loopback finds its function selector and key list drivers
// and the drivers of its option panels, on both boots of one home. On the
// first boot the first key is unused; the user chooses "Mute", picks input 3
// in its channel picker (the type from its list, the number dragged with the
// mouse) and applies it: the surface's first key takes the
// mute of input 3, a press of the key mutes input 3 on the rack and a second
// press unmutes it. The second boot loads the key back. No ERROR line is
// printed.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramIOScreenControls.h"
#include "ProgramOnlineSupport.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/SoftkeySetupScreenProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/SurfaceSoftControlsProtocol.h"
#include "QVTCommon/Protocol/TouchScreenShellProtocol.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramSoftkeyPageTest
{
namespace P = SoftkeySetupScreenProtocol;
namespace S = SurfaceSoftControlsProtocol;
constexpr char LISTENER[] = "Program Softkey Page Test Listener";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr char PAGE[] = "SoftkeySetupForm";
constexpr char BOOKMARK[] = "Surface/Control/SoftKeys";
constexpr UWORD HEARS_KEY_1_SETTING = PARAMETER_BASE;
constexpr UWORD HEARS_INPUT_1_MUTE = PARAMETER_BASE + 1;
constexpr UWORD HEARS_INPUT_3_MUTE = PARAMETER_BASE + 2;
// Input 1, whose mute no key holds, and input 3, which the key mutes.
constexpr UWORD INPUT_1 = 0;
constexpr UWORD INPUT_3 = 2;
// The row of "Mute" in the function selector.
constexpr int MUTE_ROW = 19;
// The channel picker of "Mute", its widgets named without their member
// "m" as the window names them.
constexpr char CHANNEL_TYPES[] = "SoftkeySetupForm>ChannelSelectFrame>ChannelTypeSelect";
constexpr char CHANNEL_NUMBER[] = "SoftkeySetupForm>ChannelSelectFrame>ChannelNumberEdit";
constexpr char NUMBER_EAR[] = "Program Softkey Page Test Number Ear";

std::string Screen(const std::string &name)
{
    return ProgramIOScreenControls::SCREEN + name;
}

QByteArray Inside(const char *name)
{
    return QByteArray(PAGE) + ">" + name;
}

using ProgramFixture::HeardLast;

std::unique_ptr<cListener> Listen()
{
    cSyscallPollLocker lock;
    auto listener = std::make_unique<cListener>(LISTENER, 4);
    RequestParameterLink(ProgramIOScreenControls::UNIT + S::OBJECT_NAME, S::P_SWITCH_SETTING, LISTENER,
                         HEARS_KEY_1_SETTING, true, false);
    RequestParameterLink(ProgramIOScreenControls::UNIT + InputMixerProtocol::OBJECT_NAME,
                         InputMixerProtocol::MainMute(INPUT_1), LISTENER, HEARS_INPUT_1_MUTE, true, false);
    RequestParameterLink(ProgramIOScreenControls::UNIT + InputMixerProtocol::OBJECT_NAME,
                         InputMixerProtocol::MainMute(INPUT_3), LISTENER, HEARS_INPUT_3_MUTE, true, false);
    return listener;
}

// The newest value the ear heard; empty before the first.
std::vector<UBYTE> Newest(const cParameterEar &ear)
{
    std::vector<UBYTE> newest;
    ear.Heard([](const std::vector<UBYTE> &) { return false; }, newest);
    return newest;
}

// Turns the channel picker's number to input 3 as a user of the window
// does: the mouse drags the number box, a pixel at a time (a whole range
// over some 270 pixels), until the number's driver, which `ear` hears,
// holds input 3.
::testing::AssertionResult DragToInput3(cProgramProbe &probe, const cParameterEar &ear)
{
    const std::vector<UBYTE> input3 = {0x00, UBYTE(INPUT_3)};
    std::vector<UBYTE> held;
    const bool dragged = cPeerUnit::WaitUntil([&] {
        held = Newest(ear);
        if (held == input3)
            return true;
        if (held.size() != 2)
            return false;
        const int step = held < input3 ? 1 : -1;
        if (probe.DragBy(CHANNEL_NUMBER, step, 0))
            cPeerUnit::WaitUntil([&] { return Newest(ear) != held; }, 1000);
        return false;
    });
    if (!dragged)
        return ::testing::AssertionFailure() << "the channel number never held input 3 (" << held.size()
                                             << " bytes heard last; " << probe.LastAnswer().constData() << ")";
    return ::testing::AssertionSuccess();
}
} // namespace ProgramSoftkeyPageTest

// A home of its own, apart from the other soft-key cases that give Soft 1
// a function of their own.
class SharedKalixVantorSoftkeyPageEachBoot : public SharedKalixVantorEachBoot
{
};

TEST_F(SharedKalixVantorSoftkeyPageEachBoot, TheSoftKeysTabShowsThePageAndItsApplyGivesTheSurfacesKeyAMuteThatOutlivesARestart)
{
    using namespace ProgramSoftkeyPageTest;
    using ProgramIOScreenControls::GoBackTo;
    SCOPED_TRACE(Boot());
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    cProgramProbe probe = Probe();
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    std::unique_ptr<cListener> listener = Listen();
    const int found = ProgramIOScreenControls::FirstShownState(finder);
    ASSERT_GE(found, 0) << "the touch screen never told its state";
    ASSERT_TRUE(GoBackTo(finder, *listener, TFT_SWITCH_SETUP_SURFACE));
    const std::string functions = Screen(P::FUNCTION_SELECT_DRIVER);
    ASSERT_TRUE(ProgramIOScreenControls::PressBookmarkUntil(finder, *listener,
                                                            ProgramIOScreenControls::Bookmark(BOOKMARK), functions));
    EXPECT_TRUE(probe.WaitFor(PAGE, "visible", "true")) << "the SoftKeys tab showed no page";
    EXPECT_TRUE(finder.Appears(Screen(P::KEY_LIST_DRIVER)));
    const std::string channelTypes = Screen(std::string(P::CHANNEL_PREFIX) + P::CHANNEL_SELECT_DRIVER);
    const std::string channelNumber = Screen(std::string(P::CHANNEL_PREFIX) + P::CHANNEL_NUMBER_DRIVER);
    for (const std::string &driver :
         {channelTypes, channelNumber, Screen(std::string(P::GAIN_PREFIX) + P::MAX_GAIN_DRIVER),
          Screen(std::string(P::FX_UNIT_PREFIX) + P::FX_UNIT_NUMBER_DRIVER),
          Screen(std::string(P::MUTE_GROUP_PREFIX) + P::CHANNEL_NUMBER_DRIVER),
          Screen(std::string(P::AMM_PREFIX) + P::AMM_INPUT_DRIVER),
          Screen(std::string(P::SEND_PREFIX) + P::CHANNEL_SELECT_DRIVER),
          Screen(std::string(P::ASSIGN_RECEIVE_PREFIX) + P::CHANNEL_NUMBER_DRIVER)})
        EXPECT_TRUE(finder.Appears(driver)) << driver;

    // Soft 1 is the key shown first. On the first boot it is unused: the
    // selector shows "Unused" and the surface's first key holds no function.
    // The user then chooses "Mute", picks input 3 in its channel picker and
    // presses Apply: the surface's key takes the mute of input 3 with its
    // red LED. The second boot shows Soft 1 as "Mute" again.
    const std::vector<UBYTE> mute =
        cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, {INPUT_CHANNEL, UBYTE(INPUT_3)}, RGB_LED_RED).GetBytes();
    if (Boot() == 1)
    {
        EXPECT_EQ(probe.Get(Inside("FunctionSelect"), "CurrentIndex"), "0");
        EXPECT_TRUE(HeardLast(*listener, HEARS_KEY_1_SETTING, cUnusedSoftSetting().GetBytes()));
        EXPECT_TRUE(HeardLast(*listener, HEARS_INPUT_1_MUTE, {0}));
        EXPECT_TRUE(HeardLast(*listener, HEARS_INPUT_3_MUTE, {0}));
        // Each choice is made once the page shows what it is made in, and
        // the next once the page has taken it: "Mute", which shows the
        // channel picker, then its type, then its number; Apply once it
        // lights.
        const QByteArray row = QByteArray::number(MUTE_ROW);
        // What the picker's number holds, as its driver tells it.
        cParameterEar number(channelNumber, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, NUMBER_EAR);
        const auto choose = [&]() -> ::testing::AssertionResult {
            if (auto chosen = probe.Choose(Inside("FunctionSelect"), "Mute"); !chosen)
                return chosen;
            if (auto taken = probe.WaitFor(Inside("FunctionSelect"), "CurrentIndex", row); !taken)
                return taken;
            if (auto shown = probe.WaitFor(Inside("ChannelSelectFrame"), "visible", "true"); !shown)
                return shown;
            if (probe.Get(CHANNEL_TYPES, "SelectedItemText") != "Input")
            {
                if (auto chosen = probe.Choose(CHANNEL_TYPES, "Input"); !chosen)
                    return chosen;
                if (auto taken = probe.WaitFor(CHANNEL_TYPES, "SelectedItemText", "Input"); !taken)
                    return taken;
            }
            if (auto dragged = DragToInput3(probe, number); !dragged)
                return dragged;
            if (auto lit = probe.WaitFor(Inside("ApplyButton"), "enabled", "true"); !lit)
                return lit;
            return probe.Click(Inside("ApplyButton"));
        };
        EXPECT_TRUE(choose()) << "Apply could not be pressed with \"Mute\" of input 3 chosen";
        EXPECT_TRUE(HeardLast(*listener, HEARS_KEY_1_SETTING, mute)) << "Apply never reached the surface's key";
        // Nothing was pressed yet: both inputs stay as they were.
        EXPECT_TRUE(HeardLast(*listener, HEARS_INPUT_1_MUTE, {0}));
        EXPECT_TRUE(HeardLast(*listener, HEARS_INPUT_3_MUTE, {0}));

        // The surface's key 1 takes presses once its switch control for the
        // mute is built. Pressed and let go it mutes input 3 on the rack;
        // pressed again it unmutes it. Input 1 stays as it was.
        char control[96];
        std::snprintf(control, sizeof control, "%s Soft Switch Control %d : Function ID %d", S::CONTROL_NAME_PREFIX, 0,
                      int(SOFT_FUNCTION_MUTE));
        EXPECT_TRUE(cPeerUnit::WaitUntil(
            [&] { return finder.Find(ProgramIOScreenControls::UNIT + control) != INVALID_HANDLE; }))
            << control << " was never built";
        const UWORD key = finder.Find(ProgramIOScreenControls::UNIT + SurfaceObjectNames::UserSwitch(1));
        ASSERT_NE(key, INVALID_HANDLE) << "the surface has no key 1";
        finder.Send(key, finder, PARAMETER_BASE, {1});
        finder.Send(key, finder, PARAMETER_BASE, {0});
        EXPECT_TRUE(HeardLast(*listener, HEARS_INPUT_3_MUTE, {1})) << "the surface's key 1 did not mute input 3";
        EXPECT_TRUE(HeardLast(*listener, HEARS_INPUT_1_MUTE, {0}));
        finder.Send(key, finder, PARAMETER_BASE, {1});
        finder.Send(key, finder, PARAMETER_BASE, {0});
        EXPECT_TRUE(HeardLast(*listener, HEARS_INPUT_3_MUTE, {0})) << "a second press left input 3 muted";
    }
    else
    {
        EXPECT_TRUE(HeardLast(*listener, HEARS_KEY_1_SETTING, mute)) << "the key lost its setting over the restart";
        EXPECT_TRUE(probe.WaitFor(Inside("FunctionSelect"), "CurrentIndex", QByteArray::number(MUTE_ROW)))
            << "the page did not load Soft 1 as \"Mute\"";
    }
    EXPECT_TRUE(GoBackTo(finder, *listener, found));
    {
        cSyscallPollLocker lock;
        listener.reset();
    }
    Program().ReadFor(50);
    EXPECT_TRUE(NeverPrinted("ERROR"));
}
} // namespace ProgramFixture
