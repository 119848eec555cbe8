// Follows the global meter pick-off points: the meter type the main meters
// of input strips and of mix strips show, one per location, and tells its
// strips when one changes. The net object's handler runs on the dispatch
// thread and emits there: receivers on the GUI thread connect queued or
// read the type on the dispatch thread. Create and delete under the
// dispatch lock.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObject.h"

#include <QObject>

#include <array>
#include <atomic>

class cMeteringSourcesSlaveQObject : public QObject, public cNetObject
{
    Q_OBJECT
public:
    enum eMeterLocation
    {
        INPUT_STRIPS = 0,
        MIX_STRIPS = 1,
        NUMBER_OF_LOCATIONS = 2
    };

    cMeteringSourcesSlaveQObject(const char *objectName, QObject *parent = nullptr);
    ~cMeteringSourcesSlaveQObject() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    // Any thread; 0 (no meter) until set and for a location outside the two.
    SLONG GetMeterType(eMeterLocation location) const;

signals:
    void MeteringSourceTypeChanged(SLONG NewSourcePoint, cMeteringSourcesSlaveQObject::eMeterLocation MeterLocation);

private:
    std::array<std::atomic<SLONG>, NUMBER_OF_LOCATIONS> mTypes{};
};
