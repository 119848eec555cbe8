// The surface's channel-mapper discovery object, as its clients address it:
// the name after the surface's name prefix and the parameters it informs.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace ChannelMapperDiscoveryProtocol
{
// Follows the surface discovery object's name prefix.
constexpr const char *OBJECT_NAME = "Channel Mapper Discovery";

// The rack mapper's tables it mirrors, each in the rack's record layout
// (ChannelMapperProtocol) but at numbers of its own.
constexpr UWORD P_INPUT_SOURCE_A = 0x1000; // B, C, D follow
constexpr UWORD P_ACTIVE_INPUT_SOURCES = 0x1004;
constexpr UWORD P_VIRTUAL_SOUND_CHECK_PATCH = 0x1005;
constexpr UWORD P_VIRTUAL_SOUND_CHECK_RANGE_START = 0x1006;
constexpr UWORD P_VIRTUAL_SOUND_CHECK_RANGE_END = 0x1007;
constexpr UWORD P_FIRST_VIRTUAL_INPUT_ENABLE = 0x1008; // + channel, 128
constexpr UWORD P_VIRTUAL_SOUND_CHECK_MODE = 0x1088;
constexpr UWORD P_LOCAL_OUTPUT_PATCH = 0x1089;
constexpr UWORD P_INPUT_INSERT_RETURN_1_PATCH = 0x108A;
constexpr UWORD P_INPUT_INSERT_RETURN_2_PATCH = 0x108B;
constexpr UWORD P_FIRST_IO_MODULE_OUTPUT_PATCH = 0x108C; // + module, 3
constexpr UWORD P_ZORVANE_OUTPUT_PATCH = 0x108F;
constexpr UWORD P_STROND_1_OUTPUT_PATCH = 0x1090;
constexpr UWORD P_STROND_2_OUTPUT_PATCH = 0x1091;
constexpr UWORD P_VJ_OUTPUT_PATCH = 0x1092;
// + mix kind, 7 each, in the rack's order of mix kinds.
constexpr UWORD P_FIRST_MIX_INSERT_RETURNS = 0x1093;
constexpr UWORD P_FIRST_MIX_EXTERNAL_INPUTS = 0x109A;
constexpr UWORD P_LAST_MIRRORED = 0x10A0;

// One byte: what the surface's Zorvane link reaches at the far end (the
// user interface's eZorvaneConnection).
constexpr UWORD P_ZORVANE_CONNECTION = 0x10A1;
constexpr UWORD NUMBER_OF_PARAMETERS = 162; // methods 0x1000 to 0x10A1
} // namespace ChannelMapperDiscoveryProtocol
