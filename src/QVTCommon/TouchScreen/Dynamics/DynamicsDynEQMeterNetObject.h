// The dynamic-EQ graph's band levels: "<form> DynEQ Meter Netobject", fed by the
// metering repeater. Owned by its graph through tNetObjectPtr.
#pragma once

#include "QVTCommon/TouchScreen/Dynamics/DynamicsBandMeterNetObject.h"

class cDynamicsDynEQMeterNetObject : public cDynamicsBandMeterNetObject
{
    Q_OBJECT
public:
    explicit cDynamicsDynEQMeterNetObject(const char *name) : cDynamicsBandMeterNetObject(name) {}
};
