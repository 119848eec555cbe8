// Clients and the aggregator against the real server and file logger on a
// running core, with every folder in a temporary folder.
#include "JTNet/Core/NetObjectPtr.h"
#include "TouchScreen/Core/EventLogAggregator.h"

#include "Support/CoreHarness.h"
#include "QVTCommon/Protocol/EventLogProtocol.h"
#include "QVTCommon/EventLogServer/EventLogServer.h"
#include "QVTCommon/FileEventLogger/EventLoggerController.h"
#include "QVTCommon/FileEventLogger/FileEventLogger.h"
#include "TouchScreen/Core/EventLogClient.h"
#include "TouchScreen/Core/TaggedEventLogClient.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "QVTCommon/ArchiveManager/ArchiveManager.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace EventLogProtocol;

namespace
{
// Makes an entry that can be told from the next by its number alone: time, level and value are
// fixed, and the number is written to both the text and mSequenceNumber. The tests pass negative
// numbers for entries of an earlier run, so Entry(-1) belongs before the current run.
sTraceEvent Entry(int sequence)
{
    sTraceEvent event;
    event.mTime = QDateTime(QDate(2024, 5, 1), QTime(9, 0));
    event.SetText(QString("entry %1").arg(sequence));
    event.mLevel = EventLogger::EVENT_LOG_EVENT;
    event.mValue = -1;
    event.mSequenceNumber = sequence;
    return event;
}

// Reduces a list to its sequence numbers, keeping order and duplicates, so that one comparison
// checks which entries came through and in what order.
QList<int> Numbers(const QList<sTraceEvent> &events)
{
    QList<int> numbers;
    for (const sTraceEvent &event : events)
        numbers.append(event.mSequenceNumber);
    return numbers;
}

// Runs one client against a bare listener, so a test decides which messages arrive and in what
// order. The fixture makes only the core; each test creates mServer and mClient itself, under the
// syscall lock.
class cEventLogClientTest : public testing::Test
{
protected:
    // The client goes before the listener it is linked to, both under the syscall lock. The inner
    // braces release the lock before mCore is reset, so the core is not torn down while it is
    // held.
    ~cEventLogClientTest() override
    {
        {
            cSyscallPollLocker lock;
            mClient.reset();
            mServer.reset();
        }
        mCore.reset();
    }

    // The stand-in server sends as the real one would.
    void Send(UWORD method, const QList<sTraceEvent> &events, int lastByte = -1)
    {
        // The length is added up before the message is made, because the buffer is sized once.
        // With lastByte left at -1 there is no header and the entries start at offset 0, as for
        // ELS_NEW_EVENT. With 0 or 1 a header comes first, with the last-part flag at offset 0 and
        // the entry count from offset 1.
        int length = lastByte >= 0 ? PRIOR_EVENTS_HEADER_LENGTH : 0;
        for (const sTraceEvent &event : events)
            length += event.PackJTNetMessageLength();
        cJTNetMessage message{UWORD(length)};
        message.SetLength(UWORD(length));
        UWORD offset = 0;
        if (lastByte >= 0)
        {
            message.SetDataBufferUBYTE(UBYTE(lastByte), 0);
            message.SetDataBufferUWORD(UWORD(events.size()), 1);
            offset = PRIOR_EVENTS_HEADER_LENGTH;
        }
        // Each call returns the offset after the entry it packed, which is where the next one
        // starts.
        for (const sTraceEvent &event : events)
            offset = event.PackJTNetMessage(message, offset);
        message.mConnectionId = INVALID_CONNECTION_ID;
        message.mSource = INVALID_HANDLE;
        message.mMethod = method;
        {
            cSyscallPollLocker lock;
            mServer->InformOtherObjects(message);
        }
        // A failed ASSERT leaves this helper and not the test that called it: the test is marked
        // as failed but runs on.
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::unique_ptr<cListener> mServer;
    tNetObjectPtr<cEventLogClient> mClient;
};

// Sets up the real chain from logger to server to aggregator. mCore has a default initialiser, so
// the core already runs when the constructor body makes the net objects.
class cAggregatorTest : public testing::Test
{
protected:
    cAggregatorTest()
    {
        QDir().mkpath(Path("logs"));
        // The log is written and closed before the logger is made on the same folder, so the
        // logger starts with an entry from an earlier run. " :: " separates the fields, and the
        // second one is the text that the tests look for.
        QFile log(Path("logs/VantorEventLog.log"));
        log.open(QIODevice::WriteOnly);
        log.write("2024-01-01T00:00:00 :: old entry :: 3 :: -1\n");
        log.close();
        mController.reset(new cEventLoggerController(
            new cFileEventLogger(QDir(Path("logs")), "VantorEventLog.log", QDir(Path("data/ExportedEventLogs/Vantor")))));
        // The logger has finished starting before the server and the aggregator are made. The lock
        // below is taken after this wait and held to the end of the constructor.
        mController->GetEventLogger()->WaitForStartUp();
        cSyscallPollLocker lock;
        mServer = MakeNetObject<cEventLogServer>(EventLogProtocol::OBJECT_NAME);
        mServer->SetArchiveTempFilePath(Path("server/EventLogs.tar.gz"));
        mAggregator.reset(new cEventLogAggregator("Event Log Form"));
        sEventLogGatherPaths paths;
        // The logger's export folder, data/ExportedEventLogs/Vantor, lies below mExportParent, so
        // the copy made by a gathering can be checked there. All the paths are below mTemp and
        // leave the machine's own folders alone.
        paths.mExportParent = Path("data/ExportedEventLogs");
        paths.mStageBoxExport = Path("data/ExportedEventLogs/RirizOdu/");
        paths.mExportBase = Path("data/");
        paths.mTarTemp = Path("data/EventLogs.tar.gz");
        mAggregator->SetPaths(paths);
    }
    // Teardown runs against the order of making: the aggregator, then the server under the lock,
    // then the deferred deletes while the core still exists, then the core, and last the logger
    // that the server worked on.
    ~cAggregatorTest() override
    {
        {
            cSyscallPollLocker lock;
            mAggregator.reset();
            mServer.reset();
        }
        // The server's file sender goes by a deferred delete.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mCore.reset();
        mController.reset();
    }

    QString Path(const QString &relative) const { return mTemp.path() + QLatin1Char('/') + relative; }

    // Ticks the core while the GUI thread's share runs, until `done`.
    static bool Run(const std::function<bool()> &done, int timeoutMs = WaitLimits::ConditionMs())
    {
        // Each round ticks the core once, gives the Qt event loop 5 ms and then asks `done`, so
        // both sides advance on the one thread. Waiting without the tick would leave the core
        // standing still. The result is false when the time runs out.
        return QTest::qWaitFor(
            [&] {
                cCoreRunner::Tick();
                QTest::qWait(5);
                return done();
            },
            timeoutMs);
    }

    // Declared first and so destroyed last: the folder is removed after the logger that writes in
    // it has gone.
    QTemporaryDir mTemp;
    std::unique_ptr<cEventLoggerController> mController;
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    tNetObjectPtr<cEventLogServer> mServer;
    std::unique_ptr<cEventLogAggregator> mAggregator;
};
} // namespace

TEST_F(cEventLogClientTest, HeldBackEntriesArePassedOnOnlyIfNewerThanThePriorList)
{
    {
        cSyscallPollLocker lock;
        mServer.reset(new cListener("Raw Server", NUMBER_OF_PARAMETERS));
        mClient = MakeNetObject<cEventLogClient>("Home Screen Vantor Event Log Client");
    }
    // The spies are attached before the client is linked, so nothing the link sets off can be
    // missed.
    QSignalSpy prior(mClient.get(), &cEventLogClient::PriorEventsOccurred);
    QSignalSpy occurred(mClient.get(), &cEventLogClient::EventOccurred);
    mClient->LinkToServer("Raw Server", false, false);
    ASSERT_TRUE(cCoreRunner::Settle());

    // Traced through: 5 and 7 arrive before the prior list is complete and are held. The list ends
    // with 6, so 5 is dropped as already listed and 7 is passed on. 9 arrives afterwards and goes
    // straight through, which gives 7, 9.
    Send(ELS_NEW_EVENT, {Entry(5)});
    Send(ELS_NEW_EVENT, {Entry(7)});
    EXPECT_EQ(occurred.count(), 0) << "held back until the prior list is complete";
    // The first part holds nothing but negative numbers. It is still signalled, as an empty list
    // with the last-part flag false, which is why two prior signals are expected.
    Send(ELS_PRIOR_EVENTS, {Entry(-2), Entry(-1)}, 0);
    Send(ELS_PRIOR_EVENTS, {Entry(5), Entry(6)}, 1);
    Send(ELS_PRIOR_EVENTS, {Entry(8)}, 1); // ignored once complete
    Send(ELS_NEW_EVENT, {Entry(9)});

    ASSERT_TRUE(QTest::qWaitFor([&] { return occurred.count() >= 2; }, WaitLimits::ConditionMs()));
    ASSERT_EQ(prior.count(), 2);
    EXPECT_EQ(Numbers(prior[0].at(0).value<QList<sTraceEvent>>()), QList<int>()) << "earlier runs omitted";
    EXPECT_FALSE(prior[0].at(1).toBool());
    EXPECT_EQ(Numbers(prior[1].at(0).value<QList<sTraceEvent>>()), QList<int>({5, 6}));
    EXPECT_TRUE(prior[1].at(1).toBool());
    QList<int> passed;
    for (const QList<QVariant> &arguments : occurred)
        passed.append(arguments.at(0).value<sTraceEvent>().mSequenceNumber);
    EXPECT_EQ(passed, QList<int>({7, 9}));
}

// Archive parts and exported files go to the GUI thread as copies: a client
// deleted before the event loop takes them (a page closed, the program
// ending) frees them with the queued calls. The leak check at the end of the
// run sees any that is not.
TEST_F(cEventLogClientTest, PartsStillOnTheirWayWhenTheClientGoesAreFreed)
{
    {
        cSyscallPollLocker lock;
        mServer.reset(new cListener("Raw Server", NUMBER_OF_PARAMETERS));
        mClient = MakeNetObject<cEventLogClient>("Closing Page Vantor Event Log Client");
    }
    // Three messages of each kind are posted straight to the client's handle, with no request from
    // the client before them. The 64 zero bytes are mere filler, as the test looks at no content.
    for (UWORD method : {ELS_LOG_ARCHIVE_PART, ELS_LOG_TRANSFER_DATA})
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(cCoreRunner::Post(mClient->GetHandle(), method, std::vector<UBYTE>(64, 0), mServer->GetHandle()));
    ASSERT_TRUE(cCoreRunner::Settle());
    // The client is destroyed under the lock as soon as the messages have settled, without a wait
    // for its signals.
    cSyscallPollLocker lock;
    mClient.reset();
}

TEST_F(cAggregatorTest, LinkedClientSeesEarlierRunsAndNewEntriesTagged)
{
    QSignalSpy prior(mAggregator.get(), &cEventLogAggregator::PriorEventsOccurredFromAggregator);
    QSignalSpy occurred(mAggregator.get(), &cEventLogAggregator::EventOccurredFromAggregator);
    mAggregator->Link(true, true);
    ASSERT_TRUE(Run([&] { return prior.count() >= 1; }));
    const QList<sTraceEvent> events = prior[0].at(0).value<QList<sTraceEvent>>();
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events.first().GetText(), "old entry");
    EXPECT_EQ(prior[0].at(3).toString(), "Vantor");
    EXPECT_EQ(prior[0].at(2).value<eEventLogSources>(), EL_SOURCE_SELF);

    mController->GetEventLogger()->EventLoggerReportEvent("fresh");
    // Other entries may be signalled as well, so the wait searches all signals for the text
    // instead of counting them.
    ASSERT_TRUE(Run([&] {
        for (const QList<QVariant> &arguments : occurred)
            if (arguments.at(0).value<sTraceEvent>().GetText() == "fresh")
                return true;
        return false;
    }));
}

TEST_F(cAggregatorTest, LocalOnlyGatheringCompletesOnItsOwnCopyAndIgnoresASecondCall)
{
    QSignalSpy done(mAggregator.get(), &cEventLogAggregator::AllEventLogsCopied);
    mAggregator->Link(false, true);
    // Gathering starts once the system builder is idle, so the links asked for by Link are no
    // longer being made.
    ASSERT_TRUE(Run([] { return !gSystemBuilder->IsBusy(); }));
    mAggregator->SafeCopyLogFiles();
    mAggregator->SafeCopyLogFiles();
    ASSERT_TRUE(Run([&] { return done.count() >= 1; }));
    // The first completion ends the wait above. These further 100 ms give a second one, from the
    // repeated call, time to show before the count is checked to be exactly 1.
    QTest::qWait(100);
    ASSERT_EQ(done.count(), 1);
    EXPECT_TRUE(done[0].at(0).toBool());
    EXPECT_TRUE(QFile::exists(Path("data/ExportedEventLogs/Vantor/VantorEventLog.log")));
    EXPECT_TRUE(mAggregator->AreAllEventLogsCopied());

    // A later gathering runs again from a clean state.
    mAggregator->SafeCopyLogFiles();
    ASSERT_TRUE(Run([&] { return done.count() >= 2; }));
    EXPECT_TRUE(done[1].at(0).toBool());
}

TEST_F(cAggregatorTest, SilentSurfaceEndsTheGatheringAsFailedInsteadOfForever)
{
    QSignalSpy done(mAggregator.get(), &cEventLogAggregator::AllEventLogsCopied);
    mAggregator->Link(false, true);
    // The query reports a surface, but nothing in this fixture answers for one, so the gathering
    // can end only by its time limits, shortened here to keep the test quick.
    mAggregator->SetRemoteSystemQuery([] {
        sEventLogRemoteSystem remote;
        remote.mHasSurface = true;
        return remote;
    });
    mAggregator->SetTimeLimits(100, 600);
    mAggregator->SafeCopyLogFiles();
    ASSERT_TRUE(Run([&] { return done.count() >= 1; }));
    EXPECT_FALSE(done[0].at(0).toBool());
    // True after a failure too: it tells that the gathering is over, while the signal's argument
    // tells whether it succeeded.
    EXPECT_TRUE(mAggregator->AreAllEventLogsCopied());
}

TEST_F(cAggregatorTest, ExportedFilesAndTheArchiveReachTheClient)
{
    mAggregator->Link(false, true);
    cEventLogClient *client = mAggregator->GetClient(EL_SOURCE_SELF)->GetClient();
    {
        // What the remote connection adds for clients that fetch archives.
        sParameterLinkingCommand command;
        command.SetSourcePath(client->GetName());
        command.SetDestinationPath(EventLogProtocol::OBJECT_NAME);
        command.mSourceParam = ELS_GET_LOG_ARCHIVE;
        command.mDestParam = ELS_GET_LOG_ARCHIVE;
        cSyscallPollLocker lock;
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
    QSignalSpy copied(client, &cEventLogClient::EventLogsCopied);
    // Waits until the added link has been worked off, since the archive request further down
    // travels over it.
    ASSERT_TRUE(Run([] { return !gSystemBuilder->IsBusy(); }));
    // The order matters: the copy puts the log into the export folder, and the transfer and the
    // archive then deliver what is there.
    client->SafeCopyEvents();
    ASSERT_TRUE(Run([&] { return copied.count() >= 1; }));

    QSignalSpy transferred(client, &cEventLogClient::TransferEventLogsComplete);
    client->StartEventsTransfer(Path("received"));
    ASSERT_TRUE(Run([&] { return transferred.count() >= 1; }));
    EXPECT_TRUE(transferred[0].at(0).toBool());
    QFile received(Path("received/VantorEventLog.log"));
    ASSERT_TRUE(received.open(QIODevice::ReadOnly));
    EXPECT_TRUE(received.readAll().contains("old entry"));

    QSignalSpy archived(client, &cEventLogClient::EventLogsReceived);
    client->GetEventLogs(Path("archive.tar.gz"));
    ASSERT_TRUE(Run([&] { return archived.count() >= 1; }));
    EXPECT_TRUE(archived[0].at(0).toBool());
    // The entry's name inside the archive is relative to the data folder, so it starts with
    // ExportedEventLogs and carries no temporary path.
    EXPECT_TRUE(cArchiveManager::GetFileList(Path("archive.tar.gz"))
                    .contains("ExportedEventLogs/Vantor/VantorEventLog.log"));
}
