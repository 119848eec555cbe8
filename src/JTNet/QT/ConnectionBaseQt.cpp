/*
 * Turns outgoing messages into frames that any thread may queue and the transport's thread writes,
 * and passes received messages to the router. Enqueue emits Send() only when the queue was empty,
 * so Transmit has to take the whole queue with TakeTransmitQueue. Queued bytes and those the
 * socket still holds, reported through SetBytesPendingInTransport, share one cap; once it is
 * passed, frames are refused for good, as nothing here clears mOverflowed.
 */
#include "JTNet/QT/ConnectionBaseQt.h"

#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"

#include <QMutexLocker>
#include <cstring>

cConnectionBaseQt::cConnectionBaseQt()
{
    // Queued, so that sockets are written only on the thread that owns the
    // transport, whichever thread queued the frame.
    connect(this, &cConnectionBaseQt::Send, this, &cConnectionBaseQt::Transmit, Qt::QueuedConnection);
}

cConnectionBaseQt::~cConnectionBaseQt() = default;

cConnectionBaseQt::sFrame cConnectionBaseQt::PackageMessage(const cJTNetMessage &message)
{
    sFrame frame;
    frame.mLength = unsigned(message.GetLength()) + MESSAGE_FRAME_OVERHEAD;
    frame.mData.reset(new unsigned char[frame.mLength]);
    WriteMessageFrame(message, frame.mData.get());
    return frame;
}

cConnectionBaseQt::sFrame cConnectionBaseQt::PackageMessage(const unsigned char *data, unsigned short length)
{
    sFrame frame;
    frame.mLength = unsigned(length) + UTIL_FRAME_OVERHEAD;
    frame.mData.reset(new unsigned char[frame.mLength]);
    unsigned char *bytes = frame.mData.get();
    // A 300-byte payload gives 01 2C as its length, high byte first, and puts UTIL_END at index
    // 303, so UTIL_FRAME_OVERHEAD has to cover four bytes.
    bytes[0] = UTIL_START;
    bytes[1] = UBYTE(length >> 8);
    bytes[2] = UBYTE(length);
    if (length)
        memcpy(bytes + 3, data, length);
    bytes[3 + length] = UTIL_END;
    return frame;
}

bool cConnectionBaseQt::AddMessageToTransmitQueue(const cJTNetMessage &message)
{
    return Enqueue(PackageMessage(message));
}

bool cConnectionBaseQt::AddMessageToTransmitQueue(const unsigned char *data, unsigned short length)
{
    return Enqueue(PackageMessage(data, length));
}

bool cConnectionBaseQt::Enqueue(sFrame frame)
{
    size_t queued = 0;
    {
        QMutexLocker lock(&mTransmitQueueMutex);
        // With 16,777,000 bytes outstanding, a 216-byte frame just reaches the cap and is taken,
        // while a 217-byte one is refused. Zero can stand for refusal because a queued frame makes
        // the size at least 1.
        if (mOverflowed || mQueuedBytes + mBytesInTransport + frame.mLength > MAX_QUEUED_BYTES)
            queued = 0;
        else
        {
            mQueuedBytes += frame.mLength;
            mTransmitQueue.push_back(std::move(frame));
            queued = mTransmitQueue.size();
        }
    }
    if (queued == 0)
    {
        ReportOverflow();
        return false;
    }
    // Only the empty-to-one transition wakes the writer, which drains all.
    if (queued == 1)
        emit Send();
    return true;
}

void cConnectionBaseQt::ReportOverflow()
{
    // Reached from sending threads and from the transport's; the exchange lets just the first
    // caller trace and emit.
    if (mOverflowed.exchange(true))
        return;
    ERR_TRACE("Transmit queue full, peer not reading, mConnectionId = %d", mConnectionId);
    emit TransmitQueueOverflow();
}

std::deque<cConnectionBaseQt::sFrame> cConnectionBaseQt::TakeTransmitQueue()
{
    std::deque<sFrame> frames;
    QMutexLocker lock(&mTransmitQueueMutex);
    // Leaves the queue empty, so the next frame emits Send() again. Frames taken but not written
    // get no second wake-up.
    frames.swap(mTransmitQueue);
    mQueuedBytes = 0;
    return frames;
}

void cConnectionBaseQt::SetBytesPendingInTransport(qint64 bytes)
{
    mBytesInTransport = bytes > 0 ? static_cast<unsigned long long>(bytes) : 0;
    if (mBytesInTransport > MAX_QUEUED_BYTES)
        ReportOverflow();
}

int cConnectionBaseQt::GetTransmitQueueLength()
{
    QMutexLocker lock(&mTransmitQueueMutex);
    return int(mTransmitQueue.size());
}

QByteArray cConnectionBaseQt::GetByeMessage()
{
    static const char bye[] = {'\xE0', '\x00', '\x03', 'B', 'Y', 'E', '\xE7'};
    // The size is passed because the second byte is zero, where a plain C string would end.
    return QByteArray(bye, sizeof bye);
}

bool cConnectionBaseQt::ReceiveBacklogFull() const
{
    return gRegistryRouter && gRegistryRouter->GetLinkBacklog(mConnectionId) >= LINK_BACKLOG_HIGH;
}

bool cConnectionBaseQt::ReceiveBacklogDrained() const
{
    // At a backlog of 2000 neither this nor ReceiveBacklogFull holds, so a reader can keep its
    // present state instead of flipping around a single mark.
    return !gRegistryRouter || gRegistryRouter->GetLinkBacklog(mConnectionId) <= LINK_BACKLOG_LOW;
}

bool cConnectionBaseQt::DeliverToRouter(cJTNetMessage &message)
{
    message.mConnectionId = mConnectionId;
    if ((message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST || message.mMethod == M_OBJECT_REMOVE_FROM_INFORM_LIST) &&
        message.GetLength() >= 2)
        message.SetDataBufferUWORD(mConnectionId, 0);
    // A peer must not make this unit append to files in its working folder.
    if (message.mMethod == M_TEST_PRINT_MESS_POOLS && message.mDestination == ROUTER_HANDLE)
        return true;
    // With no router the message is discarded, yet the result is true: false is kept for the
    // backlog drop.
    if (!gRegistryRouter)
        return true;
    if (gRegistryRouter->GetLinkBacklog(mConnectionId) >= LINK_BACKLOG_DROP)
    {
        if (AllowBadInputTrace())
            ERR_TRACE("Link backlog full, message dropped, mConnectionId = %d", mConnectionId);
        return false;
    }
    gRegistryRouter->PostLocalMessage(message);
    return true;
}
