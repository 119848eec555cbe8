// The file event logger on its own thread, with its log and export folders
// in a temporary folder.
#include "QVTCommon/FileEventLogger/FileEventLogger.h"

#include "QVTCommon/ArchiveManager/ArchiveManager.h"
#include "QVTCommon/FileEventLogger/EventLoggerController.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace
{
// Rotated files have this name with a depth added, .1 being the newest and .10 the oldest.
const char LOG_NAME[] = "VantorEventLog.log";

// Polls every 5 ms. The condition is tried before the time is looked at, so one that already holds
// succeeds at once, and it runs at least once whatever the limit.
bool WaitFor(const std::function<bool()> &condition, int timeoutMs = WaitLimits::ConditionMs())
{
    QElapsedTimer timer;
    timer.start();
    while (!condition())
    {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(5);
    }
    return true;
}

// The marker keeps a file that cannot be opened apart from an empty one. It holds no line end, so
// counting lines in a missing file gives 0.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Creates the folders on the way. An ASSERT failure leaves this function only; the calling test is
// marked as failed but goes on.
void WriteFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
}

// Log lines as the logger writes them, texts "<prefix> 0", "<prefix> 1", ...
QByteArray LogLines(const char *prefix, int count)
{
    QByteArray bytes;
    QTextStream stream(&bytes);
    for (int i = 0; i < count; ++i)
    {
        sTraceEvent event;
        // The remainder keeps the seconds valid, so times repeat after 60 entries; tell entries
        // apart by their text.
        event.mTime = QDateTime(QDate(2024, 3, 1), QTime(10, 0, i % 60));
        event.SetText(QString("%1 %2").arg(prefix).arg(i));
        event.mLevel = EventLogger::EVENT_LOG_EVENT;
        event.mValue = -1;
        stream << event;
    }
    // The stream buffers, so the bytes are complete only after this.
    stream.flush();
    return bytes;
}

QStringList Texts(const QList<sTraceEvent> &events)
{
    QStringList texts;
    for (const sTraceEvent &event : events)
        texts.append(event.GetText());
    return texts;
}

// A file logger running on its thread, with what it emits recorded.
class cRunningLogger
{
public:
    cRunningLogger(const QString &logFolder, const QString &exportFolder)
    {
        mLogger = new cFileEventLogger(QDir(logFolder), LOG_NAME, QDir(exportFolder));
        // Copied into each lambda below, because this local is gone by the time the signals
        // arrive.
        auto record = [this](const char *what) {
            std::lock_guard<std::mutex> lock(mMutex);
            mSignals.push_back(what);
            mChanged.notify_all();
        };
        QObject::connect(mLogger, &cBaseEventLogger::EventLogsCleared, mLogger, [=] { record("cleared"); },
                         Qt::DirectConnection);
        QObject::connect(mLogger, &cBaseEventLogger::EventLogsCopied, mLogger, [=] { record("copied"); },
                         Qt::DirectConnection);
        QObject::connect(
            mLogger, &cBaseEventLogger::EventLogsArchived, mLogger,
            [=](bool archived) { record(archived ? "archived" : "archive failed"); }, Qt::DirectConnection);
        QObject::connect(
            mLogger, &cBaseEventLogger::RequestFileTransfer, mLogger,
            [=](QStringList paths, UWORD, UWORD) {
                {
                    // The lock has its own block because record takes the same mutex, which a
                    // thread must not lock twice. Storing the paths first means that whoever sees
                    // the signal also finds its data.
                    std::lock_guard<std::mutex> lock(mMutex);
                    mTransfer = paths;
                }
                record("transfer");
            },
            Qt::DirectConnection);
        QObject::connect(
            mLogger, &cBaseEventLogger::SendPriorEventList, mLogger,
            [=](QList<sTraceEvent> events, UWORD, UWORD, UWORD) {
                {
                    std::lock_guard<std::mutex> lock(mMutex);
                    mPrior = events;
                }
                record("prior");
            },
            Qt::DirectConnection);
        // The connections are made before the controller, so nothing emitted during start-up is
        // missed.
        mController.reset(new cEventLoggerController(mLogger));
        mLogger->WaitForStartUp();
    }

    // Waits for the next signal of that name and returns whether it came.
    bool Await(const std::string &what)
    {
        // Signals that came before the call count too. Just one occurrence is removed, so each
        // successful wait stands for one emission, and other names stay for later waits.
        std::unique_lock<std::mutex> lock(mMutex);
        const bool came = mChanged.wait_for(lock, std::chrono::seconds(10), [&] {
            return std::find(mSignals.begin(), mSignals.end(), what) != mSignals.end();
        });
        if (came)
            mSignals.erase(std::find(mSignals.begin(), mSignals.end(), what));
        return came;
    }

    // Asks for the list and waits for it, so reports made before this call have been handled. If
    // no answer comes, the failure is noted and the result is the list from an earlier request.
    QList<sTraceEvent> Prior()
    {
        mLogger->RequestPriorEventList(1, 2, 0x1001);
        EXPECT_TRUE(Await("prior"));
        std::lock_guard<std::mutex> lock(mMutex);
        return mPrior;
    }

    QStringList Transfer()
    {
        mLogger->RequestEventLogTransfer(1, 2);
        EXPECT_TRUE(Await("transfer"));
        std::lock_guard<std::mutex> lock(mMutex);
        return mTransfer;
    }

    // Dropping the controller ends the logger and writes what is pending, so the files can be
    // compared afterwards without polling. Do not use mLogger after this.
    void Stop() { mController.reset(); }

    cFileEventLogger *mLogger;

private:
    std::unique_ptr<cEventLoggerController> mController;
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<std::string> mSignals;
    QList<sTraceEvent> mPrior;
    QStringList mTransfer;
};

class cFileEventLoggerTest : public testing::Test
{
protected:
    // The main log file, or with a suffix such as ".1" a rotated one.
    QString Log(const QString &suffix = QString()) const { return mTemp.path() + "/logs/" + LOG_NAME + suffix; }
    QString LogFolder() const { return mTemp.path() + "/logs/"; }
    QString ExportFolder() const { return mTemp.path() + "/data/ExportedEventLogs/Vantor/"; }
    // The folder above the exports, which is what gets archived and then removed. It has no
    // closing slash, because one test puts a plain file at this path.
    QString ExportParent() const { return mTemp.path() + "/data/ExportedEventLogs"; }

    // Can be called again in the same test to act as the next run over the same folders.
    std::unique_ptr<cRunningLogger> Start()
    {
        return std::unique_ptr<cRunningLogger>(new cRunningLogger(LogFolder(), ExportFolder()));
    }

    // Belongs to the fixture, so it outlives the loggers that are local to the tests; its folder
    // is deleted with it.
    QTemporaryDir mTemp;
};
} // namespace

TEST_F(cFileEventLoggerTest, FirstStartMakesAnEmptyMainFileAndWritesEntriesWithinASecondOrSo)
{
    auto logger = Start();
    EXPECT_TRUE(QFileInfo(Log()).isFile());
    EXPECT_TRUE(logger->Prior().isEmpty());

    logger->mLogger->EventLoggerReportEvent("first");
    logger->mLogger->EventLoggerReportErrorEvent("second");
    // Entries reach the file at a later flush and not with the report, so the file has to be
    // polled.
    ASSERT_TRUE(WaitFor([&] { return ReadFile(Log()).count('\n') == 2; }));
    const QList<sTraceEvent> prior = logger->Prior();
    EXPECT_EQ(Texts(prior), QStringList({"first", "second"}));
    EXPECT_EQ(prior[0].mSequenceNumber, 0);
    EXPECT_EQ(prior[1].mSequenceNumber, 1);
}

TEST_F(cFileEventLoggerTest, StartReadsBackTheNewestTwoFilesNumberedBelowZero)
{
    // Must not turn up below: the main file and .1 are read, the older one first.
    WriteFile(Log(".2"), LogLines("two", 5));
    // A line that cannot be parsed is not skipped; it becomes an entry with empty text, an invalid
    // time and level 0.
    WriteFile(Log(".1"), LogLines("one", 3) + "garbage line without fields\n");
    WriteFile(Log(), LogLines("main", 2));
    auto logger = Start();
    const QList<sTraceEvent> prior = logger->Prior();
    EXPECT_EQ(Texts(prior), QStringList({"one 0", "one 1", "one 2", "", "main 0", "main 1"}));
    // Six loaded entries get -6 to -1, which leaves 0 for the first entry of this run.
    for (int i = 0; i < prior.size(); ++i)
        EXPECT_EQ(prior[i].mSequenceNumber, i - prior.size());
    EXPECT_FALSE(prior[3].mTime.isValid());
    EXPECT_EQ(prior[3].mLevel, 0);

    // New entries continue from 0 and are appended after the loaded ones.
    logger->mLogger->EventLoggerReportEvent("new");
    ASSERT_TRUE(WaitFor([&] { return ReadFile(Log()).count('\n') == 3; }));
    EXPECT_EQ(logger->Prior().last().mSequenceNumber, 0);
}

TEST_F(cFileEventLoggerTest, AtMostTheLatestThousandAreLoaded)
{
    WriteFile(Log(".1"), LogLines("one", 700));
    WriteFile(Log(), LogLines("main", 600));
    auto logger = Start();
    const QList<sTraceEvent> prior = logger->Prior();
    ASSERT_EQ(prior.size(), 1000);
    // 700 + 600 is 300 too many, and the oldest go first, so the list begins at "one 300" and its
    // numbers at -1000.
    EXPECT_EQ(prior.first().GetText(), "one 300");
    EXPECT_EQ(prior.first().mSequenceNumber, -1000);
    EXPECT_EQ(prior.last().GetText(), "main 599");
}

TEST_F(cFileEventLoggerTest, OversizeMainFileRotatesAtStart)
{
    struct sCase
    {
        const char *mName;
        int mSize;
        bool mRotates;
    };
    // Rotation needs more than 25000 bytes; a file of exactly that size stays.
    const sCase cases[] = {{"exactly the limit", 25000, false}, {"one byte over", 25001, true}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Clears what the previous case left, or its rotated files would count in this one.
        QDir(LogFolder()).removeRecursively();
        const QByteArray main(c.mSize, 'a');
        WriteFile(Log(), main);
        // All ten places are taken, so a rotation has to discard the oldest file instead of making
        // an eleventh.
        for (int depth = 1; depth <= 10; ++depth)
            WriteFile(Log("." + QString::number(depth)), "file " + QByteArray::number(depth));
        auto logger = Start();
        logger->Stop();
        if (c.mRotates)
        {
            // Every file moves one place up: main to .1, .1 to .2 and .9 to .10, whose former
            // content is gone.
            EXPECT_EQ(ReadFile(Log(".1")), main);
            EXPECT_EQ(ReadFile(Log(".2")), QByteArray("file 1"));
            EXPECT_EQ(ReadFile(Log(".10")), QByteArray("file 9"));
            EXPECT_FALSE(QFileInfo::exists(Log(".11")));
            // Empty but present; a missing file would read as the marker text.
            EXPECT_EQ(ReadFile(Log()), QByteArray());
        }
        else
        {
            EXPECT_EQ(ReadFile(Log()), main);
            EXPECT_EQ(ReadFile(Log(".10")), QByteArray("file 10"));
        }
    }
}

TEST_F(cFileEventLoggerTest, WritingPastTheLimitRotatesAndGoesOnInANewFile)
{
    // 24991 bytes are still within the limit, so starting does not rotate, but the first new entry
    // takes the file past it.
    WriteFile(Log(), QByteArray(24990, 'a') + "\n");
    auto logger = Start();
    // The full stop closes the number, so that "entry 1." is not also found in "entry 11.".
    for (int i = 0; i < 12; ++i)
        logger->mLogger->EventLoggerReportEvent(QString("entry %1.").arg(i).toUtf8().constData());
    ASSERT_TRUE(WaitFor([&] { return ReadFile(Log()).contains("entry 11."); }));
    logger->Stop();
    const QByteArray older = ReadFile(Log(".1"));
    const QByteArray newer = ReadFile(Log());
    // The file is rotated after it has gone past the limit, so the older one ends up larger than
    // it.
    EXPECT_GT(older.size(), LOG_FILE_ROTATION_SIZE);
    EXPECT_TRUE(older.startsWith("aaaa"));
    EXPECT_FALSE(newer.isEmpty());
    EXPECT_LT(newer.size(), 2000);
    // Looking through both files together shows that no entry is lost or written twice at the
    // change.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ((older + newer).count(QString("entry %1.").arg(i).toUtf8()), 1) << i;
}

TEST_F(cFileEventLoggerTest, UnwritableMainFileKeepsEntriesUntilItCanBeWritten)
{
    // The first run only creates the log folder and the main file that is replaced below.
    auto logger = Start();
    logger->Stop();
    ASSERT_TRUE(QFile::remove(Log()));
    ASSERT_TRUE(QDir().mkpath(Log())); // a folder where the file should be
    // The earlier logger was stopped above because Start builds the new one before the assignment
    // lets go of the old.
    logger = Start();
    logger->mLogger->EventLoggerReportEvent("kept");
    // The logger has found it cannot open its file, and holds the entry.
    ASSERT_TRUE(WaitFor([&] {
        // Each poll fetches the list afresh, as the entry about the failure is added by the logger
        // itself at a time of its own.
        const QStringList texts = Texts(logger->Prior());
        return texts.contains("kept") && !texts.filter("Failed to open log file").isEmpty();
    }));
    // With the folder gone the path is free, and a later flush can create the file and write what
    // was held.
    ASSERT_TRUE(QDir(Log()).removeRecursively());
    ASSERT_TRUE(WaitFor([&] { return ReadFile(Log()).contains("kept"); }));
    EXPECT_TRUE(ReadFile(Log()).contains("Failed to open log file"));
    // The file was tried again at every flush: its failure is one entry, and
    // the entry that it works again carries the count.
    ASSERT_TRUE(WaitFor([&] { return ReadFile(Log()).contains("working again after"); }));
    const QByteArray text = ReadFile(Log());
    EXPECT_EQ(text.count("Failed to open log file"), 1) << text.constData();
    EXPECT_EQ(text.count("working again after"), 1) << text.constData();
    // The failure was held in memory as well, so it is written before the entry that reports the
    // recovery.
    EXPECT_LT(text.indexOf("Failed to open log file"), text.indexOf("working again after"));
}

// A crash in the middle of a write leaves the last line without its end:
// the next run's first entry starts a line of its own.
TEST_F(cFileEventLoggerTest, ATornLastLineIsEndedBeforeNewEntries)
{
    // The last line has no line end, so a plain append would join the next entry to it.
    WriteFile(Log(), LogLines("main", 2) + "2024-03-01 10:00:02\t3\ttorn in the midd");
    auto logger = Start();
    logger->mLogger->EventLoggerReportEvent("after the crash");
    ASSERT_TRUE(WaitFor([&] { return ReadFile(Log()).contains("after the crash"); }));
    const QList<QByteArray> lines = ReadFile(Log()).split('\n');
    int torn = 0, after = 0;
    for (const QByteArray &line : lines)
    {
        // The torn text must still end its line, which shows that it was closed and not removed or
        // continued.
        torn += line.endsWith("torn in the midd") ? 1 : 0;
        after += line.contains("after the crash") ? 1 : 0;
        EXPECT_FALSE(line.contains("torn") && line.contains("after the crash")) << line.constData();
    }
    EXPECT_EQ(torn, 1);
    EXPECT_EQ(after, 1);
}

TEST_F(cFileEventLoggerTest, DeletingAllLeavesOneEmptyMainFile)
{
    WriteFile(Log(".1"), LogLines("one", 3));
    WriteFile(Log(), LogLines("main", 3));
    // Dump files in the log folder are deleted along with the logs.
    WriteFile(LogFolder() + "crash.dmp", "dump");
    auto logger = Start();
    logger->mLogger->PermanentlyRemoveAllLogs();
    ASSERT_TRUE(logger->Await("cleared"));
    // The list may be empty or hold the logger's own note about the dump, but none of the loaded
    // entries.
    for (const sTraceEvent &event : logger->Prior())
        EXPECT_TRUE(event.GetText().startsWith("Removed 1 dump files")) << event.GetText().toStdString();
    // Hidden files are listed too, so nothing left behind can go unnoticed.
    EXPECT_EQ(QDir(LogFolder()).entryList(QDir::Files | QDir::Hidden), QStringList({LOG_NAME}));
    EXPECT_EQ(ReadFile(Log()), QByteArray());
}

TEST_F(cFileEventLoggerTest, CopyReplacesAnEarlierExportAndRemovesDumpsOnlyOnceCopied)
{
    WriteFile(Log(), LogLines("main", 2));
    WriteFile(LogFolder() + "crash.dmp", "dump");
    WriteFile(ExportFolder() + LOG_NAME, "stale copy");
    auto logger = Start();
    // Not yet flushed when the copy is requested; it is in the export only if the logger writes
    // pending entries before copying.
    logger->mLogger->EventLoggerReportEvent("pending");
    logger->mLogger->CopyEventLogs();
    ASSERT_TRUE(logger->Await("copied"));
    EXPECT_TRUE(ReadFile(ExportFolder() + LOG_NAME).contains("pending"));
    EXPECT_EQ(ReadFile(ExportFolder() + "crash.dmp"), QByteArray("dump"));
    // The dump has moved: it leaves the log folder once its copy exists.
    EXPECT_FALSE(QFileInfo::exists(LogFolder() + "crash.dmp"));

    // A copy that cannot be made keeps the dump file.
    WriteFile(LogFolder() + "later.dmp", "dump 2");
    QDir(ExportParent()).removeRecursively();
    // A plain file where the folder should be keeps the export folder from being created.
    WriteFile(ExportParent(), "a file in the way");
    logger->mLogger->CopyEventLogs();
    // The signal comes after a failed copy as well, so it marks the end of the attempt and not its
    // success.
    ASSERT_TRUE(logger->Await("copied"));
    EXPECT_TRUE(QFileInfo::exists(LogFolder() + "later.dmp"));
}

TEST_F(cFileEventLoggerTest, ArchiveHoldsTheExportParentWhichIsThenRemoved)
{
    WriteFile(Log(), LogLines("main", 2));
    // Not made by this logger, but under the same parent, so it must go into the archive too.
    WriteFile(ExportParent() + "/RirizOdu/rack.log", "rack");
    auto logger = Start();
    logger->mLogger->CopyEventLogs();
    ASSERT_TRUE(logger->Await("copied"));
    // Lies beside the export parent and not in it, so removing the parent leaves the archive in
    // place.
    const QString archive = mTemp.path() + "/data/EventLogs.tar.gz";
    logger->mLogger->ArchiveEventLogs(archive.toUtf8().constData());
    ASSERT_TRUE(logger->Await("archived"));
    const QStringList entries = cArchiveManager::GetFileList(archive);
    // Paths inside the archive begin with the name of the parent folder.
    EXPECT_TRUE(entries.contains(QString("ExportedEventLogs/Vantor/") + LOG_NAME));
    EXPECT_TRUE(entries.contains("ExportedEventLogs/RirizOdu/rack.log"));
    EXPECT_FALSE(QFileInfo::exists(ExportParent()));

    // The archive just made is a file, so nothing can be created below it and the request has to
    // fail.
    const QString impossible = mTemp.path() + "/data/EventLogs.tar.gz/inside.tar.gz";
    logger->mLogger->ArchiveEventLogs(impossible.toUtf8().constData());
    EXPECT_TRUE(logger->Await("archive failed"));
}

TEST_F(cFileEventLoggerTest, TransferListsTheExportedFilesOnly)
{
    auto logger = Start();
    // Nothing has been exported yet; the request is still answered, with an empty list.
    EXPECT_TRUE(logger->Transfer().isEmpty());
    WriteFile(ExportFolder() + "a.log", "a");
    // Files in subfolders are left out, so this one must not appear.
    WriteFile(ExportFolder() + "sub/b.log", "b");
    QStringList paths = logger->Transfer();
    // Sorted so that the comparison does not depend on the order of the listing.
    paths.sort();
    EXPECT_EQ(paths, QStringList({QDir(ExportFolder()).absolutePath() + "/a.log"}));
}

TEST_F(cFileEventLoggerTest, StoppingWritesWhatIsPending)
{
    auto logger = Start();
    logger->mLogger->EventLoggerReportEvent("last words");
    ASSERT_EQ(logger->Prior().size(), 1); // it has reached the logger, not yet the file
    logger->Stop();
    // Read once without polling, which works because Stop does not return before the pending entry
    // is written.
    EXPECT_TRUE(ReadFile(Log()).contains("last words"));
}
