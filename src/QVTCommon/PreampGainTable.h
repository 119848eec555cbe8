// The preamp's switched gain network: for every whole decibel of gain from
// 0 to 60 dB the code that sets it and the digital trim (1/256 dB) that
// brings the preamp's real gain to the nominal one. The surface's local and
// remote I/O preamp drivers read the same table.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

struct sPreampGainRow
{
    UBYTE mCode;
    GAIN mTrim;
};

namespace PreampGainTable
{
constexpr int LAST_ROW = 60;
// The row of `decibels`, clamped to 0..60.
const sPreampGainRow &Row(int decibels);
} // namespace PreampGainTable
