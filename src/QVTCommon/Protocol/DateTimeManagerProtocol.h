// The rack's date and time object (its name is
// RackObjectNames::DATE_TIME_MANAGER): method 256 sets the clock from
// seconds since 1970 (u32, big-endian); parameter 0x1000, empty, tells that
// the date and time changed.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace DateTimeManagerProtocol
{
constexpr UWORD NUMBER_OF_PARAMETERS = 1;
constexpr UWORD M_SET_DATE_TIME = 256;
constexpr UWORD P_DATE_TIME_CHANGED = 0x1000;
constexpr int SET_DATE_TIME_LENGTH = 4;
} // namespace DateTimeManagerProtocol
