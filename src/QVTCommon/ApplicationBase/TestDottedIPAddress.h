// One TCP connection attempt that tells whether a unit answers at a dotted
// IPv4 address. Made on any thread, it runs on the GUI thread and ends at
// the latest about 4000 ms after it started; the creator polls the flags
// and deletes the tester once mFinished is set.
#pragma once

#include "JTNet/QT/JTNetTCPServer.h"

#include <QObject>
#include <atomic>

class QTcpSocket;

class cTestDottedIPAddress : public QObject
{
    Q_OBJECT
public:
    static constexpr int MAX_ADDRESS_LENGTH = 15; // "255.255.255.255"
    static constexpr int TIMEOUT_MS = 4000;

    // An address longer than 15 characters is refused: the test ends at
    // once, unreachable. Without a parent the tester moves itself to the
    // GUI thread.
    cTestDottedIPAddress(const char *address, QObject *parent = nullptr, quint16 port = cJTNetTCPServer::JTNET_TCP_PORT);
    ~cTestDottedIPAddress() override;

    // Read from any thread.
    std::atomic<bool> mFinished{false};
    std::atomic<bool> mReachable{false};

signals:
    void StartSignal();

private slots:
    void Start();
    void AbortTcpPing();
    void TcpPingConnected();
    void TcpPingDisconnected();

private:
    QTcpSocket *mSocket = nullptr; // GUI thread only; null once the test ended
    char mAddress[MAX_ADDRESS_LENGTH + 1] = {};
    quint16 mPort;
};
