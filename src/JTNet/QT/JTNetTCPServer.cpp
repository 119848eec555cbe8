#include "JTNet/QT/JTNetTCPServer.h"

#include "JTNet/QT/NetworkConnection.h"
#include "JTNet/QT/UnitDiscoveryNetwork.h"

#include <QtGlobal>
#include <unistd.h>

cJTNetTCPServer::cJTNetTCPServer(QObject *parent, quint16 port, const QHostAddress &address) : QTcpServer(parent)
{
    listen(address, port);
}

QHostAddress cJTNetTCPServer::DefaultListenAddress()
{
    return IsLoopbackOnly() ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(QHostAddress::AnyIPv4);
}

quint16 cJTNetTCPServer::DefaultPort()
{
    return PortSetting("KV_TCP_PORT", JTNET_TCP_PORT);
}

void cJTNetTCPServer::incomingConnection(qintptr socketDescriptor)
{
    if (cNetworkConnection *table = cNetworkConnection::Instance())
        table->IncomingRemoteConnection(socketDescriptor);
    else
        ::close(int(socketDescriptor));
}
