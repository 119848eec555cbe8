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

cConnectionBaseQt::~cConnectionBaseQt()
{
    QMutexLocker lock(&mTransmitQueueMutex);
    for (auto &item : mTransmitQueue)
        delete[] item.first;
    mTransmitQueue.clear();
}

QPair<unsigned char *, unsigned int> cConnectionBaseQt::PackageMessage(const cJTNetMessage &message)
{
    const unsigned int count = unsigned(message.GetLength()) + MESSAGE_FRAME_OVERHEAD;
    auto *frame = new unsigned char[count];
    WriteMessageFrame(message, frame);
    return {frame, count};
}

QPair<unsigned char *, unsigned int> cConnectionBaseQt::PackageMessage(const unsigned char *data,
                                                                       unsigned short length)
{
    const unsigned int count = unsigned(length) + UTIL_FRAME_OVERHEAD;
    auto *frame = new unsigned char[count];
    frame[0] = UTIL_START;
    frame[1] = UBYTE(length >> 8);
    frame[2] = UBYTE(length);
    if (length)
        memcpy(frame + 3, data, length);
    frame[3 + length] = UTIL_END;
    return {frame, count};
}

bool cConnectionBaseQt::AddMessageToTransmitQueue(const cJTNetMessage &message)
{
    return Enqueue(PackageMessage(message));
}

bool cConnectionBaseQt::AddMessageToTransmitQueue(const unsigned char *data, unsigned short length)
{
    return Enqueue(PackageMessage(data, length));
}

bool cConnectionBaseQt::Enqueue(QPair<unsigned char *, unsigned int> frame)
{
    size_t queued = 0;
    bool overflow = false;
    {
        QMutexLocker lock(&mTransmitQueueMutex);
        if (mQueuedBytes + frame.second > MAX_QUEUED_BYTES)
        {
            overflow = !mOverflowReported;
            mOverflowReported = true;
        }
        else
        {
            mTransmitQueue.push_back(frame);
            mQueuedBytes += frame.second;
            queued = mTransmitQueue.size();
            frame.first = nullptr;
        }
    }
    if (frame.first)
    {
        delete[] frame.first;
        if (overflow)
        {
            ERR_TRACE("Transmit queue full, peer not reading, mConnectionId = %d", mConnectionId);
            emit TransmitQueueOverflow();
        }
        return false;
    }
    // Only the empty-to-one transition wakes the writer, which drains all.
    if (queued == 1)
        emit Send();
    return true;
}

bool cConnectionBaseQt::GetNextTransmitQueueItem(QPair<unsigned char *, unsigned int> &item)
{
    if (mTransmitQueue.empty())
        return false;
    item = mTransmitQueue.front();
    mTransmitQueue.pop_front();
    mQueuedBytes -= item.second;
    return true;
}

int cConnectionBaseQt::GetTransmitQueueLength()
{
    QMutexLocker lock(&mTransmitQueueMutex);
    return int(mTransmitQueue.size());
}

QByteArray cConnectionBaseQt::GetByeMessage()
{
    static const char bye[] = {'\xE0', '\x00', '\x03', 'B', 'Y', 'E', '\xE7'};
    return QByteArray(bye, sizeof bye);
}

void cConnectionBaseQt::DeliverToRouter(cJTNetMessage &message, UWORD connectionId)
{
    message.mConnectionId = connectionId;
    if ((message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST || message.mMethod == M_OBJECT_REMOVE_FROM_INFORM_LIST) &&
        message.GetLength() >= 2)
        message.SetDataBufferUWORD(connectionId, 0);
    // A peer must not make this unit append to files in its working folder.
    if (message.mMethod == M_TEST_PRINT_MESS_POOLS && message.mDestination == ROUTER_HANDLE)
        return;
    if (!gRegistryRouter)
        return;
    gRegistryRouter->AddMessageToMessageBuffer(message);
    SyscallWakeDispatchThread();
}
