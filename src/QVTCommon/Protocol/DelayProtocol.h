// Names and parameters of the channel delay of an input or mix channel,
// shared by the unit, its relay and every client that links to it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace DelayProtocol
{
// %02d: the one-based input channel; mixes: type text, number, side.
inline constexpr char INPUT_NAME[] = "Delay, Input Channel %02d";
inline constexpr char MIX_NAME[] = "Mix Delay, %s Channel %02d %s";
// Their relays, numbered as the unit; %02d the one-based channel.
inline constexpr char INPUT_INTERMEDIATE_NAME[] = "Delay, Input Channel %02d - Intermediate";
inline constexpr char MIX_INTERMEDIATE_NAME[] = "Delay, Mix Channel %02d - Intermediate";

// 0x1000 delay in samples (UWORD), 0x1001 bypass, 0x1002 mute on delay
// change (not stored). Status, version 1, 4 bytes: {1, delay BE16, bypass}.
constexpr UWORD NUMBER_OF_PARAMETERS = 3;
constexpr UWORD P_DELAY = 0x1000;
constexpr UWORD P_BYPASS = 0x1001;
constexpr UWORD P_MUTE_ON_DELAY_CHANGE = 0x1002;
constexpr int STATUS_LENGTH = 4;
// The longest delay, in samples, a delay line holds on an input and on a
// mix.
constexpr UWORD MAXIMUM_INPUT_DELAY = 32767;
constexpr UWORD MAXIMUM_MIX_DELAY = 65535;
constexpr UWORD INTERMEDIATE_NUMBER_OF_PARAMETERS = 3;
} // namespace DelayProtocol
