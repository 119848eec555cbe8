// The running program's multi-channel overview as a second unit on
// loopback meets it: its virtual sound check driver is there to be found,
// and when the peer moves the surface's left bank to another layer through
// the bank switcher, or presses Home, the overview shows that bank and
// layer with the channels the bank switcher assigns; and the rack's virtual
// sound check mode reaches it over the driver's link to the patch bay.
#include "ProgramFixture.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramMultiChannelOverviewTest
{
namespace B = BankSwitcherProtocol;
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *DRIVER = "MultiChannel Virtual SoundCheck Mode";

std::string OnProgram(const std::string &name)
{
    return PEER + name;
}

// What the overview reports of a rebuild: bank, layer, strips and the key
// (type:number) of its first slot.
QByteArray Shows(int bank, int layer, int strips, int firstType, int firstNumber)
{
    return QStringLiteral("MultiChannel overview shows bank %1 layer %2 with %3 strips, first %4:%5")
        .arg(bank)
        .arg(layer)
        .arg(strips)
        .arg(firstType)
        .arg(firstNumber)
        .toUtf8();
}

::testing::AssertionResult SendByte(cNameFinder &finder, const std::string &name, UWORD method, UBYTE value)
{
    const UWORD handle = finder.Find(OnProgram(name));
    if (handle == INVALID_HANDLE)
        return ::testing::AssertionFailure() << name << " not found";
    finder.Send(handle, finder, method, {value});
    return ::testing::AssertionSuccess();
}

// What the surface's channel selector tells a new synced listener of the
// channel it has selected; empty when it tells nothing.
std::vector<UBYTE> Selection(cNameFinder &finder)
{
    namespace C = ChannelSelectorProtocol;
    constexpr const char *SELECTION_LISTENER = "Program Multi Channel Overview Selection Listener";
    if (finder.Find(OnProgram(C::LITE_OBJECT_NAME)) == INVALID_HANDLE)
        return {};
    std::unique_ptr<cListener> listener;
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>(SELECTION_LISTENER, 1);
        RequestParameterLink(OnProgram(C::LITE_OBJECT_NAME), C::PARAM_CHANNEL_SELECT, SELECTION_LISTENER,
                             PARAMETER_BASE, true, false);
    }
    std::vector<UBYTE> told;
    cPeerUnit::WaitUntil([&] {
        const std::vector<sReceived> heard = listener->ReceivedWithMethod(PARAMETER_BASE);
        if (heard.empty())
            return false;
        told = heard.front().mPayload;
        return true;
    });
    cSyscallPollLocker lock;
    // Dropped without a word should the listener be gone before the
    // builder comes to it.
    RequestOptionalParameterLink(OnProgram(C::LITE_OBJECT_NAME), C::PARAM_CHANNEL_SELECT, SELECTION_LISTENER,
                                 PARAMETER_BASE, 0, false, true);
    listener.reset();
    return told;
}
} // namespace ProgramMultiChannelOverviewTest

TEST_F(SharedKalixVantorOverview, TheMultiChannelOverviewFollowsTheSurfacesLeftBankThroughItsBankSwitcher)
{
    using namespace ProgramMultiChannelOverviewTest;
    cRunningProgram &program = Program();
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        EXPECT_TRUE(finder.Appears(OnProgram(DRIVER)));
        // The surface starts on its left bank's first layer: inputs 1 to 12.
        const QByteArray first = Shows(0, 0, 12, INPUT_CHANNEL, 0);
        ASSERT_TRUE(program.WaitForOutput(first, WaitLimits::ConditionMs())) << program.Output().constData();
        // Home selects a channel as well: the one the case finds selected is
        // to be the one selected after it.
        const std::vector<UBYTE> selected = Selection(finder);
        ASSERT_FALSE(selected.empty()) << "the selector never told its channel";

        const QByteArray third = Shows(0, 2, 12, INPUT_CHANNEL, 24);
        const int thirdBefore = Printed(third);
        ASSERT_TRUE(SendByte(finder, B::LEFT_BANK_SWITCHER, B::BANK_PARAM_LAYER, 2));
        EXPECT_TRUE(PrintedAgain(third, thirdBefore)) << program.Output().constData();

        // Home brings the overview back to the left bank's first layer.
        const int firstBefore = Printed(first);
        ASSERT_TRUE(SendByte(finder, SurfaceObjectNames::HOME_SWITCH, PARAMETER_BASE, 1));
        EXPECT_TRUE(PrintedAgain(first, firstBefore)) << program.Output().constData();
        // The key let go, as a hand lets go of it.
        ASSERT_TRUE(SendByte(finder, SurfaceObjectNames::HOME_SWITCH, PARAMETER_BASE, 0));
        EXPECT_TRUE(CaughtUp());
        EXPECT_EQ(Selection(finder), selected) << "Home left another channel selected";
    }
}

TEST_F(SharedKalixVantorOverview, TheMultiChannelOverviewHearsTheRacksVirtualSoundCheckMode)
{
    using namespace ProgramMultiChannelOverviewTest;
    constexpr const char *MODE_LISTENER = "Program Multi Channel Overview Mode Listener";
    cRunningProgram &program = Program();
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(OnProgram(DRIVER)));
        // The rack's mode as the case finds it, to be put back.
        std::unique_ptr<cListener> mode;
        {
            cSyscallPollLocker lock;
            mode = std::make_unique<cListener>(MODE_LISTENER, 1);
            RequestParameterLink(OnProgram(ChannelMapperProtocol::OBJECT_NAME),
                                 ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE, MODE_LISTENER, PARAMETER_BASE, true,
                                 false);
        }
        const auto lastMode = [&] {
            const std::vector<sReceived> heard = mode->ReceivedWithMethod(PARAMETER_BASE);
            return heard.empty() || heard.back().mPayload.empty() ? -1 : int(heard.back().mPayload[0]);
        };
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return lastMode() >= 0; })) << "the rack never told its mode";
        const int found = lastMode();
        ASSERT_NE(found, 2);
        // The rack's patch bay switched to virtual sound check reaches the
        // overview's driver over its link.
        const QByteArray switched("MultiChannel overview: virtual sound check mode 2");
        const int switchedBefore = Printed(switched);
        ASSERT_TRUE(SendByte(finder, ChannelMapperProtocol::OBJECT_NAME,
                             ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE, 2));
        EXPECT_TRUE(PrintedAgain(switched, switchedBefore)) << program.Output().constData();
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return lastMode() == 2; })) << "the rack never told the new mode";
        // The mode the case found, at the rack and on the overview again.
        const QByteArray back =
            QByteArray("MultiChannel overview: virtual sound check mode ") + QByteArray::number(found);
        const int backBefore = Printed(back);
        ASSERT_TRUE(SendByte(finder, ChannelMapperProtocol::OBJECT_NAME,
                             ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE, UBYTE(found)));
        EXPECT_TRUE(PrintedAgain(back, backBefore)) << program.Output().constData();
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return lastMode() == found; })) << "the rack's mode was not put back";
        cSyscallPollLocker lock;
        mode.reset();
    }
}
} // namespace ProgramFixture
