// The rack's audio clock sources, one byte on the wire between the rack's
// "Audio Clock Source" object and the surfaces and editors that show it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace ClockSourceProtocol
{
// The rack's chosen source (u8 eClockSource) and the lock's switches of the
// rack and the surface (u8, 1 locked), each on its parameter 0x1000.
inline constexpr char RACK_SOURCE_NAME[] = "Audio Clock Source";
inline constexpr char RACK_PLL_LOCKED_NAME[] = "PLL Locked Source";
inline constexpr char SURFACE_PLL_LOCKED_NAME[] = "Surface PLL Locked";
constexpr UWORD P_VALUE = PARAMETER_BASE + 0;
} // namespace ClockSourceProtocol

enum eClockSource : int
{
    CLOCK_SOURCE_INTERNAL = 0,
    CLOCK_SOURCE_RACK_IO_PORT_1 = 1,
    CLOCK_SOURCE_RACK_IO_PORT_2 = 2,
    CLOCK_SOURCE_RACK_IO_PORT_3 = 3,
    CLOCK_SOURCE_EXPANDER_1 = 4,
    CLOCK_SOURCE_EXPANDER_2 = 5,
    CLOCK_SOURCE_EXPANDER_3 = 6,
    CLOCK_SOURCE_EXPANDER_4 = 7,
    CLOCK_SOURCE_RACK_EXT_BNC = 8,
    CLOCK_SOURCE_SURFACE_IO_PORT_4 = 9,
    CLOCK_SOURCE_SURFACE_IO_PORT_5 = 10,
    CLOCK_SOURCE_SURFACE_EXT_BNC = 11,
    CLOCK_SOURCE_EXPANDER_5 = 12,
    CLOCK_SOURCE_EXPANDER_6 = 13
};
