// The surface's custom metering manager, which keeps the user's four custom
// meter pages, and the user interface's client that mirrors them; the
// editor mirrors the manager's four parameters.
//
// A page travels as: u8 row count R, then per row u8 strip count K and K
// pairs of u8 strip type, u8 strip number (0-based). An empty page is the
// single byte 0.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace CustomMeteringProtocol
{
// The names are the objects', "Name" included.
inline constexpr char MANAGER_NAME[] = "Custom Metering Manager Name";
inline constexpr char CLIENT_NAME[] = "Custom Metering Manager Client Name";
constexpr UWORD MANAGER_PARAMETERS = 4;
constexpr UWORD CLIENT_PARAMETERS = 4;
constexpr int NUMBER_OF_SETS = 4;
// In and out: page n (0 to 3) at P_FIRST + n.
constexpr UWORD P_FIRST = PARAMETER_BASE + 0;
// In, manager only: a user interface asks for page n to be replaced
// (M_SET_FIRST + n); the manager then tells page n's listeners.
constexpr UWORD M_SET_FIRST = 0x100;
// The counts travel in one byte each.
constexpr int MAX_COUNT = 255;
} // namespace CustomMeteringProtocol
