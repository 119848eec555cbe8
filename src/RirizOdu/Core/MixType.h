// What a DSP bus carries, per bus number; shared by the mixers and the FPGA
// mix engine. The input-side mixers use the mono FX send and stereo FX send
// values of the aux rows (3, 4, 5) for FX sends too.
#pragma once

enum eMixType : int
{
    MIX_TYPE_MONO_GROUP = 0,
    MIX_TYPE_STEREO_GROUP_LEFT = 1,
    MIX_TYPE_STEREO_GROUP_RIGHT = 2,
    MIX_TYPE_MONO_AUX = 3,
    MIX_TYPE_STEREO_AUX_LEFT = 4,
    MIX_TYPE_STEREO_AUX_RIGHT = 5,
    MIX_TYPE_MONO_FX_SEND = 6,
    MIX_TYPE_STEREO_FX_SEND_LEFT = 7,
    MIX_TYPE_STEREO_FX_SEND_RIGHT = 8,
    MIX_TYPE_MONO_MATRIX = 9,
    MIX_TYPE_STEREO_MATRIX_LEFT = 10,
    MIX_TYPE_STEREO_MATRIX_RIGHT = 11,
    MIX_TYPE_MAIN_LEFT = 12,
    MIX_TYPE_MAIN_RIGHT = 13,
    MIX_TYPE_MAIN_CENTRE = 14,
    MIX_TYPE_MAIN_MONO = 15,     // the separate mono main of "LR+M"
    MIX_TYPE_MAIN_MONO_SUM = 16, // the mono sum main of "LR+Msum"
    MIX_TYPE_MAIN_LFE = 17,
    MIX_TYPE_MAIN_LEFT_SURROUND = 18,
    MIX_TYPE_MAIN_RIGHT_SURROUND = 19,
    MIX_TYPE_PAFL_LEFT = 20,
    MIX_TYPE_PAFL_RIGHT = 21,
    MIX_TYPE_NONE = 22
};
