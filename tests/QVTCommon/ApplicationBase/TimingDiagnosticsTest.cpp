#include "QVTCommon/ApplicationBase/TimingDiagnostics.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace
{
constexpr qint64 ONE_DAY_MS = 24LL * 60 * 60 * 1000;

// Puts back the start a case moved, so the cases do not depend on order.
class TimingDiagnosticsStartGuard
{
public:
    TimingDiagnosticsStartGuard() : mSaved(sTimingDiagnosticsStart::mStartTime.load()) {}
    ~TimingDiagnosticsStartGuard() { sTimingDiagnosticsStart::mStartTime = mSaved; }

private:
    qint64 mSaved;
};

TEST(TimingDiagnostics, ElapsedTimeCountsFromTheStartTakenWhileLoading)
{
    const qint64 elapsed = cTimingDiagnostics::GetTimeFromStartTime();
    const qint64 sinceStart = QDateTime::currentMSecsSinceEpoch() - sTimingDiagnosticsStart::mStartTime.load();
    EXPECT_GE(elapsed, 0);
    EXPECT_LE(elapsed, sinceStart);
    // Counted from the epoch it would be decades.
    EXPECT_LT(elapsed, ONE_DAY_MS);
}

TEST(TimingDiagnostics, AResetMovesTheSharedStart)
{
    TimingDiagnosticsStartGuard guard;
    const qint64 offset = 2 * ONE_DAY_MS;
    const qint64 start = cTimingDiagnostics::ResetStartTime(offset);
    EXPECT_EQ(sTimingDiagnosticsStart::mStartTime.load(), start);
    const qint64 elapsed = cTimingDiagnostics::GetTimeFromStartTime();
    EXPECT_GE(elapsed, offset);
    EXPECT_LT(elapsed, offset + ONE_DAY_MS);
}
} // namespace
