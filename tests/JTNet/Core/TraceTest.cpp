#include "JTNet/Core/Trace.h"
#include "JTNet/Core/TraceSink.h"
#include "QVTCommon/FileEventLogger/EventLogger.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QString>
#include <QtGlobal>
#include <QStringList>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Records what reaches the event log, by level.
class cRecordingLogger : public cEventLogger
{
public:
    void EventLoggerReportEvent(const char *text) override { Add("event", text); }
    void EventLoggerReportNotification(const char *text) override { Add("notification", text); }
    void EventLoggerReportErrorEvent(const char *text) override { Add("error", text); }
    void EventLoggerReportExplicitErrorEvent(const char *text) override { Add("explicit", text); }
    void EventLoggerReportHistory(const char *text) override { Add("history", text); }
    void PermanentlyRemoveAllLogs() override {}
    void CopyEventLogs() override {}
    void ArchiveEventLogs(const char *) override {}

    std::vector<std::pair<std::string, std::string>> mEntries;

private:
    void Add(const char *level, const char *text) { mEntries.emplace_back(level, text); }
};

struct cLoggerGuard
{
    cRecordingLogger mLogger;
    cLoggerGuard() { cEventLogger::SetInstance(&mLogger); }
    ~cLoggerGuard() { cEventLogger::SetInstance(nullptr); }
};

QStringList gTraceTestQtMessages;
void RecordTraceTestQtMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    gTraceTestQtMessages.append(message);
}
} // namespace

// Before any event logger exists, every kind but the plain trace says so on
// the Qt debug output, then gives its text there.
TEST(Trace, WithoutAnEventLoggerEachKindSaysSoBeforeItsText)
{
    SetTraceSink(nullptr);
    const QtMessageHandler previous = qInstallMessageHandler(RecordTraceTestQtMessage);
    gTraceTestQtMessages.clear();
    testing::internal::CaptureStdout();
    DebugErrTrace("f.cpp", 3, "fn", "e=%d", 1);
    DebugNotifTrace("f.cpp", 3, "fn", "n=%d", 2);
    DebugTrace("f.cpp", 3, "fn", "p=%d", 3);
    testing::internal::GetCapturedStdout();
    qInstallMessageHandler(previous);
    // The logger slot as the other cases leave it.
    cEventLogger::SetInstance(nullptr);
    const QString missing = QStringLiteral("Event Logger has not been created yet!");
    EXPECT_EQ(gTraceTestQtMessages,
              (QStringList{missing, QStringLiteral("ERROR: e=1\t(file:///f.cpp:3:)"), missing, QStringLiteral("n=2")}));
}

TEST(Trace, LongTextIsCutAt511CharactersBeforeTheFileTail)
{
    const std::string longText(600, 'x');
    testing::internal::CaptureStdout();
    DebugTrace("src/a.cpp", 12, "f", "%s", longText.c_str());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, std::string(511, 'x') + "\t(file:///src/a.cpp:12:)\n");
}

TEST(Trace, EachKindPrintsItsPrefixAndFilesItsText)
{
    struct sRow
    {
        const char *name;
        void (*call)(const char *, int, const char *, const char *, ...);
        const char *printed;    // expected stdout, "" for none
        const char *level;      // expected event level, "" for none
        const char *loggedText; // expected event text
    };
    const sRow rows[] = {
        {"plain", DebugTrace, "v=7\t(file:///f.cpp:3:)\n", "", ""},
        {"error", DebugErrTrace, "ERROR: v=7\t(file:///f.cpp:3:)\n", "error", "ERROR: v=7\t(file:///f.cpp:3:)"},
        {"notification", DebugNotifTrace, "Notification: v=7\t(file:///f.cpp:3:)\n", "notification", "v=7"},
        {"history", DebugHistoryTrace, "Notification: v=7\t(file:///f.cpp:3:)\n", "history", "v=7"},
        {"diagnostic", DebugDiagnosticTrace, "", "event", "v=7"},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        cLoggerGuard guard;
        testing::internal::CaptureStdout();
        row.call("f.cpp", 3, "fn", "v=%d", 7);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), row.printed);
        if (*row.level == 0)
        {
            EXPECT_TRUE(guard.mLogger.mEntries.empty());
            continue;
        }
        ASSERT_EQ(guard.mLogger.mEntries.size(), 1u);
        EXPECT_EQ(guard.mLogger.mEntries[0].first, row.level);
        EXPECT_EQ(guard.mLogger.mEntries[0].second, row.loggedText);
    }
}

TEST(Trace, LinesOfConcurrentThreadsNeverInterleave)
{
    testing::internal::CaptureStdout();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            const std::string body(200, char('a' + t));
            for (int i = 0; i < 50; ++i)
                DebugTrace("t.cpp", t, "", "%s", body.c_str());
        });
    for (auto &thread : threads)
        thread.join();
    const QStringList lines = QString::fromStdString(testing::internal::GetCapturedStdout()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 200);
    for (const QString &line : lines)
    {
        const QString body = line.section('\t', 0, 0);
        ASSERT_EQ(body.size(), 200);
        EXPECT_EQ(body.count(body.at(0)), 200) << line.toStdString();
    }
}

namespace TraceTestDetail
{
QStringList CapturedLines()
{
    return QString::fromStdString(testing::internal::GetCapturedStdout()).split('\n', Qt::SkipEmptyParts);
}
} // namespace TraceTestDetail

// A peer that makes one object say the same error again and again gets the
// first lines of each second in full and then one line with the count, on
// stdout and in the event log alike; the held-back count comes with the
// first such line of a later second.
TEST(Trace, IdenticalErrorsFromOnePlaceAreHeldBackAndCounted)
{
    constexpr int SENT = 25;
    cLoggerGuard guard;
    testing::internal::CaptureStdout();
    for (int i = 0; i < SENT; ++i)
        DebugErrTrace("flood.cpp", 41, "fn", "Unknown Method: %d from %s", 0, "a peer");
    const QStringList first = TraceTestDetail::CapturedLines();
    ASSERT_GE(first.size(), 1);
    EXPECT_LT(first.size(), SENT);
    for (const QString &line : first)
        EXPECT_EQ(line, "ERROR: Unknown Method: 0 from a peer\t(file:///flood.cpp:41:)");
    const int written = first.size();

    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    testing::internal::CaptureStdout();
    DebugErrTrace("flood.cpp", 41, "fn", "Unknown Method: %d from %s", 0, "a peer");
    const QStringList later = TraceTestDetail::CapturedLines();
    ASSERT_EQ(later.size(), 2);
    EXPECT_EQ(later[0], QString("ERROR: %1 more identical traces were not written: Unknown Method: 0 from a peer"
                                "\t(file:///flood.cpp:41:)")
                            .arg(SENT - written));
    EXPECT_EQ(later[1], "ERROR: Unknown Method: 0 from a peer\t(file:///flood.cpp:41:)");
    ASSERT_EQ(guard.mLogger.mEntries.size(), size_t(written + 2));
    EXPECT_EQ(QString::fromStdString(guard.mLogger.mEntries[size_t(written)].second), later[0]);
}

// Once the followed lines are forgotten, the next of a flooded line is
// written alone: neither held back nor preceded by the count of the flood.
TEST(Trace, ForgottenRepeatsPassTheNextLineAlone)
{
    testing::internal::CaptureStdout();
    for (int i = 0; i < 100; ++i)
        DebugErrTrace("again.cpp", 12, "fn", "Status cut short");
    TraceTestDetail::CapturedLines();
    ForgetRepeatedTraces();
    testing::internal::CaptureStdout();
    DebugErrTrace("again.cpp", 12, "fn", "Status cut short");
    EXPECT_EQ(TraceTestDetail::CapturedLines(), QStringList{"ERROR: Status cut short\t(file:///again.cpp:12:)"});
}

// Only the same text from the same place counts as a repeat: other texts,
// other places and other kinds of trace all pass in full.
TEST(Trace, DifferentErrorsAndOtherKindsAreNeverHeldBack)
{
    constexpr int SENT = 40;
    testing::internal::CaptureStdout();
    for (int i = 0; i < SENT; ++i)
    {
        DebugErrTrace("walk.cpp", 7, "fn", "Unknown Method: %d", i);         // one site, many texts
        DebugErrTrace("walk.cpp", 100 + i, "fn", "Parameter out of range"); // one text, many sites
        DebugNotifTrace("walk.cpp", 8, "fn", "same notification");
        DebugTrace("walk.cpp", 9, "fn", "same plain line");
    }
    const QStringList lines = TraceTestDetail::CapturedLines();
    EXPECT_EQ(lines.size(), 4 * SENT);
    EXPECT_EQ(lines.filter("more identical traces").size(), 0);
}
