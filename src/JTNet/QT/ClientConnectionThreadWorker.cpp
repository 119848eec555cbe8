/*
 * Opens one outgoing link on its own thread: InitOnThread resolves the name and starts the
 * connect, and success, error, time-out or abort ends the attempt through
 * SetFinishedAttemptingConnection, which wakes the waiting caller. Socket work stays on the
 * worker's thread; other threads read the results under mStateMutex. Results are stored before the
 * attempt is marked finished, so a woken caller reads settled values. On success the TCP half is
 * set up first, then the UDP half, whose port the hello carries.
 */
#include "JTNet/QT/ClientConnectionThreadWorker.h"

#include "JTNet/Core/Trace.h"
#include "JTNet/QT/TCPConnection.h"
#include "JTNet/QT/UDPConnection.h"
#include "JTNet/QT/UnitAddressResolver.h"

#include <QMutexLocker>
#include <QTcpSocket>
#include <QTimer>

cClientConnectionThreadWorker::cClientConnectionThreadWorker(UWORD connectionId, const std::string &hostName,
                                                             quint16 tcpPort, int connectTimeoutMs)
    : cConnectionThreadWorkerBase(connectionId, hostName), mTcpPort(tcpPort), mConnectTimeoutMs(connectTimeoutMs)
{
    connect(this, &cClientConnectionThreadWorker::AbortPendingConnectionAttemptRequested, this,
            &cClientConnectionThreadWorker::AbortPendingConnectionAttempt, Qt::QueuedConnection);
}

cClientConnectionThreadWorker::~cClientConnectionThreadWorker()
{
    // Wakes a caller still blocked in WaitForSocketAttemptingConnection when the thread ends
    // before the attempt does; a wait without a limit would otherwise go on.
    SetFinishedAttemptingConnection();
    CloseLink();
    if (IsSocketConnected())
    {
        const std::string text = GetHostDescription() + " Disconnected (JTNet)";
        DIAGNOSTIC_TRACE("%s", text.c_str());
    }
}

bool cClientConnectionThreadWorker::ResolveHostName(QHostAddress &address)
{
    const std::string host = GetHostName();
    const QString name = QString::fromStdString(host);
    // Three dots are required because QHostAddress also accepts shortened forms: "10.1" has one
    // dot and goes to the resolver as a unit name. A four-part name that does not parse goes there
    // too.
    if (name.count(QLatin1Char('.')) == 3)
    {
        QHostAddress parsed;
        if (parsed.setAddress(name) && parsed.protocol() == QAbstractSocket::IPv4Protocol)
        {
            address = parsed;
            return true;
        }
    }
    if (const cUnitAddressResolver *resolver = GetUnitAddressResolver())
        return resolver->ResolveUnitAddress(host, address);
    return false;
}

void cClientConnectionThreadWorker::InitOnThread()
{
    mSocket = new QTcpSocket(this);
    connect(mSocket, &QTcpSocket::connected, this, &cClientConnectionThreadWorker::TCPSocketConnected);
    connect(mSocket, &QTcpSocket::errorOccurred, this, &cClientConnectionThreadWorker::TCPSocketError);
    QHostAddress address;
    const bool resolved = ResolveHostName(address);
    {
        QMutexLocker lock(&mStateMutex);
        mHostResolved = resolved;
    }
    if (!resolved)
    {
        SetFinishedAttemptingConnection();
        return;
    }
    mSocket->connectToHost(address, mTcpPort, QIODevice::ReadWrite);
    if (mConnectTimeoutMs >= 0)
        QTimer::singleShot(mConnectTimeoutMs, this, &cClientConnectionThreadWorker::ConnectTimedOut);
}

void cClientConnectionThreadWorker::TCPSocketConnected()
{
    if (WasSocketErrorReported())
        return;
    {
        QMutexLocker lock(&mStateMutex);
        // -2 means no error so far; it lies outside Qt's own codes, the lowest of which is -1.
        if (mSocketErrorValue != -2)
            return; // the attempt already ended (timed out or aborted)
        mSocketConnected = true;
    }
    const std::string text = "Connection made to " + GetHostDescription() + " (JTNet)";
    DIAGNOSTIC_TRACE("%s", text.c_str());
    mSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    auto *tcp = new cTCPConnection(*mSocket, GetConnectionID());
    InitTCPConnection(tcp);
    connect(tcp, &cTCPConnection::HelloAckReceived, this, &cClientConnectionThreadWorker::RemoteUDPPortReceived,
            Qt::DirectConnection);
    SetFinishedAttemptingConnection();
    // The peer's UDP port is unknown until its hello ack, hence 0. The hello has to wait for this
    // object, which supplies the local port.
    auto *udp = new cUDPConnection(GetConnectionID(), mSocket->peerAddress(), 0);
    InitUDPConnection(udp);
    tcp->SendHello(udp->GetLocalPortNumber());
}

void cClientConnectionThreadWorker::RemoteUDPPortReceived(ushort UDPPort)
{
    cUDPConnection *udp = GetUDPConnectionUnlocked();
    if (udp)
        udp->SetRemotePortNumber(UDPPort, GetRegisterForLostComms());
}

void cClientConnectionThreadWorker::TCPSocketError(QAbstractSocket::SocketError SocketError)
{
    const std::string text = "TCP Connection Failed: \"" + mSocket->errorString().toStdString() + "\" -- \"" +
                             GetHostName() + "\"";
    DIAGNOSTIC_TRACE("%s", text.c_str());
    bool connected = false;
    {
        QMutexLocker lock(&mStateMutex);
        mSocketErrorValue = int(SocketError);
        connected = mSocketConnected;
    }
    // After a refused connect, mSocketErrorValue keeps Qt's code 0 while ReportSocketError gets
    // -1. Once connected, both get Qt's code and the disconnect is signalled too.
    if (connected)
        ReportSocketError(int(SocketError));
    else
        ReportSocketError(-1);
    SetFinishedAttemptingConnection();
    if (connected)
        emit CallDisconnectedSignal();
}

void cClientConnectionThreadWorker::ConnectTimedOut()
{
    {
        QMutexLocker lock(&mStateMutex);
        // The timer is not stopped when the attempt ends, so it may fire on a live link or after
        // an error; this check then leaves both alone.
        if (mSocketConnected || mSocketErrorValue != -2)
            return;
        mSocketErrorValue = int(QAbstractSocket::SocketTimeoutError);
    }
    // Ends the attempt as an abort does; the caller's "Unsuccessful
    // Connection" line reports it with the time-out as its code.
    mSocket->abort();
    SetFinishedAttemptingConnection();
}

void cClientConnectionThreadWorker::AbortPendingConnectionAttempt()
{
    {
        QMutexLocker lock(&mAttemptMutex);
        if (mFinishedAttempting)
            return;
    }
    if (mSocket)
        mSocket->abort();
    SetFinishedAttemptingConnection();
}

bool cClientConnectionThreadWorker::IsSocketConnected()
{
    QMutexLocker lock(&mStateMutex);
    // Stays true after a later error: it says that the attempt succeeded, not that the link is
    // still up.
    return mSocketConnected;
}

bool cClientConnectionThreadWorker::WaitForSocketAttemptingConnection(int timeoutMs)
{
    QMutexLocker lock(&mAttemptMutex);
    while (!mFinishedAttempting)
    {
        // A wait that times out returns the flag rather than false, since the attempt may have
        // ended while the mutex was being retaken. Never call this on the worker's thread, whose
        // event loop has to end the attempt.
        if (!mAttemptCondition.wait(&mAttemptMutex, timeoutMs < 0 ? ULONG_MAX : static_cast<unsigned long>(timeoutMs)))
            return mFinishedAttempting;
    }
    return true;
}

void cClientConnectionThreadWorker::SetFinishedAttemptingConnection()
{
    {
        QMutexLocker lock(&mAttemptMutex);
        if (mFinishedAttempting)
            return;
        mFinishedAttempting = true;
        mAttemptCondition.wakeAll();
    }
    // Emitted with the mutex released, so a directly connected receiver may call
    // WaitForSocketAttemptingConnection without deadlock.
    emit AttemptFinished();
}

int cClientConnectionThreadWorker::GetSocketErrorValue()
{
    QMutexLocker lock(&mStateMutex);
    return mSocketErrorValue;
}

bool cClientConnectionThreadWorker::DidHostNameResolve()
{
    QMutexLocker lock(&mStateMutex);
    return mHostResolved;
}
