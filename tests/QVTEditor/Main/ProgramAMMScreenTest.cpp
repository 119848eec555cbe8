// The AMM screen in the running program, offline on a temporary home: the
// mix rack setup screen's AMM page, opened through its bookmark, publishes
// its bank overviews, channel strip drivers and switch drivers under the
// screen's prefix; an input put at AMM channel 0 on the rack's
// "AutoMicMixer" shows in the first channel strip, and AMM 1's bypass
// switch reaches the rack. The setup page's drivers appear on the first
// Setup press. What the case changes it puts back.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramIOScreenControls.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/AMMScreenProtocol.h"
#include "QVTCommon/Protocol/AMMSetupFormProtocol.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramAMMScreenTest
{
namespace A = AutoMicMixerProtocol;
namespace P = AMMScreenProtocol;
constexpr char LISTENER[] = "Program AMM Screen Test Listener";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr char PAGE_PATH[] = "VodAzuv/Audio/AMM";
const std::string ON_PEER = "127.0.0.1/";
// A linked switch carries its driver's name.
constexpr char BYPASS_SWITCH[] = "Un AMM 1 Global Bypass Driver";

std::string Driver(const char *format, int number)
{
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return ON_PEER + "Un " + name;
}

// The rack's table of 64 input words with `input` at AMM channel 0.
std::vector<UBYTE> Table(const std::vector<UBYTE> &held, int input)
{
    std::vector<UBYTE> table = held;
    table.resize(128, 0xFF);
    table[0] = UBYTE(input >> 8);
    table[1] = UBYTE(input & 0xFF);
    return table;
}
} // namespace ProgramAMMScreenTest

class SharedKalixVantorAMMScreen : public SharedKalixVantorProgram
{
protected:
    static void SetUpTestSuite() { StartProgram(nullptr, nullptr, true); }
};

TEST_F(SharedKalixVantorAMMScreen, ThePagePublishesItsObjectsAndFollowsTheRack)
{
    using namespace ProgramAMMScreenTest;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    cProgramProbe probe = Probe();
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    std::unique_ptr<cListener> listener;
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>(LISTENER, 2);
    }
    ASSERT_TRUE(finder.Appears(ON_PEER + A::RACK_OBJECT_NAME));
    ASSERT_TRUE(ProgramPeerMessages::ShowPage(finder, *listener, probe, PAGE_PATH, "SetupSwitch"))
        << "the AMM page never showed";

    for (const int index : {0, 31, 63})
        EXPECT_TRUE(finder.Appears(Driver(P::OVERVIEW_NAME_FORMAT, index))) << index;
    EXPECT_TRUE(finder.Appears(Driver(P::CONTROLS_ON_DRIVER_FORMAT, 0)));
    EXPECT_TRUE(finder.Appears(Driver(P::BYPASS_DRIVER_FORMAT, 1)));
    EXPECT_TRUE(finder.Appears(ON_PEER + "Un " + P::NOM_MODE_DRIVER_NAME));
    EXPECT_EQ(finder.Find(ON_PEER + "Un " + AMMSetupFormProtocol::HPF_DRIVER_NAME), INVALID_HANDLE)
        << "before the first Setup press";

    // Input 2 (the user's channel 3) at AMM channel 0.
    const UWORD rack = finder.Find(ON_PEER + A::RACK_OBJECT_NAME);
    ASSERT_NE(rack, INVALID_HANDLE);
    const std::vector<UBYTE> table = HeldValue(ON_PEER + A::RACK_OBJECT_NAME, A::RACK_INPUT_ASSIGN);
    ASSERT_GE(table.size(), 2u);
    finder.Send(rack, *listener, A::RACK_INPUT_ASSIGN, Table(table, 2));
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
        const QByteArray text = probe.Get("AMMChannelControl0>Description", "Text");
        return text.startsWith("3: ");
    })) << probe.Get("AMMChannelControl0>Description", "Text").constData();
    EXPECT_EQ(probe.Get("AMMChannelControl1>Description", "Text"), "Empty");

    // AMM 1's bypass switch reaches the rack.
    const std::vector<UBYTE> bypass = HeldValue(ON_PEER + A::RACK_OBJECT_NAME, A::RACK_BYPASS);
    ASSERT_EQ(bypass.size(), 1u);
    ASSERT_TRUE(probe.Click(BYPASS_SWITCH));
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
        return HeldValue(ON_PEER + A::RACK_OBJECT_NAME, A::RACK_BYPASS) == std::vector<UBYTE>{UBYTE(bypass[0] ? 0 : 1)};
    })) << "the rack's AMM 1 bypass never changed";
    ASSERT_TRUE(probe.Click(BYPASS_SWITCH));
    EXPECT_TRUE(cPeerUnit::WaitUntil(
        [&] { return HeldValue(ON_PEER + A::RACK_OBJECT_NAME, A::RACK_BYPASS) == bypass; }));

    // The setup page's drivers on the first Setup press.
    ASSERT_TRUE(probe.Click("SetupSwitch"));
    EXPECT_TRUE(probe.WaitFor("AMMSetupForm", "visible", "true"));
    EXPECT_TRUE(finder.Appears(ON_PEER + "Un " + AMMSetupFormProtocol::HPF_DRIVER_NAME));
    ASSERT_TRUE(probe.Click("SetupSwitch"));

    // Put back as found.
    finder.Send(rack, *listener, A::RACK_INPUT_ASSIGN, table);
    EXPECT_TRUE(cPeerUnit::WaitUntil(
        [&] { return probe.Get("AMMChannelControl0>Description", "Text") == "Empty" || table[0] != 0xFF; }));
    {
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(NeverPrinted({"ERROR", "AMM"}));
}
} // namespace ProgramFixture
