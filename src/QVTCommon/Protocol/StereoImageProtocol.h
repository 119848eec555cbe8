// Name and parameters of an input channel's stereo image, shared by the unit
// and every client that links to it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace StereoImageProtocol
{
// %02d: the one-based input channel.
inline constexpr char UNIT_NAME[] = "Stereo Image Input Channel %02d";

// 0x1000 width 0 to 100 (UWORD), 0x1001 mode 0 to 7 (UBYTE). Status:
// version 1, 4 bytes {version, width BE16, mode}.
constexpr UWORD P_WIDTH = 0x1000;
constexpr UWORD P_MODE = 0x1001;
constexpr int STATUS_LENGTH = 4;

// Its relay for a stereo pair, named after the left channel: clients see
// 0x1001 width and 0x1002 mode; 0x1003/0x1004 are the left unit's,
// 0x1005/0x1006 the right unit's.
inline constexpr char INTERMEDIATE_NAME[] = "Stereo Image Input Channel %02d - Intermediate";
constexpr UWORD I_P_WIDTH = 0x1001;
constexpr UWORD I_P_MODE = 0x1002;
constexpr UWORD I_P_LEFT_WIDTH = 0x1003;
constexpr UWORD I_P_LEFT_MODE = 0x1004;
constexpr UWORD I_P_RIGHT_WIDTH = 0x1005;
constexpr UWORD I_P_RIGHT_MODE = 0x1006;
} // namespace StereoImageProtocol
