// The user interface's handle on one unit's network settings (DHCP, IP
// address, subnet mask, gateway) and unit name: it reads them from the
// unit's discovery object and sends changes to the unit through it. The
// mix rack's manager also points the connected surface at the rack when the
// rack's address changes.
//
// GUI thread; the discovery object is read and driven under the dispatch
// lock. It owns nothing; the discovery object must outlive it.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/UINetworkSettingsManagerBase.h"

#include <QObject>

class cDiscoveryObjectBase;

class cUINetworkSettingsManager : public QObject, public cUINetworkSettingsManagerBase
{
    Q_OBJECT
public:
    // Longest address text and unit name the unit takes.
    static constexpr int ADDRESS_LENGTH = 15;
    static constexpr int UNIT_NAME_LENGTH = 16;

    cUINetworkSettingsManager(cDiscoveryObjectBase *discovery, bool isVodAzuv, QObject *parent = nullptr);

    bool GetDHCP() override;
    QString GetIPAddress() override;
    QString GetSubnetMask() override;
    QString GetGateway() override;
    virtual bool GetDefaultDHCP();
    virtual QString GetDefaultIPAddress();
    virtual QString GetDefaultSubnetMask();
    virtual QString GetDefaultGateway();
    virtual QString GetUnitName();
    // Sent as at most 16 bytes of the local 8-bit encoding.
    virtual void SetUnitName(QString name);
    // An address text over 15 bytes would be cut into another, valid
    // address and move the unit: it is refused with a trace and nothing is
    // sent.
    void SetNetworkSettings(bool DHCP, QString IPAddress, QString SubnetMask, QString Gateway) override;

    bool IsVodAzuv() const { return mIsVodAzuv; }

signals:
    void IPAddressChanged(QString address);

private:
    cDiscoveryObjectBase *const mDiscovery;
    const bool mIsVodAzuv;
};
