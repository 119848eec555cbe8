// Links the touch screens' meters to the local "Metering Repeater", which
// carries every meter of the system by parameter (cMeteringUtility).
#pragma once

#include "Constants/MeterPoints.h"

class cStereoReadyMeterDriverWrapper;

class cGUIMeteringUtility
{
public:
    static const char *const METERING_REPEATER_NAME; // "Metering Repeater"

    // GUI thread. Links the wrapper's left (or mono) meter to the meter
    // point and its right meter to the next meter of the same type. A point
    // the repeater does not carry leaves the wrapper unlinked (traced) and
    // answers false.
    static bool LinkToMeteringRepeater(cStereoReadyMeterDriverWrapper *wrapper, const sMeterPoint &point);
};
