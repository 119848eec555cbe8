/*
 * Turns a unit's settings into Qt strings for a form and a form's entries into byte strings for
 * the discovery object. Each read takes the dispatch lock for one value only, so a change can fall
 * between two reads in a row. Without a discovery object the reads give false or empty text and
 * the setters return at once, while the factory defaults still answer. SetNetworkSettings has an
 * order to keep: check the lengths, drive the unit, then redirect the surface and emit
 * IPAddressChanged.
 */
#include "QVTCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/DiscoveryObjectBase.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObjectBase.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QByteArray>

namespace UINetworkSettingsManagerDetail
{
// The settings a unit leaves the factory with.
constexpr char DEFAULT_SUBNET_MASK[] = "255.255.255.0";
constexpr char DEFAULT_GATEWAY[] = "192.168.1.254";
// The two addresses differ only in the last number, 70 and 71, so under the default mask a rack
// and a surface with these settings share one subnet with the gateway and do not collide.
constexpr char DEFAULT_RACK_ADDRESS[] = "192.168.1.70";
constexpr char DEFAULT_SURFACE_ADDRESS[] = "192.168.1.71";

QString Latin1(const std::string &text) { return QString::fromLatin1(text.c_str(), int(text.size())); }
} // namespace UINetworkSettingsManagerDetail

cUINetworkSettingsManager::cUINetworkSettingsManager(cDiscoveryObjectBase *discovery, bool isVodAzuv,
                                                     QObject *parent)
    : QObject(parent), mDiscovery(discovery), mIsVodAzuv(isVodAzuv)
{
}

bool cUINetworkSettingsManager::GetDHCP()
{
    if (mDiscovery == nullptr)
        return false;
    cSyscallPollLocker lock;
    return mDiscovery->GetNetworkSettings().mDHCP;
}

QString cUINetworkSettingsManager::GetIPAddress()
{
    if (mDiscovery == nullptr)
        return QString();
    cSyscallPollLocker lock;
    // The QString is built before the lock is released at the end of the scope, so the caller gets
    // its own copy of the text.
    return UINetworkSettingsManagerDetail::Latin1(mDiscovery->GetNetworkSettings().mIPAddress);
}

QString cUINetworkSettingsManager::GetSubnetMask()
{
    if (mDiscovery == nullptr)
        return QString();
    cSyscallPollLocker lock;
    return UINetworkSettingsManagerDetail::Latin1(mDiscovery->GetNetworkSettings().mSubnetMask);
}

QString cUINetworkSettingsManager::GetGateway()
{
    if (mDiscovery == nullptr)
        return QString();
    cSyscallPollLocker lock;
    return UINetworkSettingsManagerDetail::Latin1(mDiscovery->GetNetworkSettings().mGateway);
}

bool cUINetworkSettingsManager::GetDefaultDHCP() { return false; }

QString cUINetworkSettingsManager::GetDefaultIPAddress()
{
    // The cast of a null pointer is null, so a manager without a discovery object, like one for
    // any unit that is no stage box, answers with the surface's address.
    const bool rack = dynamic_cast<cStageBoxDiscoveryObjectBase *>(mDiscovery) != nullptr;
    return QString::fromLatin1(rack ? UINetworkSettingsManagerDetail::DEFAULT_RACK_ADDRESS
                                    : UINetworkSettingsManagerDetail::DEFAULT_SURFACE_ADDRESS);
}

QString cUINetworkSettingsManager::GetDefaultSubnetMask()
{
    return QString::fromLatin1(UINetworkSettingsManagerDetail::DEFAULT_SUBNET_MASK);
}

QString cUINetworkSettingsManager::GetDefaultGateway()
{
    return QString::fromLatin1(UINetworkSettingsManagerDetail::DEFAULT_GATEWAY);
}

QString cUINetworkSettingsManager::GetUnitName()
{
    if (mDiscovery == nullptr)
        return QString();
    cSyscallPollLocker lock;
    return UINetworkSettingsManagerDetail::Latin1(mDiscovery->GetUnitName());
}

void cUINetworkSettingsManager::SetUnitName(QString name)
{
    if (mDiscovery == nullptr)
        return;
    // The limit counts bytes after conversion, not characters: where the local encoding is UTF-8,
    // a name of two-byte letters keeps its first 8.
    const QByteArray bytes = name.toLocal8Bit().left(UNIT_NAME_LENGTH);
    cSyscallPollLocker lock;
    mDiscovery->SetUnitName(bytes.toStdString());
}

void cUINetworkSettingsManager::SetNetworkSettings(bool DHCP, QString IPAddress, QString SubnetMask, QString Gateway)
{
    if (mDiscovery == nullptr)
        return;
    const QByteArray ip = IPAddress.toLocal8Bit();
    const QByteArray mask = SubnetMask.toLocal8Bit();
    const QByteArray gateway = Gateway.toLocal8Bit();
    // Only the length is checked, not the form of the text. Four groups of three digits with three
    // dots make exactly 15 and pass. The check comes before any call to the unit, so a refusal
    // changes nothing and emits nothing.
    if (ip.size() > ADDRESS_LENGTH || mask.size() > ADDRESS_LENGTH || gateway.size() > ADDRESS_LENGTH)
    {
        ERR_TRACE("Network settings refused: an address over %d characters (\"%s\", \"%s\", \"%s\")", ADDRESS_LENGTH,
                  ip.constData(), mask.constData(), gateway.constData());
        return;
    }
    QString unitName;
    {
        cSyscallPollLocker lock;
        mDiscovery->SetNetworkSettings(DHCP, ip.toStdString(), mask.toStdString(), gateway.toStdString());
        // Read under the same lock as the change, for use as the surface's target further down.
        unitName = UINetworkSettingsManagerDetail::Latin1(mDiscovery->GetUnitName());
    }
    if (!mIsVodAzuv)
        return;
    // The surface of a surface-and-rack connection follows the rack to its
    // new address (or, under DHCP, its name).
    const cUIManagerHolder::sRemoteConnection remote = cUIManagerHolder::GetRemoteConnection();
    const QString target = DHCP ? unitName : IPAddress;
    if (remote.mManager == nullptr)
    {
        ERR_TRACE("Unable to obtain remote connection manager");
    }
    else if (remote.mSurfaceTarget && remote.mSurfaceTarget() && remote.mSurfaceUnit)
    {
        cSyscallPollLocker lock;
        // The surface is looked up and used under one hold of the lock; a null result just leaves
        // it where it points.
        if (cSurfaceDiscoveryObjectBase *surface = remote.mSurfaceUnit())
            surface->SetTargetStageBoxHostName(target.toLatin1().toStdString(), false, false);
    }
    // Emitted with the lock released, and also when no surface was redirected. Under DHCP it
    // carries the unit name rather than an address.
    emit IPAddressChanged(target);
}
