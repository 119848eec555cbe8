#include "QVTEditor/EditorStageBoxQuery/StageBoxUpdaterConnectionCheck.h"

#include "JTNet/Core/Trace.h"
#include "JTNet/QT/ConnectionBaseQt.h"
#include "Updater/Common/UpdaterEndpoint.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>

cStageBoxUpdaterConnectionCheck::cStageBoxUpdaterConnectionCheck(QObject *parent)
    : QObject(parent)
    , mSocket(new QTcpSocket(this))
    , mTimer(new QTimer(this))
{
    mSocket->setProxy(QNetworkProxy::NoProxy);
    mTimer->setSingleShot(true);
    connect(mSocket, &QTcpSocket::connected, this, &cStageBoxUpdaterConnectionCheck::TcpPingConnected);
    connect(mSocket, &QTcpSocket::disconnected, this, &cStageBoxUpdaterConnectionCheck::TcpPingDisconnected);
    connect(mSocket, &QAbstractSocket::errorOccurred, this, &cStageBoxUpdaterConnectionCheck::TcpPingErrorResult);
    connect(mTimer, &QTimer::timeout, this, &cStageBoxUpdaterConnectionCheck::AbortTcpPing);
}

cStageBoxUpdaterConnectionCheck::~cStageBoxUpdaterConnectionCheck()
{
    mTimer->stop();
    mSocket->abort();
}

void cStageBoxUpdaterConnectionCheck::SetTimeOutInMilliSec(int milliseconds) { mTimeOutInMilliSec = milliseconds; }

void cStageBoxUpdaterConnectionCheck::Start(const QString &host)
{
    if (!mFinished)
        mTimer->stop();
    if (mSocket->state() != QAbstractSocket::UnconnectedState)
        mSocket->abort();
    mFinished = false;
    mConnected = false;
    const QHostAddress address(host);
    if (address.isNull())
    {
        Fail();
        return;
    }
    if (!cUpdaterEndpoint::MayReach(address))
    {
        TRACE("Connection check of %s refused: only loopback may be reached", qPrintable(host));
        Fail();
        return;
    }
    mSocket->connectToHost(address, cUpdaterEndpoint::MessagePort(), QIODevice::ReadWrite);
    mTimer->start(mTimeOutInMilliSec);
}

void cStageBoxUpdaterConnectionCheck::Fail()
{
    mSocket->close();
    mFinished = true;
    emit ConnectionFailureSignal();
    emit PingResult(false);
}

void cStageBoxUpdaterConnectionCheck::TcpPingConnected()
{
    mTimer->stop();
    if (mSocket->isWritable())
    {
        mSocket->write(cConnectionBaseQt::GetByeMessage());
        mSocket->flush();
    }
    mSocket->disconnectFromHost();
    mConnected = true;
    emit ConnectedSuccessSignal();
    emit PingResult(true);
}

void cStageBoxUpdaterConnectionCheck::TcpPingDisconnected() { mFinished = true; }

void cStageBoxUpdaterConnectionCheck::TcpPingErrorResult(QAbstractSocket::SocketError) {}

void cStageBoxUpdaterConnectionCheck::AbortTcpPing() { Fail(); }

void cStageBoxUpdaterConnectionCheck::Stop()
{
    mTimer->stop();
    if (mSocket->state() != QAbstractSocket::UnconnectedState)
        mSocket->close();
}
