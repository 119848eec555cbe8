// The one wait of the screens for the system builder, on a running core:
// the real builder on its dispatch thread making links between objects that
// come and go, a thread that ticks the core as the program's tick driver
// does (the builder looks again for a missing object on each tick), a
// thread of the test's own feeding it, and the wait looking from this
// thread's event loop.
#include "QVTQtGUIComponents/SystemBuilderIdleWait.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
namespace IdleWaitTest
{
constexpr char SOURCE[] = "Idle Wait Test Source";
constexpr char GAVE_UP[] = "(the system builder stayed busy, no link made for";

std::string LateName(int number)
{
    return "Idle Wait Test Late Object " + std::to_string(number);
}
} // namespace IdleWaitTest

class SystemBuilderIdleWaitTest : public testing::Test
{
protected:
    void SetUp() override
    {
        {
            cSyscallPollLocker lock;
            mSource = std::make_unique<cListener>(IdleWaitTest::SOURCE, 1);
        }
        mTicker = std::thread([this] {
            while (!mStopTicks)
            {
                SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
                // The tick driver's pace, not a wait for a condition.
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    void TearDown() override
    {
        // Whatever a case left waiting comes, so that no link is left.
        for (int number = 0; number < 64; ++number)
            Arrive(number);
        EXPECT_TRUE(cCoreRunner::Settle());
        mStopTicks = true;
        mTicker.join();
        cSyscallPollLocker lock;
        mLate.clear();
        mSource.reset();
    }

    // A link from the source to an object that is not there yet: the
    // builder looks for it again and again, busy, until it comes.
    static void LinkToLate(int number)
    {
        cSyscallPollLocker lock;
        RequestParameterLink(IdleWaitTest::SOURCE, PARAMETER_BASE, IdleWaitTest::LateName(number), PARAMETER_BASE,
                             false, false);
    }
    // The object comes (once), and the builder makes the link.
    void Arrive(int number)
    {
        cSyscallPollLocker lock;
        if (mArrived.size() <= size_t(number))
            mArrived.resize(size_t(number) + 1, false);
        if (mArrived[size_t(number)])
            return;
        mArrived[size_t(number)] = true;
        mLate.push_back(std::make_unique<cListener>(IdleWaitTest::LateName(number).c_str(), 1));
    }
    static bool Busy() { return gSystemBuilder != nullptr && gSystemBuilder->IsBusy(); }
    static bool Until(const std::function<bool()> &condition, int limitMs = WaitLimits::ConditionMs())
    {
        return cCoreRunner::WaitFor(
            [&] {
                QCoreApplication::processEvents();
                return condition();
            },
            limitMs);
    }
    // The event loop runs for `ms`, a period in which the work must not run.
    static void RunFor(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // The wait under test, and what its work saw each time it ran.
    std::unique_ptr<cSystemBuilderIdleWait> MakeWait(const char *late = "Idle wait test work done anyway")
    {
        auto wait = std::make_unique<cSystemBuilderIdleWait>(
            [this] {
                mRuns.push_back(mWait->IsLate());
                mBusyAtRun.push_back(Busy());
            },
            late, true, nullptr);
        mWait = wait.get();
        return wait;
    }

    cCoreRunner mCore;
    std::thread mTicker;
    std::atomic<bool> mStopTicks{false};
    std::unique_ptr<cListener> mSource;
    std::vector<std::unique_ptr<cListener>> mLate;
    std::vector<bool> mArrived;
    cSystemBuilderIdleWait *mWait = nullptr;
    std::vector<bool> mRuns;
    std::vector<bool> mBusyAtRun;
};

TEST_F(SystemBuilderIdleWaitTest, AnIdleBuilderLetsTheWorkRunAtOnce)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    cTraceCollector traces;
    auto wait = MakeWait();
    wait->Request();
    EXPECT_EQ(mRuns, std::vector<bool>{false}) << "run once, there and then, not late";
    EXPECT_FALSE(wait->IsWaiting());
    RunFor(50);
    EXPECT_EQ(mRuns.size(), 1u);
    EXPECT_EQ(traces.Count(IdleWaitTest::GAVE_UP), 0);
}

// The work waits for the link in the making without holding this thread:
// Request returns at once, the event loop goes on, requests meanwhile join
// the turn, and the work runs once, when the link is made. A cancelled
// turn never runs; one run now runs there and then, and no more.
TEST_F(SystemBuilderIdleWaitTest, WorkWaitsForTheLinkInTheMakingAndRunsOnceWhenItIsMade)
{
    cTraceCollector traces;
    auto wait = MakeWait();
    LinkToLate(1);
    ASSERT_TRUE(Until(Busy));
    wait->Request();
    wait->Request();
    EXPECT_TRUE(mRuns.empty());
    EXPECT_TRUE(wait->IsWaiting());
    RunFor(200);
    EXPECT_TRUE(mRuns.empty()) << "ran while the builder was still busy";
    wait->Request();
    Arrive(1);
    ASSERT_TRUE(Until([&] { return !mRuns.empty(); }));
    EXPECT_EQ(mRuns, std::vector<bool>{false});
    EXPECT_EQ(mBusyAtRun, std::vector<bool>{false});
    EXPECT_FALSE(wait->IsWaiting());
    RunFor(50);
    EXPECT_EQ(mRuns.size(), 1u);

    // Cancelled while it waits: the builder's end runs nothing.
    LinkToLate(2);
    ASSERT_TRUE(Until(Busy));
    wait->Request();
    EXPECT_TRUE(wait->IsWaiting());
    wait->Cancel();
    EXPECT_FALSE(wait->IsWaiting());
    Arrive(2);
    ASSERT_TRUE(cCoreRunner::Settle());
    RunFor(50);
    EXPECT_EQ(mRuns.size(), 1u);

    // Run now while it waits: at once, and not again when the builder ends.
    LinkToLate(4);
    ASSERT_TRUE(Until(Busy));
    wait->Request();
    wait->RunNow();
    EXPECT_EQ(mRuns, (std::vector<bool>{false, false}));
    EXPECT_EQ(mBusyAtRun, (std::vector<bool>{false, true}));
    EXPECT_FALSE(wait->IsWaiting());
    Arrive(4);
    ASSERT_TRUE(cCoreRunner::Settle());
    RunFor(50);
    EXPECT_EQ(mRuns.size(), 2u);
    EXPECT_EQ(traces.Count(IdleWaitTest::GAVE_UP), 0);
}

// Going online, the builder works through thousands of links for far
// longer than the limit: as long as it keeps making links the work waits,
// and runs once, not late, when the queue is done. The test's thread keeps
// one link waiting at a time, the next queued before the object of the one
// before comes, so that the builder stays busy throughout.
TEST_F(SystemBuilderIdleWaitTest, ABuilderThatKeepsMakingLinksIsWaitedForBeyondTheLimit)
{
    constexpr int STEP_MS = 1000;
    constexpr int STEPS = cSystemBuilderIdleWait::LIMIT_MS / STEP_MS + 3;
    cTraceCollector traces;
    auto wait = MakeWait();
    LinkToLate(0);
    ASSERT_TRUE(Until(Busy));
    QElapsedTimer clock;
    clock.start();
    wait->Request();
    std::atomic<bool> fed{false};
    std::thread feeder([&] {
        for (int step = 1; step <= STEPS; ++step)
        {
            // The pace of the links, not a wait for a condition.
            std::this_thread::sleep_for(std::chrono::milliseconds(STEP_MS));
            LinkToLate(step);
            Arrive(step - 1);
        }
        Arrive(STEPS);
        fed = true;
    });
    const bool ran = Until([&] { return !mRuns.empty(); }, WaitLimits::ConditionMs() + STEPS * STEP_MS);
    feeder.join();
    ASSERT_TRUE(ran);
    EXPECT_TRUE(fed) << "the work ran while the builder was still making links";
    EXPECT_GE(clock.elapsed(), cSystemBuilderIdleWait::LIMIT_MS);
    EXPECT_EQ(mRuns, std::vector<bool>{false});
    EXPECT_EQ(mBusyAtRun, std::vector<bool>{false});
    EXPECT_EQ(traces.Count(IdleWaitTest::GAVE_UP), 0);
}

// A lookup of an object that never comes keeps the builder busy for good:
// once it has made no link for the limit the work runs anyway, late, with
// one error trace, and the builder is still at it.
TEST_F(SystemBuilderIdleWaitTest, ABuilderStuckOnAMissingObjectIsGivenUpOnAfterTheLimit)
{
    cTraceCollector traces;
    auto wait = MakeWait("Idle wait test stuck work done anyway");
    LinkToLate(3);
    ASSERT_TRUE(Until(Busy));
    QElapsedTimer clock;
    clock.start();
    wait->Request();
    ASSERT_TRUE(Until([&] { return !mRuns.empty(); }));
    EXPECT_GE(clock.elapsed(), cSystemBuilderIdleWait::LIMIT_MS);
    EXPECT_EQ(mRuns, std::vector<bool>{true});
    EXPECT_EQ(mBusyAtRun, std::vector<bool>{true});
    EXPECT_FALSE(wait->IsWaiting());
    EXPECT_FALSE(wait->IsLate()) << "late only while the work runs";
    EXPECT_EQ(traces.Count(QStringLiteral("Idle wait test stuck work done anyway ") + IdleWaitTest::GAVE_UP), 1);
    EXPECT_TRUE(Busy());
}
} // namespace
