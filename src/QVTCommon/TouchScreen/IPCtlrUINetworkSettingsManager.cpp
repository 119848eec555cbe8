/*
 * Carries network settings between the screen's address texts and the holder's byte messages.
 * Selecting a slot sends a query, and an accepted answer is decoded, stored in mSettings and
 * emitted as a signal. Setting values stores them first and then sends them to the selected slot.
 * mSettings is therefore written from both directions and is guarded by the base class's mutex.
 */
#include "QVTCommon/TouchScreen/IPCtlrUINetworkSettingsManager.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/IPCtlrUINetworkProtocol.h"

#include <QHostAddress>

namespace IPCtlrUINetworkSettingsManagerDetail
{
ULONG IPv4Of(const QString &text)
{
    bool ok = false;
    const ULONG value = QHostAddress(text).toIPv4Address(&ok);
    return ok ? value : 0;
}

QString TextOf(ULONG address)
{
    return QHostAddress(quint32(address)).toString();
}

// Writes the highest byte first whatever the machine's byte order: 0xC0A8010A becomes C0 A8 01 0A.
void PutLong(UBYTE *bytes, ULONG value)
{
    bytes[0] = UBYTE(value >> 24);
    bytes[1] = UBYTE(value >> 16);
    bytes[2] = UBYTE(value >> 8);
    bytes[3] = UBYTE(value);
}
} // namespace IPCtlrUINetworkSettingsManagerDetail

cIPCtlrUINetworkSettingsManager::cIPCtlrUINetworkSettingsManager(const char *name, const char *holderName)
    : QObject(nullptr), cIPCtlrUIHolderClient(name, holderName)
{
}

cIPCtlrUINetworkSettingsManager::~cIPCtlrUINetworkSettingsManager() = default;

void cIPCtlrUINetworkSettingsManager::SetSelectedDevice(int kind, int slot)
{
    // The order matters: while the holder is not found, Select is not reached and the earlier
    // selection stays as it was.
    if (!CheckFound("SetSelectedDevice") || !Select(kind, slot))
        return;
    SendToHolder(IPControllerHolderProtocol::M_GET_NETWORK_SETTINGS, nullptr, 0);
}

void cIPCtlrUINetworkSettingsManager::SetNetworkSettings(bool dhcp, const QString &ipAddress,
                                                         const QString &subnetMask, const QString &defaultGateway,
                                                         bool http)
{
    using namespace IPCtlrUINetworkSettingsManagerDetail;
    sSettings settings;
    settings.mDHCPEnabled = dhcp;
    settings.mHTTPEnabled = http;
    settings.mIPAddress = IPv4Of(ipAddress);
    settings.mSubnetMask = IPv4Of(subnetMask);
    settings.mDefaultGateway = IPv4Of(defaultGateway);
    {
        // Storing comes before the checks, so GetSettings returns these values even when the
        // request is not sent.
        QMutexLocker lock(&mMutex);
        mSettings = settings;
    }
    if (!CheckFound("SetNetworkSettings") || !CheckSelected("SetNetworkSettings"))
        return;
    // Layout after the kind and slot bytes: DHCP at 0, address at 1 to 4, mask at 5 to 8, gateway
    // at 9 to 12, HTTP at 13.
    UBYTE tail[IPCtlrUINetworkProtocol::NETWORK_SETTINGS_SIZE] = {};
    tail[0] = settings.mDHCPEnabled ? 1 : 0;
    PutLong(tail + 1, settings.mIPAddress);
    PutLong(tail + 5, settings.mSubnetMask);
    PutLong(tail + 9, settings.mDefaultGateway);
    tail[13] = settings.mHTTPEnabled ? 1 : 0;
    SendToHolder(IPControllerHolderProtocol::M_SET_NETWORK_SETTINGS, tail, int(sizeof tail));
}

cIPCtlrUINetworkSettingsManager::sSettings cIPCtlrUINetworkSettingsManager::GetSettings() const
{
    QMutexLocker lock(&mMutex);
    return mSettings;
}

void cIPCtlrUINetworkSettingsManager::EntrypointMessage(cJTNetMessage &message)
{
    // Until the holder is found, messages belong to the search and go to the base class.
    // Afterwards a message is either the holder's OK reply or is traced and dropped.
    if (!IsHolderFound())
    {
        cSeekObject::EntrypointMessage(message);
        return;
    }
    // Only the holder answers; a reply from anyone else is not taken.
    if (message.mMethod == M_REPLY_OK && FromHolder(message))
        StoreNetworkSettings(message);
    else
        ERR_TRACE("StoreNetworkSettings Failure");
}

void cIPCtlrUINetworkSettingsManager::StoreNetworkSettings(const cJTNetMessage &message)
{
    namespace N = IPCtlrUINetworkProtocol;
    // Checked before any field is read; a short answer leaves mSettings unchanged and emits
    // nothing.
    if (message.GetLength() < N::NETWORK_SETTINGS_SIZE)
    {
        ERR_TRACE("StoreNetworkSettings Failure");
        return;
    }
    sSettings settings;
    settings.mDHCPEnabled = message.GetDataBufferUBYTE(N::ANSWER_DHCP) != 0;
    settings.mIPAddress = message.GetDataBufferULONG(N::ANSWER_IP_ADDRESS);
    settings.mSubnetMask = message.GetDataBufferULONG(N::ANSWER_SUBNET_MASK);
    settings.mDefaultGateway = message.GetDataBufferULONG(N::ANSWER_GATEWAY);
    settings.mHTTPEnabled = message.GetDataBufferUBYTE(N::ANSWER_HTTP) != 0;
    {
        // The lock ends with this block, before the signal is emitted, because a directly
        // connected slot that calls GetSettings would otherwise deadlock.
        QMutexLocker lock(&mMutex);
        mSettings = settings;
    }
    using IPCtlrUINetworkSettingsManagerDetail::TextOf;
    emit UpdateNetworkSettings(settings.mDHCPEnabled, TextOf(settings.mIPAddress), TextOf(settings.mSubnetMask),
                               TextOf(settings.mDefaultGateway), settings.mHTTPEnabled);
}
