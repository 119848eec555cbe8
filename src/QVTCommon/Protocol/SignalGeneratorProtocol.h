// The rack's "Signal Generator Manager": the signal generator's settings
// that the screens, the show files and the editor follow.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace SignalGeneratorProtocol
{
inline constexpr char MANAGER_NAME[] = "Signal Generator Manager";
constexpr UWORD P_SIGNAL_TYPE = 0x1000; // u8
constexpr UWORD P_FREQUENCY = 0x1001;   // u16
constexpr UWORD P_LEVEL = 0x1002;       // u16 gain word
constexpr UWORD P_MUTE = 0x1003;        // u8 boolean
constexpr UWORD NUMBER_OF_PARAMETERS = 4;
} // namespace SignalGeneratorProtocol
