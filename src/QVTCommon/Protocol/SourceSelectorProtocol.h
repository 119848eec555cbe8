// The rack's source selectors, "Source Select Controller %02d" (01 to 20),
// each feeding one output mix from one of its sources; the user
// interface's source selector clients and the editor mirror them by name.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace SourceSelectorProtocol
{
inline constexpr char CONTROLLER_NAME_FORMAT[] = "Source Select Controller %02d";
constexpr int NUMBER_OF_CONTROLLERS = 20;
constexpr int NUMBER_OF_SOURCES = 20; // per controller, i below
constexpr UWORD NUMBER_OF_PARAMETERS = 86;
constexpr UWORD P_SOURCES = 0x1000;           // 40 bytes: kind, number of each source
constexpr UWORD P_OUTPUT = 0x1001;            // kind, number of the output mix
constexpr UWORD P_LEVEL = 0x1002;             // + i: the source's stored level
constexpr UWORD P_NAME = 0x1016;              // + i: 9 bytes
constexpr UWORD P_COLOUR = 0x102A;            // + i: u8
constexpr UWORD P_FADE_IN_TIME = 0x103E;
constexpr UWORD P_FADE_OUT_TIME = 0x103F;
constexpr UWORD P_NUMBER_OF_SOURCES = 0x1040; // sent only
constexpr UWORD P_SELECTED = 0x1041;          // u8 selected source
constexpr UWORD P_CURRENT_GAIN = 0x1042;      // + i: both ways with the mixer's send gain
} // namespace SourceSelectorProtocol
