#include "QVTCommon/ApplicationBase/DiagnosticsWatcher.h"

#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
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
    while (timer.elapsed() < WaitLimits::ConditionMs() && !answered)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        answered = timer.elapsed() > 200 &&
                   watcher.GetEventThreadHealth().startsWith("Last EventThread ping took:");
    }
    EXPECT_TRUE(answered);

    // Now block this thread's loop: pings go unanswered and are counted.
    timer.restart();
    while (timer.elapsed() < WaitLimits::ConditionMs() && watcher.GetPingMissedCount() < 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(watcher.GetPingMissedCount(), 2);
    EXPECT_TRUE(watcher.GetEventThreadHealth().startsWith("Active EventThread ping has taken:"));
    QCoreApplication::processEvents();
}

namespace DiagnosticsWatcherTestDetail
{
// Waits without running this thread's event loop, so pings stay unanswered.
template <typename Condition>
bool WaitBlocked(Condition condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < WaitLimits::ConditionMs())
        std::this_thread::yield();
    return condition();
}

template <typename Condition>
bool WaitServing(Condition condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < WaitLimits::ConditionMs())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}
} // namespace DiagnosticsWatcherTestDetail

// A ping that waited a whole step for its answer is slow: the step after the
// answer logs how long it took and when it was sent.
TEST(DiagnosticsWatcher, ASlowAnswerIsLoggedWithItsTimes)
{
    using namespace DiagnosticsWatcherTestDetail;
    cTraceCollector traces;
    {
        // One step is longer than the slow limit, so a ping missed once took
        // at least that long when it is answered.
        cDiagnosticsWatcher watcher(false, cDiagnosticsWatcher::SLOW_PING_MS + 50);
        ASSERT_TRUE(WaitBlocked([&] { return watcher.GetPingMissedCount() >= 1; }));
        ASSERT_TRUE(WaitServing([&] { return traces.Count(QStringLiteral("EventThread ping took: ")) >= 1; }));
    }
    const QString line = traces.Matching(QStringLiteral("EventThread ping took: ")).first();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^EventThread ping took: (\\d+\\w+ )*\\d+ms  ping called at "
                                                  "\\d\\d:\\d\\d:\\d\\d-\\d\\d\\d$"))
                    .match(line)
                    .hasMatch())
        << qPrintable(line);
}

// With the loop blocked every step logs the missed count, and the first miss
// and every fifth one also report the process's state.
TEST(DiagnosticsWatcher, MissedPingsAreCountedAndReportedAtOneAndEveryFifth)
{
    using namespace DiagnosticsWatcherTestDetail;
    cTraceCollector traces;
    int missed = 0;
    {
        cDiagnosticsWatcher watcher(false, 10);
        ASSERT_TRUE(WaitBlocked([&] { return watcher.GetPingMissedCount() >= 11; }));
        // Ended before the traces are read, so no step is half logged.
    }
    const QStringList missedLines = traces.Matching(QStringLiteral("EventThreadPing mPingMissedCount: "));
    for (const QString &line : missedLines)
    {
        ++missed;
        EXPECT_TRUE(line.startsWith(QStringLiteral("EventThreadPing mPingMissedCount: %1 -- ").arg(missed)))
            << qPrintable(line);
        EXPECT_TRUE(line.endsWith(QStringLiteral("ms"))) << qPrintable(line);
    }
    ASSERT_GE(missed, 11);

    if (!QFile::exists(QStringLiteral("/proc/self/status")))
    {
        EXPECT_EQ(traces.Count(QStringLiteral("Report: ")), 0);
        return;
    }
    const QStringList reports = traces.Matching(QStringLiteral("Report: "));
    EXPECT_EQ(reports.size(), 1 + missed / 5);
    for (const QString &report : reports)
    {
        EXPECT_TRUE(report.startsWith(QStringLiteral("Report: Name:"))) << qPrintable(report);
        for (const char *field : {"State:", "VmSize:", "VmHWM:"})
            EXPECT_TRUE(QRegularExpression(QStringLiteral("%1[^\\n]* -- ").arg(QLatin1String(field))).match(report).hasMatch())
                << field << ": " << qPrintable(report);
        EXPECT_TRUE(QRegularExpression(QStringLiteral(" -- Threads:\\s*\\d+$")).match(report).hasMatch())
            << qPrintable(report);
    }
}
