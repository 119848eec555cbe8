// The wire contract of an input channel's direct output (its name is
// ChannelObjectNames::INPUT_DIRECT_OUTPUT): the pick-off point and the
// follow switches one byte each, the trim and the total gain gain words.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace DirectOutputProtocol
{
constexpr UWORD P_PICK_OFF_POINT = 0x1000;
constexpr UWORD P_TRIM = 0x1001;
constexpr UWORD P_FOLLOW_FADER = 0x1002;
constexpr UWORD P_FOLLOW_MUTE = 0x1003;
constexpr UWORD P_PREAMP_COMPENSATION = 0x1004;
constexpr UWORD P_FOLLOW_TOTAL_GAIN = 0x1005;
constexpr UWORD P_TOTAL_GAIN = 0x1006;
} // namespace DirectOutputProtocol
