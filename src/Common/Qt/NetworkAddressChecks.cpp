#include "Common/Qt/NetworkAddressChecks.h"

#include <QHostAddress>
#include <QString>

namespace NetworkAddressChecksDetail
{
bool ParseIPv4(const QString &text, quint32 &value)
{
    QHostAddress address;
    if (!address.setAddress(text) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    value = address.toIPv4Address();
    return true;
}
} // namespace NetworkAddressChecksDetail

bool IsUsableHostAddress(const QString &address)
{
    quint32 value = 0;
    return NetworkAddressChecksDetail::ParseIPv4(address, value) && value != 0 && value != 0xFFFFFFFFu;
}

bool IsUsableSubnetMask(const QString &mask)
{
    quint32 value = 0;
    if (!NetworkAddressChecksDetail::ParseIPv4(mask, value) || value == 0)
        return false;
    // Contiguous from the top: the inverted mask plus one is a power of two.
    const quint32 hosts = ~value;
    return (hosts & (hosts + 1)) == 0;
}
