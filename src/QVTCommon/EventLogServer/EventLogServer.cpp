/*
 * Connects the process-wide event logger with net-object clients. New entries go from the logger
 * thread into mEventQueue, ActionTick notices them on the dispatch thread, and ProcessEventQueue
 * sends them from the GUI thread. Requests enter through EntrypointMessage, which hands the work
 * to the logger; the logger's signals then lead to the slots that reply. An archive and a file
 * transfer are each limited to one at a time, the archive by its stored reply address and the
 * transfer by mTransferBusy. Messages are built first, and the dispatch lock is taken just around
 * the sending.
 */
#include "QVTCommon/EventLogServer/EventLogServer.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/QT/JTNetFileSenderWithoutSeek.h"
#include "QVTCommon/Protocol/EventLogProtocol.h"
#include "QVTCommon/FileEventLogger/BaseEventLogger.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QVariant>

#include <cstring>

using namespace EventLogProtocol;

namespace
{
const char CONNECTION_ID_PROPERTY[] = "ConnectionId";
const char DESTINATION_HANDLE_PROPERTY[] = "DestinationHandle";
} // namespace

cEventLogServer::cEventLogServer(const char *name, QObject *parent)
    : QObject(parent), cNetObject(name, NUMBER_OF_PARAMETERS, true, false),
      mFileSenderName(std::string(name ? name : "") + " File Sender"),
      mArchiveTempPath(GetServicePaths().mEventLogsTarTempFilePath)
{
    // Queued connections store copies of their arguments, so Qt must know the event types before
    // such a signal is delivered.
    RegisterTraceEventMetaTypes();
    // ActionTick emits on the dispatch thread; queuing moves the sending to the thread this object
    // belongs to.
    connect(this, &cEventLogServer::Ticked, this, &cEventLogServer::ProcessEventQueue, Qt::QueuedConnection);
    cBaseEventLogger *logger = cBaseEventLogger::BaseEventLoggerInstance();
    // Without a logger the server still exists as a net object but receives no entries. That is
    // why the request handlers test the logger again before using it.
    if (!logger)
    {
        ERR_TRACE("Event log server %s has no event logger", name ? name : "");
        return;
    }
    // Taken on the logger thread straight into the bounded queue: a queued
    // connection would keep a copy of every entry in the GUI thread's
    // event queue, however many a flood makes.
    const std::shared_ptr<cBoundedEventQueue> queue = mEventQueue;
    // The context object is the logger, not this server, so Qt does not break the connection when
    // the server is destroyed; the destructor does it through mEventConnection. The lambda holds
    // the queue by shared pointer and never touches the server, so a delivery already under way
    // still has a valid queue.
    mEventConnection = connect(
        logger, &cBaseEventLogger::EventOccurred, logger, [queue](sTraceEvent event) { queue->Push(event); },
        Qt::DirectConnection);
    connect(logger, &cBaseEventLogger::EventLogsCleared, this, &cEventLogServer::LogsCleared, Qt::QueuedConnection);
    connect(logger, &cBaseEventLogger::EventLogsCopied, this, &cEventLogServer::LogsCopied);
    connect(logger, &cBaseEventLogger::EventLogsArchived, this, &cEventLogServer::LogsArchived);
    connect(logger, &cBaseEventLogger::RequestFileTransfer, this, &cEventLogServer::TransferEventsLog,
            Qt::QueuedConnection);
    // Connected once for good: every reply carries its requester's address,
    // so overlapping requests are each answered once, to their own sender.
    connect(logger, &cBaseEventLogger::SendPriorEventList, this, &cEventLogServer::SendPriorEventListSlot,
            Qt::QueuedConnection);
}

cEventLogServer::~cEventLogServer()
{
    disconnect(mEventConnection);
    cSyscallPollLocker lock;
    if (mFileSender)
        mFileSender->UnregisterAndDeleteLater();
    mFileSender = nullptr;
}

void cEventLogServer::SetArchiveTempFilePath(const QString &path)
{
    mArchiveTempPath = path;
}

void cEventLogServer::GetEventLogsReplyInfo(UWORD *connection, UWORD *handle)
{
    // Both halves are copied under one lock, so a caller cannot get the connection of one request
    // with the handle of another. Neither pointer may be null.
    QMutexLocker lock(&mReplyMutex);
    *connection = mReplyConnectionId;
    *handle = mReplyHandle;
}

void cEventLogServer::SetEventLogsReplyInfo(UWORD connection, UWORD handle)
{
    QMutexLocker lock(&mReplyMutex);
    mReplyConnectionId = connection;
    mReplyHandle = handle;
}

void cEventLogServer::CleanUpGetEventLogsTempFile()
{
    if (QFileInfo::exists(mArchiveTempPath) && !QFile::remove(mArchiveTempPath))
        ERR_TRACE("Unable to remove event logs temp file");
}

void cEventLogServer::SendToListeners(cJTNetMessage &message)
{
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mSource = INVALID_HANDLE;
    cSyscallPollLocker lock;
    InformOtherObjects(message);
}

void cEventLogServer::SendTo(UWORD connection, UWORD handle, UWORD method, const QByteArray &payload)
{
    // The length travels as a UWORD, so a payload must not exceed 65535 bytes. An empty one is
    // valid and makes a message that says everything through its method.
    cJTNetMessage message(UWORD(payload.size()));
    message.SetLength(UWORD(payload.size()));
    if (!payload.isEmpty())
        memcpy(message.GetDataBuffer(), payload.constData(), size_t(payload.size()));
    message.mConnectionId = connection;
    message.mDestination = handle;
    message.mSource = GetHandle();
    message.mMethod = method;
    // Taken after the message is filled, so copying the payload does not lengthen the hold on the
    // dispatch lock.
    cSyscallPollLocker lock;
    SyscallSendMessage(message);
}

// ---- new entries ----

void cEventLogServer::NewEvent(sTraceEvent event)
{
    mEventQueue->Push(event);
}

// Runs on the dispatch thread and sends nothing itself. An empty queue leaves mSendPosted alone;
// otherwise the exchange raises it, and only the tick that found it down emits.
void cEventLogServer::ActionTick()
{
    // One Ticked() waiting at a time: a GUI thread that falls behind finds
    // one request to send, not one per tick it missed.
    if (!mEventQueue->IsEmpty() && !mSendPosted.exchange(true, std::memory_order_acq_rel))
        emit Ticked();
}

void cEventLogServer::ProcessEventQueue()
{
    // Lowered before the entries are taken, so a tick that comes during the sending can already
    // post the next run. With 120 entries waiting and no new ones, three runs send 50, 50 and 20.
    mSendPosted.store(false, std::memory_order_release);
    // The rest waits for the next tick.
    const QList<sTraceEvent> events = mEventQueue->Take(MAX_EVENTS_PER_TICK);
    for (const sTraceEvent &event : events)
    {
        cJTNetMessage message(event.PackJTNetMessageLength());
        message.SetLength(event.PackJTNetMessageLength());
        event.PackJTNetMessage(message, 0);
        message.mMethod = ELS_NEW_EVENT;
        SendToListeners(message);
    }
}

// ---- earlier entries ----

void cEventLogServer::RequestPriorEvents(UWORD connection, UWORD handle)
{
    cBaseEventLogger *logger = cBaseEventLogger::BaseEventLoggerInstance();
    if (!logger)
    {
        ERR_TRACE("No event logger for the prior event list");
        return;
    }
    // The answer comes back later through SendPriorEventListSlot. The method passed here is the
    // tag by which that slot recognises its own lists.
    logger->RequestPriorEventList(connection, handle, ELS_PRIOR_EVENTS);
}

void cEventLogServer::SendPriorEventListSlot(QList<sTraceEvent> events, UWORD connection, UWORD handle, UWORD method)
{
    if (method != ELS_PRIOR_EVENTS)
        return; // a list asked for by someone else
    int next = 0;
    // An empty list still gets its final batch, or the client would wait for ever.
    do
    {
        // Each pass gathers as many whole events as fit behind the header; next is the first event
        // not yet handled and end is one past the last that fits. An event is never split between
        // messages.
        int length = PRIOR_EVENTS_HEADER_LENGTH;
        int end = next;
        while (end < events.size() && length + events.at(end).PackJTNetMessageLength() <= MAX_PRIOR_EVENTS_LENGTH)
            length += events.at(end++).PackJTNetMessageLength();
        if (end == next && end < events.size())
        {
            ERR_TRACE("Event too long for a prior event batch, skipped");
            ++next;
            continue;
        }
        cJTNetMessage message{UWORD(length)};
        message.SetLength(UWORD(length));
        // Byte 0 is 1 when the batch reaches the end of the list, and the next two bytes hold its
        // event count. If three of five events fit, the first message carries 0 and 3, the second
        // 1 and 2. An empty list gives 1 and 0.
        message.SetDataBufferUBYTE(end >= events.size() ? 1 : 0, 0);
        message.SetDataBufferUWORD(UWORD(end - next), 1);
        UWORD offset = PRIOR_EVENTS_HEADER_LENGTH;
        for (int index = next; index < end; ++index)
            offset = events.at(index).PackJTNetMessage(message, offset);
        message.mConnectionId = connection;
        message.mDestination = handle;
        message.mSource = GetHandle();
        message.mMethod = method;
        {
            // Locked per batch, so other dispatch work can get in between the messages of a long
            // list.
            cSyscallPollLocker lock;
            SyscallSendMessage(message);
        }
        next = end;
    } while (next < events.size());
}

// ---- requests ----

void cEventLogServer::EntrypointMessage(cJTNetMessage &message)
{
    cBaseEventLogger *logger = cBaseEventLogger::BaseEventLoggerInstance();
    switch (message.mMethod)
    {
    case ELS_REQUEST_PRIOR_EVENTS:
        RequestPriorEvents(message.mConnectionId, message.mSource);
        return;
    case ELS_REMOVE_ALL_LOGS:
        if (logger)
            logger->PermanentlyRemoveAllLogs();
        return;
    case ELS_COPY_LOGS:
        if (logger)
            logger->CopyEventLogs();
        return;
    case ELS_GET_LOG_ARCHIVE:
    {
        // The stored reply address doubles as the busy mark: both halves must be invalid for a new
        // archive to start. LogsArchived puts them back to invalid after it has replied.
        UWORD connection = INVALID_CONNECTION_ID;
        UWORD handle = INVALID_HANDLE;
        GetEventLogsReplyInfo(&connection, &handle);
        if (connection != INVALID_CONNECTION_ID || handle != INVALID_HANDLE || !logger)
        {
            // One archive at a time: a second requester must not take the
            // first one's reply address.
            ERR_TRACE("Event log archive already in progress, request refused");
            SendTo(message.mConnectionId, message.mSource, ELS_LOG_ARCHIVE_FAILED, QByteArray());
            return;
        }
        // Stored before the logger is asked, because LogsArchived has no other way to learn who
        // wants the result.
        SetEventLogsReplyInfo(message.mConnectionId, message.mSource);
        // The converted path is a temporary, so the pointer is valid only until this call returns.
        logger->ArchiveEventLogs(mArchiveTempPath.toLocal8Bit().constData());
        return;
    }
    case ELS_REQUEST_LOG_TRANSFER:
    {
        bool idle = false;
        // Test and claim are one atomic step. With no logger the claim is not attempted, so the
        // flag stays as it was. An accepted request keeps it raised until TransferEventsLog finds
        // nothing to send or FinishTransfer ends the transfer.
        if (!logger || !mTransferBusy.compare_exchange_strong(idle, true))
        {
            ERR_TRACE("Event log transfer already in progress, request refused");
            const char failed = 0;
            SendTo(message.mConnectionId, message.mSource, ELS_LOG_TRANSFER_COMPLETE, QByteArray(&failed, 1));
            return;
        }
        logger->RequestEventLogTransfer(message.mConnectionId, message.mSource);
        return;
    }
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cEventLogServer::UpdateNewObject(UWORD connection, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // A link that names ELS_PRIOR_EVENTS on both sides counts as a request for the earlier
    // entries, handled just like an ELS_REQUEST_PRIOR_EVENTS message.
    if (destinationMethod == ELS_PRIOR_EVENTS && sourceMethod == ELS_PRIOR_EVENTS)
        RequestPriorEvents(connection, handle);
}

// ---- notices ----

void cEventLogServer::LogsCleared()
{
    cJTNetMessage message(0);
    message.mMethod = ELS_LOGS_CLEARED;
    SendToListeners(message);
}

void cEventLogServer::LogsCopied()
{
    cJTNetMessage message(0);
    message.mMethod = ELS_LOGS_COPIED;
    SendToListeners(message);
}

// ---- the archive ----

void cEventLogServer::LogsArchived(bool archived)
{
    UWORD connection = INVALID_CONNECTION_ID;
    UWORD handle = INVALID_HANDLE;
    // The signal says only whether archiving worked; the requester comes from the address stored
    // by EntrypointMessage. Without one there is nobody to reply to, and only the temporary file
    // is removed.
    GetEventLogsReplyInfo(&connection, &handle);
    if (connection == INVALID_CONNECTION_ID || handle == INVALID_HANDLE)
    {
        ERR_TRACE("Invalid reply destination for event log archive");
        CleanUpGetEventLogsTempFile();
        return;
    }
    QFile archive(mArchiveTempPath);
    if (!archived || !archive.open(QIODevice::ReadOnly))
    {
        ERR_TRACE("Cannot open logs export file");
        SendTo(connection, handle, ELS_LOG_ARCHIVE_FAILED, QByteArray());
    }
    else
    {
        qint64 remaining = archive.size();
        // One buffer serves all the parts: file data is read in behind the header space, and the
        // header is filled in once the amount read is known.
        QByteArray part(ARCHIVE_PART_HEADER_LENGTH + MAX_ARCHIVE_PART_DATA, Qt::Uninitialized);
        for (;;)
        {
            const qint64 read = archive.read(part.data() + ARCHIVE_PART_HEADER_LENGTH, MAX_ARCHIVE_PART_DATA);
            if (read <= 0)
            {
                if (remaining != 0)
                    ERR_TRACE("Expected more bytes");
                break;
            }
            // Held at zero in case the file has grown since its size was taken.
            remaining = qMax<qint64>(0, remaining - read);
            const ULONG toCome = ULONG(remaining);
            // The header holds the number of bytes still to come after this part, high byte first:
            // 1000 is sent as 00 00 03 E8. The part that completes the expected size carries zero.
            part[0] = char(toCome >> 24);
            part[1] = char(toCome >> 16);
            part[2] = char(toCome >> 8);
            part[3] = char(toCome);
            SendTo(connection, handle, ELS_LOG_ARCHIVE_PART, part.left(int(read) + ARCHIVE_PART_HEADER_LENGTH));
            if (remaining == 0)
            {
                if (!archive.atEnd())
                    ERR_TRACE("No bytes remaining but not at end of file");
                break;
            }
        }
    }
    // Closed before the clean-up, since some platforms refuse to remove a file that is still open.
    archive.close();
    SetEventLogsReplyInfo(INVALID_CONNECTION_ID, INVALID_HANDLE);
    CleanUpGetEventLogsTempFile();
}

// ---- sending the exported files ----

void cEventLogServer::TransferEventsLog(QStringList files, UWORD connection, UWORD handle)
{
    if (files.isEmpty() || mFileSender)
    {
        // Nothing to send still ends the request, so the client stops waiting.
        const char sent = 0;
        SendTo(connection, handle, ELS_LOG_TRANSFER_COMPLETE, QByteArray(&sent, 1));
        // If a sender exists, the flag belongs to its transfer, and FinishTransfer will lower it.
        if (!mFileSender)
            mTransferBusy.store(false, std::memory_order_release);
        return;
    }
    {
        cSyscallPollLocker lock;
        mFileSender = new cJTNetFileSenderWithoutSeek(mFileSenderName.c_str(), connection, handle,
                                                      ELS_LOG_TRANSFER_DATA);
    }
    // The requester's address travels with the sender as properties, so FinishTransfer can reply
    // without separate members for it.
    mFileSender->setProperty(CONNECTION_ID_PROPERTY, QVariant::fromValue<uint>(connection));
    mFileSender->setProperty(DESTINATION_HANDLE_PROPERTY, QVariant::fromValue<uint>(handle));
    // Connected before SendFiles, so that a signal emitted while sending starts is not missed.
    connect(mFileSender, &cJTNetFileSenderBase::fileProgressChanged, this, &cEventLogServer::TransferProgressCheck);
    connect(mFileSender, &cJTNetFileSenderBase::errorEncountered, this,
            &cEventLogServer::CleanUpTransferAfterFailure);
    mFileSender->SendFiles(files);
}

// Progress signals also arrive in mid-transfer; the transfer counts as complete only when the
// sender reports that it is no longer uploading.
void cEventLogServer::TransferProgressCheck()
{
    // Compared, never dereferenced, until known to be the live sender.
    if (!mFileSender || sender() != static_cast<QObject *>(mFileSender) || mFileSender->uploadingFiles())
        return;
    FinishTransfer(true);
}

void cEventLogServer::CleanUpTransferAfterFailure()
{
    // Once FinishTransfer has cleared mFileSender, a late error signal stops here, so a transfer
    // is not reported twice.
    if (!mFileSender || sender() != static_cast<QObject *>(mFileSender))
        return;
    FinishTransfer(false);
}

void cEventLogServer::FinishTransfer(bool sent)
{
    // Both callers have checked that mFileSender is set. The address must be read before the
    // sender is given up.
    bool connectionOk = false;
    bool handleOk = false;
    const uint connection = mFileSender->property(CONNECTION_ID_PROPERTY).toUInt(&connectionOk);
    const uint handle = mFileSender->property(DESTINATION_HANDLE_PROPERTY).toUInt(&handleOk);
    if (connectionOk && handleOk)
    {
        const char result = sent ? 1 : 0;
        SendTo(UWORD(connection), UWORD(handle), ELS_LOG_TRANSFER_COMPLETE, QByteArray(&result, 1));
    }
    {
        // Reached from a slot called by the sender's own signal, so the object must outlive this
        // call; its deletion is therefore deferred.
        cSyscallPollLocker lock;
        mFileSender->UnregisterAndDeleteLater();
    }
    mFileSender = nullptr;
    // Lowered last: from here on the dispatch thread may accept another transfer, which needs
    // mFileSender to be null.
    mTransferBusy.store(false, std::memory_order_release);
}
