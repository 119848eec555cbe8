// The rack's multiband dynamics units, "Dynamics Unit %02d" (01 to 64),
// made by its "Dynamics Manager" and linked by scenes, copy/paste/reset and
// the editor by name.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <cstdio>
#include <string>

namespace DynamicsUnitProtocol
{
inline constexpr char UNIT_NAME_FORMAT[] = "Dynamics Unit %02d";
constexpr int NUMBER_OF_UNITS = 64;

// 126 parameters: 0x1000 status, 0x1001 type, 0x1002 side-chain source (18
// bytes), 0x1004 load the defaults of type 0, 0x1005 the notice that a
// whole new state follows, 0x1006 + p the code of point p, 0x1042 + p its
// range {minimum, maximum, 0}.
constexpr UWORD NUMBER_OF_PARAMETERS = 126;
constexpr UWORD P_STATUS = 0x1000;
constexpr UWORD P_TYPE = 0x1001;
constexpr UWORD P_SIDE_CHAIN_SOURCE = 0x1002;
constexpr UWORD P_NOT_IMPLEMENTED = 0x1003;
constexpr UWORD P_LOAD_DEFAULTS = 0x1004;
constexpr UWORD P_NEW_STATE_NOTICE = 0x1005;
constexpr UWORD P_POINT_VALUE = 0x1006; // + p
constexpr UWORD P_POINT_RANGE = 0x1042; // + p
constexpr int NUMBER_OF_POINTS = P_POINT_RANGE - P_POINT_VALUE;
static_assert(P_POINT_RANGE + NUMBER_OF_POINTS - P_STATUS == NUMBER_OF_PARAMETERS, "the ranges end the block");
constexpr UWORD SIDE_CHAIN_LENGTH = 18; // 16 flags, strip type, strip number
constexpr int SIDE_CHAIN_FLAGS = 16;

// The user interface's mirror of each unit, "Dynamics Unit Client %02d"
// (01 to 64), linked to "<prefix>Dynamics Unit %02d": type and side chain
// both ways, the insert's bypass from the channel's insert intermediate,
// the reset request to the unit and its new-state notice back.
inline constexpr char CLIENT_NAME_FORMAT[] = "Dynamics Unit Client %02d";
constexpr UWORD CLIENT_NUMBER_OF_PARAMETERS = 6;
constexpr UWORD P_CLIENT_TYPE = 0x1001;             // u8
constexpr UWORD P_CLIENT_SIDE_CHAIN = 0x1002;       // 18 bytes
constexpr UWORD P_CLIENT_INSERT_BYPASS = 0x1003;    // u8, nonzero = bypassed
constexpr UWORD P_CLIENT_RESET = 0x1004;            // empty
constexpr UWORD P_CLIENT_NEW_STATE_NOTICE = 0x1005; // empty
// The longest unit name prefix a client keeps (with its NUL in 18 bytes).
constexpr int NAME_PREFIX_CHARACTERS = 17;

// A client's continuous-control relay of one point for a remote rack.
inline constexpr char RELAY_NAME_FORMAT[] = "Dyn %02d Continuous Control Intermediate %02d";

inline std::string ClientName(int unit)
{
    char name[32];
    std::snprintf(name, sizeof name, CLIENT_NAME_FORMAT, unit + 1);
    return name;
}

inline std::string UnitName(const char *prefix, int unit)
{
    char name[64];
    std::snprintf(name, sizeof name, UNIT_NAME_FORMAT, unit + 1);
    return std::string(prefix != nullptr ? prefix : "") + name;
}

inline std::string RelayName(int unit, int point)
{
    char name[64];
    std::snprintf(name, sizeof name, RELAY_NAME_FORMAT, unit + 1, point + 1);
    return name;
}
} // namespace DynamicsUnitProtocol
