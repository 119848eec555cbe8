// The compressor graph's gain reductions: "<form> Meter Netobject", fed by the
// metering repeater. Owned by its graph through tNetObjectPtr.
#pragma once

#include "QVTCommon/TouchScreen/Dynamics/DynamicsBandMeterNetObject.h"

class cDynamicsMultiBCompMeterNetObject : public cDynamicsBandMeterNetObject
{
    Q_OBJECT
public:
    explicit cDynamicsMultiBCompMeterNetObject(const char *name) : cDynamicsBandMeterNetObject(name, 0) {}
};
