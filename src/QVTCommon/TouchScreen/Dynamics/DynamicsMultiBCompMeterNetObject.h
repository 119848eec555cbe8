// The compressor graph's gain reductions: "<form> Meter Netobject", fed by the
// metering repeater. Owned by its graph through tNetObjectPtr.
#pragma once

#include "QVTCommon/TouchScreen/Dynamics/DynamicsBandMeterNetObject.h"

class cDynamicsMultiBCompMeterNetObject : public cDynamicsBandMeterNetObject
{
    Q_OBJECT
public:
    explicit cDynamicsMultiBCompMeterNetObject(const char *name) : cDynamicsBandMeterNetObject(name, 0) {}

protected:
    // For the FX panels' graph, which counts and holds off on its own terms.
    cDynamicsMultiBCompMeterNetObject(const char *name, UWORD parameters, int messagesPerCycle, int holdOffCycles)
        : cDynamicsBandMeterNetObject(name, 0, parameters, messagesPerCycle, holdOffCycles)
    {
    }
};
