// The screens' meter ballistics page, "Metering Ballistics Form" under the
// touch-screen prefix: its two parameters carry the attack and the peak
// hold to and from the surface's "Metering Repeater" (whose parameters are
// in MeteringRepeaterProtocol), and its controls are published as drivers.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace MeteringBallisticsProtocol
{
inline constexpr char FORM_NAME[] = "Metering Ballistics Form";
constexpr UWORD NUMBER_OF_PARAMETERS = 2;
// In and out: u16, the attack as a gain word of dB per frame.
constexpr UWORD P_ATTACK = 0x1000;
// In and out: u16, the peak hold in frames, 0 for ever.
constexpr UWORD P_PEAK_HOLD = 0x1001;
constexpr UWORD VALUE_LENGTH = 2;

// The controls' drivers.
inline constexpr char ATTACK_CONTROL_NAME[] = "Metering Attack Control";
inline constexpr char RELEASE_CONTROL_NAME[] = "Metering Release Control";
inline constexpr char PEAK_HOLD_CONTROL_NAME[] = "Metering Peak Hold Frames Control";
inline constexpr char PEAK_HOLD_RELEASE_CONTROL_NAME[] = "Metering Peak Hold Release Control";
} // namespace MeteringBallisticsProtocol
