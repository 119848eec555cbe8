// The wire contract of the rack's patch bay "Channel Mapper": its parameter
// numbers and payload sizes. Shared by the rack's mapper, the surface's
// mirror and the user interface. A source record is 3 bytes (kind, then the
// number as a big-endian word).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace ChannelMapperProtocol
{
inline constexpr char OBJECT_NAME[] = "Channel Mapper";
constexpr UWORD NUMBER_OF_PARAMETERS = 390;
// Recall of the input, insert and output patch bays only: three bay flags
// (non-zero keeps that bay) followed by a status message.
constexpr UWORD M_SET_STATUS_EXTRACT_FILTERS = 20;

constexpr UWORD P_INPUT_SOURCE_A = 0x1000; // 128 records; B, C, D follow
constexpr UWORD P_INPUT_SOURCE_B = 0x1001;
constexpr UWORD P_INPUT_SOURCE_C = 0x1002;
constexpr UWORD P_INPUT_SOURCE_D = 0x1003;
constexpr UWORD P_ACTIVE_INPUT_SOURCES = 0x1004; // 128 bytes
constexpr UWORD P_VIRTUAL_SOUND_CHECK_PATCH = 0x1005;
constexpr UWORD P_VIRTUAL_SOUND_CHECK_RANGE_START = 0x1006;
constexpr UWORD P_VIRTUAL_SOUND_CHECK_RANGE_END = 0x1007;
constexpr UWORD P_VIRTUAL_SOUND_CHECK_START_LIMITS = 0x1008;
constexpr UWORD P_VIRTUAL_SOUND_CHECK_END_LIMITS = 0x1009;
constexpr UWORD P_FIRST_VIRTUAL_INPUT_ENABLE = 0x100A; // + channel
constexpr UWORD P_VIRTUAL_SOUND_CHECK_MODE = 0x108A;
constexpr UWORD P_VIRTUAL_SOUND_CHECK_PORT = 0x108B;
constexpr UWORD P_LOCAL_OUTPUT_PATCH = 0x108C;
constexpr UWORD P_INPUT_INSERT_RETURN_1_PATCH = 0x108D;
constexpr UWORD P_INPUT_INSERT_RETURN_2_PATCH = 0x108E;
constexpr UWORD P_FIRST_IO_MODULE_OUTPUT_PATCH = 0x108F; // + slot
constexpr UWORD P_ZORVANE_OUTPUT_PATCH = 0x1092;
constexpr UWORD P_STROND_1_OUTPUT_PATCH = 0x1093;
constexpr UWORD P_STROND_2_OUTPUT_PATCH = 0x1094;
constexpr UWORD P_VJ_OUTPUT_PATCH = 0x1095;
constexpr UWORD P_MONO_GROUP_EXTERNAL_INPUTS = 0x1096;
constexpr UWORD P_STEREO_GROUP_EXTERNAL_INPUTS = 0x1097;
constexpr UWORD P_MONO_AUX_EXTERNAL_INPUTS = 0x1098;
constexpr UWORD P_STEREO_AUX_EXTERNAL_INPUTS = 0x1099;
constexpr UWORD P_MAIN_EXTERNAL_INPUTS = 0x109A;
constexpr UWORD P_MONO_MATRIX_EXTERNAL_INPUTS = 0x109B;
constexpr UWORD P_STEREO_MATRIX_EXTERNAL_INPUTS = 0x109C;
constexpr UWORD P_MONO_GROUP_INSERT_RETURNS = 0x109D;
constexpr UWORD P_STEREO_GROUP_INSERT_RETURNS = 0x109E;
constexpr UWORD P_MONO_AUX_INSERT_RETURNS = 0x109F;
constexpr UWORD P_STEREO_AUX_INSERT_RETURNS = 0x10A0;
constexpr UWORD P_MAIN_INSERT_RETURNS = 0x10A1;
constexpr UWORD P_MONO_MATRIX_INSERT_RETURNS = 0x10A2;
constexpr UWORD P_STEREO_MATRIX_INSERT_RETURNS = 0x10A3;
constexpr UWORD P_RACK_PATCH = 0x10A4;
constexpr UWORD P_TALKBACK_PATCH = 0x10A5;
constexpr UWORD P_FIRST_TALKBACK_MIX_ASSIGN = 0x10A6;  // + mix, 64
constexpr int NUMBER_OF_TALKBACK_MIX_ASSIGNS = 64;
constexpr UWORD P_FIRST_TALKBACK_GROUP_ASSIGNS = 0x10E6; // + group, 12
constexpr UWORD P_TALK_1 = 0x10F2;
constexpr UWORD P_TALK_2 = 0x10F3;
constexpr UWORD P_TALKING = 0x10F4;
constexpr UWORD P_TALKBACK_ASSIGN_RESET = 0x10F5;
constexpr UWORD P_FIRST_SIGNAL_GENERATOR_ASSIGN = 0x10F6; // + mix, 64
constexpr UWORD P_FIRST_FX_SHORT_RETURN = 0x1136;         // + FX unit, 16
constexpr UWORD P_FIRST_FX_SHORT_SEND = 0x1146;           // + FX unit, 16
constexpr UWORD P_EXTERNAL_TALK_TO_PAFL_PATCH = 0x1156;
constexpr UWORD P_SURFACE_HEADPHONE_PAFL = 0x1157;
constexpr UWORD P_DYNAMICS_UNIT_PATCH = 0x1158;
constexpr UWORD P_IMX6_PATCH = 0x1159;
constexpr UWORD P_TALKBACK_ADDITIVE_MODE = 0x115A;
constexpr UWORD P_FIRST_TALKBACK_GROUP_ACTIVE = 0x115B; // + group, 12
constexpr UWORD P_ACTIVE_TALKBACK_GROUPS = 0x1167;
constexpr UWORD P_FIRST_TALKBACK_GROUP_NAME = 0x1168;   // + group, 12
constexpr UWORD P_FIRST_TALKBACK_GROUP_COLOUR = 0x1174; // + group, 12
constexpr UWORD P_TALKBACK_ACTIVATION = 0x1180; // 12 active flags, a flag byte
constexpr UWORD P_TALKBACK_RESET_GROUP_1 = 0x1181;
constexpr UWORD P_SET_ALL_ACTIVE_INPUT_SOURCE = 0x1182;      // u8 source
constexpr UWORD P_SET_CHANNEL_ACTIVE_INPUT_SOURCE = 0x1183;  // u8 channel, u8 source
constexpr UWORD P_SET_RANGE_ACTIVE_INPUT_SOURCE = 0x1184;    // u8 first, u8 last, u8 source
constexpr UWORD P_SET_ARRAY_ACTIVE_INPUT_SOURCE = 0x1185;    // u8 source, 128 select bytes

constexpr int INPUT_SOURCE_TABLE_LENGTH = 384;
constexpr int ACTIVE_INPUT_SOURCES_LENGTH = 128;
constexpr int ARRAY_ACTIVE_INPUT_SOURCE_LENGTH = 129;
constexpr int TALKBACK_GROUP_NAME_LENGTH = 19; // 18 characters and a NUL
constexpr int NUMBER_OF_TALKBACK_GROUPS = 12;
constexpr int NUMBER_OF_FX_UNITS = 16;
} // namespace ChannelMapperProtocol
