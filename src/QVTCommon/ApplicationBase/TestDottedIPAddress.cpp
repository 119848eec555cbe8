/*
 * Tries one TCP connection and publishes the outcome in two atomic flags. The constructor copies
 * the address and queues Start(), which connects and arms a timeout. The disconnect or the
 * timeout, whichever comes first, ends the test: it clears mSocket, which turns the later one into
 * a no-op, and sets mFinished last.
 */
#include "QVTCommon/ApplicationBase/TestDottedIPAddress.h"

#include "JTNet/Core/Trace.h"
#include "JTNet/QT/ConnectionBaseQt.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTimer>
#include <cstring>

cTestDottedIPAddress::cTestDottedIPAddress(const char *address, QObject *parent, quint16 port)
    : QObject(parent), mPort(port)
{
    // Looks at 16 characters at most, enough to tell a fitting address from a longer one. A null
    // address is refused as well.
    const size_t length = address ? strnlen(address, MAX_ADDRESS_LENGTH + 1) : 0;
    if (!address || length > size_t(MAX_ADDRESS_LENGTH))
    {
        ERR_TRACE("Address to test refused: longer than %d characters", MAX_ADDRESS_LENGTH);
        mFinished = true;
        return;
    }
    memcpy(mAddress, address, length);
    mAddress[length] = '\0';

    mSocket = new QTcpSocket(this);
    connect(mSocket, &QTcpSocket::connected, this, &cTestDottedIPAddress::TcpPingConnected);
    connect(mSocket, &QTcpSocket::disconnected, this, &cTestDottedIPAddress::TcpPingDisconnected);
    connect(this, &cTestDottedIPAddress::StartSignal, this, &cTestDottedIPAddress::Start, Qt::QueuedConnection);
    // The socket is a child and moves along. Qt cannot move an object that has a parent, so such a
    // tester stays on its thread.
    if (!parent && QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
    emit StartSignal();
}

cTestDottedIPAddress::~cTestDottedIPAddress()
{
    // The socket is deleted later, by the QObject destructor, when its signals must no longer
    // reach this object.
    if (mSocket)
        mSocket->disconnect(this);
}

void cTestDottedIPAddress::Start()
{
    if (!mSocket)
        return;
    mSocket->connectToHost(QString::fromLatin1(mAddress), mPort, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    // Socket errors are not connected to a slot, so a refused connection also ends here, after the
    // full 4000 ms.
    QTimer::singleShot(TIMEOUT_MS, this, &cTestDottedIPAddress::AbortTcpPing);
}

void cTestDottedIPAddress::TcpPingConnected()
{
    // Reachable before the disconnect can report the end, so that a poller
    // never sees "finished" without it.
    mReachable = true;
    mSocket->write(cConnectionBaseQt::GetByeMessage());
    mSocket->disconnectFromHost();
}

void cTestDottedIPAddress::TcpPingDisconnected()
{
    if (!mSocket)
        return;
    mSocket->disconnect(this);
    // Deleted later, because this slot runs inside the socket's own signal.
    mSocket->deleteLater();
    mSocket = nullptr;
    mFinished = true;
}

void cTestDottedIPAddress::AbortTcpPing()
{
    if (!mSocket)
        return;
    // Its disconnected signal must not reach us while it is being deleted.
    mSocket->disconnect(this);
    delete mSocket;
    mSocket = nullptr;
    mFinished = true;
}
