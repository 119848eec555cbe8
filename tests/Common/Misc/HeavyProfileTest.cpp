#include "Common/Misc/HeavyProfile.h"
#include "Common/Misc/HeavyProfileEntry.h"

#include <QDateTime>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <string>

TEST(HeavyProfile, LongTimesSpellOnlyTheUnitsThatOccur)
{
    struct sRow
    {
        const char *name;
        quint64 milliseconds;
        const char *text;
    };
    const sRow rows[] = {
        {"zero", 0, "0ms"},
        {"one of each below a week", 86400000ull + 3600000 + 60000 + 1000 + 1, "1days 1hours 1min 1sec 1ms"},
        {"exactly a week", 604800000ull, "1weeks 0ms"},
        {"gaps", 2 * 604800000ull + 5 * 60000 + 999, "2weeks 5min 999ms"},
    };
    for (const sRow &row : rows)
        EXPECT_EQ(cHeavyProfile::ConvertLongTimeToString(row.milliseconds).toStdString(), row.text) << row.name;
}

TEST(HeavyProfile, NanosecondTimesSpellOnlyTheUnitsThatOccur)
{
    struct sRow
    {
        const char *name;
        quint64 nanoseconds;
        const char *text;
    };
    const sRow rows[] = {
        {"micro", 1250, "1us 250ns"},
        {"61 seconds", 61000000000ull, "1min 1sec 0ns"},
        {"milli", 3000007, "3ms 7ns"},
        {"zero", 0, "0ns"},
    };
    for (const sRow &row : rows)
        EXPECT_EQ(cHeavyProfile::ConvertNanoSecondTimeToString(row.nanoseconds).toStdString(), row.text) << row.name;
}

TEST(HeavyProfile, OneInstanceUntilDeleted)
{
    cHeavyProfile *first = cHeavyProfile::Instance();
    EXPECT_EQ(cHeavyProfile::Instance(), first);
    first->SetMainThread();
    EXPECT_TRUE(first->IsMainThread());

    bool otherIsMain = true;
    QThread *other = QThread::create([&] {
        cHeavyProfile::Instance()->SetMainThread(); // too late: the first call holds
        otherIsMain = cHeavyProfile::Instance()->IsMainThread();
    });
    other->start();
    other->wait();
    delete other;
    EXPECT_FALSE(otherIsMain);

    EXPECT_FALSE(first->Start("section")) << "switched off";
    EXPECT_EQ(first->RecordConstructor("cThing"), QString("cThing"));
    cHeavyProfile::DeleteInstance();
    cHeavyProfile::DeleteInstance(); // a second delete is harmless
}

TEST(HeavyProfileEntry, EndMeasuresFromTheThreadsStart)
{
    cHeavyProfileEntry entry;
    EXPECT_TRUE(entry.Start());
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    entry.End(now + 1000);
    EXPECT_GE(entry.GetLastDuration(), 1000);
    EXPECT_LE(entry.GetLastDuration(), 1000 + 60000);
    const qint64 first = entry.GetLastDuration();

    EXPECT_TRUE(entry.Start()) << "the first start was closed";
    entry.End(QDateTime::currentMSecsSinceEpoch() + 10);
    EXPECT_EQ(entry.GetLongestDuration(), first);
    EXPECT_EQ(entry.GetShortestDuration(), entry.GetLastDuration());
    EXPECT_EQ(entry.GetTotalDuration(), first + entry.GetLastDuration());
    EXPECT_EQ(entry.GetStarts(), 2u);
    EXPECT_EQ(entry.GetOverlappedStarts(), 0u);
    EXPECT_EQ(entry.GetThreadStarts(QThread::currentThread()), 2u);
}

TEST(HeavyProfileEntry, EndWithoutStartTracesAndChangesNothing)
{
    cHeavyProfileEntry entry;
    testing::internal::CaptureStdout();
    entry.End(QDateTime::currentMSecsSinceEpoch());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("ERROR: End called before start\t", 0), 0u) << out;
    EXPECT_EQ(out.find('\n'), out.size() - 1) << out;
    EXPECT_EQ(entry.GetStarts(), 0u);
    EXPECT_EQ(entry.GetTotalDuration(), 0);
    EXPECT_EQ(entry.GetLastDuration(), 0);
    EXPECT_EQ(entry.GetShortestDuration(), std::numeric_limits<qint64>::max());
}

TEST(HeavyProfileEntry, SecondThreadInsideCountsOneOverlap)
{
    cHeavyProfileEntry entry;
    EXPECT_TRUE(entry.Start());

    std::atomic<bool> otherAlone{true};
    QThread *other = QThread::create([&] {
        otherAlone = entry.Start();
        entry.End(QDateTime::currentMSecsSinceEpoch());
    });
    other->start();
    other->wait();
    QThread *otherThread = other;

    EXPECT_FALSE(otherAlone.load());
    entry.End(QDateTime::currentMSecsSinceEpoch());
    EXPECT_EQ(entry.GetStarts(), 2u);
    EXPECT_EQ(entry.GetOverlappedStarts(), 1u);
    EXPECT_EQ(entry.GetThreadStarts(otherThread), 1u);
    delete other;
    EXPECT_TRUE(entry.Start()) << "both threads have left the section";
}
