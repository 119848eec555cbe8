// The parameter points of a multiband dynamics unit: the type of each of its
// 60 points, the range, name and display of every type, the defaults of both
// dynamics types, the bands points belong to and the half-dB threshold
// codes. The rack's units and the dynamics screens read the same tables, so
// a value the screen offers is always one the unit keeps.
//
// Codes are 16-bit: switches and selectors are 0x8000 + 16 x step, gains and
// the trim 0x8000 + 10 x dB, thresholds 0x8000 + 32 x dB, frequencies
// 4608 x log2(f / 4 Hz), times 1 + log10(t / 1 us) x 65536 / 11, and
// "Cut/Boost" an index 0 to 108. Pure functions on constant tables: any
// thread may call them.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/FX/FXProgramDefine.h"

enum eDynamicsType : SLONG
{
    DYNAMICS_TYPE_MBC_4_BAND = 0,
    DYNAMICS_TYPE_MBC_3_BAND = 1,
};

enum ePravelParamType
{
    PRAVEL_TYPE_TRIM = 0,
    PRAVEL_TYPE_MBC_THRESHOLD = 1,
    PRAVEL_TYPE_MBC_ATTACK = 2,
    PRAVEL_TYPE_MBC_RELEASE = 3,
    PRAVEL_TYPE_MBC_GAIN = 4,
    PRAVEL_TYPE_MBC_RATIO = 5,
    PRAVEL_TYPE_MBC_FREQ_1 = 6,
    PRAVEL_TYPE_MBC_FREQ_2 = 7,
    PRAVEL_TYPE_MBC_FREQ_3 = 8,
    PRAVEL_TYPE_MBC_SLOPE = 9,
    PRAVEL_TYPE_MBC_ATTACK_RELEASE_TYPE = 10,
    PRAVEL_TYPE_MBC_SOFT_KNEE = 11,
    PRAVEL_TYPE_MBC_BAND_IN = 12,
    PRAVEL_TYPE_DYN_EQ_WIDTH = 13,
    PRAVEL_TYPE_DYN_EQ_FREQUENCY = 14,
    PRAVEL_TYPE_DYN_EQ_CUT_BOOST = 15,
    PRAVEL_TYPE_DYN_EQ_THRESHOLD = 16,
    PRAVEL_TYPE_DYN_EQ_ABOVE_BELOW = 17,
    PRAVEL_TYPE_DYN_EQ_RELEASE = 18,
    PRAVEL_TYPE_DYN_EQ_BAND_IN = 19,
    PRAVEL_TYPE_BYPASS = 20,
    NUMBER_OF_PRAVEL_PARAM_TYPES = 21
};

// The points, each the first of its group where a group has one per band.
enum ePravelParamPoint
{
    PRAVEL_POINT_TRIM = 0,
    PRAVEL_POINT_MBC_THRESHOLD = 1,
    PRAVEL_POINT_MBC_BAND_IN = 5,
    PRAVEL_POINT_MBC_GAIN = 9,
    PRAVEL_POINT_MBC_RATIO = 13,
    PRAVEL_POINT_MBC_FREQ_1 = 17,
    PRAVEL_POINT_MBC_FREQ_2 = 18,
    PRAVEL_POINT_MBC_FREQ_3 = 19,
    PRAVEL_POINT_MBC_SLOPE = 20,
    PRAVEL_POINT_MBC_ATTACK_RELEASE_TYPE = 21,
    PRAVEL_POINT_MBC_SOFT_KNEE = 22,
    PRAVEL_POINT_MBC_ATTACK = 23,
    PRAVEL_POINT_MBC_RELEASE = 27,
    PRAVEL_POINT_DYN_EQ_WIDTH = 31,
    PRAVEL_POINT_DYN_EQ_FREQUENCY = 35,
    PRAVEL_POINT_DYN_EQ_CUT_BOOST = 39,
    PRAVEL_POINT_DYN_EQ_THRESHOLD = 43,
    PRAVEL_POINT_DYN_EQ_ABOVE_BELOW = 47,
    PRAVEL_POINT_DYN_EQ_RELEASE = 51,
    PRAVEL_POINT_DYN_EQ_BAND_IN = 55,
    PRAVEL_POINT_BYPASS = 59,
    NUMBER_OF_PRAVEL_PARAM_POINTS = 60
};

enum ePravelMBCBandSubType
{
    PRAVEL_MBC_BAND_0 = 0,
    PRAVEL_MBC_BAND_1,
    PRAVEL_MBC_BAND_2,
    PRAVEL_MBC_BAND_3,
    NUMBER_OF_PRAVEL_MBC_BANDS
};

enum ePravelDynEQBandSubType
{
    PRAVEL_DYN_EQ_BAND_0 = 0,
    PRAVEL_DYN_EQ_BAND_1,
    PRAVEL_DYN_EQ_BAND_2,
    PRAVEL_DYN_EQ_BAND_3,
    NUMBER_OF_PRAVEL_DYN_EQ_BANDS
};

// Value formats of the types, as the FX value formatter numbers them.
constexpr eIFXDSPParamFormat PRAVEL_FORMAT_PLAIN = eIFXDSPParamFormat(1);
constexpr eIFXDSPParamFormat PRAVEL_FORMAT_LIST_INDEX = eIFXDSPParamFormat(4);       // 0x8000 + 16 x index
constexpr eIFXDSPParamFormat PRAVEL_FORMAT_OFFSET_HALVED = eIFXDSPParamFormat(9);    // 0x8000 + 32 x dB, half-dB steps
constexpr eIFXDSPParamFormat PRAVEL_FORMAT_GAIN_TENTHS = eIFXDSPParamFormat(10);     // 0x8000 + 10 x dB
constexpr eIFXDSPParamFormat PRAVEL_FORMAT_TIME = eIFXDSPParamFormat(14);            // logarithmic time code
constexpr eIFXDSPParamFormat PRAVEL_FORMAT_FREQUENCY = eIFXDSPParamFormat(15);       // logarithmic frequency code

struct sPravelParamTypeRecord
{
    static constexpr int NAME_LENGTH = 12; // with the terminating NUL
    ePravelParamType mType;
    char mName[NAME_LENGTH]; // NUL-padded
    UWORD mMinimum;
    UWORD mMaximum;
    eIFXDSPParamFormat mFormat;
};

class cDynamicsProgramDefines
{
public:
    cDynamicsProgramDefines() = delete;

    static constexpr UWORD CODE_ZERO = 0x8000;
    static constexpr UWORD CODE_OFF = 0x8000;
    static constexpr UWORD CODE_ON = 0x8010;
    static constexpr int THRESHOLD_STEPS_PER_DB = 32;

    // A point beyond 59 is traced and answers NUMBER_OF_PRAVEL_PARAM_TYPES.
    static ePravelParamType GetParamType(int point);
    // A type beyond the table is traced and answers a record spanning every
    // code (0 to 0xFFFF) under an empty name.
    static const sPravelParamTypeRecord &GetParameterType(int type);
    static const sPravelParamTypeRecord &GetParameterTypeForParamPoint(int point);
    // The default of a point in a dynamics type. A type other than 0 and 1 is
    // traced at a point whose default depends on it and answers "out" at
    // point 7 and the type-0 value at points 17 to 20; a point beyond 59
    // answers the middle of its range.
    static UWORD GetDefaultValueForParamPoint(int dynamicsType, int point);

    // Bands of the compressor points 1 to 16 and 23 to 30; another point is
    // traced and answers band 0.
    static int GetMBCBandForParamPoint(int point);
    // The point of a band for the compressor types 1 to 5 and 12; another
    // type or a band beyond 3 is traced and answers 60.
    static int GetParamPointForMBCBand(int type, int band);
    // Bands of the dynamic-EQ points 31 to 58, as above.
    static int GetDynEQBandForParamPoint(int point);
    // The point of a band for the dynamic-EQ types 13 to 19, as above.
    static int GetParamPointForDynEQBand(int type, int band);

    // Threshold codes, 0x8000 + 32 x dB, read in whole half-dB steps (the
    // offset over 16 truncated toward zero, then halved) and written back
    // truncated toward zero, held within 16 bits.
    static double GetFromOffsetHalved(UWORD code);
    static UWORD GetToOffsetHalved(double dB);
    // Compared signed on the 32-bit value.
    static UWORD RangeLimitValue(int value, UWORD minimum, UWORD maximum);

    // The dynamic ratio of a cut/boost index: -(1 - 1/R) for the cuts 0 to
    // 53, 0 at 54, +(1 - 1/R) for the boosts up to 108 (-0.96 to +0.96). An
    // index below 0 or above 108 answers the ratio of 0 or 108.
    static constexpr int DYN_EQ_CUT_BOOST_ENTRIES = 109;
    static double GetDynEQRatioForCutBoost(int index);
    // The Q (1/256, 256 = Q 1) of a dynamic-EQ width step 0 to 32; a step
    // outside is held to the nearer end.
    static constexpr int DYN_EQ_WIDTH_STEPS = 33;
    static UWORD GetDynEQQForWidthStep(int step);

    // The ratios R of the unit's tables, which the rack's units and the
    // screens share: the compressor's 53 ratio steps, the dynamic-EQ's cut
    // (and mirrored boost) steps strongest first, and the width steps' Q.
    static constexpr int MBC_RATIO_STEPS = 53;
    static constexpr double MBC_RATIOS[MBC_RATIO_STEPS] = {
        1,   1.025, 1.05, 1.075, 1.1, 1.125, 1.15, 1.175, 1.2, 1.25, 1.3, 1.35, 1.4, 1.45, 1.5, 1.55, 1.6, 1.65,
        1.7, 1.75,  1.8,  1.9,   2,   2.1,   2.2,  2.3,   2.4, 2.5,  2.6, 2.8,  3,   3.2,  3.4, 3.6,  3.8, 4,
        4.2, 4.4,   4.6,  4.8,   5,   5.2,   5.5,  6,     6.5, 7,    7.5, 8,    9,   10,   12,  16,   20};
    static constexpr int DYN_EQ_CUT_STEPS = 54;
    static constexpr double DYN_EQ_RATIOS[DYN_EQ_CUT_STEPS] = {
        25,   23,  21,   19,   18,   17,   16,   15,   14,   13,   12,   11,   10,  9,    8,    7,    6,    5,
        4.5,  4,   3.75, 3.5,  3.25, 3,    2.75, 2.6,  2.45, 2.3,  2.15, 2,    1.85, 1.8, 1.75, 1.7,  1.65, 1.6,
        1.55, 1.5, 1.45, 1.4,  1.36, 1.32, 1.29, 1.26, 1.23, 1.2,  1.18, 1.16, 1.14, 1.12, 1.1, 1.08, 1.06, 1.04};
    static constexpr UWORD DYN_EQ_WIDTH_Q[DYN_EQ_WIDTH_STEPS] = {
        148, 161, 179, 204, 230, 256, 281, 307, 320, 332,  345,  358,  371,  384,  396,  409,  422,
        455, 473, 493, 512, 549, 588, 667, 817, 960, 1116, 1280, 1475, 1817, 2215, 2560, 3077};
};
