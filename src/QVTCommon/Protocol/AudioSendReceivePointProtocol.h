// The user interface's mirror of the rack's patch bay, "Audio Send Receive
// Point Manager": its name and parameter numbers. Each patch parameter is a
// list of 3-byte source records, one per point of one target kind; the
// rack's "Channel Mapper" (ChannelMapperProtocol.h) is its peer.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/AudioSource.h"

namespace AudioSendReceivePointProtocol
{
inline constexpr char OBJECT_NAME[] = "Audio Send Receive Point Manager";
constexpr UWORD NUMBER_OF_PARAMETERS = 34;

constexpr UWORD P_INPUT_SOURCE_A = 0x1000;
constexpr UWORD P_INPUT_SOURCE_B = 0x1001;
constexpr UWORD P_INPUT_SOURCE_C = 0x1002;
constexpr UWORD P_INPUT_SOURCE_D = 0x1003;
constexpr UWORD P_ACTIVE_INPUT_SOURCES = 0x1004;      // 128 bytes
constexpr UWORD P_VIRTUAL_SOUND_CHECK_PATCH = 0x1005; // 768 bytes
constexpr UWORD P_LOCAL_OUTPUTS = 0x1006;
constexpr UWORD P_INPUT_INSERT_RETURNS_A = 0x1007;
constexpr UWORD P_INPUT_INSERT_RETURNS_B = 0x1008;
constexpr UWORD P_IO_PORT_1_OUTPUTS = 0x1009;
constexpr UWORD P_IO_PORT_2_OUTPUTS = 0x100A;
constexpr UWORD P_IO_PORT_3_OUTPUTS = 0x100B;
constexpr UWORD P_ZORVANE_OUTPUTS = 0x100C;
constexpr UWORD P_PX_12_OUTPUTS = 0x100D;
constexpr UWORD P_PX_34_OUTPUTS = 0x100E;
constexpr UWORD P_VJ_OUTPUTS = 0x100F;
constexpr UWORD P_MONO_GROUP_INSERT_RETURNS = 0x1010;
constexpr UWORD P_STEREO_GROUP_INSERT_RETURNS = 0x1011;
constexpr UWORD P_MONO_AUX_INSERT_RETURNS = 0x1012;
constexpr UWORD P_STEREO_AUX_INSERT_RETURNS = 0x1013;
constexpr UWORD P_MAIN_INSERT_RETURNS = 0x1014;
constexpr UWORD P_MONO_MATRIX_INSERT_RETURNS = 0x1015;
constexpr UWORD P_STEREO_MATRIX_INSERT_RETURNS = 0x1016;
constexpr UWORD P_MONO_GROUP_EXTERNAL_INPUTS = 0x1017;
constexpr UWORD P_STEREO_GROUP_EXTERNAL_INPUTS = 0x1018;
constexpr UWORD P_MONO_AUX_EXTERNAL_INPUTS = 0x1019;
constexpr UWORD P_STEREO_AUX_EXTERNAL_INPUTS = 0x101A;
constexpr UWORD P_MAIN_EXTERNAL_INPUTS = 0x101B;
constexpr UWORD P_MONO_MATRIX_EXTERNAL_INPUTS = 0x101C;
constexpr UWORD P_STEREO_MATRIX_EXTERNAL_INPUTS = 0x101D;
constexpr UWORD P_TALKBACK_INPUT = 0x101E;
constexpr UWORD P_FX_UNIT_INPUTS = 0x101F;
constexpr UWORD P_PAFL_EXTERNAL_INPUTS = 0x1020;
constexpr UWORD P_DYNAMICS_UNIT_INPUTS = 0x1021;

constexpr int VIRTUAL_SOUND_CHECK_PATCH_LENGTH = 768;

// How many send points of each source kind the screens offer: every number
// the rack's router plays for that kind (input mix point 3 of the 128
// inputs, the 8 wedge, signal generator and talkback outputs, the IEM left
// and its 8 rights, the 256 delay-unit outputs, the 512 channels a virtual
// sound-check port may name, the silence of the two reserved kinds). A
// source record names one of them; the patch bay keeps no other, as every
// screen would trace it whenever it reads the table.
inline constexpr UWORD NUMBERS_OF_AUDIO_SEND_POINTS[NUMBER_OF_AUDIO_SOURCE_TYPES] = {
    64, 512, 128, 128, 128, 32, 32, 128, 128, 128, 128, 0, 64, 64, 64,  64, 6,   64, 64, 20, 1, 64, 64,
    64, 64,  6,   64,  64,  32, 16, 8,   1,   1,   9,   1, 64, 256, 16, 512, 64, 128, 4, 8,  8,  20};

constexpr bool IsSendPoint(int kind, int number)
{
    return kind >= 0 && kind < NUMBER_OF_AUDIO_SOURCE_TYPES && number >= 0 &&
           number < NUMBERS_OF_AUDIO_SEND_POINTS[kind];
}
} // namespace AudioSendReceivePointProtocol
