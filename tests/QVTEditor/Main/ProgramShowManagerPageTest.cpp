// The running program's show manager page, as a second unit on loopback
// meets it: the utility key builds the utility screen's page, whose two list
// drivers are then published under the screen's prefix (and not before),
// and the page finds the services the program installs for it. The case
// looks at the shared program and goes back to the screen it found.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ShowManagerScreenProtocol.h"
#include "QVTCommon/Protocol/TouchScreenShellProtocol.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramShowManagerPageTest
{
constexpr char LISTENER[] = "Program Show Manager Page Test Listener";
const std::string UNIT = "127.0.0.1/";
const std::string SCREEN = UNIT + "Un ";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";

// The state the touch screen's key manager tells a new listener; -1 when
// it tells none.
int TFTState()
{
    namespace T = TouchScreenShellProtocol;
    const std::vector<UBYTE> state = HeldValue(UNIT + T::TFT_SWITCH_ROTARY_MANAGER_NAME, T::P_TFT_STATE);
    return state.size() == 1 ? state[0] : -1;
}
} // namespace ProgramShowManagerPageTest

TEST_F(SharedKalixVantorFirstShows, TheUtilityKeyBuildsTheShowManagerPageWhoseListDriversThenAppear)
{
    using namespace ProgramShowManagerPageTest;
    namespace P = ShowManagerScreenProtocol;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 4);
        }
        EXPECT_EQ(finder.Find(SCREEN + P::SBC_SHOW_LIST_NAME), INVALID_HANDLE) << "the page is made on first show";
        EXPECT_EQ(finder.Find(SCREEN + P::USB_SHOW_LIST_NAME), INVALID_HANDLE);
        // The screen the case finds, which a key of its own gives back.
        const int found = TFTState();
        ASSERT_GE(found, 0) << "the touch screen never told its state";
        ASSERT_TRUE(found != TFT_SWITCH_SETUP_UTILITY && found < TFT_SWITCH_NONE) << "state " << found;
        UWORD keys = finder.Find(UNIT + TouchScreenShellProtocol::TFT_SWITCH_ROTARY_MANAGER_NAME);
        ASSERT_NE(keys, INVALID_HANDLE);
        finder.Send(keys, *listener, UWORD(TouchScreenShellProtocol::P_TFT_SWITCH_FIRST + TFT_SWITCH_SETUP_UTILITY),
                    {1});
        EXPECT_TRUE(cPeerUnit::WaitUntil(
            [&] { return finder.Find(SCREEN + P::SBC_SHOW_LIST_NAME) != INVALID_HANDLE; }))
            << "the utility key built no show manager page";
        EXPECT_NE(finder.Find(SCREEN + P::USB_SHOW_LIST_NAME), INVALID_HANDLE);

        // The key of the screen found, and the touch screen tells it again.
        keys = finder.Find(UNIT + TouchScreenShellProtocol::TFT_SWITCH_ROTARY_MANAGER_NAME);
        ASSERT_NE(keys, INVALID_HANDLE);
        finder.Send(keys, *listener, UWORD(TouchScreenShellProtocol::P_TFT_SWITCH_FIRST + found), {1});
        int now = -1;
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            now = TFTState();
            return now == found;
        })) << "the touch screen stayed in state " << now << ", not " << found;
        {
            cSyscallPollLocker lock;
            listener.reset();
        }
    }
    EXPECT_TRUE(NeverPrinted("not wired: the show manager page's"));
    EXPECT_TRUE(NeverPrinted("Request to AddToLocalLayer when mFormHolder is NULL"));
}
} // namespace ProgramFixture
