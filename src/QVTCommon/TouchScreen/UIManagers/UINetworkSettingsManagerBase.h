// What a network settings form needs of a unit's network settings, shared
// by the units' and the IP controllers' settings managers.
#pragma once

#include <QString>

class cUINetworkSettingsManagerBase
{
public:
    virtual ~cUINetworkSettingsManagerBase() = default;
    virtual bool GetDHCP() = 0;
    virtual QString GetIPAddress() = 0;
    virtual QString GetSubnetMask() = 0;
    virtual QString GetGateway() = 0;
    virtual void SetNetworkSettings(bool DHCP, QString IPAddress, QString SubnetMask, QString Gateway) = 0;
};
