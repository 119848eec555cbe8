// The rack's "Delay Settings": how delays are shown and whether a change
// mutes the channel around it, for the object and every client that links
// to it. One byte each but the temperature (16 bits, 0x8000 + 256 x degrees
// Celsius). Status, version 1, 9 bytes: the version, then the parameters in
// order.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace DelaySettingsProtocol
{
inline constexpr char OBJECT_NAME[] = "Delay Settings";
constexpr UWORD NUMBER_OF_PARAMETERS = 7;
constexpr UWORD P_INPUT_UNITS = 0x1000;
constexpr UWORD P_INPUT_MUTE = 0x1001;
constexpr UWORD P_MIX_UNITS = 0x1002;
constexpr UWORD P_MIX_MUTE = 0x1003;
constexpr UWORD P_PFL_UNITS = 0x1004;
constexpr UWORD P_PFL_MUTE = 0x1005;
constexpr UWORD P_TEMPERATURE = 0x1006;
constexpr int STATUS_LENGTH = 9;
static_assert(P_TEMPERATURE - P_INPUT_UNITS + 1 == NUMBER_OF_PARAMETERS, "one parameter per number");
static_assert(STATUS_LENGTH == 1 + (NUMBER_OF_PARAMETERS - 1) + 2, "version, six bytes, the temperature word");
} // namespace DelaySettingsProtocol
