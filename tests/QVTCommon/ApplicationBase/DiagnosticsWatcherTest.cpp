#include "QVTCommon/ApplicationBase/DiagnosticsWatcher.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <thread>

TEST(DiagnosticsWatcher, LongTimesAreSpelledInUnits)
{
    struct sRow
    {
        long milliseconds;
        const char *text;
    } rows[] = {
        {0, "0ms"},
        {999, "999ms"},
        {1000, "1sec 0ms"},
        {90061001, "1days 1hours 1min 1sec 1ms"},
        {604800000L * 2 + 5, "2weeks 5ms"},
        {-5, "0ms"},
    };
    for (const sRow &row : rows)
        EXPECT_EQ(cDiagnosticsWatcher::ConvertLongTimeToString(row.milliseconds), row.text) << row.milliseconds;
}

TEST(DiagnosticsWatcher, TimesAreZeroFilled)
{
    EXPECT_EQ(cDiagnosticsWatcher::CreateTimeString(QTime(9, 5, 3, 7)), "09:05:03-007");
    EXPECT_EQ(cDiagnosticsWatcher::CreateTimeString(QTime(23, 59, 59, 999)), "23:59:59-999");
}

// A live event loop answers the ping; a blocked one is reported as missing.
TEST(DiagnosticsWatcher, AnsweredAndMissedPings)
{
    cDiagnosticsWatcher watcher(false, 30);
    QElapsedTimer timer;
    timer.start();
    // Keep the loop alive until a ping has been sent and answered. The
    // answer is taken when seen: the next ping may already be on its way
    // by the time it is checked.
    bool answered = false;
    while (timer.elapsed() < 5000 && !answered)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        answered = timer.elapsed() > 200 &&
                   watcher.GetEventThreadHealth().startsWith("Last EventThread ping took:");
    }
    EXPECT_TRUE(answered);

    // Now block this thread's loop: pings go unanswered and are counted.
    timer.restart();
    while (timer.elapsed() < 5000 && watcher.GetPingMissedCount() < 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(watcher.GetPingMissedCount(), 2);
    EXPECT_TRUE(watcher.GetEventThreadHealth().startsWith("Active EventThread ping has taken:"));
    QCoreApplication::processEvents();
}
