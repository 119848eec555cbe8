// The sonogram frame of the real-time analysers: per analyser the level
// of each of its 61 bands and a flag that clears its sonogram. A frame of
// both analysers travels as one 249-byte record (version byte, then 124
// bytes per analyser).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

struct sRTASonogramMeterData
{
    // The quantity a frame carries per band; only the band level exists.
    enum eRTASonogramDataType : int
    {
        RTA_SONOGRAM_DATA_LEVEL = 0
    };

    static constexpr int NUMBER_OF_BANDS = 61;
    static constexpr int SIZE_OF_DATA = 1 + 2 * NUMBER_OF_BANDS + 1;
};

struct sRTASonogramCombinedMeterData
{
    static constexpr int NUMBER_OF_RTAS = 2;
    static constexpr int SIZE_OF_DATA = 1 + NUMBER_OF_RTAS * sRTASonogramMeterData::SIZE_OF_DATA;
};
