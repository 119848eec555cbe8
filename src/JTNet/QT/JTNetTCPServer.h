// Accepts the links other units open to this unit's message port and hands
// each socket to the network connection table.
#pragma once

#include <QHostAddress>
#include <QTcpServer>

class cJTNetTCPServer : public QTcpServer
{
    Q_OBJECT
public:
    static constexpr quint16 JTNET_TCP_PORT = 51321;

    // Main thread. Listens at once; a failure to listen (another instance,
    // program or unit holds the port) is an error trace with the address,
    // the port and the reason, and isListening() stays false. The default
    // address is ListenAddress() (ListenAddress.h): every IPv4 address, or
    // only loopback when KV_LOOPBACK_ONLY is set; the default port is
    // JTNET_TCP_PORT, or KV_TCP_PORT when that holds a port number (several
    // copies side by side on one machine, as in tests).
    explicit cJTNetTCPServer(QObject *parent, quint16 port = DefaultPort(),
                             const QHostAddress &address = DefaultListenAddress());

    static QHostAddress DefaultListenAddress();
    static quint16 DefaultPort();

protected:
    void incomingConnection(qintptr socketDescriptor) override;
};
