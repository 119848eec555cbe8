// The source of one patch point: a kind of source and an index within that
// kind. 8 bytes in memory and in the rack's battery-backed patch tables; 3
// bytes in messages (the kind as one byte, then the number as a big-endian
// word).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

// Kind of audio source. The router port and address each kind reads are the
// channel mapper's to decide; the values are those of the stored tables and
// of the wire, so never renumber them.
enum eAudioSourceType : SLONG
{
    SOURCE_STAGEBOX_INPUT = 0,
    SOURCE_ZORVANE_INPUT = 1,
    SOURCE_IO_MODULE_1_INPUT = 2,
    SOURCE_IO_MODULE_2_INPUT = 3,
    SOURCE_IO_MODULE_3_INPUT = 4,
    SOURCE_STROND_1_INPUT = 5,
    SOURCE_STROND_2_INPUT = 6,
    SOURCE_INPUT_DIRECT_OUT = 7,
    SOURCE_INPUT_INSERT_SEND_1 = 8,
    SOURCE_INPUT_INSERT_SEND_2 = 9,
    SOURCE_INPUT_MIX_POINT_3 = 10,
    SOURCE_NOT_IMPLEMENTED = 11,
    SOURCE_MONO_GROUP = 12,
    SOURCE_STEREO_GROUP = 13,
    SOURCE_MONO_AUX = 14,
    SOURCE_STEREO_AUX = 15,
    SOURCE_MAIN = 16,
    SOURCE_MONO_MATRIX = 17,
    SOURCE_STEREO_MATRIX = 18,
    SOURCE_PAFL = 19,
    SOURCE_MUTED_CHANNEL = 20,
    SOURCE_MONO_GROUP_INSERT_SEND = 21,
    SOURCE_STEREO_GROUP_INSERT_SEND = 22,
    SOURCE_MONO_AUX_INSERT_SEND = 23,
    SOURCE_STEREO_AUX_INSERT_SEND = 24,
    SOURCE_MAIN_INSERT_SEND = 25,
    SOURCE_MONO_MATRIX_INSERT_SEND = 26,
    SOURCE_STEREO_MATRIX_INSERT_SEND = 27,
    SOURCE_FX_RETURN = 28,
    SOURCE_FX_SEND = 29,
    SOURCE_WEDGE = 30,
    SOURCE_RESERVED_31 = 31,
    SOURCE_RESERVED_32 = 32,
    SOURCE_IEM = 33,
    SOURCE_FPGA_SIG_GEN = 34,
    SOURCE_MIXER_BUS = 35,
    SOURCE_DELAY_UNIT = 36,
    SOURCE_MONITOR = 37,
    SOURCE_VIRTUAL_SOUND_CHECK_PORT = 38,
    SOURCE_DYNAMICS_UNIT = 39,
    SOURCE_VIRTUAL_SOUND_CHECK_CHANNEL = 40,
    SOURCE_IMX6 = 41,
    SOURCE_SIGNAL_GENERATOR = 42,
    SOURCE_TALKBACK = 43,
    SOURCE_STEREO_PAFL_MIX = 44,
    NUMBER_OF_AUDIO_SOURCE_TYPES = 45
};

struct sAudioSource
{
    eAudioSourceType mSourceType;
    UWORD mSourceNumber;
    UWORD mReserved; // carried along when a source is copied, never read

    bool operator==(const sAudioSource &other) const
    {
        return mSourceType == other.mSourceType && mSourceNumber == other.mSourceNumber && mReserved == other.mReserved;
    }
    bool operator!=(const sAudioSource &other) const { return !(*this == other); }
    // Type and number only: what a patch compares.
    bool IsSameSource(const sAudioSource &other) const
    {
        return mSourceType == other.mSourceType && mSourceNumber == other.mSourceNumber;
    }
    // An insert send of an input channel or of a mix.
    bool IsInsertSend() const
    {
        return mSourceType == SOURCE_INPUT_INSERT_SEND_1 || mSourceType == SOURCE_INPUT_INSERT_SEND_2 ||
               (mSourceType >= SOURCE_MONO_GROUP_INSERT_SEND && mSourceType <= SOURCE_STEREO_MATRIX_INSERT_SEND);
    }
};
static_assert(sizeof(sAudioSource) == 8, "the stored patch tables hold 8-byte records");

// Source kind 20 (muted) with both words 0.
inline constexpr sAudioSource NO_AUDIO_SOURCE = {SOURCE_MUTED_CHANNEL, 0, 0};

// The 3-byte wire form of a source record.
constexpr int AUDIO_SOURCE_WIRE_SIZE = 3;
