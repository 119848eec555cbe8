// The dynamics units' parameter tables: types, ranges, defaults of both
// dynamics types, bands and threshold codes.
#include "QVTCommon/TouchScreen/Dynamics/DynamicsProgramDefines.h"

#include <gtest/gtest.h>

#include <string>

using tDefines = cDynamicsProgramDefines;

// Looks up one or more points per parameter group and checks that the type found directly and the
// record found by point agree.
TEST(DynamicsProgramDefines, EveryPointHasTheTypeAndRangeOfItsGroup)
{
    struct sCase
    {
        int mPoint;
        ePravelParamType mType;
        const char *mName;
        UWORD mMinimum;
        UWORD mMaximum;
    };
    // Banded parameters take four points in a row, and the cases sit at a group's first or last
    // point, where an off-by-one would show: point 4 ends the MBC thresholds at 1 to 4 and point 5
    // starts the band-ins at 5 to 8.
    const sCase cases[] = {
        {0, PRAVEL_TYPE_TRIM, "Pravel Trim", 0x7F88, 0x8078},
        {4, PRAVEL_TYPE_MBC_THRESHOLD, "Threshold", 0x7A40, 0x8240},
        {5, PRAVEL_TYPE_MBC_BAND_IN, "Band In", 0x8000, 0x8010},
        {12, PRAVEL_TYPE_MBC_GAIN, "Gain", 0x7FC4, 0x80B4},
        {16, PRAVEL_TYPE_MBC_RATIO, "Ratio", 0x8000, 0x8340},
        {18, PRAVEL_TYPE_MBC_FREQ_2, "Freq 2", 10699, 55921},
        {21, PRAVEL_TYPE_MBC_ATTACK_RELEASE_TYPE, "Type", 0x8000, 0x8050},
        {23, PRAVEL_TYPE_MBC_ATTACK, "Attack", 0x39A7, 0x7F79},
        {30, PRAVEL_TYPE_MBC_RELEASE, "Release", 0x6D5C, 0x92A5},
        {31, PRAVEL_TYPE_DYN_EQ_WIDTH, "Width", 0x8000, 0x8200},
        {38, PRAVEL_TYPE_DYN_EQ_FREQUENCY, "Frequency", 15307, 55921},
        {39, PRAVEL_TYPE_DYN_EQ_CUT_BOOST, "Cut/Boost", 0, 108},
        {46, PRAVEL_TYPE_DYN_EQ_THRESHOLD, "Threshold", 0x79C0, 0x8240},
        {50, PRAVEL_TYPE_DYN_EQ_ABOVE_BELOW, "Above/Below", 0x8000, 0x8010},
        {54, PRAVEL_TYPE_DYN_EQ_RELEASE, "Release", 0x8000, 0x8010},
        {55, PRAVEL_TYPE_DYN_EQ_BAND_IN, "Band In", 0x8000, 0x8010},
        {59, PRAVEL_TYPE_BYPASS, "Bypass", 0x8000, 0x8010},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mPoint);
        EXPECT_EQ(tDefines::GetParamType(c.mPoint), c.mType);
        const sPravelParamTypeRecord &record = tDefines::GetParameterTypeForParamPoint(c.mPoint);
        EXPECT_EQ(record.mType, c.mType);
        // Reading the name as a C string stops at the first NUL, so the padding is left to a later
        // test.
        EXPECT_EQ(std::string(record.mName), c.mName);
        EXPECT_EQ(record.mMinimum, c.mMinimum);
        EXPECT_EQ(record.mMaximum, c.mMaximum);
    }
}

TEST(DynamicsProgramDefines, DefaultsFollowTheDynamicsType)
{
    struct sCase
    {
        int mPoint;
        UWORD mType0;
        UWORD mType1;
    };
    // The two types differ here at points 7 and 17 to 20. Point 7 is the third band's band-in, at
    // its maximum 0x8010 with four bands and its minimum 0x8000 with three; points 17 to 19 are
    // the crossover frequencies, which move when there are fewer bands.
    const sCase cases[] = {
        {0, 0x8000, 0x8000},   {6, 0x8010, 0x8010}, {7, 0x8010, 0x8000}, {13, 0x81A0, 0x81A0},
        {17, 10699, 21398},    {18, 29873, 32098},  {19, 48617, 42798},  {20, 0x8020, 0x8000},
        {21, 0x8020, 0x8020},  {23, 22038, 22038},  {27, 29790, 29790},  {31, 0x8100, 0x8100},
        {35, 15307, 15307},    {36, 28243, 28243},  {37, 41314, 41314},  {38, 55921, 55921},
        {39, 54, 54},          {43, 0x7E00, 0x7E00}, {55, 0x8010, 0x8010}, {59, 0x8000, 0x8000},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mPoint);
        EXPECT_EQ(tDefines::GetDefaultValueForParamPoint(DYNAMICS_TYPE_MBC_4_BAND, c.mPoint), c.mType0);
        EXPECT_EQ(tDefines::GetDefaultValueForParamPoint(DYNAMICS_TYPE_MBC_3_BAND, c.mPoint), c.mType1);
    }
    // Another type reads type 0 (and is traced); a point beyond the table
    // the middle of every code.
    testing::internal::CaptureStdout();
    EXPECT_EQ(tDefines::GetDefaultValueForParamPoint(7, 17), 10699);
    // Points run from 0 to 59, so 60 is the first one past the table.
    EXPECT_EQ(tDefines::GetDefaultValueForParamPoint(0, 60), 0x7FFF);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("Unhandled DynamicsType: 7"), std::string::npos) << trace;
}

TEST(DynamicsProgramDefines, BandsAndTheirPointsGoBothWays)
{
    for (int band = 0; band < 4; ++band)
    {
        SCOPED_TRACE(band);
        // Each pair is a type and its first point. The groups do not follow the order of the type
        // numbers: type 12 starts at point 5, ahead of type 4 at 9. Type 4, band 2 gives 9 + 2 =
        // 11, and point 11 gives back band 2.
        const int mbcTypes[][2] = {{1, 1}, {2, 23}, {3, 27}, {4, 9}, {5, 13}, {12, 5}};
        for (const auto &type : mbcTypes)
        {
            const int point = tDefines::GetParamPointForMBCBand(type[0], band);
            EXPECT_EQ(point, type[1] + band);
            EXPECT_EQ(tDefines::GetMBCBandForParamPoint(point), band);
        }
        // The EQ groups do follow type order, four points each from point 31: type 16, band 3
        // gives 31 + 12 + 3 = 46.
        for (int type = 13; type <= 19; ++type)
        {
            const int point = tDefines::GetParamPointForDynEQBand(type, band);
            EXPECT_EQ(point, 31 + 4 * (type - 13) + band);
            EXPECT_EQ(tDefines::GetDynEQBandForParamPoint(point), band);
        }
    }
    testing::internal::CaptureStdout();
    // 60, one past the last point, stands for no such point. It comes back for a type without
    // bands and, on the next line, for a band beyond 3.
    EXPECT_EQ(tDefines::GetParamPointForMBCBand(6, 0), 60);
    EXPECT_EQ(tDefines::GetParamPointForMBCBand(1, 4), 60);
    EXPECT_EQ(tDefines::GetParamPointForDynEQBand(20, 0), 60);
    // A point without a band gives 0, which is also the first band's number, so a caller can't
    // tell them apart by the result; the trace is the only sign.
    EXPECT_EQ(tDefines::GetMBCBandForParamPoint(20), 0);
    EXPECT_EQ(tDefines::GetDynEQBandForParamPoint(59), 0);
    EXPECT_EQ(tDefines::GetParamType(60), NUMBER_OF_PRAVEL_PARAM_TYPES);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("Unhandled Param: 20, it does not have a sub band"), std::string::npos) << trace;
}

TEST(DynamicsProgramDefines, ThresholdCodesAreHalfDecibels)
{
    EXPECT_DOUBLE_EQ(tDefines::GetFromOffsetHalved(0x8000), 0.0);
    // Codes are centred on 0x8000 with 16 steps to a half decibel: 0x7E00 is 512 below, and 512 /
    // 32 = 16 dB down.
    EXPECT_DOUBLE_EQ(tDefines::GetFromOffsetHalved(0x7E00), -16.0);
    EXPECT_DOUBLE_EQ(tDefines::GetFromOffsetHalved(0x8010), 0.5);
    EXPECT_EQ(tDefines::GetToOffsetHalved(-16.0), 0x7E00);
    EXPECT_EQ(tDefines::GetToOffsetHalved(18.0), 0x8240);
    // 5000 dB would need 0x8000 + 160000, far beyond 16 bits, so the code stops at the top instead
    // of wrapping.
    EXPECT_EQ(tDefines::GetToOffsetHalved(5000.0), 0xFFFF);
    EXPECT_EQ(tDefines::RangeLimitValue(5, 0, 3), 3);
    EXPECT_EQ(tDefines::RangeLimitValue(-5, 0, 3), 0);
    EXPECT_EQ(tDefines::RangeLimitValue(2, 0, 3), 2);
}

TEST(DynamicsProgramDefines, AllSixtyPointsHaveTheirTypeBandAndDefaults)
{
    // Type, band (-1: none) and the defaults of both dynamics types.
    struct sRow
    {
        int mType;
        int mBand;
        UWORD mType0;
        UWORD mType1;
    };
    const sRow rows[NUMBER_OF_PRAVEL_PARAM_POINTS] = {
        {0, -1, 0x8000, 0x8000},  {1, 0, 0x8000, 0x8000},   {1, 1, 0x8000, 0x8000},   {1, 2, 0x8000, 0x8000},
        {1, 3, 0x8000, 0x8000},   {12, 0, 0x8010, 0x8010},  {12, 1, 0x8010, 0x8010},  {12, 2, 0x8010, 0x8000},
        {12, 3, 0x8010, 0x8010},  {4, 0, 0x8000, 0x8000},   {4, 1, 0x8000, 0x8000},   {4, 2, 0x8000, 0x8000},
        {4, 3, 0x8000, 0x8000},   {5, 0, 0x81A0, 0x81A0},   {5, 1, 0x81A0, 0x81A0},   {5, 2, 0x81A0, 0x81A0},
        {5, 3, 0x81A0, 0x81A0},   {6, -1, 0x29CB, 0x5396},  {7, -1, 0x74B1, 0x7D62},  {8, -1, 0xBDE9, 0xA72E},
        {9, -1, 0x8020, 0x8000},  {10, -1, 0x8020, 0x8020}, {11, -1, 0x8000, 0x8000}, {2, 0, 0x5616, 0x5616},
        {2, 1, 0x5616, 0x5616},   {2, 2, 0x5616, 0x5616},   {2, 3, 0x5616, 0x5616},   {3, 0, 0x745E, 0x745E},
        {3, 1, 0x745E, 0x745E},   {3, 2, 0x745E, 0x745E},   {3, 3, 0x745E, 0x745E},   {13, 0, 0x8100, 0x8100},
        {13, 1, 0x8100, 0x8100},  {13, 2, 0x8100, 0x8100},  {13, 3, 0x8100, 0x8100},  {14, 0, 0x3BCB, 0x3BCB},
        {14, 1, 0x6E53, 0x6E53},  {14, 2, 0xA162, 0xA162},  {14, 3, 0xDA71, 0xDA71},  {15, 0, 54, 54},
        {15, 1, 54, 54},          {15, 2, 54, 54},          {15, 3, 54, 54},          {16, 0, 0x7E00, 0x7E00},
        {16, 1, 0x7E00, 0x7E00},  {16, 2, 0x7E00, 0x7E00},  {16, 3, 0x7E00, 0x7E00},  {17, 0, 0x8000, 0x8000},
        {17, 1, 0x8000, 0x8000},  {17, 2, 0x8000, 0x8000},  {17, 3, 0x8000, 0x8000},  {18, 0, 0x8000, 0x8000},
        {18, 1, 0x8000, 0x8000},  {18, 2, 0x8000, 0x8000},  {18, 3, 0x8000, 0x8000},  {19, 0, 0x8010, 0x8010},
        {19, 1, 0x8010, 0x8010},  {19, 2, 0x8010, 0x8010},  {19, 3, 0x8010, 0x8010},  {20, -1, 0x8000, 0x8000},
    };
    for (int point = 0; point < NUMBER_OF_PRAVEL_PARAM_POINTS; ++point)
    {
        SCOPED_TRACE(point);
        const sRow &row = rows[point];
        EXPECT_EQ(int(tDefines::GetParamType(point)), row.mType);
        EXPECT_EQ(tDefines::GetDefaultValueForParamPoint(DYNAMICS_TYPE_MBC_4_BAND, point), row.mType0);
        EXPECT_EQ(tDefines::GetDefaultValueForParamPoint(DYNAMICS_TYPE_MBC_3_BAND, point), row.mType1);
        // Points without a band are skipped, because a band lookup would return 0 for them and
        // write a trace.
        if (row.mBand < 0)
            continue;
        // The MBC and EQ band lookups cover separate point ranges, and the first EQ group, the
        // widths, marks the border.
        if (point < PRAVEL_POINT_DYN_EQ_WIDTH)
            EXPECT_EQ(tDefines::GetMBCBandForParamPoint(point), row.mBand);
        else
            EXPECT_EQ(tDefines::GetDynEQBandForParamPoint(point), row.mBand);
    }
}

TEST(DynamicsProgramDefines, TypesCarryTheFormatTheValueFormatterTakes)
{
    // Indexed by type. Related types share a format: both thresholds, 1 and 16, use 9, and the
    // frequencies, 6 to 8 and 14, use 15.
    const int formats[NUMBER_OF_PRAVEL_PARAM_TYPES] = {10, 9, 14, 14, 10, 4, 15, 15, 15, 4, 4,
                                                       4,  4, 4,  15, 1,  9, 4, 4,  4,  4};
    for (int type = 0; type < NUMBER_OF_PRAVEL_PARAM_TYPES; ++type)
    {
        SCOPED_TRACE(type);
        EXPECT_EQ(int(tDefines::GetParameterType(type).mFormat), formats[type]);
    }
    // The name field is 12 bytes, NUL-padded: the longest name fills it.
    const sPravelParamTypeRecord &trim = tDefines::GetParameterType(PRAVEL_TYPE_TRIM);
    EXPECT_EQ(sizeof(trim.mName), 12u);
    // The explicit lengths keep the NULs in both strings. "Pravel Trim" is 11 letters and one NUL;
    // without the lengths both would end at the last letter and the padding would go unchecked.
    EXPECT_EQ(std::string(trim.mName, sizeof(trim.mName)), std::string("Pravel Trim\0", 12));
    const sPravelParamTypeRecord &gain = tDefines::GetParameterType(PRAVEL_TYPE_MBC_GAIN);
    EXPECT_EQ(std::string(gain.mName, sizeof(gain.mName)), std::string("Gain\0\0\0\0\0\0\0\0", 12));
}

TEST(DynamicsProgramDefines, OffsetHalvedTruncatesToWholeHalfDecibels)
{
    struct sCase
    {
        UWORD mCode;
        double mDB;
    };
    // The cut goes towards zero on both sides of the centre: 0x801F is 31 above, one whole step of
    // 16, so 0.5, and 0x7FF1 is 15 below, no whole step, so 0.0. Replacing the division with a
    // right shift would round down and turn that last one into -0.5.
    const sCase cases[] = {{0x801F, 0.5},  {0x7FE1, -0.5},  {0x800F, 0.0},   {0x7FF1, 0.0},     {0x7FF0, -0.5},
                           {0x7A40, -46.0}, {0x8240, 18.0}, {0x0000, -1024.0}, {0xFFFF, 1023.5}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mCode);
        EXPECT_DOUBLE_EQ(tDefines::GetFromOffsetHalved(c.mCode), c.mDB);
    }
    EXPECT_EQ(tDefines::GetToOffsetHalved(0.51), 0x8010);
    // The value has to be limited while still signed: -5 narrowed to UWORD first would be 65531
    // and come out as the maximum, 0x8010.
    EXPECT_EQ(tDefines::RangeLimitValue(-5, 0x8000, 0x8010), 0x8000);
    EXPECT_EQ(tDefines::RangeLimitValue(70000, 0, 0x6C), 0x6C);
}

TEST(DynamicsProgramDefines, UnknownTypesAndPointsAreTracedInTheirOwnWords)
{
    // The valid edges come first, outside the capture: the last MBC release point, the first EQ
    // band-in point, and a true band 0 at point 27.
    EXPECT_EQ(tDefines::GetParamPointForMBCBand(3, 3), 30);
    EXPECT_EQ(tDefines::GetParamPointForDynEQBand(19, 0), 55);
    EXPECT_EQ(tDefines::GetMBCBandForParamPoint(27), 0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(tDefines::GetParamPointForMBCBand(6, 0), 60);
    // Type 12 does have bands, but among the MBC points; the EQ lookup rejects it since its own
    // types start at 13.
    EXPECT_EQ(tDefines::GetParamPointForDynEQBand(12, 1), 60);
    EXPECT_EQ(tDefines::GetDefaultValueForParamPoint(2, 17), 0x29CB);
    // An unknown type does not follow one column throughout: point 17 above gives the four-band
    // default, while point 7 gives 0x8000, the value the three-band type has there. Both calls
    // need their own expectation.
    EXPECT_EQ(tDefines::GetDefaultValueForParamPoint(2, 7), 0x8000);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("Unhandled ParamType: 6, it does not have a sub band"), std::string::npos) << trace;
    EXPECT_NE(trace.find("Unhandled ParamType: 12, it does not have a sub band"), std::string::npos) << trace;
    EXPECT_NE(trace.find("Unhandled DynamicsType: 2"), std::string::npos) << trace;
}
