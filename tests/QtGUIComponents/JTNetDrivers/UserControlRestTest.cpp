// A touch control's position and dragged state change only where the
// control stores them, so the driver that watches them lets its controller
// rest between changes. The faults hunted: a move or touch, on either
// thread, that never reaches the network; a second driver of the same
// control that rests though nothing wakes it; a watcher left behind by a
// driver that has gone.
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/Syscall.h"
#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"
#include "QtGUIComponents/JTNetDrivers/TouchDriverTestSupport.h"
#include "QtGUIComponents/JTNetDrivers/UserControlCCDrivers.h"

#include <memory>
#include <thread>

namespace
{
constexpr UWORD VALUE = cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE;
constexpr UWORD TOUCHED = cContinuousController::M_CONTINUOUS_CONTROLLER_TOUCHED;

const cJTCCFormat gRestFormat(cJTCCFormat::GAIN_OFFSET_DB, cJTCCFormat::ONE_DECIMAL_PLACE, false);

class UserControlRestTest : public cTouchDriverTest
{
protected:
    std::vector<UBYTE> TakeTouches()
    {
        std::vector<UBYTE> touches;
        for (const sReceived &r : TakeParameters(mProbe))
            if (r.mMethod == TOUCHED && !r.mPayload.empty())
                touches.push_back(r.mPayload[0]);
        return touches;
    }
};

TEST_F(UserControlRestTest, AWatchedControlsMovesAndTouchesWakeItsControllerFromEitherThread)
{
    struct sCase
    {
        const char *mName;
        cUserControl::eContinuousControllerType mType;
    };
    const sCase cases[] = {{"Rest Linear Control", cUserControl::LINEAR}, {"Rest Delta Control", cUserControl::DELTA}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        cTouchTestControl *control = MakeControl();
        cUserControlDriverWrapper wrapper(&gRestFormat, control, c.mName, 0, 1000, false, nullptr, c.mType);
        wrapper.ReverseLink("Touch Probe", VALUE, 0, false);
        QueueControlLink(c.mName, TOUCHED, "Touch Probe", TOUCHED, false, false, false);
        ASSERT_TRUE(cCoreRunner::Settle());
        ASSERT_TRUE(cCoreRunner::Tick()); // primes
        ASSERT_TRUE(cCoreRunner::Tick());
        mProbe->Clear();
        EXPECT_TRUE(RestsFromTicks(c.mName));

        control->UpdateToPos(0.25f); // as a drag stores it
        EXPECT_FALSE(RestsFromTicks(c.mName));
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_EQ(TakeWords(mProbe, VALUE), std::vector<UWORD>{250});
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_TRUE(RestsFromTicks(c.mName));

        std::thread([&] { control->UpdateToPos(0.5f); }).join(); // as a driver call stores it
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_EQ(TakeWords(mProbe, VALUE), std::vector<UWORD>{500});

        control->SetDragging(true);
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_EQ(TakeTouches(), std::vector<UBYTE>{1});
        control->SetDragging(false);
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_EQ(TakeTouches(), std::vector<UBYTE>{0});

        // A value from the network moves the control and is passed on once;
        // the ticks after it send nothing more.
        ASSERT_TRUE(cCoreRunner::Post(HandleOf(c.mName), VALUE, Word(750)));
        EXPECT_NEAR(control->GetPosition(), 0.75f, 1e-6f);
        EXPECT_EQ(TakeWords(mProbe, VALUE), std::vector<UWORD>{750});
        ASSERT_TRUE(cCoreRunner::Tick());
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_TRUE(TakeWords(mProbe, VALUE).empty());
        EXPECT_TRUE(RestsFromTicks(c.mName));
    }
}

// A touch that lands while a value from the network is being written is
// the user's last word: the next tick sends it, for the absolute and the
// delta driver, so that the control and the network never disagree.
TEST_F(UserControlRestTest, ATouchLandingDuringANetworkWriteIsSentByTheNextTick)
{
    const cUserControl::eContinuousControllerType types[] = {cUserControl::LINEAR, cUserControl::DELTA};
    const char *names[] = {"Race Linear Control", "Race Delta Control"};
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(names[i]);
        cTouchTestControl *control = MakeControl();
        cUserControlDriverWrapper wrapper(&gRestFormat, control, names[i], 0, 1000, false, nullptr, types[i]);
        wrapper.ReverseLink("Touch Probe", VALUE, 0, false);
        ASSERT_TRUE(cCoreRunner::Settle());
        ASSERT_TRUE(cCoreRunner::Tick());
        ASSERT_TRUE(cCoreRunner::Tick());
        mProbe->Clear();

        control->TouchRightAfterNextWrite(0.25f);
        ASSERT_TRUE(cCoreRunner::Post(HandleOf(names[i]), VALUE, Word(750)));
        EXPECT_EQ(TakeWords(mProbe, VALUE), std::vector<UWORD>{750}); // passed on
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_EQ(TakeWords(mProbe, VALUE), std::vector<UWORD>{250}) << "the touch was taken for the write";
        EXPECT_FLOAT_EQ(control->GetPosition(), 0.25f);
    }
}

TEST_F(UserControlRestTest, ASecondDriverOfTheSameControlKeepsPollingItAndAGoneWatcherIsReleased)
{
    cTouchTestControl *control = MakeControl();
    auto first = std::make_unique<cUserControlDriverWrapper>(&gRestFormat, control, "Rest First Control", 0, 1000,
                                                             false, nullptr);
    std::unique_ptr<cUserControlCCDriverQObject> second;
    {
        cSyscallPollLocker lock;
        second.reset(new cUserControlCCDriverQObject(&gRestFormat, control, "Rest Second Control", 0, 100, false,
                                                     nullptr));
        second->setParent(nullptr); // as a wrapper takes it
    }
    second->ReverseLink("Touch Probe", VALUE, false, false);
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    mProbe->Clear();
    EXPECT_TRUE(RestsFromTicks("Rest First Control"));
    EXPECT_FALSE(RestsFromTicks("Rest Second Control")) << "nothing would wake it";

    control->UpdateToPos(0.5f);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(TakeWords(mProbe, VALUE), std::vector<UWORD>{50});

    // Once the watching driver has gone, its control tells it nothing more,
    // and a new driver watches in its place.
    first.reset();
    control->UpdateToPos(0.6f);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(TakeWords(mProbe, VALUE), std::vector<UWORD>{60});
    {
        cSyscallPollLocker lock;
        second.reset();
    }
    auto third = std::make_unique<cUserControlDriverWrapper>(&gRestFormat, control, "Rest Third Control", 0, 1000,
                                                             false, nullptr);
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(RestsFromTicks("Rest Third Control"));
}
} // namespace
