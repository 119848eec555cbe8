// Links the touch screens' meters to the local "Metering Repeater", which
// carries every meter of the system by parameter (cMeteringUtility), and
// names the selectable meter pick-off points.
#pragma once

#include "Constants/MeterPoints.h"

#include <QString>

class cStereoReadyMeterDriverWrapper;

class cGUIMeteringUtility
{
public:
    static const char *const METERING_REPEATER_NAME; // "Metering Repeater"

    // GUI thread. Links the wrapper's left (or mono) meter to the meter
    // point and, while the wrapper shows two meters and the point has a
    // right-hand partner, its right meter to the partner. A point the
    // repeater does not carry leaves the wrapper unlinked (traced) and
    // answers false.
    static bool LinkToMeteringRepeater(cStereoReadyMeterDriverWrapper *wrapper, const sMeterPoint &point);

    // The translated name of a selectable pick-off point; empty, traced,
    // for a type the user cannot choose.
    static QString GetMeterSourceDescription(SLONG meterType);
};
