// Names and parameters of the channels' inserts, shared by the unit, its
// relay and every client that links to it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace InsertProtocol
{
// %02d: the one-based input channel; mixes: type text, number, side.
inline constexpr char INPUT_1_NAME[] = "Insert 1, Input Channel %02d";
inline constexpr char INPUT_2_NAME[] = "Insert 2, Input Channel %02d";
inline constexpr char MIX_NAME[] = "Insert, %s Channel %02d %s";
// Their relays, numbered as the unit; %02d the one-based channel.
inline constexpr char INPUT_1_INTERMEDIATE_NAME[] = "Insert 1, Input Channel %02d - Intermediate";
inline constexpr char INPUT_2_INTERMEDIATE_NAME[] = "Insert 2, Input Channel %02d - Intermediate";
inline constexpr char MIX_INTERMEDIATE_NAME[] = "Insert, Mix Channel %02d - Intermediate";

// 0x1000 assigned (1 byte, told by the unit, refused as input), 0x1001
// bypass, 0x1002 level mode (0, 1 or 2). Status: version 2, 3 bytes.
constexpr UWORD NUMBER_OF_PARAMETERS = 3;
constexpr UWORD P_ASSIGNED = 0x1000;
constexpr UWORD P_BYPASS = 0x1001;
constexpr UWORD P_LEVEL_MODE = 0x1002;
constexpr int STATUS_LENGTH = 3;
} // namespace InsertProtocol
