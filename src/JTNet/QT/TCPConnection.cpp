/*
 * Carries message frames, the hello exchange and the closing bye over one TCP socket. Senders put
 * frames on the inherited transmit queue, which Transmit empties into the socket; Receive feeds
 * incoming bytes to the inherited MessageReceived, and complete messages and utility payloads are
 * handled in the overrides here. Once the bye flag for sending is set nothing more is queued, and
 * once a bye has been received reading stops.
 */
#include "JTNet/QT/TCPConnection.h"

#include "JTNet/Core/Trace.h"

#include <QTcpSocket>
#include <QTimer>
#include <cstring>

cTCPConnection::cTCPConnection(QTcpSocket &socket, unsigned short connectionId)
    : mSocket(socket), mBacklogTimer(new QTimer(this))
{
    mConnectionId = connectionId;
    mSocket.setReadBufferSize(READ_BUFFER_BYTES);
    mBacklogTimer->setTimerType(Qt::PreciseTimer);
    mBacklogTimer->setInterval(BACKLOG_RECHECK_MS);
    connect(mBacklogTimer, &QTimer::timeout, this, &cTCPConnection::RecheckBacklog);
    connect(&mSocket, &QTcpSocket::readyRead, this, &cTCPConnection::Receive);
    connect(&mSocket, &QTcpSocket::bytesWritten, this, &cTCPConnection::BytesWritten);
    connect(&mSocket, &QTcpSocket::disconnected, this, &cTCPConnection::TCPConnectionDisconnected);
}

cTCPConnection::~cTCPConnection()
{
    // The socket outlives this object, so its signals are cut off before the members go.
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
    // The port travels high byte first: a hello for port 51329 (0xC881) is the bytes 01 03 C8 81.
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
    // The socket may take fewer bytes than offered, so the remainder is offered again from where
    // the last write stopped.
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
    // Returning before the queue is taken leaves its frames where they are; once taken, a frame
    // that cannot be written is lost.
    if (mSocketFailed || HasOverflowed() || !mSocket.isOpen())
        return;
    const std::deque<sFrame> frames = TakeTransmitQueue();
    bool wrote = false;
    for (const sFrame &frame : frames)
    {
        if (!WriteAll(reinterpret_cast<const char *>(frame.mData.get()), frame.mLength))
            break; // the socket has failed: the rest cannot go either
        wrote = true;
    }
    // Hand the batch to the system now rather than at the next loop pass:
    // a parameter change should not wait for the event loop.
    if (wrote)
        mSocket.flush();
    SetBytesPendingInTransport(mSocket.bytesToWrite());
}

void cTCPConnection::BytesWritten()
{
    SetBytesPendingInTransport(mSocket.bytesToWrite());
}

void cTCPConnection::Receive()
{
    // While paused, readyRead is ignored and only the backlog timer restarts reading.
    if (mReadingPaused)
        return;
    unsigned char chunk[256];
    while (!mByeReceived)
    {
        // Nothing a peer sends may pile up without bound: while the router
        // is behind with this link's messages, leave the bytes with the
        // socket, whose bounded buffer makes TCP slow the sender down.
        if (ReceiveBacklogFull())
        {
            mReadingPaused = true;
            mBacklogTimer->start();
            return;
        }
        const qint64 got = mSocket.read(reinterpret_cast<char *>(chunk), sizeof chunk);
        if (got <= 0)
            break;
        MessageReceived(chunk, unsigned(got));
    }
}

void cTCPConnection::RecheckBacklog()
{
    if (!ReceiveBacklogDrained())
        return;
    mBacklogTimer->stop();
    mReadingPaused = false;
    // Bytes already buffered in the socket raise no new readyRead, so without this call they would
    // sit there until the peer sent more.
    Receive();
}

void cTCPConnection::JTNetMessageReceived(cJTNetMessage &message)
{
    mHeardFromPeer = true;
    DeliverToRouter(message);
}

void cTCPConnection::CheckDisconnectMessage(unsigned char *data, unsigned short length)
{
    mHeardFromPeer = true;
    if (length == 3 && memcmp(data, "BYE", 3) == 0)
    {
        mByeReceived = true;
        // A bye from the peer is answered with our own, unless ours went first and the close is
        // already under way.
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
        if (AllowBadInputTrace())
            ERR_TRACE("Short hello payload (%d bytes), mConnectionId = %d", length, mConnectionId);
        return;
    }
    // Set before the version check, so a peer with another protocol version still counts as having
    // said hello, although no port is passed on and no UDP channel follows.
    mHeardHello = true;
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

// Only the first call acts, so an immediate close cannot cut short an orderly one already begun.
// The orderly path drains the queue, writes the bye past the queue and blocks this thread for up
// to BYE_WRITE_TIMEOUT_MS while it goes out.
void cTCPConnection::TCPDisconnect(bool immediate)
{
    if (mDisconnectStarted)
        return;
    mDisconnectStarted = true;
    mBacklogTimer->stop();
    // A peer that stopped reading would hold the close for the whole wait.
    if (immediate || mSocketFailed || HasOverflowed())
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
    // Set on the abort path too, so that SendMessage refuses from here on; it does not prove that
    // a bye was written.
    mByeSent = true;
    mDisconnected = true;
    // The socket's own disconnected signal is forwarded to this one as well, so a listener may
    // hear it more than once for a single close.
    emit TCPConnectionDisconnected();
}
