// Where the "Metering Repeater" carries each meter of the system: a meter
// type (an eMeterType) and a number within it give one repeater parameter.
// The repeater's layout belongs to the metering side, which installs its
// lookup at start; until it has, no meter has a parameter and callers leave
// their meters unlinked.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cMeteringUtility
{
public:
    // Answers the repeater parameter of a meter, 0 for none.
    using ParameterLookup = UWORD (*)(SLONG meterType, UBYTE number);

    // Any thread after start-up; null removes the lookup.
    static void SetParameterLookup(ParameterLookup lookup);
    // The repeater parameter of the meter; 0 when the meter has none or no
    // lookup is installed.
    static UWORD GetParamPoint(SLONG meterType, UBYTE number);
};
