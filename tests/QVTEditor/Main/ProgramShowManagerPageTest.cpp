// The running program's show manager page, as a second unit on loopback
// meets it: the utility key builds the utility screen's page, whose two list
// drivers are then published under the screen's prefix (and not before),
// and the page finds the services the program installs for it.
#include "ProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ShowManagerScreenProtocol.h"
#include "QVTCommon/Protocol/TouchScreenShellProtocol.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ProgramFixture
{
namespace ProgramShowManagerPageTest
{
constexpr char LISTENER[] = "Program Show Manager Page Test Listener";
const std::string UNIT = "127.0.0.1/";
const std::string SCREEN = UNIT + "Un ";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
} // namespace ProgramShowManagerPageTest

TEST_F(KalixVantorProgram, TheUtilityKeyBuildsTheShowManagerPageWhoseListDriversThenAppear)
{
    using namespace ProgramShowManagerPageTest;
    namespace P = ShowManagerScreenProtocol;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT));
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
        const UWORD keys = finder.Find(UNIT + TouchScreenShellProtocol::TFT_SWITCH_ROTARY_MANAGER_NAME);
        ASSERT_NE(keys, INVALID_HANDLE);
        finder.Send(keys, *listener, UWORD(TouchScreenShellProtocol::P_TFT_SWITCH_FIRST + TFT_SWITCH_SETUP_UTILITY),
                    {1});
        EXPECT_TRUE(cPeerUnit::WaitUntil(
            [&] { return finder.Find(SCREEN + P::SBC_SHOW_LIST_NAME) != INVALID_HANDLE; }))
            << "the utility key built no show manager page";
        EXPECT_NE(finder.Find(SCREEN + P::USB_SHOW_LIST_NAME), INVALID_HANDLE);
        {
            cSyscallPollLocker lock;
            listener.reset();
        }
    }
    EXPECT_TRUE(program.Stop());
    const QByteArray output = program.Output();
    EXPECT_FALSE(output.contains("not wired: the show manager page's")) << output.constData();
    EXPECT_FALSE(output.contains("Request to AddToLocalLayer when mFormHolder is NULL")) << output.constData();
}
} // namespace ProgramFixture
