#include "Support/CoreHarness.h"

#include "JTNet/Core/ActionTickDriver.h"
#include "JTNet/Core/ActionTickParent.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/SyscallThread.h"

#include <QSemaphore>
#include <atomic>
#include <map>

namespace
{
// Stops and deletes the dispatch thread whatever the test outcome.
struct sDispatchGuard
{
    cSyscallThread mThread;
    sDispatchGuard() { mThread.StartSyscall(); }
    ~sDispatchGuard() { mThread.QuitSyscallAndWait(); }
};

class cCountingParent : public cActionTickParent
{
public:
    void TickEvent() override { ++mEvents; }
    std::atomic<int> mEvents{0};
};

struct sStartTicksGuard
{
    explicit sStartTicksGuard(bool start) { SyscallSetStartTicks(start); }
    ~sStartTicksGuard() { SyscallSetStartTicks(false); }
};
} // namespace

class DispatchThread : public cCoreTest
{
protected:
    bool WithBuilder() const override { return false; }
};

// Hunts lost wake-ups: each message posted from another thread must arrive
// without any later post or tick to push it through, in posting order.
TEST_F(DispatchThread, EveryPostFromAnyThreadArrivesInOrderWithoutAnotherWakeUp)
{
    cProbe *probe = Make<cProbe>("Probe");
    sDispatchGuard dispatch;
    constexpr int THREADS = 4;
    constexpr int PER_THREAD = 2000;
    std::vector<std::thread> posters;
    for (int t = 0; t < THREADS; ++t)
        posters.emplace_back([&, t] {
            cJTNetMessage message;
            message.mConnectionId = 0;
            message.mDestination = probe->GetHandle();
            message.mSource = UWORD(100 + t);
            message.mMethod = 0x1000;
            message.SetLength(2);
            for (int i = 0; i < PER_THREAD; ++i)
            {
                message.SetDataBufferUWORD(UWORD(i), 0);
                SyscallSendMessage(message);
                if (i % 500 == 0)
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
    for (auto &poster : posters)
        poster.join();
    ASSERT_TRUE(WaitFor([&] { return probe->Received().size() == size_t(THREADS * PER_THREAD); }));
    std::map<UWORD, int> next;
    for (const sReceived &r : probe->Received())
    {
        EXPECT_EQ(r.Word(0), next[r.mSource]) << "from " << r.mSource;
        next[r.mSource] = r.Word(0) + 1;
    }

    // One lone message after the thread has gone to sleep.
    ASSERT_TRUE(WaitFor([] { return gRegistryRouter->DispatchAsleep(); }));
    Post(0, probe->GetHandle(), 1, 0x1001);
    SyscallWakeDispatchThread();
    EXPECT_TRUE(WaitFor([&] { return probe->ReceivedWithMethod(0x1001).size() == 1; }));
}

TEST_F(DispatchThread, HandlersRunUnderTheDispatchLock)
{
    cProbe *probe = Make<cProbe>("Probe");
    std::atomic<bool> inHandler{false};
    QSemaphore entered, release;
    probe->mOnMessage = [&](cJTNetMessage &) {
        inHandler = true;
        entered.release();
        release.acquire();
        inHandler = false;
    };
    sDispatchGuard dispatch;
    Post(0, probe->GetHandle(), 1, 0x1000);
    SyscallWakeDispatchThread();
    ASSERT_TRUE(entered.tryAcquire(1, 5000));
    // The other thread itself records whether the handler had been let go
    // when it got the lock: getting it earlier is the fault.
    std::atomic<bool> released{false};
    std::atomic<bool> lockedWhileHandling{false};
    std::atomic<bool> locked{false};
    QSemaphore trying;
    std::thread other([&] {
        trying.release();
        cSyscallPollLocker lock;
        locked = true;
        lockedWhileHandling = !released.load();
        EXPECT_FALSE(inHandler.load());
    });
    ASSERT_TRUE(trying.tryAcquire(1, 5000));
    std::this_thread::yield();
    released = true;
    release.release();
    other.join();
    EXPECT_TRUE(locked.load());
    EXPECT_FALSE(lockedWhileHandling.load());
}

TEST_F(DispatchThread, QuitFinishesTheCurrentMessageAndLeavesTheRestQueued)
{
    cProbe *probe = Make<cProbe>("Probe");
    QSemaphore entered, release;
    probe->mOnMessage = [&](cJTNetMessage &) {
        entered.release();
        release.acquire();
    };
    cSyscallThread thread;
    thread.StartSyscall();
    thread.StartSyscall(); // a second start does nothing
    Post(0, probe->GetHandle(), 1, 0x1000);
    SyscallWakeDispatchThread();
    ASSERT_TRUE(entered.tryAcquire(1, 5000));
    Post(0, probe->GetHandle(), 1, 0x1001);
    std::thread quitter([&] { thread.QuitSyscallAndWait(); });
    ASSERT_TRUE(WaitFor([&] { return !thread.IsRunning(); }));
    release.release();
    quitter.join();
    EXPECT_EQ(probe->Received().size(), 1u);
    EXPECT_EQ(gRegistryRouter->GetNumberOfMessagesInBuffer(), 1u);
}

// The dispatch thread takes a burst off the buffer in one go; a quit while
// it works through one must still leave the rest queued, in order, for a
// later start.
TEST_F(DispatchThread, AQuitDuringABurstLeavesTheRestQueuedInOrder)
{
    cProbe *probe = Make<cProbe>("Probe");
    QSemaphore entered, release;
    probe->mOnMessage = [&](cJTNetMessage &message) {
        if (message.GetDataBuffer()[0] == 3)
        {
            entered.release();
            release.acquire();
        }
    };
    for (UBYTE i = 0; i < 10; ++i)
        Post(0, probe->GetHandle(), 1, 0x1000, {i});
    cSyscallThread thread;
    thread.StartSyscall();
    SyscallWakeDispatchThread();
    ASSERT_TRUE(entered.tryAcquire(1, 5000));
    std::thread quitter([&] { thread.QuitSyscallAndWait(); });
    ASSERT_TRUE(WaitFor([&] { return !thread.IsRunning(); }));
    release.release();
    quitter.join();
    EXPECT_EQ(probe->Received().size(), 4u);
    EXPECT_EQ(gRegistryRouter->GetNumberOfMessagesInBuffer(), 6u);

    gRegistryRouter->SetSyscallPollCanRun(true);
    Drain();
    const std::vector<sReceived> received = probe->Received();
    ASSERT_EQ(received.size(), 10u);
    for (UBYTE i = 0; i < 10; ++i)
        EXPECT_EQ(received[i].mPayload, std::vector<UBYTE>{i});
}

// A message added without a wake-up, as the link threads and tests may do,
// must leave the sleeping dispatch thread's wake-up to the next waker.
TEST_F(DispatchThread, AMessageAddedWithoutAWakeUpLeavesItToTheNextWaker)
{
    cProbe *probe = Make<cProbe>("Probe");
    sDispatchGuard dispatch;
    // Let the thread find the buffer empty and go to sleep.
    Post(0, probe->GetHandle(), 1, 0x1000);
    SyscallWakeDispatchThread();
    ASSERT_TRUE(WaitFor([&] { return probe->Received().size() == 1; }));
    ASSERT_TRUE(WaitFor([] { return gRegistryRouter->DispatchAsleep(); }));
    Post(0, probe->GetHandle(), 1, 0x1001);
    std::thread waker([] { SyscallWakeDispatchThread(); });
    waker.join();
    EXPECT_TRUE(WaitFor([&] { return probe->ReceivedWithMethod(0x1001).size() == 1; }));
    // And a post that wakes by itself still does after that.
    SyscallSendMessage(MakeCoreMessage(0, probe->GetHandle(), 1, 0x1002, {}));
    EXPECT_TRUE(WaitFor([&] { return probe->ReceivedWithMethod(0x1002).size() == 1; }));
}

// After messages from a link the dispatch thread looks again for a moment
// before it sleeps: what is posted in that moment, or just after it, must
// arrive in order, and a quit must not wait on the look.
TEST_F(DispatchThread, PostsAroundTheLookAfterLinkTrafficAllArriveInOrder)
{
    cProbe *probe = Make<cProbe>("Probe");
    sDispatchGuard dispatch;
    constexpr int POSTS = 300;
    std::thread poster([&] {
        for (int i = 0; i < POSTS; ++i)
        {
            gRegistryRouter->PostLocalMessage(
                MakeCoreMessage(i % 3 ? 3 : 0, probe->GetHandle(), 1, 0x1000, {UBYTE(i >> 8), UBYTE(i)}));
            // Gaps from none to twice the look, so that posts land in it, at
            // its end and after the thread has gone to sleep.
            std::this_thread::sleep_for(std::chrono::microseconds((i * 37) % 100));
        }
    });
    poster.join();
    ASSERT_TRUE(WaitFor([&] { return probe->Received().size() == size_t(POSTS); }));
    const std::vector<sReceived> received = probe->Received();
    for (int i = 0; i < POSTS; ++i)
        EXPECT_EQ(received[size_t(i)].Word(0), i);
    dispatch.mThread.QuitSyscallAndWait();
    EXPECT_FALSE(dispatch.mThread.isRunning());
}

class ActionTicks : public cCoreTest
{
protected:
    bool WithBuilder() const override { return false; }

    // Outlives the drivers the fixture makes: a running tick thread may call
    // it until its driver is destroyed at teardown.
    cCountingParent mParent;
};

TEST_F(ActionTicks, OnlyTheConstructorsTickArrivesBeforeTicksAreStarted)
{
    cProbe *ticked = Make<cProbe>("Ticked", 0, true, true);
    cActionTickDriver *driver = Make<cActionTickDriver>(&mParent);
    EXPECT_EQ(driver->GetPendingTicks(), 1);
    for (int i = 0; i < 5; ++i)
        driver->TickMe();
    EXPECT_EQ(mParent.mEvents, 5);
    Drain();
    EXPECT_EQ(ticked->mTicks, 1);
    EXPECT_EQ(ticked->mTocks, 1);
    EXPECT_EQ(driver->GetPendingTicks(), 0);
}

TEST_F(ActionTicks, AtMostTwoTicksWaitAndABacklogStopsThem)
{
    Make<cProbe>("Ticked", 0, true);
    cActionTickDriver *driver = Make<cActionTickDriver>(nullptr);
    sStartTicksGuard start(true);
    for (int i = 0; i < 10; ++i)
        driver->TickMe(); // nothing is dispatched meanwhile
    EXPECT_EQ(driver->GetPendingTicks(), 2);
    EXPECT_EQ(gRegistryRouter->GetNumberOfMessagesInBuffer(), 2u);
    Drain();
    EXPECT_EQ(driver->GetPendingTicks(), 0);

    struct sRow
    {
        ULONG queued;
        bool ticks;
    } rows[] = {{4999, true}, {5000, false}};
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.queued);
        gRegistryRouter->SetSyscallPollCanRun(false);
        for (ULONG i = 0; i < row.queued; ++i)
            Post(0, 0, 0, M_TEST_PRINT_REGISTRY);
        driver->TickMe();
        EXPECT_EQ(gRegistryRouter->GetNumberOfMessagesInBuffer(), row.queued + (row.ticks ? 1 : 0));
        gRegistryRouter->SetSyscallPollCanRun(true);
        Drain();
    }
}

TEST_F(ActionTicks, TheTimerDrivesTicksAndTocksThroughTheDispatchThread)
{
    cProbe *ticked = Make<cProbe>("Ticked", 0, true, true);
    cActionTickDriver *driver = Make<cActionTickDriver>(&mParent);
    sStartTicksGuard start(true);
    sDispatchGuard dispatch;
    driver->StartTimer();
    EXPECT_TRUE(WaitFor([&] { return ticked->mTocks.load() >= 5; }));
    EXPECT_GE(mParent.mEvents.load(), 4);
    EXPECT_STREQ(driver->objectName().toLatin1().constData(), "ActionTickThread");
}

TEST(Syscall, SecondSystemBuilderIsRefused)
{
    InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, true);
    cSystemBuilder *first = gSystemBuilder;
    cSystemBuilder *second;
    {
        cSyscallPollLocker lock;
        second = new cSystemBuilder("Second Builder", 0, 40, CONNECTION_TERMINATED_DROP_UNIT_LINKS, nullptr);
    }
    testing::internal::CaptureStdout();
    SetSystemBuilder(second);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("SystemBuilder allready set!"), std::string::npos);
    EXPECT_EQ(gSystemBuilder, first);
    sNetObjectDeleter()(second);
    UninitialiseSyscall();
    EXPECT_EQ(gSystemBuilder, nullptr);
    EXPECT_EQ(gRegistryRouter, nullptr);
}

TEST(Syscall, RemoteSendsWithoutANetworkTableNeverTouchTheBuffer)
{
    InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, false);
    cJTNetMessage message;
    message.mConnectionId = 3;
    message.mDestination = 5;
    message.mMethod = 0x1000;
    SyscallSendMessage(message);
    SyscallSendDatagramMessage(message);
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0u);
    message.mConnectionId = 0;
    SyscallSendDatagramMessage(message);
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 1u);
    UninitialiseSyscall();
}

// While a poster streams, the dispatch thread lets a short queue fill before
// it takes it: the stream's last messages must still arrive with nothing
// posted after them, in order, and a quit in the middle of the stream must
// neither wait for it nor dispatch past it.
TEST_F(DispatchThread, AStreamArrivesWholeAndAQuitInItStopsAtOnce)
{
    cProbe *probe = Make<cProbe>("Probe");
    constexpr int POSTS = 5000;
    auto stream = [&](int first, int count) {
        for (int i = first; i < first + count; ++i)
            SyscallSendMessage(MakeCoreMessage(0, probe->GetHandle(), 1, 0x1000, {UBYTE(i >> 8), UBYTE(i)}));
    };
    {
        sDispatchGuard dispatch;
        // Bursts of every length up to past a batch, so that tails of all
        // sizes are left for the thread to find.
        int posted = 0;
        for (int burst = 1; posted + burst <= POSTS; burst += 7)
        {
            stream(posted, burst);
            posted += burst;
            ASSERT_TRUE(WaitFor([&] { return probe->Received().size() == size_t(posted); })) << "after " << posted;
        }
        const std::vector<sReceived> received = probe->Received();
        for (int i = 0; i < posted; ++i)
            ASSERT_EQ(received[size_t(i)].Word(0), i);
    }

    probe->Clear();
    cSyscallThread thread;
    thread.StartSyscall();
    std::atomic<bool> stop{false};
    std::atomic<int> posted{0};
    std::thread poster([&] {
        while (!stop.load() && posted.load() < 60000)
        {
            stream(posted.load(), 1);
            ++posted;
        }
    });
    ASSERT_TRUE(WaitFor([&] { return probe->Received().size() > 100; }));
    thread.QuitSyscallAndWait();
    const size_t deliveredAtQuit = probe->Received().size();
    stop = true;
    poster.join();
    EXPECT_FALSE(thread.isRunning());
    EXPECT_EQ(probe->Received().size(), deliveredAtQuit);
    EXPECT_EQ(deliveredAtQuit + gRegistryRouter->GetNumberOfMessagesInBuffer(), size_t(posted.load()));
    gRegistryRouter->SetSyscallPollCanRun(true);
    Drain();
    const std::vector<sReceived> received = probe->Received();
    ASSERT_EQ(received.size(), size_t(posted.load()));
    for (size_t i = 0; i < received.size(); ++i)
        ASSERT_EQ(received[i].Word(0), int(i));
}
