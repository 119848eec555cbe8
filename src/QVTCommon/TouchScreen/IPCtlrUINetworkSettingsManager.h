// The IP-controller selection screen's network settings of the selected
// slot: asks the holder for them when a slot is selected and gives it new
// ones; the answer comes back as UpdateNetworkSettings.
//
// Threads: the screens call the setters on the GUI thread; answers arrive
// on the dispatch thread, which emits the signal (queued to the screens).
// Create and delete under the dispatch lock.
#pragma once

#include "QVTCommon/TouchScreen/IPCtlrUIHolderClient.h"

#include <QObject>
#include <QString>

class cIPCtlrUINetworkSettingsManager : public QObject, public cIPCtlrUIHolderClient
{
    Q_OBJECT
public:
    struct sSettings
    {
        bool mDHCPEnabled = false;
        bool mHTTPEnabled = false;
        ULONG mIPAddress = 0;
        ULONG mSubnetMask = 0;
        ULONG mDefaultGateway = 0;
    };

    cIPCtlrUINetworkSettingsManager(const char *name, const char *holderName);
    ~cIPCtlrUINetworkSettingsManager() override;

    // Sends the query of the slot; before the holder is found nothing is
    // sent or stored (traced).
    void SetSelectedDevice(int kind, int slot);
    // Stores the values (an address text that is not IPv4 is 0) and sends
    // them for the slot selected last.
    void SetNetworkSettings(bool dhcp, const QString &ipAddress, const QString &subnetMask,
                            const QString &defaultGateway, bool http);
    // Any thread: the values stored last.
    sSettings GetSettings() const;

    void EntrypointMessage(cJTNetMessage &message) override;

signals:
    void UpdateNetworkSettings(bool DHCPEnabled, QString IPAddress, QString SubnetMask, QString DefaultGateway,
                               bool HTTPEnabled);

private:
    void StoreNetworkSettings(const cJTNetMessage &message);

    sSettings mSettings; // under mMutex
};
