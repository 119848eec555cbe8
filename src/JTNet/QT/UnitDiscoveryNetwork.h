// Where the unit-discovery datagrams go and where they are heard: the ports
// and addresses of finding and announcing, and the local IPv4 addresses the
// finders and responders use. One value built from the environment serves
// the whole program: with KV_LOOPBACK_ONLY set (scripts/run without --lan,
// and every test) everything stays on 127.0.0.1, as the TCP server does.
// Tests build their own with system-chosen ports.
#pragma once

#include <QHostAddress>
#include <QList>
#include <functional>

// Any thread: whether the program keeps all its traffic on loopback.
bool IsLoopbackOnly();
// Any thread: whether the program may send to `address`: any address, or
// only an IPv4 loopback one (127.x.y.z) while IsLoopbackOnly(); never a
// null address.
bool MayReach(const QHostAddress &address);
// Any thread: the port number the environment variable `name` holds, or
// `fallback` when it holds none.
quint16 PortSetting(const char *name, quint16 fallback);

struct sLocalIPv4Address
{
    QHostAddress mAddress;
    QHostAddress mBroadcast;
};

struct sUnitDiscoveryNetwork
{
    static constexpr quint16 FIND_PORT = 51320;
    static constexpr quint16 ANNOUNCEMENT_PORT = 51319;
    static constexpr int TICK_INTERVAL_MS = 1000;

    bool mLoopbackOnly = false;
    // Finds go to this address and port; responders listen on the port.
    QHostAddress mFindTarget{QHostAddress::Broadcast};
    quint16 mFindPort = FIND_PORT;
    QHostAddress mResponderListenAddress{QHostAddress::Any};
    // Announcements go to this port; the multi finder listens on it (0:
    // a port the system chooses, for tests).
    quint16 mAnnouncementPort = ANNOUNCEMENT_PORT;
    QHostAddress mAnnouncementListenAddress{QHostAddress::Any};
    // The address a responder answers and announces from; null: the one
    // the system picks for each target (a unit with one address). A unit
    // that is one of several on one machine names its own.
    QHostAddress mResponderAddress;
    // The finders' and responders' one-second clock; 0 leaves the timers
    // stopped so that a test ticks them itself.
    int mTickIntervalMs = TICK_INTERVAL_MS;
    // The machine's IPv4 addresses with their broadcast addresses; empty:
    // those of QNetworkInterface.
    std::function<QList<sLocalIPv4Address>()> mLocalAddresses;

    // The program's settings: the ports above, on loopback when
    // KV_LOOPBACK_ONLY is set. KV_FIND_PORT and KV_ANNOUNCEMENT_PORT, when
    // they hold a port number, move the two ports (several systems side by
    // side on one machine, as in tests).
    static sUnitDiscoveryNetwork FromEnvironment();
    // Everything on 127.0.0.1 with the given ports.
    static sUnitDiscoveryNetwork Loopback(quint16 findPort, quint16 announcementPort);

    QList<sLocalIPv4Address> LocalAddresses() const;
    // One finder socket per address: loopback only 127.0.0.1; otherwise every
    // IPv4 address but 0.0.0.0 and 127.0.0.1.
    QList<QHostAddress> FinderSocketAddresses() const;
    // Where a responder announces: loopback only 127.0.0.1; otherwise the
    // broadcast address of every IPv4 address but 127.0.0.1.
    QList<QHostAddress> AnnouncementTargets() const;
};
