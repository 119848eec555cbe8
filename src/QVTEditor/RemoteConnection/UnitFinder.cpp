#include "QVTEditor/RemoteConnection/UnitFinder.h"

#include "QVTCommon/Surface/UnitDiscoveryDatagrams.h"
#include "QVTEditor/RemoteConnection/MultiUnitFinder.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

const char *const cUnitFinder::UNIT_FINDER_V2FLAG = UnitDiscoveryDatagrams::V2_FLAG;

cUnitFinder::cUnitFinder(const QString &findString, const sUnitDiscoveryNetwork &network, QObject *parent)
    : QObject(parent)
    , mFindString(findString)
    , mFindDatagram(UnitDiscoveryDatagrams::FindDatagram(findString))
    , mOlderFamily(UnitDiscoveryDatagrams::IsOlderFamily(findString))
    , mFindTarget(network.mFindTarget)
    , mFindPort(network.mFindPort)
{
    for (const QHostAddress &address : network.FinderSocketAddresses())
    {
        auto *socket = new QUdpSocket(this);
        if (socket->bind(address, 0))
            mSockets.append(socket);
        else
            socket->deleteLater();
    }
    for (QUdpSocket *socket : mSockets)
        connect(socket, &QUdpSocket::readyRead, this, &cUnitFinder::UDPRead);
}

cUnitFinder::~cUnitFinder()
{
    for (QUdpSocket *socket : mSockets)
    {
        socket->disconnect(this);
        socket->close();
    }
}

QList<quint16> cUnitFinder::GetLocalPorts() const
{
    QList<quint16> ports;
    for (const QUdpSocket *socket : mSockets)
        ports.append(socket->localPort());
    return ports;
}

void cUnitFinder::TimerFired()
{
    UDPRead();
    for (QUdpSocket *socket : mSockets)
        socket->writeDatagram(mFindDatagram, mFindTarget, mFindPort);
}

void cUnitFinder::UDPRead()
{
    for (QUdpSocket *socket : mSockets)
        while (socket->hasPendingDatagrams())
        {
            const QNetworkDatagram datagram = socket->receiveDatagram();
            // Any datagram here is a reply; the name is what precedes the
            // first 00, in 8-bit text.
            int position = 0;
            QByteArray name;
            UnitDiscoveryDatagrams::TakeText(datagram.data(), position, name);
            sUnit unit;
            unit.mHostAddress = datagram.senderAddress();
            unit.mUnitName = QString::fromLatin1(name);
            unit.mFindString = mFindString;
            emit UnitSeen(unit);
        }
}
