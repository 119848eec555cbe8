// The wire contract of the rack's "Date Time Manager" (the name is
// RackObjectNames::DATE_TIME_MANAGER): method 256 sets the clock from
// seconds since 1970 (u32, big-endian); the one parameter, empty, tells
// that the date and time changed.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/RackObjectNames.h"

namespace DateTimeManagerProtocol
{
inline constexpr const char *OBJECT_NAME = RackObjectNames::DATE_TIME_MANAGER;
constexpr UWORD NUMBER_OF_PARAMETERS = 1;
constexpr UWORD M_SET_DATE_TIME = 256;
constexpr int SET_DATE_TIME_LENGTH = 4;
constexpr UWORD P_DATE_TIME_CHANGED = PARAMETER_BASE;
} // namespace DateTimeManagerProtocol
