// Where the metering repeaters carry each meter of the system: a meter type
// (an eMeterType, 1 to 62) and a number within it give one repeater
// parameter (MeteringProtocol holds the ranges). Every screen meter, FX
// button meter, gain-reduction ladder and histogram finds its parameter
// here. Static and stateless: any thread.
#pragma once

#include "Constants/MeterPoints.h"
#include "JTNet/Core/JTNetTypes.h"

class cMeteringUtility
{
public:
    // How many numbers type `meterType` has; 0 for a type that is none.
    static UBYTE GetMaxNumberWithinType(SLONG meterType);
    // 0 for type 0, silently; otherwise GetParamPoint(type, number).
    static UWORD GetParamPoint(const sMeterPoint &point);
    // The repeater parameter of the meter. A number outside its type is
    // traced and read as number 0, so the answer never leaves the type's
    // block; a type that is none is traced and answers 0.
    static UWORD GetParamPoint(SLONG meterType, UBYTE number);

    // The per-kind maps, without the range check.
    static UWORD GetInputParamPoint(SLONG meterType, UBYTE channel);
    static UWORD GetMixParamPoint(SLONG meterType, UBYTE mix);
    static UWORD GetFXUnitParamPoint(UBYTE oddStep, UBYTE offset, UBYTE unit);
    static UWORD GetFXUnitOutputParamPoint(UBYTE oddStep, UBYTE offset, UBYTE unit);
    static UWORD GetMonitorProcParamPoint(SLONG meterType, UBYTE number);
    static UWORD GetDynamcisParamPoint(SLONG meterType, UBYTE unit);

private:
    // The numbers GetParamPoint takes: the IEM and wedge PAFL meters have
    // ten numbers but blocks of eight, and their last two would fall on
    // the next block's meters.
    static UBYTE GetMappedNumbersWithinType(SLONG meterType);
};
