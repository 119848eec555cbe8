/*
 * Turns the messages of an event log server into Qt signals and publishes requests back to it.
 * EntrypointMessage sorts what comes in: entries and short notices are handled at once on the
 * dispatch thread, while archive parts and transferred files, which are written to disk, are
 * copied and queued to the GUI thread. New entries that arrive before the list of earlier ones is
 * complete are held back and released after it. Archive and file transfers keep their state across
 * several messages.
 */
#include "TouchScreen/Core/EventLogClient.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/QT/JTNetFileTransfer.h"
#include "QVTCommon/Protocol/EventLogProtocol.h"

#include <QDir>
#include <QFile>

#include <memory>

using namespace EventLogProtocol;

namespace
{
struct sLinkRow
{
    UWORD mMethod;
    bool mServerToClient;
    bool mSync;
    bool mBothWays;
};

const sLinkRow SERVER_LINKS[] = {
    {ELS_PRIOR_EVENTS, true, true, true},
    {ELS_NEW_EVENT, true, false, true},
    {ELS_LOGS_CLEARED, true, false, false},
    {ELS_LOG_TRANSFER_DATA, true, false, false},
    {ELS_LOG_TRANSFER_COMPLETE, true, false, false},
    {ELS_REMOVE_ALL_LOGS, false, false, false},
    {ELS_REQUEST_LOG_TRANSFER, false, false, false},
};
const sLinkRow COPY_CONTROL_LINKS[] = {
    {ELS_LOGS_COPIED, true, false, false},
    {ELS_COPY_LOGS, false, false, false},
};

void QueueLink(const sLinkRow &row, const char *serverName, const char *clientName)
{
    // The row's direction picks the source: the server for ELS_NEW_EVENT, the client for
    // ELS_REMOVE_ALL_LOGS. The method number is the same at both ends.
    const char *source = row.mServerToClient ? serverName : clientName;
    const char *destination = row.mServerToClient ? clientName : serverName;
    RequestParameterLink(source, row.mMethod, destination, row.mMethod, row.mSync, row.mBothWays);
}
} // namespace

cEventLogClient::cEventLogClient(const char *name, QObject *parent)
    : QObject(parent), cNetObject(name, NUMBER_OF_PARAMETERS, false, false)
{
    // The entry signals are emitted on the dispatch thread, and a queued connection to a receiver
    // on another thread can carry only argument types known to Qt's meta type system.
    RegisterTraceEventMetaTypes();
}

// Out of line for the file transfer's unique_ptr. The owner's tNetObjectPtr
// has unregistered the object before this runs.
cEventLogClient::~cEventLogClient() = default;

void cEventLogClient::LinkToServer(const char *serverName, bool includeEarlierRuns, bool copyControls)
{
    cSyscallPollLocker lock;
    // Set under the lock and before the links are queued, because PriorBatch reads it on the
    // dispatch thread when the list arrives.
    mOmitEarlierRuns = !includeEarlierRuns;
    for (const sLinkRow &row : SERVER_LINKS)
        QueueLink(row, serverName, GetName());
    if (copyControls)
        LinkCopyControls(serverName);
}

void cEventLogClient::LinkCopyControls(const char *serverName)
{
    // Takes no lock itself; LinkToServer calls it with the poll lock held.
    for (const sLinkRow &row : COPY_CONTROL_LINKS)
        QueueLink(row, serverName, GetName());
}

void cEventLogClient::SendRequest(UWORD method)
{
    // The request has no data; the method alone says what is asked.
    cJTNetMessage message(0);
    cSyscallPollLocker lock;
    Publish(method, message);
}

void cEventLogClient::RemoveAllEvents()
{
    SendRequest(ELS_REMOVE_ALL_LOGS);
}

void cEventLogClient::SafeCopyEvents()
{
    // LinkToServer queues the link for this method only when copyControls is set.
    SendRequest(ELS_COPY_LOGS);
}

void cEventLogClient::GetEventLogs(const QString &archivePath)
{
    // Each request starts afresh: an earlier failure or a finished archive
    // must not spoil this one.
    mArchivePath = archivePath;
    mExpectingArchive = true;
    mFirstArchivePart = true;
    mArchiveWriteFailed = false;
    SendRequest(ELS_GET_LOG_ARCHIVE);
}

void cEventLogClient::StartEventsTransfer(const QString &folder)
{
    mTransferDirectory = folder;
    SendRequest(ELS_REQUEST_LOG_TRANSFER);
}

void cEventLogClient::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case ELS_NEW_EVENT:
        NewEntry(message);
        return;
    case ELS_PRIOR_EVENTS:
        // Batches after the final one are ignored, so the earlier list is reported once.
        if (!mPriorListComplete)
            PriorBatch(message);
        return;
    case ELS_HISTORIC_SYNC:
        return;
    case ELS_LOGS_CLEARED:
        emit EventLogsCleared();
        return;
    case ELS_LOGS_COPIED:
        emit EventLogsCopied();
        return;
    case ELS_LOG_ARCHIVE_PART:
        OnGUIThread(message, &cEventLogClient::EventLogPartReceived);
        return;
    case ELS_LOG_ARCHIVE_FAILED:
        emit EventLogsReceived(false);
        return;
    case ELS_LOG_TRANSFER_DATA:
        OnGUIThread(message, &cEventLogClient::ReceivedEventFileTransfer);
        return;
    case ELS_LOG_TRANSFER_COMPLETE:
        // The length is tested before byte 0 is read, and an empty message counts as a failed
        // transfer.
        emit TransferEventLogsComplete(message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != 0);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cEventLogClient::OnGUIThread(const cJTNetMessage &message, void (cEventLogClient::*handler)(const cJTNetMessage &))
{
    // The copy goes with the queued call: one the event loop never reaches
    // (the client deleted first, or the program ending) is freed with it.
    auto copy = std::make_shared<const cJTNetMessage>(message);
    QMetaObject::invokeMethod(
        this, [this, copy, handler] { (this->*handler)(*copy); }, Qt::QueuedConnection);
}

void cEventLogClient::NewEntry(const cJTNetMessage &message)
{
    sTraceEvent event;
    event.UnpackJTNetMessage(message, 0);
    if (!mPriorListComplete)
    {
        // Held until the final batch, when PriorBatch can tell which of these the list already
        // contained.
        mPendingEvents.append(event);
        return;
    }
    if (event.mSequenceNumber > mHighestSequenceNumber)
        mHighestSequenceNumber = event.mSequenceNumber;
    emit EventOccurred(event);
}

void cEventLogClient::PriorBatch(const cJTNetMessage &message)
{
    if (message.GetLength() < PRIOR_EVENTS_HEADER_LENGTH)
    {
        ERR_TRACE("Prior event batch of %d bytes dropped", message.GetLength());
        return;
    }
    mPriorListComplete = message.GetDataBufferUBYTE(0) != 0;
    const int count = message.GetDataBufferUWORD(1);
    QList<sTraceEvent> kept;
    UWORD offset = PRIOR_EVENTS_HEADER_LENGTH;
    // The end of the message stops the loop as well as the count: a count of 50 in a message
    // holding 20 entries yields 20.
    for (int index = 0; index < count && offset < message.GetLength(); ++index)
    {
        sTraceEvent event;
        offset = event.UnpackJTNetMessage(message, offset);
        if (event.mSequenceNumber > mHighestSequenceNumber)
            mHighestSequenceNumber = event.mSequenceNumber;
        if (!(mOmitEarlierRuns && event.mSequenceNumber < 0))
            kept.append(event);
    }
    emit PriorEventsOccurred(kept, mPriorListComplete);
    if (!mPriorListComplete)
        return;
    // An entry can be both in the list and pending. If the list reached 7 while 6, 7 and 8 were
    // waiting, only 8 is emitted, and it becomes the new highest number.
    for (const sTraceEvent &event : mPendingEvents)
    {
        if (event.mSequenceNumber <= mHighestSequenceNumber)
            continue; // already in the list
        mHighestSequenceNumber = event.mSequenceNumber;
        emit EventOccurred(event);
    }
    mPendingEvents.clear();
}

void cEventLogClient::EventLogPartReceived(const cJTNetMessage &message)
{
    const cJTNetMessage *part = &message;
    if (!mExpectingArchive)
    {
        ERR_TRACE("Received unexpected event log data");
        return;
    }
    if (part->GetLength() < ARCHIVE_PART_HEADER_LENGTH)
    {
        ERR_TRACE("Event log archive part of %d bytes dropped", part->GetLength());
        mArchiveWriteFailed = true;
        mExpectingArchive = false;
        emit EventLogsReceived(false);
        return;
    }
    // The leading number tells what is still to come; 0 marks the last part. With values 2, 1 and
    // 0, the first part truncates the file, the next two append, and the third reports the result.
    const ULONG toCome = part->GetDataBufferULONG(0);
    QFile file(mArchivePath);
    if (mFirstArchivePart)
    {
        mFirstArchivePart = false;
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        {
            ERR_TRACE("Unable to open event log temp file");
            mArchiveWriteFailed = true;
        }
    }
    else if (!file.open(QIODevice::Append))
    {
        mArchiveWriteFailed = true;
    }
    // A failure sticks until the next GetEventLogs. Later parts are still taken but not written,
    // so a file with a gap is not reported as received, and the result comes with the last part.
    if (!mArchiveWriteFailed)
    {
        const qint64 length = part->GetLength() - ARCHIVE_PART_HEADER_LENGTH;
        if (file.write(reinterpret_cast<const char *>(part->GetDataBuffer()) + ARCHIVE_PART_HEADER_LENGTH, length) !=
            length)
            mArchiveWriteFailed = true;
    }
    // Closed before the signal, so a receiver called directly can read or delete the file.
    file.close();
    if (toCome == 0)
    {
        mExpectingArchive = false;
        emit EventLogsReceived(!mArchiveWriteFailed);
    }
}

void cEventLogClient::ReceivedEventFileTransfer(const cJTNetMessage &message)
{
    const cJTNetMessage *data = &message;
    // One transfer object serves successive messages until the transfer finishes or a message is
    // refused; the next message then starts a new one.
    if (!mFileTransfer)
        mFileTransfer = cJTNetFileTransfer::Construct();
    if (!QDir().mkpath(mTransferDirectory))
        ERR_TRACE("Could not create folder %s", QFile::encodeName(mTransferDirectory).constData());
    // The transfer keeps only the last part of a received name, so a
    // sender cannot place files outside the folder.
    const bool taken = mFileTransfer->UnpackMessage(*data, QDir(mTransferDirectory), QString());

    // Each message gets its own answer, sent over the connection it came from with source and
    // destination swapped, so the sender learns whether it was taken.
    cJTNetMessage reply(0);
    reply.mConnectionId = data->mConnectionId;
    reply.mDestination = data->mSource;
    reply.mSource = GetHandle();
    reply.mMethod = taken ? M_REPLY_OK : M_REPLY_FAIL;
    {
        cSyscallPollLocker lock;
        SyscallSendMessage(reply);
    }
    if (!taken || mFileTransfer->IsFinished())
        mFileTransfer.reset();
}
