#include "JTNet/QT/JTNetTCPServer.h"

#include "JTNet/QT/ListenAddress.h"
#include "JTNet/QT/NetworkConnection.h"
#include "JTNet/QT/UnitDiscoveryNetwork.h"

#include <QtGlobal>
#include <unistd.h>

cJTNetTCPServer::cJTNetTCPServer(QObject *parent, quint16 port, const QHostAddress &address) : QTcpServer(parent)
{
    // Another program or unit may hold the port: this one then serves no
    // links, and says so.
    ListenOrTrace(*this, "JTNet TCP server", address, port);
}

QHostAddress cJTNetTCPServer::DefaultListenAddress()
{
    return ListenAddress();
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
