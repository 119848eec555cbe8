// The soft rotaries beside a touch screen: per screen six rotaries in two
// rows (upper, lower) with RGB LED rings, and per row an "In" switch with
// its LED and a peak LED, mirrored by the screen's "TFT ... Soft Rotary
// Manager Name", which also carries the current soft-rotary page to and
// from the surface's "Soft Rotaries Control Manager". The lower row's
// parameters are the upper row's plus LOWER_OFFSET; i is the rotary 0-2.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace TFTSoftRotaryProtocol
{
inline constexpr char PROCESSING_MANAGER_NAME[] = "TFT Processing Soft Rotary Manager Name";
inline constexpr char SETTINGS_MANAGER_NAME[] = "TFT Settings Soft Rotary Manager Name";
constexpr UWORD MANAGER_PARAMETERS = 34;

constexpr int ROTARIES_PER_ROW = 3;
constexpr UWORD LOWER_OFFSET = 0x0F;
constexpr UWORD P_CURRENT_PAGE = 0x1003;   // u8 page
constexpr UWORD P_ROTARY_RANGE = 0x1004;   // + i: to the rotary's range
constexpr UWORD P_ROTARY_VALUE = 0x1007;   // + i: both ways with the rotary's value
constexpr UWORD P_ROTARY_DELTA = 0x100A;   // + i: s16 turn delta from the rotary
constexpr UWORD P_ROTARY_LED = 0x100D;     // + i: u8 RGB LED colour
constexpr UWORD P_PEAK_LED = 0x1010;       // u8
constexpr UWORD P_IN_SWITCH = 0x1011;      // from the switch
constexpr UWORD P_IN_SWITCH_LED = 0x1012;  // u8
constexpr UWORD P_LAST = 0x1021;

// The surface's objects.
inline constexpr char SOFT_ROTARIES_CONTROL_MANAGER_NAME[] = "Soft Rotaries Control Manager";
constexpr UWORD CONTROL_MANAGER_PARAMETERS = 8;
// The soft page (its wire record) of each of a screen's three east pages,
// + page; then the current page of each screen.
constexpr UWORD CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE = 0x1000;
constexpr UWORD CONTROL_MANAGER_P_FIRST_SETTINGS_PAGE = 0x1003;
constexpr int CONTROL_MANAGER_EAST_PAGES = 3;
constexpr UWORD CONTROL_MANAGER_P_PROCESSING_PAGE = 0x1006;
constexpr UWORD CONTROL_MANAGER_P_SETTINGS_PAGE = 0x1007;
constexpr UWORD ROTARY_P_VALUE = 0x1000;
constexpr UWORD ROTARY_P_RANGE = 0x1002;
constexpr UWORD ROTARY_P_DELTA = 0x1004;
constexpr UWORD CONTROL_P_VALUE = 0x1000; // switches and LEDs
} // namespace TFTSoftRotaryProtocol
