// Follows the global meter pick-off points: the meter type the main meters
// of input strips and of mix strips show, one per location, and tells its
// strips when one changes. It links itself to the linked rack's "Global
// Metering Sources" when made. The net object's handler runs on the
// dispatch thread and emits there: receivers on the GUI thread connect
// queued or read the type on the dispatch thread. Create and delete under
// the dispatch lock.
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
    // Any thread; the start types until set, 0 for a location outside the two.
    SLONG GetMeterType(eMeterLocation location) const;
    // Sets a location's type as a report from the rack would: a change
    // emits MeteringSourceTypeChanged, the same type nothing. A location
    // outside the two is ignored.
    void SetMeteringSourceType(SLONG type, eMeterLocation location);
    // Queues a one-way link from the rack's "Global Metering Sources"
    // parameter to the slave's, without sync, so the start types stand
    // until the rack reports; `remove` takes it away. Caller holds the
    // dispatch lock. False, traced, when the link cannot be queued.
    bool LinkToMeteringSourcesGlobal(UWORD sourceParam, UWORD destParam, UBYTE remove);

signals:
    void MeteringSourceTypeChanged(SLONG NewSourcePoint, cMeteringSourcesSlaveQObject::eMeterLocation MeterLocation);

private:
    std::array<std::atomic<SLONG>, NUMBER_OF_LOCATIONS> mTypes;
};
