// The setting manager of one continuous controller (rotary or fader) of an
// IP controller, "<display name> Continuous Controller Manager %02d"
// (numbered from controller 1), made by its IP-controller manager. It links
// the controlled mixer parameter to the manager's echo parameter, and for a
// source selector and scene select it takes the selector's state and sends
// the choice. Strings are NUL-terminated; words big-endian.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace IPCtlrCCSettingManagerProtocol
{
// "%s" the owning manager's display name, "%02d" the controller from 1.
inline constexpr char OBJECT_NAME_FORMAT[] = "%s Continuous Controller Manager %02d";
constexpr UWORD NUMBER_OF_PARAMETERS = 42;

// The most sources a selector has, and the longest source name kept.
constexpr int MAXIMUM_SOURCES = 20;
constexpr int SOURCE_NAME_LENGTH = 8;

// In: u8 type, u8 number: the source selector's output mix (zone output).
constexpr UWORD M_ZONE_OUTPUT_CHANNEL = 256;
// In: u8: how many sources the selector has (at most MAXIMUM_SOURCES kept).
constexpr UWORD M_NUMBER_OF_SOURCES = 257;
// u8: the selector's current source; in from the selector, out when the
// user confirms another one.
constexpr UWORD P_CURRENT_SOURCE = 0x1000;
// In, + k: string, source k's name.
constexpr UWORD P_FIRST_SOURCE_NAME = 0x1001;
// In, + k: u8, source k's screen colour.
constexpr UWORD P_FIRST_SOURCE_COLOUR = 0x1015;
// Out: u16, the scene the user chose to recall.
constexpr UWORD P_SCENE_TO_RECALL = 0x1029;

static_assert(P_FIRST_SOURCE_COLOUR == P_FIRST_SOURCE_NAME + MAXIMUM_SOURCES, "names, then colours");
static_assert(P_SCENE_TO_RECALL == P_FIRST_SOURCE_COLOUR + MAXIMUM_SOURCES, "colours, then the scene");
static_assert(P_SCENE_TO_RECALL + 1 == PARAMETER_BASE + NUMBER_OF_PARAMETERS, "42 parameters");
} // namespace IPCtlrCCSettingManagerProtocol
