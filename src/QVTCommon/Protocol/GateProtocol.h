// Name and parameters of an input channel's gate, shared by the unit, its
// relay and every client that links to it. Payloads big-endian, levels as
// GAIN + 0x8000, times as time words.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace GateProtocol
{
// %02d: the one-based input channel.
inline constexpr char UNIT_NAME[] = "Gate, Input Channel %02d";
// Its relay, from the mono or left unit, numbered as the unit.
inline constexpr char INTERMEDIATE_NAME[] = "Gate, Input Channel %02d - Intermediate";

// 0x1000 to 0x1009 single settings, 0x100A the whole status, 0x100B the
// type (read only).
constexpr UWORD NUMBER_OF_PARAMETERS = 12;
constexpr UWORD P_RELEASE_TYPE = 0x1000;
constexpr UWORD P_THRESHOLD = 0x1001;
constexpr UWORD P_UPPER_THRESHOLD = 0x1002;
constexpr UWORD P_LOWER_THRESHOLD = 0x1003;
constexpr UWORD P_ATTACK = 0x1004;
constexpr UWORD P_HOLD = 0x1005;
constexpr UWORD P_DEPTH = 0x1006;
constexpr UWORD P_RELEASE = 0x1007;
constexpr UWORD P_TIMING_SELECTION = 0x1008;
constexpr UWORD P_ENABLE = 0x1009;
constexpr UWORD P_STATUS = 0x100A;
constexpr UWORD P_TYPE = 0x100B;
static_assert(P_TYPE - P_RELEASE_TYPE + 1 == NUMBER_OF_PARAMETERS, "one parameter per number");
} // namespace GateProtocol
