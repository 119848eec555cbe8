// The event log server on a running core, fed by the real event logger,
// answering a recording net object that stands for a client.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/EventLogServer/EventLogServer.h"

#include "Support/CoreHarness.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "QVTCommon/Protocol/EventLogProtocol.h"
#include "QVTCommon/FileEventLogger/BaseEventLogger.h"
#include "QVTCommon/FileEventLogger/EventLoggerController.h"
#include "QVTCommon/FileEventLogger/MemoryEventLogger.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace EventLogProtocol;

namespace
{
// Asks the system builder to link one method of a named source object to the same method of a
// named destination. The list is changed under the poll lock. With sync set, the destination also
// gets the current content without requesting it; otherwise it hears only what is sent later.
void Link(const char *source, const char *destination, UWORD method, bool sync = false)
{
    sParameterLinkingCommand command;
    command.SetSourcePath(source);
    command.SetDestinationPath(destination);
    command.mSourceParam = method;
    command.mDestParam = method;
    command.mSync = sync ? 1 : 0;
    cSyscallPollLocker lock;
    gSystemBuilder->AddLinkCommandToList(command, false);
}

// Decodes a prior-events batch: byte 0 is the final-batch flag, bytes 1 and 2 hold the entry
// count, and the entries follow the header. Entries vary in length, so each unpack returns the
// offset at which the next one starts.
QList<sTraceEvent> Unpack(const sReceived &batch)
{
    cJTNetMessage message(UWORD(batch.mPayload.size()));
    for (size_t i = 0; i < batch.mPayload.size(); ++i)
        message.SetDataBufferUBYTE(batch.mPayload[i], int(i));
    QList<sTraceEvent> events;
    const int count = message.GetDataBufferUWORD(1);
    UWORD offset = PRIOR_EVENTS_HEADER_LENGTH;
    for (int i = 0; i < count; ++i)
    {
        sTraceEvent event;
        offset = event.UnpackJTNetMessage(message, offset);
        events.append(event);
    }
    return events;
}

// The text of the entry that a new-entry message carries.
QString NewEventText(const sReceived &received)
{
    cJTNetMessage message(UWORD(received.mPayload.size()));
    for (size_t i = 0; i < received.mPayload.size(); ++i)
        message.SetDataBufferUBYTE(received.mPayload[i], int(i));
    sTraceEvent event;
    // A new-entry message has no header, so its single entry starts at offset 0.
    event.UnpackJTNetMessage(message, 0);
    return event.GetText();
}

// Runs a real core, logger and server with a listener as the client. The core starts in its member
// initializer, before the constructor body makes the logger. Tests create the server themselves,
// so that entries can be reported before it exists.
class cEventLogServerTest : public testing::Test
{
protected:
    cEventLogServerTest()
    {
        mController.reset(cEventLoggerController::InitEventLogger(new cMemoryEventLogger));
        mLogger = mController->GetEventLogger();
    }
    ~cEventLogServerTest() override
    {
        {
            // The server and client go first, under the poll lock and while the core still runs.
            // The inner block releases the lock before the core is stopped, and the controller
            // goes last so that the logger outlives its users.
            cSyscallPollLocker lock;
            mServer.reset();
            mClient.reset();
        }
        // The file senders go by deferred deletes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mCore.reset();
        mController.reset();
    }

    void MakeServerAndClient()
    {
        cSyscallPollLocker lock;
        mServer = MakeNetObject<cEventLogServer>(EventLogProtocol::OBJECT_NAME);
        // The archive file lies in the fixture's temporary directory, where a test can also place
        // one by hand.
        mServer->SetArchiveTempFilePath(mTemp.path() + "/EventLogs.tar.gz");
        mClient.reset(new cListener("Test Event Log Client", NUMBER_OF_PARAMETERS));
    }

    // Runs the GUI thread's share until the client has `count` messages of `method`.
    std::vector<sReceived> Await(UWORD method, size_t count)
    {
        // Gathers matching messages over several passes. Messages of other methods taken on the
        // way are discarded, so a test has to wait for one kind before it triggers the next. A
        // timeout is not reported here: the result is then shorter than `count`, and it can also
        // be longer, so callers check the size.
        std::vector<sReceived> matching;
        (void)QTest::qWaitFor(
            [&] {
                for (const sReceived &received : mClient->Take())
                    if (received.mMethod == method)
                        matching.push_back(received);
                return matching.size() >= count;
            },
            WaitLimits::ConditionMs());
        return matching;
    }

    // The entry is in the logger's list once a prior-list request sees it.
    void Report(const QString &text)
    {
        mLogger->EventLoggerReportEvent(text.toUtf8().constData());
    }

    // Declared first and so destroyed last: the directory outlasts the server that uses a file in
    // it.
    QTemporaryDir mTemp;
    std::unique_ptr<cEventLoggerController> mController;
    // Not owned; valid only until mController is reset.
    cBaseEventLogger *mLogger = nullptr;
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    tNetObjectPtr<cEventLogServer> mServer;
    std::unique_ptr<cListener> mClient;
};
} // namespace

TEST_F(cEventLogServerTest, SyncedLinkBringsTheWholeListOldestFirst)
{
    // Both entries are reported before the server exists, so they can reach the client only
    // through the logger's stored list.
    Report("one");
    Report("two");
    MakeServerAndClient();
    Link(EventLogProtocol::OBJECT_NAME, "Test Event Log Client", ELS_PRIOR_EVENTS, true);
    const std::vector<sReceived> batches = Await(ELS_PRIOR_EVENTS, 1);
    ASSERT_EQ(batches.size(), 1u);
    // A first byte of 1 marks the last batch; here it is also the only one.
    EXPECT_EQ(batches[0].mPayload[0], 1);
    QStringList texts;
    for (const sTraceEvent &event : Unpack(batches[0]))
        texts.append(event.GetText());
    EXPECT_EQ(texts, QStringList({"one", "two"}));
}

TEST_F(cEventLogServerTest, EmptyListStillGetsAFinalBatch)
{
    MakeServerAndClient();
    // The client's handle is passed as the sender, which is how the answer finds it without a
    // link.
    ASSERT_TRUE(cCoreRunner::Post(mServer->GetHandle(), ELS_REQUEST_PRIOR_EVENTS, {}, mClient->GetHandle()));
    const std::vector<sReceived> batches = Await(ELS_PRIOR_EVENTS, 1);
    ASSERT_EQ(batches.size(), 1u);
    // The final flag is set and the two count bytes are zero, so a client can tell an empty list
    // from an answer still on its way.
    EXPECT_EQ(batches[0].mPayload, std::vector<UBYTE>({1, 0, 0}));
}

TEST_F(cEventLogServerTest, BatchesStayWithinTheMessageLimit)
{
    // Each entry packs to 500 bytes: 79 fit in 39,999 bytes with the header.
    for (int i = 0; i < 80; ++i)
        Report(QString("%1").arg(i, 476, 10, QLatin1Char('0')));
    MakeServerAndClient();
    ASSERT_TRUE(cCoreRunner::Post(mServer->GetHandle(), ELS_REQUEST_PRIOR_EVENTS, {}, mClient->GetHandle()));
    const std::vector<sReceived> batches = Await(ELS_PRIOR_EVENTS, 2);
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].mPayload[0], 0);
    EXPECT_EQ(Unpack(batches[0]).size(), 79);
    EXPECT_EQ(batches[0].mPayload.size(), 3u + 79u * 500u);
    EXPECT_EQ(batches[1].mPayload[0], 1);
    ASSERT_EQ(Unpack(batches[1]).size(), 1);
    EXPECT_EQ(Unpack(batches[1])[0].GetText().toInt(), 79);
}

TEST_F(cEventLogServerTest, NewEntriesGoOutOneMessageEachInOrder)
{
    MakeServerAndClient();
    Link(EventLogProtocol::OBJECT_NAME, "Test Event Log Client", ELS_NEW_EVENT);
    // The link has to be in place before the first report, or the entry could go out with nobody
    // listening.
    ASSERT_TRUE(cCoreRunner::Settle());
    Report("first");
    Report("second");
    std::vector<sReceived> events;
    (void)QTest::qWaitFor(
        [&] {
            // New entries leave the server on a tick, so the loop must keep ticking as well as
            // serving the GUI thread.
            cCoreRunner::Tick();
            QTest::qWait(10);
            for (const sReceived &received : mClient->Take())
                if (received.mMethod == ELS_NEW_EVENT)
                    events.push_back(received);
            return events.size() >= 2;
        },
        WaitLimits::ConditionMs());
    ASSERT_EQ(events.size(), 2u);
    QStringList texts;
    for (const sReceived &received : events)
        texts.append(NewEventText(received));
    EXPECT_EQ(texts, QStringList({"first", "second"}));
}

TEST_F(cEventLogServerTest, ArchiveGoesOutInPartsWithTheBytesStillToCome)
{
    struct sCase
    {
        const char *mName;
        int mSize;
        std::vector<std::pair<int, ULONG>> mParts; // data bytes, bytes still to come
    };
    // A part holds at most 39,996 data bytes behind a 4-byte count of what follows it. A file of
    // 39,997 bytes therefore goes as 39,996 with 1 still to come, then 1 with 0 to come.
    const sCase cases[] = {
        {"exactly one part", 39996, {{39996, 0}}},
        {"one byte more", 39997, {{39996, 1}, {1, 0}}},
    };
    MakeServerAndClient();
    const QString temp = mTemp.path() + "/EventLogs.tar.gz";
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        QByteArray content(c.mSize, '\0');
        for (int i = 0; i < c.mSize; ++i)
            content[i] = char(i * 13);
        QFile file(temp);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        // Stands in for an archive request: the client is entered as the waiting requester, and
        // LogsArchived then sends the hand-made file to it.
        mServer->SetEventLogsReplyInfo(LOCAL_CONNECTION_ID, mClient->GetHandle());
        mServer->LogsArchived(true);
        const std::vector<sReceived> parts = Await(ELS_LOG_ARCHIVE_PART, c.mParts.size());
        ASSERT_EQ(parts.size(), c.mParts.size());
        QByteArray joined;
        for (size_t i = 0; i < parts.size(); ++i)
        {
            const std::vector<UBYTE> &payload = parts[i].mPayload;
            ASSERT_EQ(payload.size(), size_t(c.mParts[i].first) + 4);
            // The count is sent high byte first. Each byte is widened before its shift, so that a
            // top byte of 0x80 or more does not overflow an int.
            const ULONG toCome = ULONG(payload[0]) << 24 | ULONG(payload[1]) << 16 | ULONG(payload[2]) << 8 | payload[3];
            EXPECT_EQ(toCome, c.mParts[i].second);
            joined.append(reinterpret_cast<const char *>(payload.data()) + 4, int(payload.size()) - 4);
        }
        EXPECT_EQ(joined, content);
        EXPECT_FALSE(QFile::exists(temp));
        UWORD connection = 0, handle = 0;
        // After the last part the requester's place is cleared, which frees the server for the
        // next request.
        mServer->GetEventLogsReplyInfo(&connection, &handle);
        EXPECT_EQ(connection, INVALID_CONNECTION_ID);
        EXPECT_EQ(handle, INVALID_HANDLE);
    }
}

TEST_F(cEventLogServerTest, FailedArchiveGivesOneEmptyFailureAndABusyServerRefuses)
{
    MakeServerAndClient();
    // The memory logger cannot archive: the request is answered with 0x100A.
    ASSERT_TRUE(cCoreRunner::Post(mServer->GetHandle(), ELS_GET_LOG_ARCHIVE, {}, mClient->GetHandle()));
    std::vector<sReceived> failures = Await(ELS_LOG_ARCHIVE_FAILED, 1);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].mPayload.empty());

    mServer->SetEventLogsReplyInfo(LOCAL_CONNECTION_ID, 4321); // another requester is waiting
    ASSERT_TRUE(cCoreRunner::Post(mServer->GetHandle(), ELS_GET_LOG_ARCHIVE, {}, mClient->GetHandle()));
    // The refusal goes to the new requester at once and must not overwrite the reply address of
    // the one already waiting.
    failures = Await(ELS_LOG_ARCHIVE_FAILED, 1);
    EXPECT_EQ(failures.size(), 1u);
    UWORD connection = 0, handle = 0;
    mServer->GetEventLogsReplyInfo(&connection, &handle);
    EXPECT_EQ(handle, 4321) << "the first requester keeps its place";
}

TEST_F(cEventLogServerTest, TransferOfNothingIsStillAnswered)
{
    MakeServerAndClient();
    ASSERT_TRUE(cCoreRunner::Post(mServer->GetHandle(), ELS_REQUEST_LOG_TRANSFER, {}, mClient->GetHandle()));
    const std::vector<sReceived> complete = Await(ELS_LOG_TRANSFER_COMPLETE, 1);
    ASSERT_EQ(complete.size(), 1u);
    // The completion message comes even when there is nothing to transfer, with a single zero byte
    // as its payload, so the requester is not left waiting.
    EXPECT_EQ(complete[0].mPayload, std::vector<UBYTE>({0}));
}

TEST_F(cEventLogServerTest, ClearAndCopyNoticesReachListeners)
{
    MakeServerAndClient();
    Link(EventLogProtocol::OBJECT_NAME, "Test Event Log Client", ELS_LOGS_CLEARED);
    Link(EventLogProtocol::OBJECT_NAME, "Test Event Log Client", ELS_LOGS_COPIED);
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(cCoreRunner::Post(mServer->GetHandle(), ELS_REMOVE_ALL_LOGS, {}, mClient->GetHandle()));
    EXPECT_EQ(Await(ELS_LOGS_CLEARED, 1).size(), 1u);
    // Called only after the cleared notice has arrived, because the wait for that notice would
    // discard a copied notice taken in the same pass.
    mServer->LogsCopied();
    EXPECT_EQ(Await(ELS_LOGS_COPIED, 1).size(), 1u);
}

// More new entries than the server keeps: the oldest give way to one
// "N events dropped" entry, and each tick sends a bounded share, so a flood
// of errors neither grows the program nor holds its GUI thread.
TEST_F(cEventLogServerTest, AFloodOfNewEntriesIsBoundedCountedAndSentInShares)
{
    constexpr int EXTRA = 7;
    MakeServerAndClient();
    Link(EventLogProtocol::OBJECT_NAME, "Test Event Log Client", ELS_NEW_EVENT);
    ASSERT_TRUE(cCoreRunner::Settle());
    // Entries go straight into the server, with no tick requested in between, so the queue has to
    // overflow by exactly EXTRA.
    for (int i = 0; i < cEventLogServer::MAX_QUEUED_EVENTS + EXTRA; ++i)
    {
        sTraceEvent event;
        event.mTime = QDateTime::currentDateTime();
        event.SetText(QString::number(i));
        event.mLevel = EventLogger::EVENT_LOG_ERROR;
        event.mSequenceNumber = i;
        mServer->NewEvent(event);
    }
    const auto texts = [](const std::vector<sReceived> &received) {
        QStringList result;
        for (const sReceived &one : received)
            result.append(NewEventText(one));
        return result;
    };

    ASSERT_TRUE(cCoreRunner::Tick());
    // The one tick's share goes out on this (the GUI) thread; no tick
    // follows until it is all heard.
    std::vector<sReceived> events;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const sReceived &received : mClient->Take())
                if (received.mMethod == ELS_NEW_EVENT)
                    events.push_back(received);
            return events.size() >= size_t(cEventLogServer::MAX_EVENTS_PER_TICK);
        },
        WaitLimits::ConditionMs()));
    // One tick sends exactly its share, and the notice of dropped entries counts towards it.
    ASSERT_EQ(events.size(), size_t(cEventLogServer::MAX_EVENTS_PER_TICK));
    // Entries 0 to 6 were dropped, so the notice says 7 and the first entry to survive is number
    // 7.
    EXPECT_EQ(texts(events).front(), QString("%1 events dropped").arg(EXTRA));
    EXPECT_EQ(texts(events).at(1), QString::number(EXTRA));

    (void)QTest::qWaitFor(
        [&] {
            cCoreRunner::Tick();
            QTest::qWait(5);
            for (const sReceived &received : mClient->Take())
                if (received.mMethod == ELS_NEW_EVENT)
                    events.push_back(received);
            return events.size() >= size_t(cEventLogServer::MAX_QUEUED_EVENTS + 1);
        },
        WaitLimits::ConditionMs());
    // The total is the full queue plus the one notice; the first tick's share is already in
    // `events`.
    ASSERT_EQ(events.size(), size_t(cEventLogServer::MAX_QUEUED_EVENTS + 1));
    const QStringList all = texts(events);
    EXPECT_EQ(all.back(), QString::number(cEventLogServer::MAX_QUEUED_EVENTS + EXTRA - 1));
    // The seven losses are merged into one notice instead of giving one each.
    EXPECT_EQ(all.filter("events dropped").size(), 1);
}
