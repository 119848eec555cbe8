// The thread of a link this unit opens: resolves the unit's name (a dotted
// IPv4 address or a unit name announced to the unit finder; no name
// service), connects, wakes the caller waiting for the outcome and starts
// the hello exchange.
#pragma once

#include "JTNet/QT/ConnectionThreadWorkerBase.h"

#include <QAbstractSocket>
#include <QMutex>
#include <QWaitCondition>

class cClientConnectionThreadWorker : public cConnectionThreadWorkerBase
{
    Q_OBJECT
public:
    // The attempt is aborted after connectTimeoutMs, so that a caller
    // holding the dispatch lock is never stalled for the system's timeout.
    cClientConnectionThreadWorker(UWORD connectionId, const std::string &hostName, quint16 tcpPort,
                                  int connectTimeoutMs);
    ~cClientConnectionThreadWorker() override;

    // Any thread.
    bool ResolveHostName(QHostAddress &address);
    bool IsSocketConnected();
    // Blocks until the attempt has ended; false when timeoutMs (-1: none)
    // passed first.
    bool WaitForSocketAttemptingConnection(int timeoutMs = -1);
    void SetFinishedAttemptingConnection();
    int GetSocketErrorValue();
    bool DidHostNameResolve();

signals:
    void AbortPendingConnectionAttemptRequested();
    // Once, from the worker's thread, when the attempt has ended.
    void AttemptFinished();

public slots:
    void InitOnThread() override;

protected:
    bool OpenedHere() const override { return true; }

private slots:
    void TCPSocketConnected();
    void TCPSocketError(QAbstractSocket::SocketError SocketError);
    void RemoteUDPPortReceived(ushort UDPPort);
    void AbortPendingConnectionAttempt();
    void ConnectTimedOut();

private:
    quint16 mTcpPort;
    int mConnectTimeoutMs;
    QMutex mAttemptMutex;
    QWaitCondition mAttemptCondition;
    bool mFinishedAttempting = false;
    QMutex mStateMutex; // guards the three below
    bool mSocketConnected = false;
    int mSocketErrorValue = -2;
    bool mHostResolved = false;
};
