// The definitions of every effect program of the FX engine: its number, its
// name, the DSP code image and DSP configuration it runs, and the parameter
// (type, sub-type, control mode, fixed value) at each of an FX unit's 48
// parameter indexes; and every parameter type's name, limits and display
// format. The rack's FX units keep their values in range with these tables
// and the FX screens read names, ranges and formats from them.
//
// Constant tables, never changed at run time: any thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

// The FX program of an FX unit; 40 means that no program is loaded.
enum eIFXDSPProgType : ULONG
{
    IFX_EMPTY_RACK = 0,
    IFX_BYPASS = 1,
    IFX_CLASSIC_REVERB = 2,
    IFX_HALL_REVERB = 3,
    IFX_EMT_REVERB = 4,
    IFX_ROOM_REVERB = 5,
    IFX_TWO_TAP_DELAY = 6,
    IFX_FLANGER = 7,
    IFX_CHORUS = 8,
    IFX_DOUBLER = 9,
    IFX_TWO_TAP_DELAY_SUB_TS = 10,
    IFX_TREMOLO = 11,
    IFX_SYMPHONIC_CHORUS = 12,
    IFX_SUB_HARMONIC_SYNTH = 13,
    IFX_GATED_VERB = 14,
    IFX_GATED_RESONATOR = 15,
    IFX_PHASER = 16,
    IFX_SPEAKER_MATRIX = 17,
    IFX_V3_RACK = 18,
    IFX_SDRAM_TEST = 19,
    IFX_STEREO_DELAY = 20,
    IFX_DEESSER = 21,
    IFX_SDRAM_TEST_V2 = 22,
    IFX_SDRAM_TEST_V3 = 23,
    IFX_SDRAM_TEST_V4 = 24,
    IFX_VOCAL_SHIFTER = 25,
    IFX_PITCH_DOUBLER = 26,
    IFX_ROTARY_SPEAKER = 27,
    IFX_DYNAMIC_EQ_4 = 28,
    IFX_MULTIBAND_COMP_FOUR = 29,
    IFX_MULTIBAND_COMP_THREE = 30,
    IFX_TRANSIENT_DESIGNER = 31,
    IFX_OVERDRIVE = 32,
    IFX_DISTORTION = 33,
    IFX_BUCKET_BRIGADE_DELAY = 34,
    IFX_STEREO_BEAT_DELAY = 35,
    IFX_ECHO = 36,
    IFX_CHANNEL_MODEL = 37,
    IFX_TAPE_DELAY = 38,
    IFX_DIMENSION_CHORUS = 39,
    IFX_NO_PROGRAM = 40,
};

// Parameter types the engine's own code names (0..237 in all).
enum eIFXDSPParamType : ULONG
{
    IFX_PARAM_NULL = 0,
    IFX_PARAM_GV_ATTACK = 54,
    IFX_PARAM_GV_HOLD = 55,
    IFX_PARAM_GV_RELEASE = 56,
    IFX_PARAM_TEST_PARAM_LG = 90,
    IFX_PARAM_FILTER_TYPE = 98,
    IFX_PARAM_MBC_FREQ_0 = 127,
    IFX_PARAM_MBC_FREQ_1 = 128,
    IFX_PARAM_MBC_FREQ_2 = 129,
    IFX_PARAM_LOCK_GLOBAL = 181,
    IFX_PARAM_BB_DELAY = 203,
    IFX_PARAM_BB_NOTE = 211,
    IFX_PARAM_BB_BPM_MODE = 212,
    IFX_PARAM_SBD_DELAY = 216,
    IFX_PARAM_SBD_NOTE = 225,
    IFX_PARAM_SBD_BPM_MODE = 226,
};

// Sub-types the engine's own code names (0..92 in all).
enum eIFXDSPParamSubType : ULONG
{
    IFX_SUB_NULL = 0,
    IFX_SUB_BB_LEFT = 87,
    IFX_SUB_BB_RIGHT = 88,
    IFX_SUB_SBD_LEFT = 89,
    IFX_SUB_SBD_RIGHT = 90,
    IFX_SUB_INVALID = 92,
};

// How a parameter's raw value is shown, 0 to 30 (a parameter type's
// mFormat); the value formats of the screens are looked up by it.
enum eIFXDSPParamFormat : ULONG
{
    IFX_FORMAT_NULL = 0,
    // Values in steps of 16 up from 0x8000: a switch's states.
    IFX_FORMAT_LINEAR_OFFSET = 4,
    IFX_FORMAT_LAST = 30,
};

// One parameter definition (16 bytes as stored).
struct sIFXCCParameter
{
    ULONG mType = 0;
    ULONG mSubType = 0;
    ULONG mControlMode = 0;
    ULONG mFixedValue = 0;
};

// One program's record (416 bytes as stored): indexes 0..23.
struct sIFXProgramType
{
    static constexpr int NAME_LENGTH = 20;
    static constexpr int PARAMETERS = 24;
    ULONG mProgramType = 0;
    char mName[NAME_LENGTH] = {};
    ULONG mDSPCode = 0;
    ULONG mDSPConfig = 0;
    sIFXCCParameter mParameters[PARAMETERS];
};

// A program's extension record (384 bytes): indexes 24..47.
struct sIFXV3Params
{
    sIFXCCParameter mParameters[sIFXProgramType::PARAMETERS];
};

// One parameter type's record (24 bytes as stored).
struct sIFXParameterType
{
    static constexpr int NAME_LENGTH = 12;
    ULONG mType = 0;
    char mName[NAME_LENGTH] = {};
    UWORD mMin = 0;
    UWORD mMax = 0;
    ULONG mFormat = 0;
};

class cFXProgramDefine
{
public:
    cFXProgramDefine() = delete;

    static constexpr ULONG NUMBER_OF_PROGRAMS = 40;        // valid programs 0..39
    static constexpr ULONG NUMBER_OF_PROGRAM_RECORDS = 41; // and the placeholder "Mute"
    static constexpr ULONG NUMBER_OF_PARAMETER_TYPES = 238;
    static constexpr ULONG NUMBER_OF_SUB_TYPES = 93;
    static constexpr int NUMBER_OF_PARAMETERS = 48;
    static constexpr ULONG CONTROL_NORMAL = 0;
    static constexpr ULONG CONTROL_FIXED = 1;
    static constexpr ULONG CONTROL_SECONDARY = 2;

    // A program above 40 answers the empty record, traced.
    static sIFXProgramType GetFXProgramType(ULONG program);
    static sIFXV3Params GetFXV3Params(ULONG program);
    static ULONG GetDSPCode(ULONG program);
    static ULONG GetDSPConfig(ULONG program);
    // Index 0..47; a higher index answers an all-zero entry.
    static sIFXCCParameter GetIFXParameter(ULONG program, ULONG index);
    // A type above 237 answers the empty record, traced.
    static sIFXParameterType GetParameterType(ULONG type);
    static sIFXParameterType GetParameterType(const sIFXCCParameter &parameter);
    static sIFXParameterType GetParameterType(ULONG program, ULONG index);
    // The display name of a sub-type; empty for those without one.
    static const char *GetSubTypeName(ULONG subType);
    static bool IsPrecisionControl(ULONG type);
    static bool IsPrecisionControl(const sIFXCCParameter &parameter);
    static bool IsPrecisionControl(ULONG program, ULONG index);
    static bool HasParameterIndex(ULONG program, ULONG type, ULONG subType);
    // The first index holding that type and sub-type; 0, traced, when none.
    static UBYTE GetParameterIndex(ULONG program, ULONG type, ULONG subType);
    // Compared as signed 32-bit integers.
    static UWORD RangeLimitValue(SLONG value, SLONG min, SLONG max);
    // (word - 0x8000) / 16 / 2.
    static double GetFromOffsetHalved(UWORD word);
};
