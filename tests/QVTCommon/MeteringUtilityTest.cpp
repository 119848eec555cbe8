// The meter point map: every meter type's parameter on the repeaters, the
// out-of-range and unknown-type rules, and the right-hand partners.
#include "Constants/MeterPoints.h"
#include "QVTCommon/MeteringUtility.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace MeteringUtilityTestDetail
{
// A row pairs one type and number with the exact parameter expected for it. The rows are samples,
// mostly first, last or odd and even numbers. The uniqueness test further down walks the numbers
// in between.
struct sPointCase
{
    // Becomes part of the test's name through the lambda in the instantiation, so it must be
    // unique among the rows and hold no spaces or punctuation, which googletest rejects.
    const char *mName;
    SLONG mType;
    // Counts from zero: a type with 128 numbers ends at 127.
    UBYTE mNumber;
    UWORD mPoint;
};

class PointMap : public testing::TestWithParam<sPointCase>
{
};

TEST_P(PointMap, GivesThePointOfEachType)
{
    const sPointCase &c = GetParam();
    // Created before the lookups so that a trace from either overload is counted.
    cTraceCollector traces;
    EXPECT_EQ(cMeteringUtility::GetParamPoint(c.mType, c.mNumber), c.mPoint);
    EXPECT_EQ(cMeteringUtility::GetParamPoint(sMeterPoint{c.mType, c.mNumber}), c.mPoint);
    EXPECT_EQ(traces.Count(QStringLiteral("eMeterType")), 0);
}

// Within an input type the point is the type's base plus the number: type 5 starts at 0x1209, so
// number 127 gives 0x1209 + 0x7F = 0x1288. The effects types do not all sit in separate blocks.
// Type 30 number 0 is 0x176A and type 29 number 1 is 0x176B, so left and right points interleave
// there, and changing one type's formula can run into its partner's points.
INSTANTIATE_TEST_SUITE_P(
    Rows, PointMap,
    testing::Values(sPointCase{"PostPreampFirst", 2, 0, 0x1009}, sPointCase{"PostAttenuation", 1, 3, 0x108C},
                    sPointCase{"PostGatePEQ", 3, 4, 0x110D}, sPointCase{"PostCompressor", 4, 0, 0x1189},
                    sPointCase{"LastPostDelay", 5, 127, 0x1288}, sPointCase{"GateSideChain", 6, 0, 0x1289},
                    sPointCase{"CompressorSideChain", 7, 1, 0x130A}, sPointCase{"GateReduction", 8, 0, 0x1389},
                    sPointCase{"LastCompressorReduction", 9, 127, 0x1488},
                    sPointCase{"MixPostAttenuation", 10, 0, 0x1489}, sPointCase{"MixPostFader", 15, 2, 0x15CB},
                    sPointCase{"LastMixReduction", 18, 63, 0x16C8}, sPointCase{"IEMLeft", 19, 7, 0x1CB1},
                    sPointCase{"IEMRight", 20, 0, 0x1CB2}, sPointCase{"Wedge", 21, 1, 0x1CA3},
                    sPointCase{"Talkback", 22, 0, 0x1C92}, sPointCase{"SignalGenerator", 23, 7, 0x1C91},
                    sPointCase{"FXSendLeftOdd", 24, 3, 0x16FC}, sPointCase{"FXSendRightEven", 25, 0, 0x16EA},
                    sPointCase{"MonoFXSendOdd", 26, 1, 0x16EE}, sPointCase{"FXReturnLeftOdd", 27, 1, 0x16F1},
                    sPointCase{"FXReturnRight", 28, 2, 0x1700}, sPointCase{"TapLeftOdd", 29, 1, 0x176B},
                    sPointCase{"TapRight", 30, 0, 0x176A}, sPointCase{"ReturnAfterEQOdd", 31, 1, 0x16F5},
                    sPointCase{"ReturnAfterEQRight", 32, 14, 0x1764}, sPointCase{"SpareOdd", 33, 15, 0x1768},
                    sPointCase{"FXOutputOneOdd", 34, 3, 0x1789}, sPointCase{"FXOutputEight", 41, 15, 0x1808},
                    sPointCase{"TapTempo", 42, 2, 0x1C9C}, sPointCase{"MBThreshold", 43, 0, 0x180A},
                    sPointCase{"MBReduction", 47, 1, 0x190B}, sPointCase{"DynEQThreshold", 51, 0, 0x1A0A},
                    sPointCase{"DynEQReduction", 58, 63, 0x1C09}, sPointCase{"DynamicsInput", 59, 0, 0x1C0A},
                    sPointCase{"DynamicsOutput", 60, 63, 0x1C89}, sPointCase{"PAFLLeft", 61, 0, 0x1CBA},
                    sPointCase{"PAFLRight", 62, 7, 0x1CC9}),
    [](const testing::TestParamInfo<sPointCase> &info) { return std::string(info.param.mName); });

TEST(MeteringUtility, EveryPointOfEveryTypeIsItsOwnAndInsideTheMeterRange)
{
    // Shared by all the types, so a clash between two types is caught as well as one inside a
    // type.
    std::set<UWORD> seen;
    for (SLONG type = 1; type <= 62; ++type)
    {
        const UBYTE max = cMeteringUtility::GetMaxNumberWithinType(type);
        // A maximum of zero would skip the inner loop and let the type pass untested, so the test
        // stops here instead.
        ASSERT_GT(max, 0) << type;
        // Types 19 to 21 report a maximum of 10 but have only eight points of their own. Looping
        // to 10 would fail the uniqueness check, because numbers 8 and 9 fall back to the point of
        // number 0.
        const UBYTE mapped = (type >= 19 && type <= 21) ? 8 : max;
        for (int n = 0; n < mapped; ++n)
        {
            const UWORD point = cMeteringUtility::GetParamPoint(type, UBYTE(n));
            // The limits are the lowest and highest points in use: type 2 number 0 at 0x1009 and
            // type 62 number 7 at 0x1CC9.
            EXPECT_GE(point, 0x1009) << type << " " << n;
            EXPECT_LE(point, 0x1CC9) << type << " " << n;
            // The second member of what insert returns is false when the point is already in the
            // set.
            EXPECT_TRUE(seen.insert(point).second) << "point shared: type " << type << " number " << n;
        }
    }
    EXPECT_EQ(cMeteringUtility::GetMaxNumberWithinType(0), 0);
    EXPECT_EQ(cMeteringUtility::GetMaxNumberWithinType(63), 0);
    EXPECT_EQ(cMeteringUtility::GetMaxNumberWithinType(19), 10);
}

TEST(MeteringUtility, ANumberOutsideItsTypeIsTracedAndReadsAsNumberZero)
{
    cTraceCollector traces;
    EXPECT_EQ(cMeteringUtility::GetParamPoint(5, 128), 0x1209);
    // Max is a count, not the last valid number, so 128 is the first number refused. The text is
    // matched exactly, double spaces included.
    EXPECT_EQ(traces.Count(QStringLiteral("TypeNumber out of range, eMeterType:5,  TypeNumber:128,  Max:128")), 1);
    // The IEM and wedge meters' numbers 8 and 9 would reach the next block.
    EXPECT_EQ(cMeteringUtility::GetParamPoint(19, 8), 0x1CAA);
    // Without the limit of eight, number 9 would give 0x1CA2 + 9 = 0x1CAB, which is type 19's
    // number 1.
    EXPECT_EQ(cMeteringUtility::GetParamPoint(21, 9), 0x1CA2);
    // The collector keeps adding up through the test: one trace each for types 5, 19 and 21.
    EXPECT_EQ(traces.Count(QStringLiteral("TypeNumber out of range")), 3);
}

// Zero lies below the meter range, so as a result it can't be mistaken for a real point. The
// narrower maps are given types that GetParamPoint knows but they do not, and each names its own
// kind of number in the trace. The last check shows that the input map wraps where GetParamPoint
// falls back to number 0: 0x85 is 133, 133 modulo 128 is 5, and 0x1209 + 5 is 0x120E.
TEST(MeteringUtility, TypeZeroIsSilentAndAnUnknownTypeIsTraced)
{
    cTraceCollector traces;
    EXPECT_EQ(cMeteringUtility::GetParamPoint(NO_METER_POINT), 0);
    // Has to come before the unknown types, whose traces also contain this text and stay in the
    // collector.
    EXPECT_EQ(traces.Count(QStringLiteral("eMeterType")), 0);
    EXPECT_EQ(cMeteringUtility::GetParamPoint(63, 0), 0);
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled eMeterType:63, TypeNumber:0")), 1);
    EXPECT_EQ(cMeteringUtility::GetInputParamPoint(10, 0), 0);
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled eMeterType:10, InputChannel:0")), 1);
    EXPECT_EQ(cMeteringUtility::GetMixParamPoint(9, 1), 0);
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled eMeterType:9, MixNumber:1")), 1);
    EXPECT_EQ(cMeteringUtility::GetMonitorProcParamPoint(24, 2), 0);
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled eMeterType:24, MonitorNumber:2")), 1);
    EXPECT_EQ(cMeteringUtility::GetDynamcisParamPoint(61, 3), 0);
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled eMeterType:61, DynamicsUnit:3")), 1);
    // The input map takes the channel modulo 128.
    EXPECT_EQ(cMeteringUtility::GetInputParamPoint(5, 0x85), 0x120E);
}

struct sPartnerCase
{
    const char *mName;
    sMeterPoint mPoint;
    // NO_METER_POINT marks a row whose meter has no right-hand partner.
    sMeterPoint mRight;
};

class Partners : public testing::TestWithParam<sPartnerCase>
{
};

TEST_P(Partners, AreTheRightHandMeters)
{
    const sPartnerCase &c = GetParam();
    cTraceCollector traces;
    EXPECT_EQ(c.mPoint.HasRHSMeterPoint(), c.mRight != NO_METER_POINT);
    EXPECT_EQ(c.mPoint.GetRHSMeterPoint(), c.mRight);
    // The count covers both calls above, so asking for a missing partner and then fetching it must
    // leave one trace in total, and an existing partner none.
    EXPECT_EQ(traces.Count(QStringLiteral("Cant create a RHS Meter point")), c.mRight == NO_METER_POINT ? 1 : 0);
}

// A partner is found in one of three ways. Input, mix and dynamics meters take the next number of
// the same type, from even and odd numbers alike: {5, 6} gives {5, 7} and {16, 3} gives {16, 4}.
// Left meters keep the number and move to the right-hand type, as {19, 2} to {20, 2}. The mono
// send goes down a type, {26, 4} to {25, 4}. Side chains, reductions, outputs and meters already
// on the right have none.
INSTANTIATE_TEST_SUITE_P(
    Rows, Partners,
    testing::Values(sPartnerCase{"InputNext", {5, 6}, {5, 7}}, sPartnerCase{"AttenuationNext", {1, 0}, {1, 1}},
                    sPartnerCase{"MixNext", {16, 3}, {16, 4}}, sPartnerCase{"IEMRightType", {19, 2}, {20, 2}},
                    sPartnerCase{"StereoSend", {24, 5}, {25, 5}}, sPartnerCase{"MonoSendToStereoRight", {26, 4}, {25, 4}},
                    sPartnerCase{"Return", {27, 1}, {28, 1}}, sPartnerCase{"Tap", {29, 1}, {30, 1}},
                    sPartnerCase{"ReturnAfterEQ", {31, 0}, {32, 0}}, sPartnerCase{"DynamicsIn", {59, 2}, {59, 3}},
                    sPartnerCase{"DynamicsOut", {60, 2}, {60, 3}}, sPartnerCase{"PAFL", {61, 1}, {62, 1}},
                    sPartnerCase{"SideChainNone", {6, 0}, NO_METER_POINT},
                    sPartnerCase{"MixSideChainNone", {17, 0}, NO_METER_POINT},
                    sPartnerCase{"RightNone", {25, 0}, NO_METER_POINT},
                    sPartnerCase{"OutputNone", {34, 0}, NO_METER_POINT},
                    sPartnerCase{"ReductionNone", {9, 0}, NO_METER_POINT}),
    [](const testing::TestParamInfo<sPartnerCase> &info) { return std::string(info.param.mName); });
} // namespace MeteringUtilityTestDetail
