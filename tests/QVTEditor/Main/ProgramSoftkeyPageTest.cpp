// The soft-key set-up page in the running program, offline on a temporary
// home: the bookmark of the Surface / Control / SoftKeys tab shows it, and a
// second unit on loopback finds its function selector and key list drivers
// and the drivers of its option panels, on both boots of one home. On the
// first boot the first key is unused; "Mute" chosen and applied gives the
// surface's key the mute of DCA 1, and the second boot loads the key back.
// No ERROR line is printed.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramIOScreenControls.h"
#include "SharedProgramFixture.h"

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
// Input 1, whose mute the case watches.
constexpr UWORD INPUT_1 = 0;
// The row of "Mute" in the function selector.
constexpr int MUTE_ROW = 19;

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
    return listener;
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
    using ProgramIOScreenControls::ShownState;
    SCOPED_TRACE(Boot());
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    cProgramProbe probe = Probe();
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    std::unique_ptr<cListener> listener = Listen();
    const int found = ShownState();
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
    // The user then chooses "Mute", whose channel picker starts on DCA 1,
    // and presses Apply: the surface's key takes the mute of DCA 1 with its
    // red LED. The second boot shows Soft 1 as "Mute" again.
    const std::vector<UBYTE> mute =
        cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, {DCA_CHANNEL, 0}, RGB_LED_RED).GetBytes();
    if (Boot() == 1)
    {
        EXPECT_EQ(probe.Get(Inside("FunctionSelect"), "CurrentIndex"), "0");
        EXPECT_TRUE(HeardLast(*listener, HEARS_KEY_1_SETTING, cUnusedSoftSetting().GetBytes()));
        EXPECT_TRUE(HeardLast(*listener, HEARS_INPUT_1_MUTE, {0}));
        // A fresh home's first boot may still change screens after the page
        // came up: the page is brought back until Apply could be pressed.
        const QByteArray row = QByteArray::number(MUTE_ROW);
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            if (probe.Get(PAGE, "visible") != "true")
            {
                ProgramIOScreenControls::PressBookmarkUntil(finder, *listener,
                                                            ProgramIOScreenControls::Bookmark(BOOKMARK), functions);
                return false;
            }
            probe.Ask({"set", Inside("FunctionSelect"), "CurrentIndex", row});
            return probe.Get(Inside("FunctionSelect"), "CurrentIndex") == row &&
                   probe.Get(Inside("ApplyButton"), "enabled") == "true" && probe.Click(Inside("ApplyButton"));
        })) << "Apply could not be pressed with \"Mute\" chosen";
        EXPECT_TRUE(HeardLast(*listener, HEARS_KEY_1_SETTING, mute)) << "Apply never reached the surface's key";
        // Nothing was pressed: input 1 stays as it was.
        EXPECT_TRUE(HeardLast(*listener, HEARS_INPUT_1_MUTE, {0}));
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
