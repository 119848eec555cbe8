// A failure met again and again: one line, then counts, then a line when it
// works again.
#include "JTNet/Core/RepeatedFailureTrace.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

namespace RepeatedFailureTraceTestDetail
{
const char WHAT[] = "Opening the test layer";

// Fails `failure` once every few milliseconds until a count line has been
// written; false if none came within the limit. `firsts` counts the calls
// that were told to write their own line.
bool FailUntilCounted(cRepeatedFailureTrace &failure, const cTraceCollector &traces, int &firsts)
{
    QElapsedTimer timer;
    timer.start();
    const int before = traces.Count("more times");
    while (timer.elapsed() < WaitLimits::ConditionMs())
    {
        firsts += failure.Failed(WHAT) ? 1 : 0;
        if (traces.Count("more times") > before)
            return true;
        QThread::msleep(2);
    }
    return false;
}

unsigned long Number(const QString &text, const QString &pattern)
{
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    return match.hasMatch() ? match.captured(1).toULong() : 0;
}
} // namespace RepeatedFailureTraceTestDetail

using namespace RepeatedFailureTraceTestDetail;

TEST(RepeatedFailureTrace, TheFirstFailureIsTracedByItsCallerTheRepeatsAreCountedOncePerGrowingPeriod)
{
    cTraceCollector traces;
    cRepeatedFailureTrace failure(std::chrono::milliseconds(150));
    int firsts = 0;
    ASSERT_TRUE(FailUntilCounted(failure, traces, firsts));
    EXPECT_EQ(firsts, 1) << "only the first failure of the run writes its own line";
    const QStringList counts = traces.Matching("more times");
    ASSERT_EQ(counts.size(), 1);
    EXPECT_TRUE(counts[0].startsWith("ERROR: ")) << counts[0].toStdString();
    EXPECT_TRUE(counts[0].contains(WHAT)) << counts[0].toStdString();
    // Every failure after the first up to the count line is in it.
    const unsigned long counted = Number(counts[0], "failed (\\d+) more times");
    EXPECT_EQ(counted, failure.Failures() - 1);
    EXPECT_EQ(Number(counts[0], "(\\d+) in all"), failure.Failures());
    EXPECT_GE(counted, 2u) << "a 2 ms loop fails many times in 150 ms";

    // Each period is twice the one before.
    QElapsedTimer sinceFirstCount;
    sinceFirstCount.start();
    ASSERT_TRUE(FailUntilCounted(failure, traces, firsts));
    EXPECT_GE(sinceFirstCount.elapsed(), 250) << "the second period (300 ms) is twice the first";
    EXPECT_EQ(firsts, 1);
    EXPECT_EQ(traces.Matching("more times").size(), 2) << "the next period writes one more count";
}

TEST(RepeatedFailureTrace, WorkingAgainIsSaidOnceWithTheTotalAndTheNextFailureIsAFirstAgain)
{
    cTraceCollector traces;
    cRepeatedFailureTrace failure(std::chrono::milliseconds(150));
    failure.Succeeded(WHAT);
    EXPECT_EQ(traces.Count("working again"), 0) << "nothing had failed";

    int firsts = 0;
    ASSERT_TRUE(FailUntilCounted(failure, traces, firsts));
    const unsigned long total = failure.Failures();
    failure.Succeeded(WHAT);
    failure.Succeeded(WHAT);
    const QStringList again = traces.Matching("working again");
    ASSERT_EQ(again.size(), 1);
    EXPECT_FALSE(again[0].startsWith("ERROR: ")) << "a recovery is a notification, not an error";
    EXPECT_TRUE(again[0].contains(WHAT));
    EXPECT_EQ(Number(again[0], "after (\\d+) failures"), total);
    EXPECT_FALSE(failure.IsFailing());

    // A new run, at once, within what was the old run's count period.
    EXPECT_TRUE(failure.Failed(WHAT));
    EXPECT_FALSE(failure.Failed(WHAT));
    EXPECT_EQ(failure.Failures(), 2u);
}
