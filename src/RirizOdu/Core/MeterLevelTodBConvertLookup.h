// Linear meter level to meter level in 1/256 dB, through a table of 16384
// entries computed once when the rack's audio core starts: entry i stands
// for level 2i of full scale 0x7FFF, entry 0 for no signal (-32767). The
// metering sources index the table directly (`Table()`).
//
// The entries must match the rack's: they come from single-precision
// polynomials whose every step is rounded on its own, so this file is
// compiled without fused multiply-add.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cMeterLevelTodBConvertLookup
{
public:
    static constexpr int NUMBER_OF_ENTRIES = 16384;

    cMeterLevelTodBConvertLookup();
    cMeterLevelTodBConvertLookup(const cMeterLevelTodBConvertLookup &) = delete;
    cMeterLevelTodBConvertLookup &operator=(const cMeterLevelTodBConvertLookup &) = delete;

    // 0 (full scale) above 0x7FFF, else entry level / 2. Any thread.
    SWORD GetdBFromMeter(ULONG level) const;
    const SWORD *Table() const { return mTable; }

private:
    SWORD mTable[NUMBER_OF_ENTRIES];
};

// The audio core's one table; null while no audio core runs.
extern cMeterLevelTodBConvertLookup *gMeterTodBLookup;
