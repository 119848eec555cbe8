// Finds the units of one family by request and reply: sends the family's
// find datagram from one socket per local IPv4 address each time its owner
// ticks it, and reports every datagram that comes back as a unit seen.
// Child of the multi unit finder; GUI thread only.
#pragma once

#include "JTNet/QT/UnitDiscoveryNetwork.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QUdpSocket;
struct sUnit;

class cUnitFinder : public QObject
{
    Q_OBJECT
public:
    static const char *const UNIT_FINDER_V2FLAG; // "V2"

    // Binds its sockets now (port chosen by the system); addresses that
    // appear later are not used.
    cUnitFinder(const QString &findString, const sUnitDiscoveryNetwork &network, QObject *parent);
    ~cUnitFinder() override;
    cUnitFinder(const cUnitFinder &) = delete;
    cUnitFinder &operator=(const cUnitFinder &) = delete;

    const QString &GetFindString() const { return mFindString; }
    bool IsOlderFamily() const { return mOlderFamily; }
    const QByteArray &GetFindDatagram() const { return mFindDatagram; }
    // The ports of its sockets, in socket order.
    QList<quint16> GetLocalPorts() const;

    // Reads what is pending, then sends one find from every socket.
    void TimerFired();

signals:
    void UnitSeen(const sUnit &unit);

public slots:
    void UDPRead();

private:
    QList<QUdpSocket *> mSockets;
    QString mFindString;
    QByteArray mFindDatagram;
    bool mOlderFamily;
    QHostAddress mFindTarget;
    quint16 mFindPort;
};
