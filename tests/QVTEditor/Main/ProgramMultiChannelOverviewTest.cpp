// The running program's multi-channel overview as a second unit on
// loopback meets it: its virtual sound check driver is there to be found,
// and when the peer moves the surface's left bank to another layer through
// the bank switcher, or presses Home, the overview shows that bank and
// layer with the channels the bank switcher assigns; and the rack's virtual
// sound check mode reaches it over the driver's link to the patch bay.
#include "ProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <gtest/gtest.h>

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
} // namespace ProgramMultiChannelOverviewTest

TEST_F(KalixVantorProgram, TheMultiChannelOverviewFollowsTheSurfacesLeftBankThroughItsBankSwitcher)
{
    using namespace ProgramMultiChannelOverviewTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        EXPECT_TRUE(finder.Appears(OnProgram(DRIVER)));
        // The surface starts on its left bank's first layer: inputs 1 to 12.
        ASSERT_TRUE(program.WaitForOutput(Shows(0, 0, 12, INPUT_CHANNEL, 0), WaitLimits::ConditionMs()))
            << program.Output().constData();

        ASSERT_TRUE(SendByte(finder, B::LEFT_BANK_SWITCHER, B::BANK_PARAM_LAYER, 2));
        EXPECT_TRUE(program.WaitForOutput(Shows(0, 2, 12, INPUT_CHANNEL, 24), WaitLimits::ConditionMs()))
            << program.Output().constData();

        // Home brings the overview back to the left bank's first layer.
        ASSERT_TRUE(SendByte(finder, SurfaceObjectNames::HOME_SWITCH, PARAMETER_BASE, 1));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return program.Output().count(Shows(0, 0, 12, INPUT_CHANNEL, 0)) >= 2; },
                                         WaitLimits::ConditionMs()))
            << program.Output().constData();
    }
    EXPECT_TRUE(program.Stop());
}

TEST_F(KalixVantorProgram, TheMultiChannelOverviewHearsTheRacksVirtualSoundCheckMode)
{
    using namespace ProgramMultiChannelOverviewTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(OnProgram(DRIVER)));
        // The rack's patch bay switched to virtual sound check reaches the
        // overview's driver over its link.
        ASSERT_TRUE(SendByte(finder, ChannelMapperProtocol::OBJECT_NAME,
                             ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE, 2));
        EXPECT_TRUE(
            program.WaitForOutput("MultiChannel overview: virtual sound check mode 2", WaitLimits::ConditionMs()))
            << program.Output().constData();
    }
    EXPECT_TRUE(program.Stop());
}
} // namespace ProgramFixture
