#include "JTNet/QT/TCPConnection.h"

#include "JTNet/Core/Trace.h"

#include <QTcpSocket>
#include <cstring>

cTCPConnection::cTCPConnection(QTcpSocket &socket, unsigned short connectionId) : mSocket(socket)
{
    mConnectionId = connectionId;
    connect(&mSocket, &QTcpSocket::readyRead, this, &cTCPConnection::Receive);
    connect(&mSocket, &QTcpSocket::disconnected, this, &cTCPConnection::TCPConnectionDisconnected);
}

cTCPConnection::~cTCPConnection()
{
    disconnect(&mSocket, nullptr, this, nullptr);
}

void cTCPConnection::SendMessage(const cJTNetMessage &message)
{
    if (mByeSent)
        return;
    AddMessageToTransmitQueue(message);
}

void cTCPConnection::SendMessage(const unsigned char *data, unsigned short length)
{
    if (mByeSent)
        return;
    AddMessageToTransmitQueue(data, length);
}

void cTCPConnection::SendHelloKind(UBYTE kind, unsigned short port)
{
    const unsigned char payload[4] = {kind, PROTOCOL_VERSION, UBYTE(port >> 8), UBYTE(port)};
    SendMessage(payload, sizeof payload);
}

void cTCPConnection::SendHello(unsigned short localUDPPort)
{
    SendHelloKind(UTIL_HELLO, localUDPPort);
}

void cTCPConnection::SendHelloAck(unsigned short localUDPPort)
{
    SendHelloKind(UTIL_HELLO_ACK, localUDPPort);
}

bool cTCPConnection::WriteAll(const char *data, qint64 length)
{
    qint64 written = 0;
    while (written < length)
    {
        const qint64 result = mSocket.write(data + written, length - written);
        if (result < 0)
            return false;
        written += result;
    }
    return true;
}

void cTCPConnection::Transmit()
{
    if (mSocketFailed || !mSocket.isOpen())
        return;
    LockTransmitQueue();
    QPair<unsigned char *, unsigned int> item;
    bool wrote = false;
    while (GetNextTransmitQueueItem(item))
    {
        const bool ok = WriteAll(reinterpret_cast<const char *>(item.first), item.second);
        delete[] item.first;
        if (!ok)
            break; // the frames behind stay queued
        wrote = true;
    }
    UnlockTransmitQueue();
    // Hand the batch to the system now rather than at the next loop pass:
    // a parameter change should not wait for the event loop.
    if (wrote)
        mSocket.flush();
}

void cTCPConnection::Receive()
{
    unsigned char chunk[256];
    while (!mByeReceived)
    {
        const qint64 got = mSocket.read(reinterpret_cast<char *>(chunk), sizeof chunk);
        if (got <= 0)
            break;
        MessageReceived(chunk, unsigned(got));
    }
}

void cTCPConnection::JTNetMessageReceived(cJTNetMessage &message)
{
    DeliverToRouter(message, mConnectionId);
}

void cTCPConnection::CheckDisconnectMessage(unsigned char *data, unsigned short length)
{
    if (length == 3 && memcmp(data, "BYE", 3) == 0)
    {
        mByeReceived = true;
        if (!mByeSent)
            TCPDisconnect(false);
        return;
    }
    UtilMessageReceived(data, length);
}

void cTCPConnection::UtilMessageReceived(unsigned char *data, unsigned short length)
{
    if (length == 0 || (data[0] != UTIL_HELLO && data[0] != UTIL_HELLO_ACK))
        return;
    if (length < 4)
    {
        ERR_TRACE("Short hello payload (%d bytes), mConnectionId = %d", length, mConnectionId);
        return;
    }
    const UBYTE version = data[1];
    const ushort port = ushort((data[2] << 8) | data[3]);
    if (data[0] == UTIL_HELLO)
    {
        if (version != PROTOCOL_VERSION)
        {
            DIAGNOSTIC_TRACE("Connection attmepted from unit using protocol version %d, no UDP connection established",
                             version);
            return;
        }
        emit HelloReceived(port);
        return;
    }
    if (version != PROTOCOL_VERSION)
    {
        ERR_TRACE("CONNECTION HELLO received with version: %d should be %d", version, PROTOCOL_VERSION);
        return;
    }
    emit HelloAckReceived(port);
}

void cTCPConnection::TCPDisconnect(bool immediate)
{
    if (mDisconnectStarted)
        return;
    mDisconnectStarted = true;
    if (immediate)
    {
        if (mSocket.isOpen())
            mSocket.abort();
    }
    else
    {
        if (mSocket.state() == QAbstractSocket::ConnectedState)
        {
            // Frames already queued go out ahead of the bye, so that the
            // last changes before a close are not lost.
            Transmit();
            const QByteArray bye = GetByeMessage();
            if (WriteAll(bye.constData(), bye.size()))
                mSocket.waitForBytesWritten(BYE_WRITE_TIMEOUT_MS);
        }
        mByeSent = true;
    }
    mByeSent = true;
    mDisconnected = true;
    emit TCPConnectionDisconnected();
}
