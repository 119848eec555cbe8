#include "AES-Standards/ValueConversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

TEST(ValueConversions, GainWordsMatchTheWireForm)
{
    struct sRow
    {
        const char *name;
        GAIN gain;
        UWORD word;
    };
    const sRow rows[] = {
        {"0 dB", 0, 0x8000},       {"+1 dB", 256, 0x8100}, {"off", -32767, 0},
        {"top", 32767, 0xFFFF},    {"-1 dB", -256, 0x7F00}, {"below off", -32768, 0},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GainToUWORD(row.gain), row.word);
    }
}

TEST(ValueConversions, GainWordsDecodeWithBothLowestWordsOff)
{
    EXPECT_EQ(UWORDToGain(0), -32767);
    EXPECT_EQ(UWORDToGain(1), -32767);
    EXPECT_EQ(UWORDToGain(0x8000), 0);
    EXPECT_EQ(UWORDToGain(0xFFFF), 32767);
    // Every gain but -32768 survives the round trip.
    for (int gain = -32767; gain <= 32767; ++gain)
        ASSERT_EQ(UWORDToGain(GainToUWORD(static_cast<GAIN>(gain))), gain);
}

TEST(ValueConversions, FrequencyWordsTruncateLikeTheOtherEnd)
{
    struct sRow
    {
        double hertz;
        UWORD word;
    };
    const sRow rows[] = {{4.0, 0}, {8.0, 4608}, {20.0, 10699}, {1000.0, 36706}, {20000.0, 56621}};
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.hertz);
        EXPECT_EQ(FreqToUWORD(row.hertz), row.word);
    }
    EXPECT_DOUBLE_EQ(UWORDToFreq(4608), 8.0);
    EXPECT_DOUBLE_EQ(UWORDToFreq(0), 4.0);
    EXPECT_NEAR(UWORDToFreq(65535), 76438.0, 1.0);
}

TEST(ValueConversions, FrequenciesOutsideTheRangeAreClamped)
{
    struct sRow
    {
        const char *name;
        double hertz;
        UWORD word;
    };
    const sRow rows[] = {
        {"below 4 Hz", 2.0, 0},
        {"zero", 0.0, 0},
        {"negative", -100.0, 0},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0},
        {"far above the top", 1e9, 0xFFFF},
        {"infinite", std::numeric_limits<double>::infinity(), 0xFFFF},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FreqToUWORD(row.hertz), row.word);
    }
}

TEST(ValueConversions, TimeWordsTruncateLikeTheOtherEnd)
{
    struct sRow
    {
        const char *name;
        double seconds;
        UWORD word;
    };
    const sRow rows[] = {
        {"zero", 0.0, 0},
        {"1 us", 1e-6, 1},
        {"1 ms", 0.001, 17874},
        {"1 s", 1.0, 35747},
        {"negative", -1.0, 0},
        {"below 1 us", 1e-9, 0},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0},
        {"far above the top", 1e9, 0xFFFF},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TimeToUWORD(row.seconds), row.word);
    }
    EXPECT_EQ(UWORDToTime(0), 0.0);
    EXPECT_DOUBLE_EQ(UWORDToTime(1), 1e-6);
    EXPECT_NEAR(UWORDToTime(65535), 99923.0, 1.0);
}

TEST(ValueConversions, DecodedWordsEncodeBackToTheSameWord)
{
    // The decoded value lies on the step boundary, so rounding may land a
    // hair below it; the word must come back or be one step under.
    for (unsigned word = 1; word < 65535; word += 97)
    {
        const UWORD freq = FreqToUWORD(UWORDToFreq(static_cast<UWORD>(word)));
        const UWORD time = TimeToUWORD(UWORDToTime(static_cast<UWORD>(word)));
        ASSERT_LE(word - freq, 1u) << word;
        ASSERT_LE(word - time, 1u) << word;
    }
}

TEST(ValueConversions, BooleanBytesTraceOnlyBrokenValues)
{
    EXPECT_EQ(BoolToUBYTE(true), 1);
    EXPECT_EQ(BoolToUBYTE(false), 0);

    testing::internal::CaptureStdout();
    EXPECT_FALSE(UBYTEToBool(0));
    EXPECT_TRUE(UBYTEToBool(1));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    testing::internal::CaptureStdout();
    EXPECT_TRUE(UBYTEToBool(2));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("ERROR: Bad conversion to boolean for UBYTE with value 0x2\t", 0), 0u) << out;
    EXPECT_EQ(out.find('\n'), out.size() - 1) << "one trace line only: " << out;
}
