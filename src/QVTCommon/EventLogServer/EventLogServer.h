// The net object "Event Log Server" through which the process-wide event log
// is reached by linked clients, here and over the network: new entries,
// the earlier entries on request, and the requests to delete, copy, archive
// and send the logs.
//
// Belongs to the GUI thread (every slot runs there); the net-object handlers
// run on the dispatch thread. Create and delete it holding the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/FileEventLogger/BoundedEventQueue.h"
#include "QVTCommon/FileEventLogger/TraceEvent.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <string>

class cJTNetFileSenderWithoutSeek;

class cEventLogServer : public QObject, public cNetObject
{
    Q_OBJECT
public:
    // New entries waiting to go out. Beyond this the oldest give way to one
    // "N events dropped" entry: a flood of entries (a peer provoking errors)
    // costs neither memory without end nor a GUI thread busy for minutes.
    static constexpr int MAX_QUEUED_EVENTS = 2000;
    // Sent per action tick at most (50 a second each), so one tick's work
    // on the GUI thread, and each hold of the dispatch lock, stays short.
    static constexpr int MAX_EVENTS_PER_TICK = 50;

    explicit cEventLogServer(const char *name, QObject *parent = nullptr);
    ~cEventLogServer() override;
    cEventLogServer(const cEventLogServer &) = delete;
    cEventLogServer &operator=(const cEventLogServer &) = delete;

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connection, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Where the log archive is to go; 0xFFFF each when no request waits. Any thread.
    void GetEventLogsReplyInfo(UWORD *connection, UWORD *handle);
    void SetEventLogsReplyInfo(UWORD connection, UWORD handle);
    // Deletes the temporary archive, if any. Any thread.
    void CleanUpGetEventLogsTempFile();

    // The temporary archive (default: the data folder's "EventLogs.tar.gz").
    // Owner's thread, before requests arrive; for tests.
    void SetArchiveTempFilePath(const QString &path);

signals:
    void Ticked();

public slots:
    // Any thread: the logger's entries arrive on the logger thread.
    void NewEvent(sTraceEvent event);
    void ProcessEventQueue();
    void LogsCleared();
    void LogsCopied();
    void LogsArchived(bool archived);
    void SendPriorEventListSlot(QList<sTraceEvent> events, UWORD connection, UWORD handle, UWORD method);
    void TransferEventsLog(QStringList files, UWORD connection, UWORD handle);
    void TransferProgressCheck();
    void CleanUpTransferAfterFailure();

private:
    void RequestPriorEvents(UWORD connection, UWORD handle);
    // Informs every listener of `method`, holding the dispatch lock.
    void SendToListeners(cJTNetMessage &message);
    // To one object, holding the dispatch lock.
    void SendTo(UWORD connection, UWORD handle, UWORD method, const QByteArray &payload);
    void FinishTransfer(bool sent);

    // Shared with the logger's connection, which may still be delivering
    // an entry while the server goes.
    std::shared_ptr<cBoundedEventQueue> mEventQueue{std::make_shared<cBoundedEventQueue>(MAX_QUEUED_EVENTS)};
    QMetaObject::Connection mEventConnection;
    std::atomic<bool> mSendPosted{false}; // a Ticked() waits for the GUI thread
    QMutex mReplyMutex;
    UWORD mReplyConnectionId = INVALID_CONNECTION_ID; // guarded by mReplyMutex
    UWORD mReplyHandle = INVALID_HANDLE;               // guarded by mReplyMutex
    std::atomic<bool> mTransferBusy{false};  // from a 0x100B request to its 0x100D
    cJTNetFileSenderWithoutSeek *mFileSender = nullptr; // GUI thread
    std::string mFileSenderName;
    QString mArchiveTempPath;
};
