// The preamp's switched gain network, read through the shared step table
// (Constants/MicPreGainSteps.h): for every whole decibel of gain from 0 to
// 60 dB the code that sets it and the digital trim (1/256 dB) that brings
// the preamp's real gain to the nominal one. The rack's and the surface's
// local and remote I/O preamp drivers read the same table.
#pragma once

#include "Constants/MicPreGainSteps.h"

using sPreampGainRow = sMicPreGainStep;

namespace PreampGainTable
{
constexpr int LAST_ROW = NUMBER_OF_MIC_PRE_GAIN_STEPS - 1;
// The row of `decibels`, clamped to 0..60.
const sPreampGainRow &Row(int decibels);
} // namespace PreampGainTable
