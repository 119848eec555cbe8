// One real-time analyser's frame of unprocessed levels as the rack's
// metering sources hand it to the RTA processor on every publishing tick:
// the source level, three values the processor does not read, then the 61
// band levels, lowest band first. In 1/256 dB.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

struct sRTAMeterDataRaw
{
    static constexpr int NUMBER_OF_VALUES = 65;
    static constexpr int NUMBER_OF_BANDS = 61;
    static constexpr int FIRST_BAND_VALUE = 4;

    GAIN &SourceLevel() { return mValues[0]; }
    GAIN SourceLevel() const { return mValues[0]; }
    const GAIN *BandGains() const { return mValues + FIRST_BAND_VALUE; }

    GAIN mValues[NUMBER_OF_VALUES];
};
