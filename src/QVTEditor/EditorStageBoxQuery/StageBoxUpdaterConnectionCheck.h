// Whether a rack accepts a TCP connection on its message port: connects,
// says an orderly goodbye so that the rack's message server sees no broken
// link, and reports. A refused connection is reported when the time-out
// runs out, not at once. Lives on one thread; all calls there.
#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QString>

class QTcpSocket;
class QTimer;

class cStageBoxUpdaterConnectionCheck : public QObject
{
    Q_OBJECT
public:
    static constexpr int DEFAULT_TIMEOUT_MS = 4000;

    explicit cStageBoxUpdaterConnectionCheck(QObject *parent = nullptr);
    ~cStageBoxUpdaterConnectionCheck() override;

    void SetTimeOutInMilliSec(int milliseconds);
    int GetTimeOutInMilliSec() const { return mTimeOutInMilliSec; }
    // `host`: an address as text; names are not resolved.
    void Start(const QString &host);
    void Stop();
    bool IsFinished() const { return mFinished; }

signals:
    void ConnectedSuccessSignal();
    void ConnectionFailureSignal();
    void PingResult(bool Success);

private slots:
    void TcpPingConnected();
    void TcpPingDisconnected();
    void TcpPingErrorResult(QAbstractSocket::SocketError Error);
    void AbortTcpPing();

private:
    void Fail();

    bool mFinished = false;
    bool mConnected = false;
    QTcpSocket *mSocket;
    QTimer *mTimer;
    int mTimeOutInMilliSec = DEFAULT_TIMEOUT_MS;
};
