// The parameters of a channel delay and of its relay ("Delay, Input Channel
// %02d - Intermediate", "Delay, Mix Channel %02d - Intermediate"): the delay
// in samples (u16), bypass (u8) and, on the unit only, mute while the delay
// changes (u8).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace DelayProtocol
{
constexpr UWORD P_DELAY = 0x1000;
constexpr UWORD P_BYPASS = 0x1001;
constexpr UWORD P_MUTE_ON_DELAY_CHANGE = 0x1002;
constexpr UWORD INTERMEDIATE_NUMBER_OF_PARAMETERS = 3;
} // namespace DelayProtocol
