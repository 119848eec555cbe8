// The target of one patch point: a kind of receive point and an index
// within that kind (a stereo bus's left and right halves are kinds of their
// own, numbered by the bus).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

// Kind of audio target. The values are those of the routing model and of
// the wire, so never renumber them.
enum eAudioTargetType : SLONG
{
    INVALID_TARGET = 0,
    TARGET_LOCAL_OUTPUT = 1,
    TARGET_ZORVANE_OUTPUT = 2,
    TARGET_IO_MODULE_1_OUTPUT = 3,
    TARGET_IO_MODULE_2_OUTPUT = 4,
    TARGET_IO_MODULE_3_OUTPUT = 5,
    TARGET_STROND_1_OUTPUT = 6,
    TARGET_STROND_2_OUTPUT = 7,
    TARGET_INPUT_SOURCE_A = 8,
    TARGET_INPUT_VIRTUAL_SOURCE = 9,
    TARGET_INPUT_INSERT_RETURN_1 = 10,
    TARGET_INPUT_INSERT_RETURN_2 = 11,
    TARGET_FX_RETURN_INPUT = 12,
    TARGET_MONO_GROUP_INSERT_RETURN = 13,
    TARGET_STEREO_GROUP_INSERT_RETURN_LEFT = 14,
    TARGET_STEREO_GROUP_INSERT_RETURN_RIGHT = 15,
    TARGET_MONO_AUX_INSERT_RETURN = 16,
    TARGET_STEREO_AUX_INSERT_RETURN_LEFT = 17,
    TARGET_STEREO_AUX_INSERT_RETURN_RIGHT = 18,
    TARGET_MAIN_INSERT_RETURN = 19,
    TARGET_MONO_MATRIX_INSERT_RETURN = 20,
    TARGET_STEREO_MATRIX_INSERT_RETURN_LEFT = 21,
    TARGET_STEREO_MATRIX_INSERT_RETURN_RIGHT = 22,
    TARGET_MONO_GROUP_EXTERNAL_INPUT = 23,
    TARGET_STEREO_GROUP_EXTERNAL_INPUT_LEFT = 24,
    TARGET_STEREO_GROUP_EXTERNAL_INPUT_RIGHT = 25,
    TARGET_MONO_AUX_EXTERNAL_INPUT = 26,
    TARGET_STEREO_AUX_EXTERNAL_INPUT_LEFT = 27,
    TARGET_STEREO_AUX_EXTERNAL_INPUT_RIGHT = 28,
    TARGET_MAIN_EXTERNAL_INPUT = 29,
    TARGET_MONO_MATRIX_EXTERNAL_INPUT = 30,
    TARGET_STEREO_MATRIX_EXTERNAL_INPUT_LEFT = 31,
    TARGET_STEREO_MATRIX_EXTERNAL_INPUT_RIGHT = 32,
    TARGET_FX_UNIT_INPUT = 33,
    TARGET_TALKBACK_INPUT = 34,
    TARGET_PAFL_EXTERNAL_INPUT = 35,
    TARGET_VJ_OUTPUT = 36,
    TARGET_DYNAMICS_UNIT_INPUT = 37,
    TARGET_INPUT_SOURCE_B = 38,
    TARGET_INPUT_SOURCE_C = 39,
    TARGET_INPUT_SOURCE_D = 40,
    NUMBER_OF_AUDIO_TARGET_TYPES = 41
};

struct sAudioTarget
{
    eAudioTargetType mTargetType;
    UWORD mTargetNumber;

    bool operator==(const sAudioTarget &other) const
    {
        return mTargetType == other.mTargetType && mTargetNumber == other.mTargetNumber;
    }
    bool operator!=(const sAudioTarget &other) const { return !(*this == other); }
};
