/*
 * Carries message frames and keep-alives over one UDP socket, exchanging them with a single peer
 * address and port. Sending and receiving both stay shut until SetRemotePortNumber supplies the
 * peer's port, learned over TCP. Transmit then empties the inherited queue one datagram per frame,
 * while ReadPendingDatagrams filters by sender before parsing. UDPDisconnect ends both directions.
 */
#include "JTNet/QT/UDPConnection.h"

#include "JTNet/Core/Trace.h"
#include "JTNet/QT/NetworkConnection.h"

cUDPConnection::cUDPConnection(unsigned short connectionId, QHostAddress peer, unsigned short localPort,
                               const QHostAddress &localAddress)
    : mPeer(peer)
{
    mConnectionId = connectionId;
    mPeerIPv4 = mPeer.toIPv4Address();
    if (!mSocket.bind(localAddress, localPort))
    {
        if (localPort != 0)
            DIAGNOSTIC_TRACE("UDP Bind on %d Failed. Trying to use ephemeral port", localPort);
        // If, say, 51329 is taken, the system picks a free port. A request for port 0 has already
        // asked for that, so it is not repeated.
        if (localPort == 0 || !mSocket.bind(localAddress, quint16(0)))
            ERR_TRACE("UDP Bind Failed.");
    }
    // Read back from the socket because the fallback may have changed it; this is the port the
    // peer must be told.
    mLocalPort = mSocket.localPort();
    connect(&mSocket, &QUdpSocket::readyRead, this, &cUDPConnection::ReadPendingDatagrams);
}

cUDPConnection::~cUDPConnection()
{
    disconnect(&mSocket, nullptr, this, nullptr);
}

void cUDPConnection::SendMessage(const cJTNetMessage &message)
{
    // Without a remote port the message is dropped, not held until the port is known.
    if (mUdpDisconnectStarted || mRemotePort == 0)
        return;
    AddMessageToTransmitQueue(message);
}

void cUDPConnection::SendMessage(const unsigned char *data, unsigned short length)
{
    if (mUdpDisconnectStarted || mRemotePort == 0)
        return;
    AddMessageToTransmitQueue(data, length);
}

void cUDPConnection::SetRemotePortNumber(unsigned short port, bool registerForLostComms)
{
    // Stored before registering, since until then SendMessage drops everything and incoming
    // datagrams are rejected.
    mRemotePort = port;
    if (!registerForLostComms)
        return;
    if (cNetworkConnection *table = cNetworkConnection::Existing())
        table->RegisterConnectionWithLostComms(mConnectionId);
}

void cUDPConnection::UDPDisconnect(bool lostComms)
{
    // The atomic exchange lets exactly one caller do the closing, and SendMessage refuses from the
    // same moment.
    if (mUdpDisconnectStarted.exchange(true))
        return;
    mDisconnectStarted = true;
    mLostComms = lostComms;
    disconnect(&mSocket, &QUdpSocket::readyRead, this, &cUDPConnection::ReadPendingDatagrams);
    if (mSocket.isOpen())
        mSocket.close();
}

void cUDPConnection::Transmit()
{
    const unsigned short remotePort = mRemotePort;
    const std::deque<sFrame> frames = TakeTransmitQueue();
    for (const sFrame &frame : frames)
    {
        const qint64 result =
            mSocket.writeDatagram(reinterpret_cast<const char *>(frame.mData.get()), frame.mLength, mPeer, remotePort);
        // A datagram that fails is not retried. Network and temporary errors pass without a trace.
        if (result < qint64(frame.mLength))
        {
            const QAbstractSocket::SocketError error = mSocket.error();
            if (error != QAbstractSocket::NetworkError && error != QAbstractSocket::TemporaryError)
                ERR_TRACE("Error writing datagram %ld %lu %d", long(result), (unsigned long)frame.mLength, int(error));
        }
    }
}

void cUDPConnection::ReadPendingDatagrams()
{
    while (mSocket.hasPendingDatagrams())
    {
        const qint64 size = mSocket.pendingDatagramSize();
        // At least one byte is kept so that an empty datagram can still be read off the socket; it
        // is then skipped below.
        mDatagram.resize(int(size > 0 ? size : 1));
        QHostAddress sender;
        quint16 senderPort = 0;
        const qint64 got = mSocket.readDatagram(mDatagram.data(), mDatagram.size(), &sender, &senderPort);
        if (got < 0)
            break; // nothing consumed: trying again would spin
        if (got == 0)
            continue;
        bool isIPv4 = false;
        const quint32 senderIPv4 = sender.toIPv4Address(&isIPv4);
        // Host and port must both match: with remote port 51329, a datagram from port 51330 on the
        // same host is discarded.
        if (!isIPv4 || senderIPv4 != mPeerIPv4 || senderPort != mRemotePort || mRemotePort == 0)
            continue;
        MessageReceived(reinterpret_cast<unsigned char *>(mDatagram.data()), unsigned(got));
    }
}

void cUDPConnection::JTNetMessageReceived(cJTNetMessage &message)
{
    // A datagram is lossy by nature: past the drop mark it is dropped.
    DeliverToRouter(message);
}

void cUDPConnection::CheckDisconnectMessage(unsigned char *data, unsigned short length)
{
    UtilMessageReceived(data, length);
}

void cUDPConnection::UtilMessageReceived(unsigned char *data, unsigned short length)
{
    if (length == 0)
        return;
    if (data[0] != UTIL_KEEP_ALIVE)
    {
        if (AllowBadInputTrace())
            ERR_TRACE("Unknown Util Message Received Byte[0] %d", data[0]);
        return;
    }
    // Existing never creates the table, so a keep-alive that arrives when there is none is simply
    // dropped.
    if (cNetworkConnection *table = cNetworkConnection::Existing())
        table->UtilityMessageReceived(data, length, mConnectionId);
}
