// The rack's multiband dynamics units, "Dynamics Unit %02d" (01 to 64),
// made by its "Dynamics Manager" and linked by scenes, copy/paste/reset and
// the editor by name.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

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
} // namespace DynamicsUnitProtocol
