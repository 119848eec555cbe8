/*
 * Runs a memory event logger on its own thread and checks how reports are stamped, numbered, kept,
 * dropped and emitted. A probe connected directly to the logger records each emitted entry and
 * list under a mutex. Most cases report from the test thread and then ask the probe for the prior
 * list; the logger answers after it has handled the earlier reports, so the answer also serves as
 * the point from which results may be checked. Others install a clock of their own as the date
 * source, report from several threads, or hold up the logger thread.
 */
#include "QVTCommon/ApplicationBase/DateTimeInterface.h"
#include "QVTCommon/FileEventLogger/BaseEventLogger.h"
#include "QVTCommon/FileEventLogger/EventLoggerController.h"
#include "QVTCommon/FileEventLogger/MemoryEventLogger.h"

#include "JTNet/Core/Trace.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Collects what the logger thread emits, through direct connections.
class cLoggerProbe
{
public:
    // With direct connections the lambdas run on the thread that emits, so the test thread needs
    // no event loop, but everything they touch has to be guarded by the mutex.
    explicit cLoggerProbe(cBaseEventLogger *logger) : mLogger(logger)
    {
        QObject::connect(
            logger, &cBaseEventLogger::EventOccurred, logger,
            [this](sTraceEvent event) {
                std::lock_guard<std::mutex> lock(mMutex);
                mOccurred.push_back(event);
                mChanged.notify_all();
            },
            Qt::DirectConnection);
        QObject::connect(
            logger, &cBaseEventLogger::SendPriorEventList, logger,
            [this](QList<sTraceEvent> events, UWORD connection, UWORD handle, UWORD method) {
                std::lock_guard<std::mutex> lock(mMutex);
                mLists.push_back(events);
                mLastAddress = {connection, handle, method};
                mChanged.notify_all();
            },
            Qt::DirectConnection);
    }

    // Everything reported before this call has been handled once it returns.
    QList<sTraceEvent> PriorList(UWORD connection = 1, UWORD handle = 2, UWORD method = 3)
    {
        // The count is taken before the request, so an answer that arrives before the wait begins
        // is still seen as new.
        size_t before;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            before = mLists.size();
        }
        mLogger->RequestPriorEventList(connection, handle, method);
        std::unique_lock<std::mutex> lock(mMutex);
        // The predicate guards against spurious wakeups and against wakeups for single events.
        // After ten seconds without an answer the result is an empty list.
        if (!mChanged.wait_for(lock, std::chrono::seconds(10), [&] { return mLists.size() > before; }))
            return {};
        return mLists.back();
    }

    // Returns a copy made under the lock, so the caller can walk it while the logger thread goes
    // on appending.
    std::vector<sTraceEvent> Occurred()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mOccurred;
    }

    // Connection, handle and method of the latest list. It is read without the lock, so look at it
    // only after PriorList has returned.
    std::vector<UWORD> mLastAddress;

private:
    cBaseEventLogger *mLogger;
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<sTraceEvent> mOccurred;
    std::vector<QList<sTraceEvent>> mLists;
};

// Gives the same time at every call and counts the calls. The counter is atomic because reports
// may ask for the time from several threads.
class cFixedClock : public cDateTimeInterface
{
public:
    explicit cFixedClock(const QDateTime &time) : mTime(time) {}
    void SetDateTime(ULONG) override {}
    QDateTime GetDateTime() override
    {
        ++mCalls;
        return mTime;
    }
    QDateTime mTime;
    std::atomic<int> mCalls{0};
};

// A clock that traces from inside GetDateTime, as a network clock reporting
// a problem would.
class cTracingClock : public cFixedClock
{
public:
    using cFixedClock::cFixedClock;
    QDateTime GetDateTime() override
    {
        // The trace is itself an event for the logger, so it comes back into the reporting code
        // while that is still waiting for the time.
        ERR_TRACE("clock trouble");
        return cFixedClock::GetDateTime();
    }
};

class BaseEventLogger : public testing::Test
{
protected:
    void SetUp() override
    {
        mController.reset(cEventLoggerController::InitEventLogger(new cMemoryEventLogger));
        mLogger = mController->GetEventLogger();
        mProbe.reset(new cLoggerProbe(mLogger));
    }
    void TearDown() override
    {
        mProbe.reset();
        mController.reset();
    }

    std::unique_ptr<cEventLoggerController> mController;
    // Borrowed: the fixture deletes the controller and never this pointer.
    cBaseEventLogger *mLogger = nullptr;
    std::unique_ptr<cLoggerProbe> mProbe;
};

TEST_F(BaseEventLogger, StartsBeforeReturningAndPublishesItself)
{
    // No wait is needed before this check, because InitEventLogger returns only when the logger
    // has started.
    EXPECT_TRUE(mLogger->IsStartUpComplete());
    EXPECT_EQ(cEventLogger::Instance(), static_cast<cEventLogger *>(mLogger));
    EXPECT_EQ(cBaseEventLogger::BaseEventLoggerInstance(), mLogger);
    EXPECT_NE(mLogger->thread(), QThread::currentThread());
}

TEST_F(BaseEventLogger, WithdrawsItselfWhenTheControllerGoes)
{
    mProbe.reset();
    // Done early here; the reset in TearDown then finds empty pointers and does nothing.
    mController.reset();
    EXPECT_EQ(cEventLogger::Instance(), nullptr);
    EXPECT_EQ(cBaseEventLogger::BaseEventLoggerInstance(), nullptr);
    // A trace now goes to the debug output only, and must not crash.
    ERR_TRACE("after the logger");
}

TEST_F(BaseEventLogger, ReportsCarryTheirLevelAndNoValue)
{
    // The calls are made in the order of their level values, so the index below stands for both
    // level and sequence number: "h" is 0 and "x" is 4.
    mLogger->EventLoggerReportHistory("h");
    mLogger->EventLoggerReportNotification("n");
    mLogger->EventLoggerReportErrorEvent("e");
    mLogger->EventLoggerReportEvent("v");
    mLogger->EventLoggerReportExplicitErrorEvent("x");
    const QList<sTraceEvent> list = mProbe->PriorList(4, 5, 6);
    ASSERT_EQ(list.size(), 5);
    const char *texts[] = {"h", "n", "e", "v", "x"};
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_STREQ(list[i].mText, texts[i]);
        EXPECT_EQ(int(list[i].mLevel), i);
        EXPECT_EQ(list[i].mValue, -1);
        EXPECT_EQ(list[i].mSequenceNumber, i);
    }
    // The three numbers of the request come back unchanged with the list, which lets the receiver
    // direct the answer.
    EXPECT_EQ(mProbe->mLastAddress, (std::vector<UWORD>{4, 5, 6}));
}

TEST_F(BaseEventLogger, TracesReachTheLog)
{
    NOTIF_TRACE("disk %d nearly full", 3);
    const QList<sTraceEvent> list = mProbe->PriorList();
    // An assertion that ends the test, because back() must not be called on an empty list.
    ASSERT_FALSE(list.isEmpty());
    EXPECT_STREQ(list.back().mText, "disk 3 nearly full");
    EXPECT_EQ(list.back().mLevel, EventLogger::EVENT_LOG_NOTIFICATION);
}

TEST_F(BaseEventLogger, KeepsTheLatestThousand)
{
    // Texts 0 to 1000 are one more than the list holds, so "0" goes. The numbers are not
    // reassigned: the last entry keeps 1000.
    for (int i = 0; i < 1001; ++i)
        mLogger->EventLoggerReportEvent(std::to_string(i).c_str());
    const QList<sTraceEvent> list = mProbe->PriorList();
    ASSERT_EQ(list.size(), MAX_EVENT_LIST_LENGTH);
    EXPECT_STREQ(list.front().mText, "1");
    EXPECT_STREQ(list.back().mText, "1000");
    EXPECT_EQ(list.back().mSequenceNumber, 1000);
}

TEST_F(BaseEventLogger, LongReportKeeps511Bytes)
{
    mLogger->EventLoggerReportEvent(std::string(600, 'w').c_str());
    const QList<sTraceEvent> list = mProbe->PriorList();
    ASSERT_EQ(list.size(), 1);
    // 511 bytes and the closing zero; the rest of the 600 is cut off without a second entry.
    EXPECT_EQ(strlen(list[0].mText), 511u);
}

TEST_F(BaseEventLogger, EmptyListIsSentEmpty)
{
    EXPECT_TRUE(mProbe->PriorList().isEmpty());
    // A request that timed out would give an empty list as well; the recorded address proves that
    // an answer came.
    EXPECT_EQ(mProbe->mLastAddress.size(), 3u);
}

TEST_F(BaseEventLogger, StampsWithTheDateSourceWhileOneIsSet)
{
    // A date long past cannot be mistaken for the computer's clock.
    const QDateTime unitTime(QDate(2001, 2, 3), QTime(4, 5, 6, 7));
    cFixedClock clock(unitTime);
    mLogger->SetDateTimeSource(&clock);
    mLogger->EventLoggerReportEvent("stamped by the unit");
    // The source is cleared right after the report, yet the first entry has the unit's time: the
    // stamp is taken during the report call and not later on the logger thread.
    mLogger->SetDateTimeSource(nullptr);
    mLogger->EventLoggerReportEvent("stamped by the computer");
    const QList<sTraceEvent> list = mProbe->PriorList();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].mTime, unitTime);
    EXPECT_GT(list[1].mTime.date().year(), 2020);
    // Just the first report asked the clock.
    EXPECT_EQ(clock.mCalls.load(), 1);
}

TEST_F(BaseEventLogger, ASourceThatTracesDoesNotRecurse)
{
    const QDateTime unitTime(QDate(2001, 2, 3), QTime(4, 5, 6, 7));
    cTracingClock clock(unitTime);
    mLogger->SetDateTimeSource(&clock);
    mLogger->EventLoggerReportEvent("outer");
    mLogger->SetDateTimeSource(nullptr);
    const QList<sTraceEvent> list = mProbe->PriorList();
    // The clock's own trace comes first, since it is reported while "outer" is still waiting for
    // its time. The clock is asked once, so the inner report is stamped without it.
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(clock.mCalls.load(), 1);
    EXPECT_STREQ(list[1].mText, "outer");
    EXPECT_EQ(list[1].mTime, unitTime);
}

// Clearing the source must wait for a reader that is inside it, so that
// the owner can delete it right after.
TEST_F(BaseEventLogger, ClearingTheSourceWaitsForItsReaders)
{
    std::unique_ptr<cFixedClock> clock(new cFixedClock(QDateTime(QDate(2001, 1, 1), QTime(0, 0))));
    mLogger->SetDateTimeSource(clock.get());
    std::atomic<bool> stop{false};
    std::vector<std::thread> reporters;
    // Several threads report without pause, to make it likely that one is inside the clock when
    // the source is cleared.
    for (int t = 0; t < 3; ++t)
        reporters.emplace_back([&] {
            while (!stop.load())
                mLogger->EventLoggerReportHistory("tick");
        });
    QThread::msleep(20);
    mLogger->SetDateTimeSource(nullptr);
    clock.reset(); // ASan reports any use after this point
    // Gives the reporters time to go on stamping after the clock is gone.
    QThread::msleep(20);
    stop = true;
    for (std::thread &t : reporters)
        t.join();
    EXPECT_FALSE(mProbe->PriorList().isEmpty());
}

TEST_F(BaseEventLogger, SequenceNumbersIncreaseAcrossThreads)
{
    // 600 reports in all stay below the thousand that the list keeps, so the size check below can
    // expect every one.
    constexpr int THREADS = 4;
    constexpr int EACH = 150;
    std::vector<std::thread> reporters;
    // The thread number is captured by value, as the loop changes it while the threads run.
    for (int t = 0; t < THREADS; ++t)
        reporters.emplace_back([this, t] {
            for (int i = 0; i < EACH; ++i)
                mLogger->EventLoggerReportEvent(("thread " + std::to_string(t)).c_str());
        });
    for (std::thread &t : reporters)
        t.join();
    ASSERT_EQ(mProbe->PriorList().size(), THREADS * EACH);
    const std::vector<sTraceEvent> occurred = mProbe->Occurred();
    ASSERT_EQ(occurred.size(), size_t(THREADS * EACH));
    // Numbers match the order in which events are emitted, without gaps, whichever thread reported
    // them.
    for (size_t i = 0; i < occurred.size(); ++i)
        EXPECT_EQ(occurred[i].mSequenceNumber, int(i));
}

TEST_F(BaseEventLogger, BaseRequestsClearAndRefuseToArchive)
{
    std::atomic<int> cleared{0};
    // Starts at -1 so that 0 at the end shows that the signal came with false, and not that it
    // never came.
    std::atomic<int> archived{-1};
    QObject::connect(mLogger, &cBaseEventLogger::EventLogsCleared, mLogger, [&] { ++cleared; }, Qt::DirectConnection);
    QObject::connect(mLogger, &cBaseEventLogger::EventLogsArchived, mLogger, [&](bool ok) { archived = ok; },
                     Qt::DirectConnection);
    mLogger->EventLoggerReportEvent("gone soon");
    mLogger->PermanentlyRemoveAllLogs();
    mLogger->ArchiveEventLogs(nullptr);
    // Waiting for this list also makes sure that both requests have been handled before the
    // counters are read.
    EXPECT_TRUE(mProbe->PriorList().isEmpty());
    EXPECT_EQ(cleared.load(), 1);
    EXPECT_EQ(archived.load(), 0);
}

// A reporter that outruns the logger thread (here: the thread held up
// outright) loses only its oldest reports beyond the bound, and the log
// says how many, as one numbered entry in their place.
TEST_F(BaseEventLogger, ReportsBeyondTheWaitingBoundAreDroppedAndCounted)
{
    constexpr int EXTRA = 10;
    std::mutex held;
    std::unique_lock<std::mutex> hold(held);
    std::atomic<bool> blocked{false};
    // Queued, so the lambda runs on the logger thread and keeps it there until the mutex is
    // released.
    QMetaObject::invokeMethod(
        mLogger,
        [&] {
            // Set before the lock is tried: once the test thread sees it, the logger thread is
            // inside this lambda and cannot take reports.
            blocked = true;
            std::lock_guard<std::mutex> wait(held);
        },
        Qt::QueuedConnection);
    while (!blocked)
        std::this_thread::yield();
    // With EXTRA at 10, the reports 0 to 9 give way and "10" is the oldest one left.
    for (int i = 0; i < MAX_WAITING_EVENTS + EXTRA; ++i)
        mLogger->EventLoggerReportErrorEvent(std::to_string(i).c_str());
    hold.unlock();

    const QList<sTraceEvent> list = mProbe->PriorList();
    ASSERT_EQ(list.size(), MAX_EVENT_LIST_LENGTH);
    EXPECT_EQ(QString(list.back().mText), QString::number(MAX_WAITING_EVENTS + EXTRA - 1));
    // The list holds just the latest entries, so the gap entry is looked for among the emitted
    // events.
    const std::vector<sTraceEvent> occurred = mProbe->Occurred();
    ASSERT_EQ(occurred.size(), size_t(MAX_WAITING_EVENTS + 1));
    EXPECT_STREQ(occurred[0].mText, "10 events dropped");
    EXPECT_EQ(occurred[0].mLevel, EventLogger::EVENT_LOG_ERROR);
    // Numbers are given after the drop: the gap entry gets 0, "10" gets 1 and the last one
    // MAX_WAITING_EVENTS, so the dropped reports leave no hole.
    EXPECT_EQ(occurred[0].mSequenceNumber, 0);
    EXPECT_STREQ(occurred[1].mText, "10");
    EXPECT_EQ(occurred.back().mSequenceNumber, MAX_WAITING_EVENTS);
}

TEST(EventLoggerController, ControllerOfAGivenLoggerWaitsOnlyWhenAsked)
{
    auto *logger = new cMemoryEventLogger;
    std::unique_ptr<cEventLoggerController> controller(new cEventLoggerController(logger));
    // A controller built directly makes no promise about start-up, unlike InitEventLogger, so the
    // wait has to come before the check.
    logger->WaitForStartUp();
    EXPECT_TRUE(logger->IsStartUpComplete());
    EXPECT_EQ(controller->GetEventLogger(), logger);
}
} // namespace
