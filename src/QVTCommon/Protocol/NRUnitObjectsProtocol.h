// The objects of an NR5, NR9 or NR2 controller unit that its manager links
// to once the unit is identified, each reached as "<host>/<name>" with
// "%02d" from 01, and the manager's parameter the unit's brightness switch
// is linked to. The keys and LEDs are the objects GPIOUnitProtocol names
// (UNIT_SOFT_SWITCH, UNIT_SOFT_LED, value at UNIT_P_STATE).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace NRUnitObjectsProtocol
{
// A rotary's push switch: u8 pressed, both ways.
inline constexpr char MULTI_CC_SWITCH[] = "IP Controller Multi CC Switch %02d";
// u8: the push switch latches (source selector and scene select).
inline constexpr char LATCHING_SWITCH_CONTROL[] = "IP Controller Latching Switch Control %02d";
// A rotary or fader: its u16 position, both ways, and its range
// {u16 minimum, u16 maximum, u8 off at minimum}, in.
inline constexpr char CONTINUOUS_CTLR[] = "IP Controller Continuous Ctlr %02d";
constexpr UWORD P_VALUE = 0x1000;
constexpr UWORD P_RANGE = 0x1002;
// The backlight: three u16, each the level (0 to 4) x 256, in.
inline constexpr char BRIGHTNESS_OBJECT[] = "IP Controller Brightness Object";
// The brightness key: u8 pressed, out (not on the NR2).
inline constexpr char BRIGHTNESS_SWITCH[] = "IP Controller Brightness Switch";
// Every object's value parameter.
constexpr UWORD P_STATE = 0x1000;

// The controller manager's brightness switch input (u8 pressed).
constexpr UWORD MANAGER_P_BRIGHTNESS_SWITCH = 0x1006;
} // namespace NRUnitObjectsProtocol
