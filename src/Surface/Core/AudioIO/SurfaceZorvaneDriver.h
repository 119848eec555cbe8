// The surface's side of the link card: the card's driver joined with the
// net object "Surface Zorvane ID" (no parameters, ticked), which hands a
// change of the unit at the far end to the surface on the dispatch thread:
// once per tick at most, with the value before the first change and the
// last one.
//
// Create and delete under the dispatch lock.
#pragma once

#include "QVTCommon/ZorvaneDriver.h"

#include <functional>

class cSurfaceZorvaneDriver : public cZorvaneDriver, public cNetObject
{
public:
    // previous, new
    using tFarEndChanged = std::function<void(int, int)>;
    cSurfaceZorvaneDriver(cUSBManager *link, UBYTE value, unsigned long long macAddress, const char *statusName,
                          const char *netObjectName, tFarEndChanged farEndChanged);
    ~cSurfaceZorvaneDriver() override;

    void ActionTick() override;

protected:
    void FarEndZorvaneIdChanged(int connection) override { mFarEndId = connection; }

private:
    tFarEndChanged mFarEndChanged;
    int mFarEndId;
    int mReportedFarEndId;
};
