/*
 * Turns an accepted socket descriptor into a live link on its worker thread. InitOnThread wraps
 * the descriptor in a socket and builds the TCP half first; the UDP half is made only when the
 * peer's hello names its UDP port, and the acknowledgement then returns the local one. Until a
 * hello arrives the link has no UDP channel.
 */
#include "JTNet/QT/ServerConnectionThreadWorker.h"

#include "JTNet/Core/Trace.h"
#include "JTNet/QT/TCPConnection.h"
#include "JTNet/QT/UDPConnection.h"

#include <unistd.h>

cServerConnectionThreadWorker::cServerConnectionThreadWorker(UWORD connectionId, long long socketDescriptor,
                                                             quint16 udpBasePort)
    : cConnectionThreadWorkerBase(connectionId, "ServerSide"), mSocketDescriptor(socketDescriptor),
      mUdpBasePort(udpBasePort)
{
}

cServerConnectionThreadWorker::~cServerConnectionThreadWorker()
{
    CloseLink();
    const std::string text = GetHostDescription() + " Disconnected (JTNet)";
    DIAGNOSTIC_TRACE("%s", text.c_str());
}

std::string cServerConnectionThreadWorker::GetHostDescription()
{
    return GetHostName() + " - Server Side";
}

void cServerConnectionThreadWorker::InitOnThread()
{
    // Made here rather than in the constructor, because a QObject child has to be created in the
    // thread its parent lives in.
    mSocket = new QTcpSocket(this);
    if (!mSocket->setSocketDescriptor(qintptr(mSocketDescriptor), QAbstractSocket::ConnectedState,
                                      QIODevice::ReadWrite))
    {
        // The descriptor is still ours: close it rather than leak it.
        ::close(int(mSocketDescriptor));
        ReportSocketError(int(mSocket->error()));
        emit CallDisconnectedSignal();
        return;
    }
    connect(mSocket, &QTcpSocket::errorOccurred, this, &cServerConnectionThreadWorker::TCPSocketError);
    SetHostName(mSocket->peerAddress().toString().toStdString());
    mSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    const std::string text = "Connection made from " + GetHostDescription() + " (JTNet)";
    DIAGNOSTIC_TRACE("%s", text.c_str());
    auto *tcp = new cTCPConnection(*mSocket, GetConnectionID());
    InitTCPConnection(tcp);
    // Direct, so the UDP channel exists and the acknowledgement is queued before the TCP side
    // handles anything after the hello.
    connect(tcp, &cTCPConnection::HelloReceived, this, &cServerConnectionThreadWorker::RemoteUDPPortReceived,
            Qt::DirectConnection);
}

void cServerConnectionThreadWorker::RemoteUDPPortReceived(ushort UDPPort)
{
    if (GetUDPConnectionUnlocked())
    {
        // A second hello must not leak the first channel or re-register it.
        ERR_TRACE("Repeated hello ignored, ConnectionId %d", GetConnectionID());
        return;
    }
    // With base 51324 and id 5 this gives 51329. The sum wraps: base 65526 and id 10 give 0, which
    // binds any free port.
    const quint16 localPort = quint16((unsigned(mUdpBasePort) + GetConnectionID()) % 65536u);
    // A unit with several addresses answers from the one it was reached on;
    // a dual-stack listener's IPv4-mapped address is taken as plain IPv4.
    bool isIPv4 = false;
    const quint32 local = mSocket->localAddress().toIPv4Address(&isIPv4);
    const QHostAddress localAddress = isIPv4 && local != 0 ? QHostAddress(local) : QHostAddress(QHostAddress::AnyIPv4);
    auto *udp = new cUDPConnection(GetConnectionID(), mSocket->peerAddress(), localPort, localAddress);
    InitUDPConnection(udp);
    udp->SetRemotePortNumber(UDPPort, GetRegisterForLostComms());
    // Sends the port really bound, which differs from localPort when the channel fell back to
    // another one.
    if (mTCPConnection)
        mTCPConnection->SendHelloAck(udp->GetLocalPortNumber());
}

void cServerConnectionThreadWorker::TCPSocketError(QAbstractSocket::SocketError SocketError)
{
    if (SocketError == QAbstractSocket::TemporaryError)
        return;
    // Marking the failure stops further transmits and makes a later close abort instead of waiting
    // to write a bye.
    if (mTCPConnection)
        mTCPConnection->SetSocketFailed();
}
