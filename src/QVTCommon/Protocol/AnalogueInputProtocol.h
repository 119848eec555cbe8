// The wire contract of a microphone preamp, the rack's and the surface's
// analogue inputs (their names are in IOObjectNames): gain and the same
// gain without a gain-tracking delta as s16 words, phantom power and pad as
// one byte each, the delta (announced only) as an s16 word. Status: version
// byte, s16 gain, u8 pad, u8 phantom power.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace AnalogueInputProtocol
{
constexpr UWORD NUMBER_OF_PARAMETERS = 6;
constexpr UWORD P_GAIN = 0x1001;
constexpr UWORD P_GAIN_WITHOUT_DELTA = 0x1002;
constexpr UWORD P_PHANTOM_POWER = 0x1003;
constexpr UWORD P_PAD = 0x1004;
constexpr UWORD P_GAIN_DELTA = 0x1005;
// Applies a status, then announces the gain-tracking delta.
constexpr UWORD M_SET_STATUS_WITH_GAIN_COMPENSATION = 256;
constexpr UBYTE STATUS_VERSION1 = 1;
constexpr int STATUS_LENGTH = 5;
} // namespace AnalogueInputProtocol
