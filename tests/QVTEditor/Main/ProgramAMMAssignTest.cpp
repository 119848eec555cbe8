// The AMM input assignment form in the running program, offline on a
// temporary home: the mix rack setup screen's AMM page shows its Assign
// switch; the form, made with the page, has its list drivers under the
// screen's prefix before it is pressed, and then covers the screen at
// 1024 x 768.
// Choosing four AMMs on it reaches the rack's "AutoMicMixer", and the
// number it found puts it back.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramIOScreenControls.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/AMMInputAssignFormProtocol.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramAMMAssignTest
{
namespace A = AutoMicMixerProtocol;
namespace P = AMMInputAssignFormProtocol;
constexpr char LISTENER[] = "Program AMM Assign Test Listener";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr char PAGE_PATH[] = "VodAzuv/Audio/AMM";
const std::string ON_PEER = "127.0.0.1/";

std::string Driver(const char *name)
{
    return ON_PEER + "Un " + name;
}
} // namespace ProgramAMMAssignTest

// A program of its own, with the probe: its case shows a full-screen form
// and changes the rack's number of AMMs (and puts it back).
class SharedKalixVantorAMMAssign : public SharedKalixVantorProgram
{
protected:
    static void SetUpTestSuite() { StartProgram(nullptr, nullptr, true); }
};

TEST_F(SharedKalixVantorAMMAssign, TheAssignSwitchOpensTheFormWhoseNumberOfAMMsReachesTheRack)
{
    using namespace ProgramAMMAssignTest;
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
    const std::vector<UBYTE> found = HeldValue(ON_PEER + A::RACK_OBJECT_NAME, A::RACK_NUMBER_OF_AMMS);
    ASSERT_EQ(found.size(), 1u);
    ASSERT_NE(found[0], 4) << "the case sets four";

    ASSERT_TRUE(ProgramPeerMessages::ShowPage(finder, *listener, probe, PAGE_PATH, "InputAssignSwitch"))
        << "the AMM page never showed its Assign switch";
    // The form is made with the page: its drivers are there before it opens.
    for (const char *name : {P::NUMBER_OF_AMMS_DRIVER_NAME, P::METER_SOURCE_DRIVER_NAME, P::PAFL_SOURCE_DRIVER_NAME})
        EXPECT_TRUE(finder.Appears(Driver(name))) << name << " before the form was opened";

    ASSERT_TRUE(probe.Click("InputAssignSwitch"));
    ASSERT_TRUE(probe.WaitFor("AMMInputAssignForm", "visible", "true"));
    // The whole screen, at its scaling.
    EXPECT_EQ(probe.Get("AMMInputAssignForm", "width"), probe.Get("UserInterfaceDialog", "width"));
    EXPECT_EQ(probe.Get("AMMInputAssignForm", "height"), probe.Get("UserInterfaceDialog", "height"));
    EXPECT_EQ(probe.Get("AMMInputAssignForm>Inputs Frame 0>Channel Strip Drag Source 2", "visible"), "true");
    EXPECT_EQ(probe.Get("AMM0DropWidget", "visible"), "true");
    for (const char *name : {P::NUMBER_OF_AMMS_DRIVER_NAME, P::METER_SOURCE_DRIVER_NAME, P::PAFL_SOURCE_DRIVER_NAME})
        EXPECT_TRUE(finder.Appears(Driver(name))) << name;

    // Input 3 dragged onto AMM 1's first slot reaches the rack's table.
    const auto taken = [&] {
        const std::vector<UBYTE> table = HeldValue(ON_PEER + A::RACK_OBJECT_NAME, A::RACK_INPUT_ASSIGN);
        return table.size() >= 2 && table[0] == 0 && table[1] == 2;
    };
    probe.Ask({"drag", "AMMInputAssignForm>Inputs Frame 0>Channel Strip Drag Source 2",
               "AMM0DropWidget>AMMDropReceiver0"});
    ASSERT_EQ(probe.LastAnswer(), "ok") << probe.LastAnswer().constData();
    EXPECT_TRUE(cPeerUnit::WaitUntil(taken)) << "the rack's AMM input table never took input 3 on slot 0";

    // Four AMMs: with no input outside the new blocks at once, else after a
    // "Yes".
    ASSERT_FALSE(probe.Ask({"set", "NumberOfAMMsList", "AutomationIndex", "2"}).isEmpty() && probe.LastAnswer() != "ok")
        << probe.LastAnswer().constData();
    if (probe.WaitFor("NumberOfAMMsPopup", "visible", "true", 1000))
        EXPECT_TRUE(probe.Click("NumberOfAMMsPopup>Yes Button"));
    EXPECT_TRUE(cPeerUnit::WaitUntil(
        [&] { return HeldValue(ON_PEER + A::RACK_OBJECT_NAME, A::RACK_NUMBER_OF_AMMS) == std::vector<UBYTE>{4}; }))
        << "the rack's AutoMicMixer never held four AMMs";
    EXPECT_TRUE(probe.WaitFor("AMM3DropWidget", "visible", "true"));

    // Put back as found, and closed.
    ASSERT_FALSE(probe.Ask({"set", "NumberOfAMMsList", "AutomationIndex", found[0] == 1 ? "0" : "1"}).isEmpty() &&
                 probe.LastAnswer() != "ok")
        << probe.LastAnswer().constData();
    EXPECT_TRUE(cPeerUnit::WaitUntil(
        [&] { return HeldValue(ON_PEER + A::RACK_OBJECT_NAME, A::RACK_NUMBER_OF_AMMS) == found; }));
    EXPECT_TRUE(probe.Click("CloseSwitch"));
    EXPECT_TRUE(probe.WaitFor("AMMInputAssignForm", "visible", "false"));
    {
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(NeverPrinted({"ERROR", "AMM"}));
}
} // namespace ProgramFixture
