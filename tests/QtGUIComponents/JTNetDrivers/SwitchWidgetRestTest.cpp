// A switch control's state changes only where it is stored, so the driver
// that watches it lets its switch rest between changes. The faults hunted:
// a state stored on either thread that never reaches the network, and a
// second driver on the same control that rests though nothing wakes it.
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"

#include "JTNet/Core/SwitchObject.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/JTNetDrivers/TouchDriverTestSupport.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"

#include <memory>
#include <thread>

namespace
{
class cRestSwitchControl : public cSwitchControlObject
{
public:
    void SetState(unsigned char state) override { mCurrentState = state; }
};

class SwitchWidgetRestTest : public cTouchDriverTest
{
protected:
    static std::vector<UBYTE> TakeStates(cProbe *probe)
    {
        std::vector<UBYTE> states;
        for (const sReceived &r : TakeParameters(probe))
            if (r.mMethod == cSwitchObject::M_SWITCH_VALUE && !r.mPayload.empty())
                states.push_back(r.mPayload[0]);
        return states;
    }
};

TEST_F(SwitchWidgetRestTest, AWatchedControlsStateWakesItsSwitchFromEitherThread)
{
    cRestSwitchControl control;
    cSwitchControlDriverWrapper wrapper(&control, "Rest Touch Switch");
    wrapper.Link("Touch Probe", cSwitchObject::M_SWITCH_VALUE, 0, 0);
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(cCoreRunner::Tick());
    mProbe->Clear();
    EXPECT_TRUE(RestsFromTicks("Rest Touch Switch"));

    control.mCurrentState = 1; // as a touch stores it
    EXPECT_FALSE(RestsFromTicks("Rest Touch Switch"));
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(TakeStates(mProbe), std::vector<UBYTE>{1});
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(RestsFromTicks("Rest Touch Switch"));

    std::thread([&] { control.SetState(0); }).join(); // as a driver call stores it
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(TakeStates(mProbe), std::vector<UBYTE>{0});
}

TEST_F(SwitchWidgetRestTest, ASecondDriverOnTheSameControlKeepsPollingIt)
{
    cRestSwitchControl control;
    auto first = std::make_unique<cSwitchControlDriverWrapper>(&control, "Rest First Driver");
    std::unique_ptr<cSwitchWidgetDriver> second;
    {
        cSyscallPollLocker lock;
        second.reset(new cSwitchWidgetDriver("Rest Second Driver", &control, nullptr));
        second->ReverseLink("Touch Probe", cSwitchObject::M_SWITCH_VALUE, false, false, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    mProbe->Clear();
    EXPECT_TRUE(RestsFromTicks("Rest First Driver"));
    EXPECT_FALSE(RestsFromTicks("Rest Second Driver")) << "nothing would wake it";

    control.mCurrentState = 1;
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(TakeStates(mProbe), std::vector<UBYTE>{1});

    // Once the watching driver has gone, a new one watches in its place.
    first.reset();
    std::unique_ptr<cSwitchWidgetDriver> third;
    {
        cSyscallPollLocker lock;
        third.reset(new cSwitchWidgetDriver("Rest Third Driver", &control, nullptr));
    }
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(RestsFromTicks("Rest Third Driver"));

    cSyscallPollLocker lock;
    third.reset();
    second.reset();
}
} // namespace
