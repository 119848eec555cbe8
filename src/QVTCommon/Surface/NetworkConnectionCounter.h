// Follows the number of network connections a unit reports through its
// identification object and signals every report, also an unchanged one.
// The net object's handler runs on the dispatch thread and emits there:
// receivers on the GUI thread connect queued. Create and delete under the
// dispatch lock.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObject.h"

#include <QObject>

class cDiscoveryObjectBase;

class cNetworkConnectionCounter : public QObject, public cNetObject
{
    Q_OBJECT
public:
    // Links the unit's identification (parameter 0x1001) to this object, with sync.
    cNetworkConnectionCounter(const cDiscoveryObjectBase &discovery, const char *objectName, QObject *parent);
    ~cNetworkConnectionCounter() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    UBYTE GetNumberOfConnections() const { return mNumberOfConnections; }

signals:
    void NumberOfConnectionsChanged(UBYTE NumberOfConnections);

private:
    UBYTE mNumberOfConnections = 0;
};
