// The dynamic-EQ graph's band meters: "<form> DynEQ Meter Netobject", fed by
// the metering repeater. The graph takes each level plus 4608 (18 dB), the
// level offset of the dynamics pages.
// Owned by its graph through tNetObjectPtr.
#pragma once

#include "QVTCommon/TouchScreen/Dynamics/DynamicsBandMeterNetObject.h"

class cDynamicsDynEQMeterNetObject : public cDynamicsBandMeterNetObject
{
    Q_OBJECT
public:
    static constexpr SWORD VALUE_OFFSET = 4608;

    explicit cDynamicsDynEQMeterNetObject(const char *name) : cDynamicsBandMeterNetObject(name, VALUE_OFFSET) {}

protected:
    // For the FX panels' graph, which counts and holds off on its own terms.
    cDynamicsDynEQMeterNetObject(const char *name, UWORD parameters, int messagesPerCycle, int holdOffCycles)
        : cDynamicsBandMeterNetObject(name, VALUE_OFFSET, parameters, messagesPerCycle, holdOffCycles)
    {
    }
};
