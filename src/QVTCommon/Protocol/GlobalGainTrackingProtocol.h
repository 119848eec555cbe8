// The wire contract of the rack's "Global Gain Tracking Manager": a message
// on 0x1000 carries strip type, first and last channel (0-based) and the
// state, and switches gain tracking for that range of channels. Shared by
// the rack object and the touch screen's global preamp options.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace GlobalGainTrackingProtocol
{
inline constexpr char OBJECT_NAME[] = "Global Gain Tracking Manager";
constexpr UWORD M_SET_RANGE = 0x1000;
constexpr UWORD RANGE_LENGTH = 4;
constexpr UBYTE INPUT_STRIP_TYPE = 1;
} // namespace GlobalGainTrackingProtocol
