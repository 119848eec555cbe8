// The thread of a link another unit opened: adopts the accepted socket and
// answers the hello with this side's UDP port.
#pragma once

#include "JTNet/QT/ConnectionThreadWorkerBase.h"

#include <QAbstractSocket>
#include <QTcpSocket>

class cServerConnectionThreadWorker : public cConnectionThreadWorkerBase
{
    Q_OBJECT
public:
    // The link's UDP port is (udpBasePort + connectionId) mod 65536.
    cServerConnectionThreadWorker(UWORD connectionId, long long socketDescriptor, quint16 udpBasePort);
    ~cServerConnectionThreadWorker() override;

    std::string GetHostDescription() override;

signals:
    void error(QTcpSocket::SocketError socketError);

public slots:
    void InitOnThread() override;

private slots:
    void RemoteUDPPortReceived(ushort UDPPort);
    void TCPSocketError(QAbstractSocket::SocketError SocketError);

private:
    long long mSocketDescriptor;
    quint16 mUdpBasePort;
};
