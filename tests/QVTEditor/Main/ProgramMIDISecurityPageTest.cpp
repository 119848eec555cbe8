// The running program's MIDI network security page, offline on a temporary
// home: the utility key shows the utility screen, whose Control tab's
// Security page is made when first shown; it then shows only the note that
// it needs a mix rack, and a second unit on loopback finds its net object
// under the screen's prefix. The case goes back to the screen it found.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/MIDISecuritySetupProtocol.h"
#include "QVTCommon/Protocol/TouchScreenShellProtocol.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramMIDISecurityPageTest
{
namespace T = TouchScreenShellProtocol;
constexpr char LISTENER[] = "Program MIDI Security Page Test Listener";
const std::string UNIT = "127.0.0.1/";
const std::string SCREEN = UNIT + "Un ";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr char PAGE[] = "MIDISecuritySetupForm";

// The state the touch screen's key manager tells a new listener; -1 when
// it tells none.
int ScreenState()
{
    const std::vector<UBYTE> state = HeldValue(UNIT + T::TFT_SWITCH_ROTARY_MANAGER_NAME, T::P_TFT_STATE);
    return state.size() == 1 ? state[0] : -1;
}

// Presses the key of `state` and lets it go, as a finger does.
::testing::AssertionResult PressScreenKey(cNameFinder &finder, cListener &listener, int state)
{
    const UWORD keys = finder.Find(UNIT + T::TFT_SWITCH_ROTARY_MANAGER_NAME);
    if (keys == INVALID_HANDLE)
        return ::testing::AssertionFailure() << "no screen keys";
    finder.Send(keys, listener, UWORD(T::P_TFT_SWITCH_FIRST + state), {1});
    finder.Send(keys, listener, UWORD(T::P_TFT_SWITCH_FIRST + state), {0});
    return ::testing::AssertionSuccess();
}

QByteArray Inside(const char *name)
{
    return QByteArray(PAGE) + ">" + name;
}
} // namespace ProgramMIDISecurityPageTest

TEST_F(SharedKalixVantorEffects, TheUtilityScreensSecurityTabShowsOnlyTheOfflineNoteAndItsObjectAppears)
{
    using namespace ProgramMIDISecurityPageTest;
    namespace P = MIDISecuritySetupProtocol;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    cProgramProbe probe = Probe();
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 4);
        }
        EXPECT_EQ(finder.Find(SCREEN + P::OBJECT_NAME), INVALID_HANDLE) << "the page is made on first show";
        const int found = ScreenState();
        ASSERT_GE(found, 0) << "the touch screen never told its state";
        ASSERT_TRUE(found != TFT_SWITCH_SETUP_UTILITY && found < TFT_SWITCH_NONE) << "state " << found;

        ASSERT_TRUE(PressScreenKey(finder, *listener, TFT_SWITCH_SETUP_UTILITY));
        ASSERT_TRUE(probe.WaitFor("UtilitySetupForm", "visible", "true"));
        ASSERT_TRUE(probe.Click("UtilitySetupForm>ControlTab Styled"));
        ASSERT_TRUE(probe.Click("UtilitySetupForm>SecurityTab Styled"));
        EXPECT_TRUE(probe.WaitFor(PAGE, "visible", "true")) << "the Security tab showed no page";
        EXPECT_TRUE(probe.WaitFor(Inside("EditorNotConnectedWarningText"), "visible", "true"));
        EXPECT_EQ(probe.Get(Inside("EditorNotConnectedWarningText"), "Text"),
                  "MIDI security settings unavailable when offline");
        EXPECT_EQ(probe.Get(Inside("SecurityCredentialsPanel"), "visible"), "false");
        EXPECT_EQ(probe.Get(Inside("SecuritySettingPanel"), "visible"), "false");
        EXPECT_TRUE(finder.Appears(SCREEN + P::OBJECT_NAME)) << "no \"MIDI TCP Security\" under the screen's prefix";
        EXPECT_NE(finder.Find(SCREEN + P::LEVEL_SWITCH_NAME), INVALID_HANDLE);

        ASSERT_TRUE(PressScreenKey(finder, *listener, found));
        int now = -1;
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            now = ScreenState();
            return now == found;
        })) << "the touch screen stayed in state " << now << ", not " << found;
        {
            cSyscallPollLocker lock;
            listener.reset();
        }
    }
    EXPECT_TRUE(NeverPrinted({"ERROR", "Forms/Setup/"}));
}
} // namespace ProgramFixture
