// The rack's "Zero dB Mic-Pre": a preamp held at fixed settings, which a
// socket's preamp is linked to when it becomes an insert return so that it
// takes those settings. Parameters: 0x1000 gain (UWORD, 20 dB), 0x1001
// phantom power, 0x1002 pad (UBYTE each), 0x1003 and 0x1004 two UWORDs.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace ZerodBInputProtocol
{
inline constexpr char OBJECT_NAME[] = "Zero dB Mic-Pre";
constexpr UWORD NUMBER_OF_PARAMETERS = 5;
constexpr UWORD P_GAIN = 0x1000;
constexpr UWORD P_PHANTOM_POWER = 0x1001;
constexpr UWORD P_PAD = 0x1002;
// The second of the two UWORDs: what an unused IP-controller rotary follows.
constexpr UWORD P_SECOND_WORD = 0x1004;
} // namespace ZerodBInputProtocol
