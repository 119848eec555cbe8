// A GPIO unit's manager (one GPIO slot of a controller holder): on top of
// the parameters every controller manager has (0x1000 to 0x1004, see
// IPControllerHolderProtocol.h), eight inputs that act as soft keys and
// eight outputs that act as soft-key LEDs, each with its soft setting
// (message form, see SoftSettings). Words are big-endian.
//
// The unit itself: eight switch objects and eight LED objects, named by the
// unit's host, a slash and the names below, each with one byte at 0x1000.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace GPIOUnitProtocol
{
constexpr UWORD NUMBER_OF_INPUTS = 8;
constexpr UWORD NUMBER_OF_OUTPUTS = 8;
constexpr UWORD NUMBER_OF_SETTINGS = NUMBER_OF_INPUTS + NUMBER_OF_OUTPUTS;

// Received: u8 input i closed (1) or open (0), from the unit's switch i.
constexpr UWORD P_FIRST_INPUT = 0x1005;
// Informed to the unit's LED j: u8 colour (0 dark).
constexpr UWORD P_FIRST_OUTPUT_COLOUR = 0x100D;
// Both ways: input i's setting, then output j's, a packed setting each;
// a listener linked with sync gets the current one.
constexpr UWORD P_FIRST_INPUT_SETTING = 0x1015;
constexpr UWORD P_FIRST_OUTPUT_SETTING = 0x101D;
constexpr UWORD P_LAST_OUTPUT_SETTING = P_FIRST_OUTPUT_SETTING + NUMBER_OF_OUTPUTS - 1;
static_assert(P_FIRST_INPUT + NUMBER_OF_INPUTS == P_FIRST_OUTPUT_COLOUR, "GPIO unit inputs");
static_assert(P_FIRST_OUTPUT_COLOUR + NUMBER_OF_OUTPUTS == P_FIRST_INPUT_SETTING, "GPIO unit outputs");
static_assert(P_FIRST_INPUT_SETTING + NUMBER_OF_INPUTS == P_FIRST_OUTPUT_SETTING, "GPIO unit settings");

constexpr UWORD InputParameter(int i) { return UWORD(P_FIRST_INPUT + i); }
constexpr UWORD OutputColourParameter(int j) { return UWORD(P_FIRST_OUTPUT_COLOUR + j); }
constexpr UWORD InputSettingParameter(int i) { return UWORD(P_FIRST_INPUT_SETTING + i); }
constexpr UWORD OutputSettingParameter(int j) { return UWORD(P_FIRST_OUTPUT_SETTING + j); }

// The scene status (methods 10, 11, 14, 15): u8 version, then the input
// settings 0 to 7 and the output settings 0 to 7 back to back.
constexpr UBYTE STATUS_VERSION = 1;

// The store region after the manager base's: u16 beginning sentinel, eight
// input records and eight output records of 42 bytes, u16 end sentinel.
constexpr UWORD SENTINEL_BEGINNING = 0xCDC2;
constexpr UWORD SENTINEL_END = 0x995E;
constexpr int RECORD_SIZE = 42;

// The unit's objects, "%02d" from 01, after "<host>/".
inline constexpr char UNIT_SOFT_SWITCH[] = "IP Controller Soft Switch %02d";
inline constexpr char UNIT_SOFT_LED[] = "IP Controller Soft LED %02d";
constexpr UWORD UNIT_P_STATE = 0x1000;
} // namespace GPIOUnitProtocol
