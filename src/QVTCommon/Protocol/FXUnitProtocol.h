// The user interface's model of each of the rack's 16 FX units ("FX Unit
// %02d") and the per-parameter relays it makes for a rack on another unit
// ("FX %02d Continuous Control Intermediate %02d"). The units mirror the
// rack's "FX Manager %02d" (FXManagerProtocol.h) and the short flags of its
// "Channel Mapper" (ChannelMapperProtocol.h).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <cstdio>
#include <string>

namespace FXUnitProtocol
{
// %02d: the one-based FX unit.
inline constexpr char UNIT_NAME[] = "FX Unit %02d";
// %02d, %02d: the one-based FX unit and the one-based FX parameter index.
inline constexpr char INTERMEDIATE_NAME[] = "FX %02d Continuous Control Intermediate %02d";
constexpr int NUMBER_OF_FX_UNITS = 16;

constexpr UWORD NUMBER_OF_PARAMETERS = 5;
constexpr UWORD P_PROGRAM_TYPE = 0x1000;   // u16 program type, from the FX manager
constexpr UWORD P_PROGRAM_NAME = 0x1001;   // 20-byte field: at most 19 characters and a NUL
constexpr UWORD P_RETURN_IS_SHORT = 0x1002; // u8 0/1, from the channel mapper
constexpr UWORD P_SEND_IS_SHORT = 0x1003;   // u8 0/1, both ways with the channel mapper
constexpr UWORD P_INSERTED = 0x1004;        // u8 0/1, worked out by the unit
constexpr int PROGRAM_TYPE_LENGTH = 2;
constexpr int PROGRAM_NAME_FIELD = 20;
constexpr int PROGRAM_NAME_CHARACTERS = 19;
constexpr int FLAG_LENGTH = 1;
// A rack object-name prefix a unit keeps: 17 characters and a NUL.
constexpr int NAME_PREFIX_CHARACTERS = 17;

// An intermediate is a plain continuous controller.
constexpr UWORD P_INTERMEDIATE_VALUE = 0x1000; // u16
constexpr UWORD P_INTERMEDIATE_RANGE = 0x1002; // u16 min, u16 max, u8 0

// Unit `unit` (0-based) as "FX Unit %02d" names it.
inline std::string UnitName(int unit)
{
    char name[32];
    std::snprintf(name, sizeof name, UNIT_NAME, unit + 1);
    return name;
}

// Unit `unit`'s relay of FX parameter `index` (both 0-based).
inline std::string IntermediateName(int unit, int index)
{
    char name[64];
    std::snprintf(name, sizeof name, INTERMEDIATE_NAME, unit + 1, index + 1);
    return name;
}
} // namespace FXUnitProtocol
