// The bounded queue that carries log entries between threads: the oldest
// give way when it is full, and the gap comes back as one counted entry.
#include "QVTCommon/FileEventLogger/BoundedEventQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace BoundedEventQueueTestDetail
{
// Text, time and sequence number all derive from the number, so a taken event shows which push it
// came from. Milliseconds must stay below 1000 for a valid QTime, hence the remainder.
sTraceEvent Entry(int number)
{
    sTraceEvent event;
    event.mTime = QDateTime(QDate(2026, 12, 15), QTime(7, 14, 8, number % 1000));
    event.SetText(QString::number(number));
    event.mLevel = EventLogger::EVENT_LOG_ERROR;
    event.mValue = -1;
    event.mSequenceNumber = number;
    return event;
}
} // namespace BoundedEventQueueTestDetail

TEST(BoundedEventQueue, AFullQueueDropsTheOldestAndSaysHowManyWhereTheyWere)
{
    using BoundedEventQueueTestDetail::Entry;
    struct sCase
    {
        const char *mName;
        int mCapacity;
        int mPushed;
    };
    const sCase cases[] = {
        {"below the bound", 8, 5}, {"at the bound", 8, 8}, {"past it", 8, 20}, {"far past it", 3, 1000}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        cBoundedEventQueue queue(c.mCapacity);
        // Push returns true when it found the queue empty. Pushes that drop an old entry return
        // false, as the queue is not empty then.
        for (int i = 0; i < c.mPushed; ++i)
            EXPECT_EQ(queue.Push(Entry(i)), i == 0) << "only the first push finds the queue empty";
        const int dropped = c.mPushed > c.mCapacity ? c.mPushed - c.mCapacity : 0;
        EXPECT_EQ(queue.DroppedTotal(), (unsigned long)dropped);

        // One more than the capacity, because the entry for the gap comes on top of the kept ones:
        // 20 pushes into 8 drop 12 and give 9 entries.
        const QList<sTraceEvent> taken = queue.Take(c.mCapacity + 1);
        ASSERT_EQ(taken.size(), (dropped ? 1 : 0) + c.mPushed - dropped);
        int next = 0;
        if (dropped)
        {
            EXPECT_EQ(taken[0].GetText(), QString("%1 events dropped").arg(dropped));
            EXPECT_EQ(taken[0].mLevel, EventLogger::EVENT_LOG_ERROR);
            EXPECT_EQ(taken[0].mValue, -1);
            // With 12 dropped the gap entry carries number 11 and that event's time, so it sorts
            // directly before the kept entry 12.
            EXPECT_EQ(taken[0].mSequenceNumber, dropped - 1) << "numbered as the last one dropped";
            EXPECT_EQ(taken[0].mTime, Entry(dropped - 1).mTime);
            next = 1;
        }
        for (int i = dropped; i < c.mPushed; ++i, ++next)
            EXPECT_EQ(taken[next].GetText(), QString::number(i)) << "the newest stay, oldest first";
        EXPECT_TRUE(queue.IsEmpty());
        EXPECT_TRUE(queue.Take(10).isEmpty()) << "the gap is told once";
        EXPECT_TRUE(queue.Push(Entry(0)));
    }
}

TEST(BoundedEventQueue, ATakeIsBoundedAndLeavesTheRestInOrder)
{
    using BoundedEventQueueTestDetail::Entry;
    cBoundedEventQueue queue(100);
    for (int i = 0; i < 105; ++i)
        queue.Push(Entry(i));
    // 105 pushes into 100 drop 0 to 4. The gap entry counts towards the 50, so this take ends at
    // 53, the next covers 54 to 103, and 104 is left.
    const QList<sTraceEvent> first = queue.Take(50);
    ASSERT_EQ(first.size(), 50);
    EXPECT_EQ(first[0].GetText(), "5 events dropped");
    EXPECT_EQ(first[1].GetText(), "5");
    const QList<sTraceEvent> second = queue.Take(50);
    ASSERT_EQ(second.size(), 50);
    EXPECT_EQ(second[0].GetText(), "54");
    EXPECT_FALSE(queue.IsEmpty());
    EXPECT_EQ(queue.Take(50).size(), 1);
}

// Reporting threads and a taker at once: nothing is lost but what the bound
// drops, and the drops are all counted.
TEST(BoundedEventQueue, ConcurrentPushesAreAllTakenOrCounted)
{
    using BoundedEventQueueTestDetail::Entry;
    constexpr int THREADS = 4;
    constexpr int EACH = 20000;
    // Far smaller than the 80000 pushes, so that drops are likely while the taker runs.
    cBoundedEventQueue queue(64);
    std::atomic<bool> done{false};
    unsigned long taken = 0;
    unsigned long toldDropped = 0;
    std::thread taker([&] {
        for (;;)
        {
            // Read before the take, not after: once it is true every push is over, so the take
            // that follows finds whatever is left. Read afterwards, it could miss events pushed in
            // between.
            const bool last = done.load();
            for (const sTraceEvent &event : queue.Take(1000))
            {
                // Pushed texts are bare numbers, so the ending marks a gap entry, and its first
                // word is the count.
                if (event.GetText().endsWith(" events dropped"))
                    toldDropped += event.GetText().section(' ', 0, 0).toULong();
                else
                    ++taken;
            }
            if (last)
                return;
            std::this_thread::yield();
        }
    });
    std::vector<std::thread> reporters;
    for (int t = 0; t < THREADS; ++t)
        reporters.emplace_back([&] {
            for (int i = 0; i < EACH; ++i)
                queue.Push(Entry(i));
        });
    for (std::thread &reporter : reporters)
        reporter.join();
    done = true;
    taker.join();
    // The plain counters may be read here because the taker has been joined.
    EXPECT_EQ(taken + toldDropped, (unsigned long)(THREADS * EACH));
    EXPECT_EQ(toldDropped, queue.DroppedTotal());
}
