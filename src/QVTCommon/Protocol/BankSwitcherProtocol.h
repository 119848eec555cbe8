// The wire contract of the surface's "Bank Switcher Manager" that the user
// interface follows: the selected channel and mix, the last touched strip
// and the spilt channel. A channel is two bytes, strip type then number.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace BankSwitcherProtocol
{
inline constexpr char OBJECT_NAME[] = "Bank Switcher Manager";

constexpr UWORD PARAM_SELECTED_CHANNEL = 0x1005; // u8 strip type, u8 number
constexpr UWORD PARAM_SELECTED_MIX = 0x1006;     // u8 strip type, u8 number
constexpr UWORD PARAM_SELECTED_STRIP = 0x1014;   // u8 strip, u8 bank, u8 layer
constexpr UWORD PARAM_SPILL_CHANNEL = 0x101E;    // u8 strip type (9: none), u8 number
constexpr UWORD PARAM_SPILL_ACTIVE = 0x1018;     // u8 non-zero while the spill is active
} // namespace BankSwitcherProtocol
