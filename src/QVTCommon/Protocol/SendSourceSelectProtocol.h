// Name and parameters of a mix's send pick-off points, shared by the unit
// and every client that links to it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace SendSourceSelectProtocol
{
// The mix type's name ("Mono FX", "Stereo FX", ...), its number and side.
inline constexpr char UNIT_NAME[] = "Send Source Select, %s %02d %s";

// 0x1000 send point, 0x1001 automatic mic mixer PAFL point (1 byte each).
// Status: version 2, 3 bytes {version, send point, AMM PAFL point}.
constexpr UWORD P_SEND_SOURCE = 0x1000;
constexpr UWORD P_AMM_PAFL_SOURCE = 0x1001;
constexpr int STATUS_LENGTH = 3;
} // namespace SendSourceSelectProtocol
