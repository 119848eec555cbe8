// The word clock output rates, one byte on the wire of the rack's "Word
// Clock Out" object and the surfaces and screens that follow it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace WordClockOutProtocol
{
// The rack's rate (u8 eWordClockOut) and the BNC direction controllers of
// the rack and the surface, each on its parameter 0x1000.
inline constexpr char RACK_WORD_CLOCK_OUT_NAME[] = "Word Clock Out";
inline constexpr char SURFACE_BNC_CONTROLLER_NAME[] = "Surface Word Clock BNC controller";
constexpr UWORD P_VALUE = PARAMETER_BASE + 0;
} // namespace WordClockOutProtocol

enum eWordClockOut : int
{
    WORD_CLOCK_OUT_OFF = 0,
    WORD_CLOCK_OUT_44K1 = 1,
    WORD_CLOCK_OUT_48K = 2,
    WORD_CLOCK_OUT_96K = 3,
};
