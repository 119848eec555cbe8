// Name and parameters of an input channel's direct output, shared by the
// unit and every client that links to it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace DirectOutputProtocol
{
// %02d: the one-based input channel.
inline constexpr char UNIT_NAME[] = "Direct Output, Input Channel %02d";

// 0x1000 to 0x1006, one byte each but the trim and total gain (gain words).
constexpr UWORD NUMBER_OF_PARAMETERS = 7;
constexpr UWORD P_PICK_OFF_POINT = 0x1000;
constexpr UWORD P_TRIM = 0x1001;
constexpr UWORD P_FOLLOW_FADER = 0x1002;
constexpr UWORD P_FOLLOW_MUTE = 0x1003;
constexpr UWORD P_PREAMP_COMPENSATION = 0x1004;
constexpr UWORD P_FOLLOW_TOTAL_GAIN = 0x1005;
constexpr UWORD P_TOTAL_GAIN = 0x1006;
// The settings every direct output shares, RackObjectNames::GLOBAL_DIRECT_OUTPUTS:
// setting s at 0x1000 + s (pick-off point, follow fader, follow mute, preamp
// compensation, follow total gain), one byte each.
constexpr UWORD GLOBAL_NUMBER_OF_PARAMETERS = 5;
constexpr UWORD GLOBAL_P_FIRST_SETTING = 0x1000;
constexpr UWORD GLOBAL_P_LAST_SETTING = GLOBAL_P_FIRST_SETTING + GLOBAL_NUMBER_OF_PARAMETERS - 1;
constexpr UWORD GLOBAL_P_PICK_OFF_POINT = GLOBAL_P_FIRST_SETTING;
constexpr UWORD GLOBAL_P_FOLLOW_FADER = GLOBAL_P_FIRST_SETTING + 1;
constexpr UWORD GLOBAL_P_FOLLOW_MUTE = GLOBAL_P_FIRST_SETTING + 2;
constexpr UWORD GLOBAL_P_PREAMP_COMPENSATION = GLOBAL_P_FIRST_SETTING + 3;
constexpr UWORD GLOBAL_P_FOLLOW_TOTAL_GAIN = GLOBAL_P_FIRST_SETTING + 4;
static_assert(P_TOTAL_GAIN - P_PICK_OFF_POINT + 1 == NUMBER_OF_PARAMETERS, "one parameter per number");
} // namespace DirectOutputProtocol
