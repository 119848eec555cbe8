// A net object linked to one "Event Log Server": reports the server's
// earlier entries and then each new one, without duplicates, and asks it to
// delete, copy, archive or send its logs.
//
// Belongs to the GUI thread (slots and signal receivers run there); its
// EntrypointMessage runs on the dispatch thread. Create and delete it
// holding the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/FileEventLogger/TraceEvent.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class cJTNetFileTransfer;

class cEventLogClient : public QObject, public cNetObject
{
    Q_OBJECT
public:
    explicit cEventLogClient(const char *name, QObject *parent = nullptr);
    ~cEventLogClient() override;
    cEventLogClient(const cEventLogClient &) = delete;
    cEventLogClient &operator=(const cEventLogClient &) = delete;

    // Queues the links to `serverName` ("host/Event Log Server" for another
    // unit). Without includeEarlierRuns, entries read back from the log
    // files (numbered below zero) are dropped. Any thread.
    void LinkToServer(const char *serverName, bool includeEarlierRuns, bool copyControls);

    // Requests; any thread.
    void RemoveAllEvents();
    void SafeCopyEvents();
    // The server's log archive, written to archivePath. GUI thread.
    void GetEventLogs(const QString &archivePath);
    // The server's exported files, written into folder. GUI thread.
    void StartEventsTransfer(const QString &folder);

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;

signals:
    void EventOccurred(sTraceEvent event);
    void PriorEventsOccurred(QList<sTraceEvent> events, bool complete);
    void EventLogsCleared();
    void EventLogsCopied();
    void EventLogsReceived(bool received);
    void TransferEventLogsComplete(bool complete);

private:
    // A copy of `message` handed to `handler` on the GUI thread.
    void OnGUIThread(const cJTNetMessage &message, void (cEventLogClient::*handler)(const cJTNetMessage &));
    // GUI thread.
    void EventLogPartReceived(const cJTNetMessage &message);
    void ReceivedEventFileTransfer(const cJTNetMessage &message);
    void LinkCopyControls(const char *serverName);
    void SendRequest(UWORD method);
    void NewEntry(const cJTNetMessage &message);
    void PriorBatch(const cJTNetMessage &message);

    // Dispatch thread.
    bool mPriorListComplete = false;
    bool mOmitEarlierRuns = false;
    QList<sTraceEvent> mPendingEvents;
    int mHighestSequenceNumber = 0;
    // GUI thread.
    QString mArchivePath;
    bool mExpectingArchive = false;
    bool mFirstArchivePart = true;
    bool mArchiveWriteFailed = false;
    QString mTransferDirectory;
    std::unique_ptr<cJTNetFileTransfer> mFileTransfer;
};
