/*
 * Carries bytes between a TCP socket and a MIDI manager that run on different threads. Arriving
 * bytes move from the socket into the receive buffer, where the dispatch thread takes them in
 * pieces through GetData. Outgoing bytes collect in the send buffer until a queued signal has the
 * socket's thread write them. Queued signals also ask for more reading or for a disconnect, so the
 * dispatch thread does not touch the socket. Failed reads and writes, an overflow and a lost
 * connection all meet in Disconnect.
 */
#include "RirizOdu/Core/SocketMIDISendReceiver.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MIDI/MIDIManager.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QTcpSocket>

#include <algorithm>
#include <cstdio>
#include <cstring>

cSocketMIDISendReceiver::cSocketMIDISendReceiver(unsigned char slot, QTcpSocket *socket)
    : mSocket(socket)
    , mSlot(slot)
{
    mSocket->setParent(this);
    // Kept as text now because Qt clears the peer address once the socket is unconnected, and the
    // traces still need it then.
    mPeer = mSocket->peerAddress().toString();
    mSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // The socket itself holds no more than the limit either, so a sender
    // faster than the parse fills its own TCP window and waits.
    mSocket->setReadBufferSize(RECEIVE_LIMIT);
    connect(mSocket, &QTcpSocket::readyRead, this, &cSocketMIDISendReceiver::TCPReadReady);
    connect(mSocket, &QAbstractSocket::stateChanged, this, &cSocketMIDISendReceiver::SocketStateChanged);
    connect(mSocket, &QIODevice::bytesWritten, this, [this](qint64) { NoteBytesToWrite(); });
    // Queued, because SendData runs on the dispatch thread and a QTcpSocket may be used only in
    // the thread it lives in.
    connect(this, &cSocketMIDISendReceiver::MIDIDataToSend, this, &cSocketMIDISendReceiver::TCPSendReady,
            Qt::QueuedConnection);
    connect(this, &cSocketMIDISendReceiver::ReceiveDrained, this, &cSocketMIDISendReceiver::TCPReadReady,
            Qt::QueuedConnection);
    connect(this, &cSocketMIDISendReceiver::SendOverflow, this, &cSocketMIDISendReceiver::Disconnect,
            Qt::QueuedConnection);
    CreateMIDIManager();
}

cSocketMIDISendReceiver::~cSocketMIDISendReceiver()
{
    // Nothing of the socket reaches a receiver being taken down; the
    // manager reads and writes through this object, so it goes first.
    mSocket->disconnect(this);
    mManager.reset();
}

void cSocketMIDISendReceiver::CreateMIDIManager()
{
    using namespace MIDIManagerProtocol;
    char name[32];
    std::snprintf(name, sizeof name, TCP_OBJECT_NAME_FORMAT, int(mSlot));
    // Held over the creation and both link requests, so the dispatch thread does not meet a
    // manager without its links.
    cSyscallPollLocker lock;
    mManager = MakeNetObject<cMIDIManager>(name, this, TCP_NUMBER_OF_PARAMETERS);
    RequestParameterLink(RACK_OBJECT_NAME, P_MIDI, name, P_MIDI, false, true);
    RequestParameterLink(RACK_OBJECT_NAME, P_SURFACE_MIDI, name, P_SURFACE_MIDI, false, true);
}

void cSocketMIDISendReceiver::TCPReadReady()
{
    if (mFinished.load())
        return;
    if (mSocket->bytesAvailable() < 0)
    {
        Disconnect();
        return;
    }
    QMutexLocker lock(&mReceiveLock);
    // With 65000 bytes buffered the room is 536: of 2000 bytes available 536 are read, and the
    // other 1464 stay in the socket until GetData takes bytes from the full buffer.
    const qint64 room = RECEIVE_LIMIT - mReceiveBuffer.size();
    if (room <= 0)
        return; // GetData asks again once the parse has made room
    const QByteArray bytes = mSocket->read(std::min<qint64>(room, mSocket->bytesAvailable()));
    if (bytes.isEmpty())
        return;
    mReceiveBuffer.append(bytes);
    mDataWaiting.store(true);
}

unsigned short cSocketMIDISendReceiver::GetData(unsigned char *buffer)
{
    if (!mDataWaiting.load())
        return 0;
    bool wasFull;
    int count;
    {
        QMutexLocker lock(&mReceiveLock);
        wasFull = mReceiveBuffer.size() >= RECEIVE_LIMIT;
        count = std::min<int>(MAX_READ, mReceiveBuffer.size());
        std::memcpy(buffer, mReceiveBuffer.constData(), size_t(count));
        mReceiveBuffer.remove(0, count);
        mDataWaiting.store(!mReceiveBuffer.isEmpty());
    }
    // The socket was left unread while the buffer was full; what arrived
    // meanwhile still waits there.
    if (wasFull)
        emit ReceiveDrained();
    return (unsigned short)count;
}

void cSocketMIDISendReceiver::SendData(const unsigned char *data, unsigned short length)
{
    if (!data || length == 0 || mFinished.load())
        return;
    {
        QMutexLocker lock(&mSendLock);
        if (mOverflowed)
            return;
        // Counts the bytes queued here, those the socket has not sent yet and the new ones. With
        // 1048000 pending, 576 more just fit and 577 overflow.
        if (mSendBuffer.size() + mSocketBytesToWrite.load() + length > SEND_LIMIT)
        {
            mOverflowed = true;
            ERR_TRACE("%s: client reads too slowly, more than %lld bytes pending (TCP_MIDI)",
                      mPeer.toLatin1().constData(), (long long)SEND_LIMIT);
            // The pending bytes are dropped, and as mOverflowed stays set, later calls return
            // early.
            mSendBuffer.clear();
        }
        else
        {
            mSendBuffer.append(reinterpret_cast<const char *>(data), length);
        }
    }
    if (mOverflowed)
        emit SendOverflow();
    else
        emit MIDIDataToSend();
}

void cSocketMIDISendReceiver::TCPSendReady()
{
    if (mFinished.load())
        return;
    QByteArray bytes;
    {
        QMutexLocker lock(&mSendLock);
        // Swapped out so that the lock is not held during the write. One write may cover several
        // SendData calls; the signals left over find the buffer empty and return.
        bytes.swap(mSendBuffer);
    }
    if (bytes.isEmpty())
        return;
    const qint64 written = mSocket->write(bytes);
    NoteBytesToWrite();
    if (written < bytes.size())
        Disconnect();
}

void cSocketMIDISendReceiver::NoteBytesToWrite() { mSocketBytesToWrite.store(mSocket->bytesToWrite()); }

void cSocketMIDISendReceiver::SocketStateChanged(QAbstractSocket::SocketState state)
{
    if (state == QAbstractSocket::UnconnectedState)
        Disconnect();
}

void cSocketMIDISendReceiver::Disconnect()
{
    // The abort below changes the socket state and so comes back here through SocketStateChanged;
    // the exchange lets just the first call through.
    if (mFinished.exchange(true))
        return;
    if (mManager)
        mManager->SetDisabled(true);
    DIAGNOSTIC_TRACE("%s Disconnected (TCP_MIDI)", mPeer.toLatin1().constData());
    // A connection ended from this side (a short write, the send limit)
    // lets its client know at once.
    if (mSocket->state() != QAbstractSocket::UnconnectedState)
        mSocket->abort();
}

qint64 cSocketMIDISendReceiver::GetReceivedBytesWaiting()
{
    QMutexLocker lock(&mReceiveLock);
    return mReceiveBuffer.size() + std::max<qint64>(mSocket->bytesAvailable(), 0);
}

bool cSocketMIDISendReceiver::GetFinished()
{
    if (mFinished.load())
        return true;
    return mSocket->write("", 0) < 0;
}
