// The running program's utility screen, as a second unit on loopback meets
// it: after the utility key, a soft key's bookmark into the Control tab's
// Security page makes that page, whose net object then appears under the
// screen's prefix; one into Memory's show manager brings the show lists'
// drivers; a place without a tab here opens nothing and leaves no trace.
// The Diagnostic and Firmware tabs make their pages when first pressed.
// Each case goes back to the screen it found.
#include "ProgramFixture.h"
#include "ProgramIOScreenControls.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/DiagnosticModeProtocol.h"
#include "QVTCommon/Protocol/MIDISecuritySetupProtocol.h"
#include "QVTCommon/Protocol/ShowManagerScreenProtocol.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace ProgramFixture
{
namespace ProgramUtilityScreenTabsTest
{
constexpr char LISTENER[] = "Program Utility Screen Tabs Test Listener";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";

// The case's own listener, made and let go under the poll lock.
std::unique_ptr<cListener> NewListener()
{
    cSyscallPollLocker lock;
    return std::make_unique<cListener>(LISTENER, 4);
}

void ForgetListener(std::unique_ptr<cListener> &listener)
{
    cSyscallPollLocker lock;
    listener.reset();
}
} // namespace ProgramUtilityScreenTabsTest

TEST_F(SharedKalixVantorScreens, UtilityBookmarksMakeTheSecurityPageAndTheShowListsAndAPlaceWithoutATabOpensNothing)
{
    using namespace ProgramUtilityScreenTabsTest;
    using namespace ProgramPeerMessages;
    using ProgramIOScreenControls::GoBackTo;
    namespace MS = MIDISecuritySetupProtocol;
    namespace SM = ShowManagerScreenProtocol;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener = NewListener();
        const int found = ProgramIOScreenControls::FirstShownState(finder);
        ASSERT_GE(found, 0) << "the touch screen never told its state";
        ASSERT_TRUE(found != TFT_SWITCH_SETUP_UTILITY && found < TFT_SWITCH_NONE) << "state " << found;
        ASSERT_TRUE(GoBackTo(finder, *listener, TFT_SWITCH_SETUP_UTILITY));

        ASSERT_TRUE(Open(finder, "Utility/Control/Security", Named(MS::OBJECT_NAME)))
            << "no \"MIDI TCP Security\" under the screen's prefix";
        EXPECT_NE(finder.Find(OnScreen(MS::LEVEL_SWITCH_NAME)), INVALID_HANDLE);
        // A place of the table without a tab on this screen.
        ASSERT_TRUE(SendTo(finder, cUISoftControlManager::OBJECT_NAME, cUISoftControlManager::P_GO_TO_BOOKMARK,
                           GoToBookmark("Utility/Utility/Calibration")));
        ASSERT_TRUE(Open(finder, "Utility/Memory/ShowManager", Named(SM::SBC_SHOW_LIST_NAME)));
        EXPECT_NE(finder.Find(OnScreen(SM::USB_SHOW_LIST_NAME)), INVALID_HANDLE);

        EXPECT_TRUE(GoBackTo(finder, *listener, found));
        ForgetListener(listener);
    }
    EXPECT_TRUE(NeverPrinted("Unknown screen state"));
    EXPECT_TRUE(NeverPrinted({"Can't find", MS::OBJECT_NAME}));
    EXPECT_TRUE(NeverPrinted({"Can't find", "Show List Box"}));
    EXPECT_TRUE(NeverPrinted({"ERROR", "Forms/Setup/UtilitySetupForm"}));
}

// A program of its own, with the probe: its case presses a tab.
class SharedKalixVantorDiagnostics : public SharedKalixVantorProgram
{
protected:
    static void SetUpTestSuite() { StartProgram(nullptr, nullptr, true); }
};

// The utility screen's Diagnostic tab makes the diagnostics page when a
// user first presses it: its net object appears then, and not before,
// however often the surface setup screen has shown. The Firmware tab makes
// the connected system's firmware page the same way, with Update held back
// until a key with a version file is in.
TEST_F(SharedKalixVantorDiagnostics, TheDiagnosticAndFirmwareTabsOfTheUtilityScreenMakeTheirPagesWhenFirstPressed)
{
    using namespace ProgramUtilityScreenTabsTest;
    using namespace ProgramPeerMessages;
    using ProgramIOScreenControls::GoBackTo;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    cProgramProbe probe = Probe();
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener = NewListener();
        const int found = ProgramIOScreenControls::FirstShownState(finder);
        ASSERT_GE(found, 0) << "the touch screen never told its state";
        const std::string page = OnProgram(DiagnosticModeProtocol::UI_OBJECT_NAME);
        ASSERT_TRUE(SendTo(finder, cUISoftControlManager::OBJECT_NAME, cUISoftControlManager::P_GO_TO_BOOKMARK,
                           GoToBookmark("Surface/Audio/AudioSync")));
        ASSERT_TRUE(probe.WaitFor("SurfaceSetupForm", "visible", "true"));
        ASSERT_TRUE(GoBackTo(finder, *listener, TFT_SWITCH_SETUP_UTILITY));
        EXPECT_EQ(finder.Find(page), INVALID_HANDLE) << "made before its tab showed";
        ASSERT_TRUE(probe.WaitFor("UtilitySetupForm", "visible", "true"));
        ASSERT_TRUE(probe.ClickTab("UtilitySetupForm", "Utility"));
        ASSERT_TRUE(probe.ClickTab("UtilitySetupForm", "Diagnostic"));
        EXPECT_TRUE(finder.Appears(page));
        EXPECT_TRUE(probe.WaitFor("DiagnosticForm", "visible", "true"));
        EXPECT_EQ(probe.Count("FirmwareUpdateForm").first, 0) << "made before its tab showed";
        ASSERT_TRUE(probe.ClickTab("UtilitySetupForm", "Firmware"));
        EXPECT_TRUE(probe.WaitFor("UtilitySetupForm>FirmwareUpdateForm", "visible", "true"));
        EXPECT_EQ(probe.Count("FirmwareUpdateForm"), std::make_pair(1, 1));
        EXPECT_EQ(probe.Get("UtilitySetupForm>FirmwareUpdateForm>UpdateButton", "enabled"), "false");

        EXPECT_TRUE(GoBackTo(finder, *listener, found));
        ForgetListener(listener);
    }
    EXPECT_TRUE(NeverPrinted({"Can't find", DiagnosticModeProtocol::UI_OBJECT_NAME}));
    EXPECT_TRUE(NeverPrinted({"ERROR", "FirmwareUpdateForm"}));
}
} // namespace ProgramFixture
