// The dynamics units' parameter tables: types, ranges, defaults of both
// dynamics types, bands and threshold codes.
#include "QVTCommon/TouchScreen/Dynamics/DynamicsProgramDefines.h"

#include <gtest/gtest.h>

#include <string>

using tDefines = cDynamicsProgramDefines;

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
    EXPECT_EQ(tDefines::GetDefaultValueForParamPoint(0, 60), 0x7FFF);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("Unhandled DynamicsType: 7"), std::string::npos) << trace;
}

TEST(DynamicsProgramDefines, BandsAndTheirPointsGoBothWays)
{
    for (int band = 0; band < 4; ++band)
    {
        SCOPED_TRACE(band);
        const int mbcTypes[][2] = {{1, 1}, {2, 23}, {3, 27}, {4, 9}, {5, 13}, {12, 5}};
        for (const auto &type : mbcTypes)
        {
            const int point = tDefines::GetParamPointForMBCBand(type[0], band);
            EXPECT_EQ(point, type[1] + band);
            EXPECT_EQ(tDefines::GetMBCBandForParamPoint(point), band);
        }
        for (int type = 13; type <= 19; ++type)
        {
            const int point = tDefines::GetParamPointForDynEQBand(type, band);
            EXPECT_EQ(point, 31 + 4 * (type - 13) + band);
            EXPECT_EQ(tDefines::GetDynEQBandForParamPoint(point), band);
        }
    }
    testing::internal::CaptureStdout();
    EXPECT_EQ(tDefines::GetParamPointForMBCBand(6, 0), 60);
    EXPECT_EQ(tDefines::GetParamPointForMBCBand(1, 4), 60);
    EXPECT_EQ(tDefines::GetParamPointForDynEQBand(20, 0), 60);
    EXPECT_EQ(tDefines::GetMBCBandForParamPoint(20), 0);
    EXPECT_EQ(tDefines::GetDynEQBandForParamPoint(59), 0);
    EXPECT_EQ(tDefines::GetParamType(60), NUMBER_OF_PRAVEL_PARAM_TYPES);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("Unhandled Param: 20, it does not have a sub band"), std::string::npos) << trace;
}

TEST(DynamicsProgramDefines, ThresholdCodesAreHalfDecibels)
{
    EXPECT_DOUBLE_EQ(tDefines::GetFromOffsetHalved(0x8000), 0.0);
    EXPECT_DOUBLE_EQ(tDefines::GetFromOffsetHalved(0x7E00), -16.0);
    EXPECT_DOUBLE_EQ(tDefines::GetFromOffsetHalved(0x8010), 0.5);
    EXPECT_EQ(tDefines::GetToOffsetHalved(-16.0), 0x7E00);
    EXPECT_EQ(tDefines::GetToOffsetHalved(18.0), 0x8240);
    EXPECT_EQ(tDefines::GetToOffsetHalved(5000.0), 0xFFFF);
    EXPECT_EQ(tDefines::RangeLimitValue(5, 0, 3), 3);
    EXPECT_EQ(tDefines::RangeLimitValue(-5, 0, 3), 0);
    EXPECT_EQ(tDefines::RangeLimitValue(2, 0, 3), 2);
}
