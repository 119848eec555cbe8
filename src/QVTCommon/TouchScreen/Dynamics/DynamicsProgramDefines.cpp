/*
 * Answers questions about a parameter point in two steps: the point is mapped to its type through
 * a list of point groups, and the type then indexes tables of ranges and defaults. Band lookups
 * run both ways between a point and its type and band. The tables repeat the same numbering, so a
 * change to the points or types has to be made in all of them together. Bad numbers are traced or
 * held to a limit, so a lookup still returns a value.
 */
#include "QVTCommon/TouchScreen/Dynamics/DynamicsProgramDefines.h"

#include "JTNet/Core/Trace.h"

#include <cmath>

namespace DynamicsProgramDefinesDetail
{
// Indexed directly by type number, so the rows must stay in enum order. Names have at most 11
// characters plus the NUL; "Pravel Trim" just fits. Codes decode by format: trim 0x7F88 is 120
// below 0x8000, so -12 dB, and ratio 0x8340 is step 52, the last of 53.
const sPravelParamTypeRecord PARAM_TYPES[NUMBER_OF_PRAVEL_PARAM_TYPES] = {
    {PRAVEL_TYPE_TRIM, "Pravel Trim", 0x7F88, 0x8078, PRAVEL_FORMAT_GAIN_TENTHS},
    {PRAVEL_TYPE_MBC_THRESHOLD, "Threshold", 0x7A40, 0x8240, PRAVEL_FORMAT_OFFSET_HALVED},
    {PRAVEL_TYPE_MBC_ATTACK, "Attack", 0x39A7, 0x7F79, PRAVEL_FORMAT_TIME},
    {PRAVEL_TYPE_MBC_RELEASE, "Release", 0x6D5C, 0x92A5, PRAVEL_FORMAT_TIME},
    {PRAVEL_TYPE_MBC_GAIN, "Gain", 0x7FC4, 0x80B4, PRAVEL_FORMAT_GAIN_TENTHS},
    {PRAVEL_TYPE_MBC_RATIO, "Ratio", 0x8000, 0x8340, PRAVEL_FORMAT_LIST_INDEX},
    {PRAVEL_TYPE_MBC_FREQ_1, "Freq 1", 10699, 55921, PRAVEL_FORMAT_FREQUENCY},
    {PRAVEL_TYPE_MBC_FREQ_2, "Freq 2", 10699, 55921, PRAVEL_FORMAT_FREQUENCY},
    {PRAVEL_TYPE_MBC_FREQ_3, "Freq 3", 10699, 55921, PRAVEL_FORMAT_FREQUENCY},
    {PRAVEL_TYPE_MBC_SLOPE, "Slope", 0x8000, 0x8020, PRAVEL_FORMAT_LIST_INDEX},
    {PRAVEL_TYPE_MBC_ATTACK_RELEASE_TYPE, "Type", 0x8000, 0x8050, PRAVEL_FORMAT_LIST_INDEX},
    {PRAVEL_TYPE_MBC_SOFT_KNEE, "Soft Knee", 0x8000, 0x8010, PRAVEL_FORMAT_LIST_INDEX},
    {PRAVEL_TYPE_MBC_BAND_IN, "Band In", 0x8000, 0x8010, PRAVEL_FORMAT_LIST_INDEX},
    {PRAVEL_TYPE_DYN_EQ_WIDTH, "Width", 0x8000, 0x8200, PRAVEL_FORMAT_LIST_INDEX},
    {PRAVEL_TYPE_DYN_EQ_FREQUENCY, "Frequency", 15307, 55921, PRAVEL_FORMAT_FREQUENCY},
    {PRAVEL_TYPE_DYN_EQ_CUT_BOOST, "Cut/Boost", 0, 108, PRAVEL_FORMAT_PLAIN},
    {PRAVEL_TYPE_DYN_EQ_THRESHOLD, "Threshold", 0x79C0, 0x8240, PRAVEL_FORMAT_OFFSET_HALVED},
    {PRAVEL_TYPE_DYN_EQ_ABOVE_BELOW, "Above/Below", 0x8000, 0x8010, PRAVEL_FORMAT_LIST_INDEX},
    {PRAVEL_TYPE_DYN_EQ_RELEASE, "Release", 0x8000, 0x8010, PRAVEL_FORMAT_LIST_INDEX},
    {PRAVEL_TYPE_DYN_EQ_BAND_IN, "Band In", 0x8000, 0x8010, PRAVEL_FORMAT_LIST_INDEX},
    {PRAVEL_TYPE_BYPASS, "Bypass", 0x8000, 0x8010, PRAVEL_FORMAT_LIST_INDEX},
};
// Its type number is one past the table, so a caller can recognise the record by mType.
const sPravelParamTypeRecord UNKNOWN_TYPE = {NUMBER_OF_PRAVEL_PARAM_TYPES, "", 0x0000, 0xFFFF, PRAVEL_FORMAT_PLAIN};

// Groups of consecutive points of one type: first point, count, type.
struct sPointGroup
{
    int mFirst;
    int mCount;
    ePravelParamType mType;
};
// The groups cover points 0 to 59 without gap or overlap; GetDefaultValueForParamPoint relies on
// that when it indexes by the type found here.
const sPointGroup POINT_GROUPS[] = {
    {0, 1, PRAVEL_TYPE_TRIM},
    {1, 4, PRAVEL_TYPE_MBC_THRESHOLD},
    {5, 4, PRAVEL_TYPE_MBC_BAND_IN},
    {9, 4, PRAVEL_TYPE_MBC_GAIN},
    {13, 4, PRAVEL_TYPE_MBC_RATIO},
    {17, 1, PRAVEL_TYPE_MBC_FREQ_1},
    {18, 1, PRAVEL_TYPE_MBC_FREQ_2},
    {19, 1, PRAVEL_TYPE_MBC_FREQ_3},
    {20, 1, PRAVEL_TYPE_MBC_SLOPE},
    {21, 1, PRAVEL_TYPE_MBC_ATTACK_RELEASE_TYPE},
    {22, 1, PRAVEL_TYPE_MBC_SOFT_KNEE},
    {23, 4, PRAVEL_TYPE_MBC_ATTACK},
    {27, 4, PRAVEL_TYPE_MBC_RELEASE},
    {31, 4, PRAVEL_TYPE_DYN_EQ_WIDTH},
    {35, 4, PRAVEL_TYPE_DYN_EQ_FREQUENCY},
    {39, 4, PRAVEL_TYPE_DYN_EQ_CUT_BOOST},
    {43, 4, PRAVEL_TYPE_DYN_EQ_THRESHOLD},
    {47, 4, PRAVEL_TYPE_DYN_EQ_ABOVE_BELOW},
    {51, 4, PRAVEL_TYPE_DYN_EQ_RELEASE},
    {55, 4, PRAVEL_TYPE_DYN_EQ_BAND_IN},
    {59, 1, PRAVEL_TYPE_BYPASS},
};

// Defaults that are the same in both dynamics types, by parameter type.
constexpr UWORD TYPE_DEFAULTS[NUMBER_OF_PRAVEL_PARAM_TYPES] = {
    0x8000, 0x8000, 22038, 29790, 0x8000, 0x81A0, 10699, 29873, 48617, 0x8020, 0x8020,
    0x8000, 0x8010, 0x8100, 15307, 54,    0x7E00, 0x8000, 0x8000, 0x8010, 0x8000};
// One per band, because a single type default could not spread the bands: about 40 Hz, 280 Hz, 2
// kHz and 18 kHz.
constexpr UWORD DYN_EQ_FREQUENCY_DEFAULTS[NUMBER_OF_PRAVEL_DYN_EQ_BANDS] = {15307, 28243, 41314, 55921};

// The points whose default depends on the dynamics type: type 0, type 1.
struct sTypedDefault
{
    int mPoint;
    UWORD mValues[2];
};
// Point 7 is the "Band In" switch of compressor band 2, on in type 0 and out in type 1. The first
// crossover, point 17, moves from about 20 Hz to 100 Hz.
constexpr sTypedDefault TYPED_DEFAULTS[] = {
    {7, {0x8010, 0x8000}},
    {17, {10699, 21398}},
    {18, {29873, 32098}},
    {19, {48617, 42798}},
    {20, {0x8020, 0x8000}},
};

// First points of the band groups, by parameter type.
struct sBandGroup
{
    int mType;
    int mFirstPoint;
};
// First points must match POINT_GROUPS, or a point would no longer convert to its band and back.
constexpr sBandGroup MBC_BAND_GROUPS[] = {{1, 1}, {2, 23}, {3, 27}, {4, 9}, {5, 13}, {12, 5}};
constexpr sBandGroup DYN_EQ_BAND_GROUPS[] = {{13, 31}, {14, 35}, {15, 39}, {16, 43}, {17, 47}, {18, 51}, {19, 55}};

} // namespace DynamicsProgramDefinesDetail

using namespace DynamicsProgramDefinesDetail;

ePravelParamType cDynamicsProgramDefines::GetParamType(int point)
{
    for (const sPointGroup &group : POINT_GROUPS)
        if (point >= group.mFirst && point < group.mFirst + group.mCount)
            return group.mType;
    ERR_TRACE("Unhandled Param: %d", point);
    // Negative points end here too. The value is one past the last type, so it must not index a
    // type table unchecked.
    return NUMBER_OF_PRAVEL_PARAM_TYPES;
}

const sPravelParamTypeRecord &cDynamicsProgramDefines::GetParameterType(int type)
{
    if (type < 0 || type >= NUMBER_OF_PRAVEL_PARAM_TYPES)
    {
        ERR_TRACE("Unhandled parameter type: %d", type);
        return UNKNOWN_TYPE;
    }
    return PARAM_TYPES[type];
}

const sPravelParamTypeRecord &cDynamicsProgramDefines::GetParameterTypeForParamPoint(int point)
{
    // A bad point is traced twice, once as a point and once as type 21, and yields UNKNOWN_TYPE.
    return GetParameterType(GetParamType(point));
}

UWORD cDynamicsProgramDefines::GetDefaultValueForParamPoint(int dynamicsType, int point)
{
    if (point < 0 || point >= NUMBER_OF_PRAVEL_PARAM_POINTS)
    {
        const sPravelParamTypeRecord &record = GetParameterTypeForParamPoint(point);
        // A bad point gets the full-range record, so the answer is (0 + 65535) / 2 = 32767.
        return UWORD((int(record.mMinimum) + int(record.mMaximum)) / 2);
    }
    // Searched before the per-type defaults, so that the values depending on the dynamics type
    // win.
    for (const sTypedDefault &typed : TYPED_DEFAULTS)
        if (typed.mPoint == point)
        {
            // Checked before the type is used as an index into the two values.
            if (dynamicsType == DYNAMICS_TYPE_MBC_4_BAND || dynamicsType == DYNAMICS_TYPE_MBC_3_BAND)
                return typed.mValues[dynamicsType];
            ERR_TRACE("Unhandled DynamicsType: %d", dynamicsType);
            return point == PRAVEL_POINT_MBC_BAND_IN + PRAVEL_MBC_BAND_2 ? CODE_OFF : typed.mValues[DYNAMICS_TYPE_MBC_4_BAND];
        }
    const ePravelParamType type = GetParamType(point);
    // The offset from the first frequency point is the band: point 37 gives index 2, code 41314,
    // about 2 kHz.
    if (type == PRAVEL_TYPE_DYN_EQ_FREQUENCY)
        return DYN_EQ_FREQUENCY_DEFAULTS[point - PRAVEL_POINT_DYN_EQ_FREQUENCY];
    return TYPE_DEFAULTS[type];
}

int cDynamicsProgramDefines::GetMBCBandForParamPoint(int point)
{
    // Four groups of four points lie back to back from point 1, each in band order, so the
    // remainder is the band: point 11 gives (11 - 1) % 4 = 2. Points 17 to 22 belong to the whole
    // compressor and have no band.
    if (point >= PRAVEL_POINT_MBC_THRESHOLD && point < PRAVEL_POINT_MBC_FREQ_1)
        return (point - PRAVEL_POINT_MBC_THRESHOLD) % NUMBER_OF_PRAVEL_MBC_BANDS;
    if (point >= PRAVEL_POINT_MBC_ATTACK && point < PRAVEL_POINT_DYN_EQ_WIDTH)
        return (point - PRAVEL_POINT_MBC_ATTACK) % NUMBER_OF_PRAVEL_MBC_BANDS;
    ERR_TRACE("Unhandled Param: %d, it does not have a sub band", point);
    return PRAVEL_MBC_BAND_0;
}

int cDynamicsProgramDefines::GetParamPointForMBCBand(int type, int band)
{
    // Type 4 with band 2 gives 9 + 2 = 11. A bad band skips the search and shares the trace and
    // answer of a bad type, so callers must check for 60 before using the result as a point.
    if (band >= 0 && band < NUMBER_OF_PRAVEL_MBC_BANDS)
        for (const sBandGroup &group : MBC_BAND_GROUPS)
            if (group.mType == type)
                return group.mFirstPoint + band;
    ERR_TRACE("Unhandled ParamType: %d, it does not have a sub band", type);
    return NUMBER_OF_PRAVEL_PARAM_POINTS;
}

int cDynamicsProgramDefines::GetDynEQBandForParamPoint(int point)
{
    // Seven groups of four follow each other from point 31: point 45 gives 14 % 4 = 2.
    if (point >= PRAVEL_POINT_DYN_EQ_WIDTH && point < PRAVEL_POINT_BYPASS)
        return (point - PRAVEL_POINT_DYN_EQ_WIDTH) % NUMBER_OF_PRAVEL_DYN_EQ_BANDS;
    ERR_TRACE("Unhandled Param: %d, it does not have a sub band", point);
    return PRAVEL_DYN_EQ_BAND_0;
}

int cDynamicsProgramDefines::GetParamPointForDynEQBand(int type, int band)
{
    if (band >= 0 && band < NUMBER_OF_PRAVEL_DYN_EQ_BANDS)
        for (const sBandGroup &group : DYN_EQ_BAND_GROUPS)
            if (group.mType == type)
                return group.mFirstPoint + band;
    ERR_TRACE("Unhandled ParamType: %d, it does not have a sub band", type);
    return NUMBER_OF_PRAVEL_PARAM_POINTS;
}

double cDynamicsProgramDefines::GetFromOffsetHalved(UWORD code)
{
    // Integer division truncates toward zero: 0x801F is +0.5, 0x7FE1 -0.5.
    const int steps = (int(code) - int(CODE_ZERO)) / 16;
    // The divisor is a double so that an odd step keeps its half dB.
    return steps / 2.0;
}

UWORD cDynamicsProgramDefines::GetToOffsetHalved(double dB)
{
    const double code = std::trunc(double(CODE_ZERO) + dB * THRESHOLD_STEPS_PER_DB);
    // NaN is tested first because it fails both comparisons and would reach the cast. The limits
    // come before the cast too, since converting a double outside 16 bits is undefined.
    return UWORD(std::isnan(code) ? CODE_ZERO : code < 0.0 ? 0.0 : code > 65535.0 ? 65535.0 : code);
}

UWORD cDynamicsProgramDefines::RangeLimitValue(int value, UWORD minimum, UWORD maximum)
{
    // The value stays an int until it is within limits, so a sum that went negative gives the
    // minimum instead of wrapping to a large code.
    return value > int(maximum) ? maximum : value < int(minimum) ? minimum : UWORD(value);
}

double cDynamicsProgramDefines::GetDynEQRatioForCutBoost(int index)
{
    const int clamped = index < 0 ? 0 : index > DYN_EQ_CUT_BOOST_ENTRIES - 1 ? DYN_EQ_CUT_BOOST_ENTRIES - 1 : index;
    const int middle = DYN_EQ_CUT_BOOST_ENTRIES / 2;
    // The middle has to return early: the table holds 54 ratios, 0 to 53, and index 54 would read
    // past its end.
    if (clamped == middle)
        return 0.0;
    // Boosts read the cut table backwards: index 100 uses entry 108 - 100 = 8, ratio 14, and gives
    // 1 - 1/14, about +0.93. Index 8 gives the same with a minus sign.
    const double action = 1.0 - 1.0 / cDynamicsProgramDefines::DYN_EQ_RATIOS[clamped < middle ? clamped : DYN_EQ_CUT_BOOST_ENTRIES - 1 - clamped];
    return clamped < middle ? -action : action;
}

UWORD cDynamicsProgramDefines::GetDynEQQForWidthStep(int step)
{
    return DYN_EQ_WIDTH_Q[step < 0 ? 0 : step > DYN_EQ_WIDTH_STEPS - 1 ? DYN_EQ_WIDTH_STEPS - 1 : step];
}
