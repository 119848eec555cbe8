// The parameters of an input channel's gate (and of its relay; both names
// are in ChannelObjectNames) that other units link to: payloads big-endian,
// levels as gain words (GAIN + 0x8000), switches and types one byte.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace GateProtocol
{
constexpr UWORD P_RELEASE_TYPE = 0x1000;
constexpr UWORD P_THRESHOLD = 0x1001; // gain word
constexpr UWORD P_UPPER_THRESHOLD = 0x1002;
constexpr UWORD P_LOWER_THRESHOLD = 0x1003;
constexpr UWORD P_ATTACK = 0x1004;
constexpr UWORD P_HOLD = 0x1005;
constexpr UWORD P_DEPTH = 0x1006; // gain word
constexpr UWORD P_RELEASE = 0x1007;
constexpr UWORD P_TIMING_SELECTION = 0x1008;
constexpr UWORD P_ENABLE = 0x1009; // u8 bool
constexpr UWORD P_STATUS = 0x100A; // the whole status
constexpr UWORD P_TYPE = 0x100B;   // u8, read only
} // namespace GateProtocol
