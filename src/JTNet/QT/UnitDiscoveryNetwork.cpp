#include "JTNet/QT/UnitDiscoveryNetwork.h"

#include <QNetworkInterface>
#include <QtGlobal>

bool IsLoopbackOnly()
{
    // Presence alone counts: even KV_LOOPBACK_ONLY=0 confines the program to loopback.
    return qEnvironmentVariableIsSet("KV_LOOPBACK_ONLY");
}

bool MayReach(const QHostAddress &address)
{
    // Tested first, so that a null address is refused even when every other address is allowed.
    if (address.isNull())
        return false;
    if (!IsLoopbackOnly())
        return true;
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 && (v4 >> 24) == 127;
}

quint16 PortSetting(const char *name, quint16 fallback)
{
    bool ok = false;
    const uint port = qEnvironmentVariable(name).toUInt(&ok);
    // 0, 65536 and text that is no number all give the fallback; the range test comes before the
    // narrowing, which would turn 65537 into 1.
    return ok && port > 0 && port <= 0xFFFF ? quint16(port) : fallback;
}

sUnitDiscoveryNetwork sUnitDiscoveryNetwork::FromEnvironment()
{
    const quint16 findPort = PortSetting("KV_FIND_PORT", FIND_PORT);
    const quint16 announcementPort = PortSetting("KV_ANNOUNCEMENT_PORT", ANNOUNCEMENT_PORT);
    if (IsLoopbackOnly())
        return Loopback(findPort, announcementPort);
    sUnitDiscoveryNetwork network;
    network.mFindPort = findPort;
    network.mAnnouncementPort = announcementPort;
    return network;
}

sUnitDiscoveryNetwork sUnitDiscoveryNetwork::Loopback(quint16 findPort, quint16 announcementPort)
{
    sUnitDiscoveryNetwork network;
    network.mLoopbackOnly = true;
    network.mFindTarget = QHostAddress(QHostAddress::LocalHost);
    network.mFindPort = findPort;
    network.mResponderListenAddress = QHostAddress(QHostAddress::LocalHost);
    network.mAnnouncementPort = announcementPort;
    network.mAnnouncementListenAddress = QHostAddress(QHostAddress::LocalHost);
    return network;
}

QList<sLocalIPv4Address> sUnitDiscoveryNetwork::LocalAddresses() const
{
    if (mLocalAddresses)
        return mLocalAddresses();
    QList<sLocalIPv4Address> addresses;
    for (const QNetworkInterface &networkInterface : QNetworkInterface::allInterfaces())
    {
        if (!networkInterface.isValid())
            continue;
        // Nothing is filtered here: IPv6 and loopback entries go in too, and the callers drop
        // them.
        for (const QNetworkAddressEntry &entry : networkInterface.addressEntries())
            addresses.append({entry.ip(), entry.broadcast()});
    }
    return addresses;
}

namespace UnitDiscoveryNetwork
{
bool IsUsableIPv4(const QHostAddress &address)
{
    return !address.isNull() && address.protocol() == QAbstractSocket::IPv4Protocol &&
           address != QHostAddress(QHostAddress::LocalHost);
}
} // namespace UnitDiscoveryNetwork

QList<QHostAddress> sUnitDiscoveryNetwork::FinderSocketAddresses() const
{
    if (mLoopbackOnly)
        return {QHostAddress(QHostAddress::LocalHost)};
    QList<QHostAddress> result;
    for (const sLocalIPv4Address &local : LocalAddresses())
        if (UnitDiscoveryNetwork::IsUsableIPv4(local.mAddress) && local.mAddress != QHostAddress(QHostAddress::AnyIPv4))
            result.append(local.mAddress);
    return result;
}

QList<QHostAddress> sUnitDiscoveryNetwork::AnnouncementTargets() const
{
    if (mLoopbackOnly)
        return {QHostAddress(QHostAddress::LocalHost)};
    QList<QHostAddress> result;
    // An entry without a broadcast address, such as a point-to-point link, is skipped because
    // there is nothing to send to.
    for (const sLocalIPv4Address &local : LocalAddresses())
        if (UnitDiscoveryNetwork::IsUsableIPv4(local.mAddress) && !local.mBroadcast.isNull())
            result.append(local.mBroadcast);
    return result;
}
