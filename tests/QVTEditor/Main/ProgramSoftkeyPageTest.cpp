// The soft-key set-up page in the running program, offline on a temporary
// home: the bookmark of the Surface / Control / SoftKeys tab shows it, and a
// second unit on loopback finds its function selector and key list drivers
// and the drivers of its option panels, on both boots of one home, with
// the first key shown unused as the surface holds it. No ERROR line is
// printed.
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
constexpr UWORD HEARS_INPUT_3_MUTE = PARAMETER_BASE + 1;
// Input 3, whose mute the case watches.
constexpr UWORD INPUT_3 = 2;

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
                         InputMixerProtocol::MainMute(INPUT_3), LISTENER, HEARS_INPUT_3_MUTE, true, false);
    return listener;
}
} // namespace ProgramSoftkeyPageTest

// A home of its own, apart from the other soft-key cases that give Soft 1
// a function of their own.
class SharedKalixVantorSoftkeyPageEachBoot : public SharedKalixVantorEachBoot
{
};

TEST_F(SharedKalixVantorSoftkeyPageEachBoot, TheSoftKeysTabShowsThePageWithItsDriversAndAnUnusedFirstKeyOnEachBoot)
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
    const std::string channelTypes = Screen(std::string(P::CHANNEL_PREFIX) + P::TYPE_SELECT_DRIVER);
    const std::string channelNumber = Screen(std::string(P::CHANNEL_PREFIX) + P::CHANNEL_NUMBER_DRIVER);
    for (const std::string &driver :
         {channelTypes, channelNumber, Screen(std::string(P::GAIN_PREFIX) + P::MAX_GAIN_DRIVER),
          Screen(std::string(P::FX_UNIT_PREFIX) + P::FX_UNIT_NUMBER_DRIVER),
          Screen(std::string(P::MUTE_GROUP_PREFIX) + P::MUTE_GROUP_SELECT_DRIVER),
          Screen(std::string(P::AMM_PREFIX) + P::AMM_INPUT_DRIVER),
          Screen(std::string(P::SEND_PREFIX) + P::TYPE_SELECT_DRIVER),
          Screen(std::string(P::ASSIGN_RECEIVE_PREFIX) + P::CHANNEL_NUMBER_DRIVER)})
        EXPECT_TRUE(finder.Appears(driver)) << driver;

    // Soft 1 is the key shown first, unused on both boots: the selector
    // shows "Unused" and the surface's first key holds no function.
    EXPECT_EQ(probe.Get(Inside("FunctionSelect"), "CurrentIndex"), "0");
    EXPECT_TRUE(HeardLast(*listener, HEARS_KEY_1_SETTING, cUnusedSoftSetting().GetBytes()));
    EXPECT_TRUE(HeardLast(*listener, HEARS_INPUT_3_MUTE, {0}));
    EXPECT_TRUE(GoBackTo(finder, *listener, found));
    {
        cSyscallPollLocker lock;
        listener.reset();
    }
    Program().ReadFor(50);
    EXPECT_TRUE(NeverPrinted("ERROR"));
}
} // namespace ProgramFixture
