/*
 * Checks the compressor's number work without a unit or driver: fixed-point words, time constants,
 * ratio tables, make-up limits and the stepped tables of the individual models. Inputs are gains
 * in 1/256 dB, times, ratios or control steps, and the results are compared with literal values or
 * with a formula written out in the test. Many cases go just past the end of a table, where the
 * functions are expected to read the last entry. No state is shared between the tests.
 */
#include "RirizOdu/Core/CompressorMaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace CompressorMathsTest
{
// Drops the four low bits, so words that differ only there count as equal.
ULONG Cleared(SLONG word) { return ULONG(word) & ~0xFu; }
} // namespace CompressorMathsTest

using namespace CompressorMathsTest;

TEST(CompressorMaths, WordFormatsGiveTheStatedWords)
{
    struct sCase
    {
        const char *mWhat;
        SLONG mWord;
        ULONG mExpected;
    };
    // Unity is 2^28. The ratio words follow (1/ratio - 1) * 2^28: a ratio of 2 gives -0.5, or
    // 0xF8000000, and -1 gives -2, or 0xE0000000. The attack words follow 1 - exp(-1 / (96000 *
    // seconds)) on the same scale.
    const sCase cases[] = {
        {"unity", CompressorMaths::LinearWord(1.0), 0x10000000},
        {"RAT(1)", CompressorMaths::RatioWord(1.0), 0},
        {"RAT(2)", CompressorMaths::RatioWord(2.0), 0xF8000000},
        {"RAT(80)", CompressorMaths::RatioWord(80.0), 0xF0333334},
        {"RAT(-1)", CompressorMaths::RatioWord(-1.0), 0xE0000000},
        {"LOG(0)", CompressorMaths::LogWord(0), 0},
        {"THR(7690) is full scale", CompressorMaths::ThresholdWord(CompressorMaths::FULL_SCALE_GAIN), 0},
        {"ATK(1.5 ms, 1)", CompressorMaths::AttackWord(0.0015, 1.0), 0x001C588D},
        {"ATK(0.5 ms, 1)", CompressorMaths::AttackWord(0.0005, 1.0), 0x00547359},
        {"HOLD(1 s)", CompressorMaths::HoldWord(1.0), ULONG(CompressorMaths::ONE_SECOND_HOLD)},
        {"GAIN(0)", CompressorMaths::GainWord(0), 0x10000000},
        {"GAIN(off)", CompressorMaths::GainWord(CompressorMaths::GAIN_OFF), 0},
    };
    for (const sCase &c : cases)
        EXPECT_EQ(Cleared(c.mWord), c.mExpected & ~0xFu) << c.mWhat;
    // THR(0) is LOG(-7690): about -30.04 dB below full scale.
    EXPECT_EQ(CompressorMaths::ThresholdWord(0), CompressorMaths::LogWord(-7690));
    // A log word holds the natural logarithm of the amplitude divided by 16, so dividing by 2^28
    // and multiplying by 16 recovers it, here about -3.458. The 5120 is 20 * 256, which turns
    // 1/256 dB into a power of ten.
    EXPECT_NEAR(double(CompressorMaths::ThresholdWord(0)) / 268435456.0 * 16.0,
                std::log(std::pow(10.0, -7690.0 / 5120.0)), 1e-6);
    // Words beyond the word's range are held at its ends.
    EXPECT_EQ(CompressorMaths::LinearWord(1e9), 2147483647);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int before the minus sign
    // is applied.
    EXPECT_EQ(CompressorMaths::LinearWord(-1e9), SLONG(-2147483647 - 1));
    EXPECT_EQ(CompressorMaths::LinearWord(std::nan("")), 0);
    // A release time of zero asks for an infinitely fast step, and the word stops at the largest
    // value.
    EXPECT_EQ(CompressorMaths::LinearReleaseWord(0.0), 2147483647);
}

TEST(CompressorMaths, FixedLogWordsAgreeWithLogWithinTheClearedBits)
{
    struct sCase
    {
        int mGain;
        ULONG mWord;
    };
    // For -1536 (-6 dB) the logarithm is -0.6908; divided by 16 and times 2^28 it gives about
    // -11589290, which is 0xFF4F2956.
    const sCase cases[] = {{-23040, 0xF5A36C05}, {-8192, 0xFC50DC74}, {-1536, 0xFF4F2956}, {-1920, 0xFF22F3AB},
                           {-2304, 0xFEF6BE01},  {-3072, 0xFE9E52AC}, {-3840, 0xFE45E756}, {-5120, 0xFDB289C9}};
    // A difference of 16 is the weight of the four low bits.
    for (const sCase &c : cases)
        EXPECT_LE(std::abs(double(CompressorMaths::LogWord(c.mGain)) - double(SLONG(c.mWord))), 16.0) << c.mGain;
}

TEST(CompressorMaths, TimeConstantsAreTheStatedFloats)
{
    // The exact value of 1/96000 held as a float. A double would give 1.04166666...e-05 and fail
    // this comparison.
    EXPECT_EQ(CompressorMaths::SampleInterval(), 1.0416666555101983e-05);
    const float step = CompressorMaths::TenDbStepInFs();
    uint32_t bits = 0;
    std::memcpy(&bits, &step, sizeof bits);
    EXPECT_EQ(bits, 0x354933F5u);
    // 10 dB is an amplitude factor of 10^0.5; its log word, spread over the 96000 samples of one
    // second, is the step for each sample.
    EXPECT_NEAR(double(step), std::log(std::pow(10.0, 0.5)) / 16.0 / 96000.0, 1e-13);
    EXPECT_EQ(CompressorMaths::LinearReleaseWord(0.13), CompressorMaths::LinearWord(double(step) / 0.13));
}

TEST(CompressorMaths, RatioTablesAndTheirLabels)
{
    EXPECT_STREQ(CompressorMaths::RatioEntry(0, 0).mLabel, "1  : 1");
    EXPECT_STREQ(CompressorMaths::RatioEntry(3, 0).mLabel, "1  : 1");
    EXPECT_STREQ(CompressorMaths::RatioEntry(4, 0).mLabel, "1  : 1");
    EXPECT_STREQ(CompressorMaths::RatioEntry(0, 17).mLabel, "2.3 : 1");
    // The label rounds what the ratio keeps: 2.25 is shown as 2.3, and "Infinity" stands for 60.
    EXPECT_EQ(CompressorMaths::RatioEntry(0, 17).mRatio, 2.25);
    EXPECT_STREQ(CompressorMaths::RatioEntry(0, 40).mLabel, "Infinity");
    EXPECT_EQ(CompressorMaths::RatioEntry(0, 40).mRatio, 60.0);
    EXPECT_STREQ(CompressorMaths::RatioEntry(3, 40).mLabel, "-1 : 1");
    EXPECT_EQ(CompressorMaths::RatioEntry(4, 38).mRatio, 30.0);
    // An index beyond the tables reads their last entry.
    EXPECT_EQ(&CompressorMaths::RatioEntry(0, 41), &CompressorMaths::RatioEntry(0, 40));
    // Comparing addresses shows that the very last entry is returned, not another with equal
    // values.
    EXPECT_EQ(&CompressorMaths::RatioEntry(3, 0xFFFF), &CompressorMaths::RatioEntry(3, 40));

    struct sOpto
    {
        UWORD mIndex;
        double mRatio;
        ULONG mLimit;
    };
    // The index falls into bands, sampled here at their edges: 19 still reads 2.0 and 20 reads
    // 3.0. The limit words are log words, from -6 dB at the lowest ratios to -20 dB at 10.
    const sOpto opto[] = {{0, 1.2, 0xFF4F2956},  {6, 1.2, 0xFF4F2956},   {7, 1.5, 0xFF4F2956},  {14, 2.0, 0xFF22F3AB},
                          {19, 2.0, 0xFF22F3AB}, {20, 3.0, 0xFEF6BE01},  {27, 4.0, 0xFE9E52AC}, {34, 6.0, 0xFE45E756},
                          {39, 6.0, 0xFE45E756}, {40, 10.0, 0xFDB289C9}, {41, 10.0, 0xFDB289C9}};
    for (const sOpto &c : opto)
    {
        EXPECT_EQ(CompressorMaths::OptoRatioEntry(c.mIndex).mRatio, c.mRatio) << c.mIndex;
        EXPECT_EQ(CompressorMaths::OptoRatioEntry(c.mIndex).mLimitWord, c.mLimit) << c.mIndex;
    }
}

TEST(CompressorMaths, MakeupRangesAndClamping)
{
    // Mostly 0 or -18 dB up to +18 dB. Model 9 runs from -5 to +15 dB, and model 5 has both limits
    // at 0, so a make-up gain sent to it becomes 0.
    const GAIN minimum[11] = {0, 0, -4608, -4608, -4608, 0, 0, -4608, -4608, -1280, 0};
    const GAIN maximum[11] = {4608, 4608, 4608, 4608, 4608, 0, 4608, 4608, 4608, 3840, 4608};
    for (ULONG model = 0; model <= 10; ++model)
    {
        EXPECT_EQ(CompressorMaths::MinMakeupGain(model), minimum[model]) << model;
        EXPECT_EQ(CompressorMaths::MaxMakeupGain(model), maximum[model]) << model;
    }
    EXPECT_EQ(CompressorMaths::BoundsCheckMakeupGain(9, 5120), 3840);
    EXPECT_EQ(CompressorMaths::BoundsCheckMakeupGain(9, -2560), -1280);
    EXPECT_EQ(CompressorMaths::BoundsCheckMakeupGain(5, 1000), 0);
    EXPECT_EQ(CompressorMaths::BoundsCheckMakeupGain(2, -1000), -1000);
}

TEST(CompressorMaths, VintageTablesClampTheirSteps)
{
    EXPECT_EQ(CompressorMaths::BruvikReleaseIndex(44.99), 0);
    // A boundary belongs to the step above it: 44.99 is step 0 and 45.0 is step 1.
    EXPECT_EQ(CompressorMaths::BruvikReleaseIndex(45.0), 1);
    EXPECT_EQ(CompressorMaths::BruvikReleaseIndex(1099.9), 14);
    EXPECT_EQ(CompressorMaths::BruvikReleaseIndex(1100.0), 15);
    EXPECT_EQ(CompressorMaths::BruvikDetectorWord(true, 1), 65536);
    EXPECT_EQ(CompressorMaths::BruvikDetectorWord(false, 2), 36864);
    EXPECT_EQ(CompressorMaths::BruvikDetectorWord(false, 99), 5120);

    EXPECT_EQ(CompressorMaths::LevelAmpGain(23), 0);
    EXPECT_EQ(CompressorMaths::LevelAmpGain(50), 4608);
    // 9216 is +36 dB, reached at step 100 and held for larger steps.
    EXPECT_EQ(CompressorMaths::LevelAmpGain(100), 9216);
    EXPECT_EQ(CompressorMaths::LevelAmpGain(0xFFFF), 9216);
    EXPECT_EQ(CompressorMaths::LevelAmpPeak(0).mThreshold, 3072);
    // The threshold starts at +12 dB and falls 1 dB a step here, so step 12 is 0 dB.
    EXPECT_EQ(CompressorMaths::LevelAmpPeak(12).mThreshold, 0);
    EXPECT_EQ(CompressorMaths::LevelAmpPeak(13).mThreshold, -256);
    EXPECT_EQ(CompressorMaths::LevelAmpPeak(100).mThreshold, -11673);
    EXPECT_EQ(CompressorMaths::LevelAmpPeak(101).mThreshold, -11673);
    EXPECT_EQ(CompressorMaths::LevelAmpPeak(4).mRatio, 10.0);
    EXPECT_EQ(CompressorMaths::LevelAmpPeak(30).mRatio, 6.0);
    EXPECT_EQ(CompressorMaths::LevelAmpPeak(100).mRatio, 4.8);

    struct sEmphasis
    {
        UWORD mStep;
        GAIN mGain0;
        double mHertz0;
        ULONG mType0;
        GAIN mGain1;
        double mHertz1;
    };
    // The low band's cut shrinks from -15 dB until step 22, where both bands are flat. From 23
    // both are boosted by 6 dB and the low band changes type. Step 200 reads the same as 31.
    const sEmphasis emphasis[] = {
        {0, -3840, 330, 1, 1792, 13000},  {1, -3840, 320, 1, 1792, 13000},  {2, -3712, 320, 1, 1792, 13000},
        {15, -2048, 240, 1, 1792, 13000}, {16, -1792, 240, 1, 1792, 13000}, {20, -512, 180, 1, 1792, 13000},
        {22, 0, 80, 1, 0, 13000},         {23, 1536, 80, 4, 1536, 13000},   {28, 1536, 80, 4, 1536, 5000},
        {31, 1536, 80, 4, 1536, 5000},    {200, 1536, 80, 4, 1536, 5000}};
    for (const sEmphasis &c : emphasis)
    {
        const CompressorMaths::sEmphasisBand low = CompressorMaths::LevelAmpEmphasis(c.mStep, 0);
        const CompressorMaths::sEmphasisBand high = CompressorMaths::LevelAmpEmphasis(c.mStep, 1);
        EXPECT_EQ(low.mGain, c.mGain0) << c.mStep;
        EXPECT_EQ(low.mHertz, c.mHertz0) << c.mStep;
        EXPECT_EQ(low.mType, c.mType0) << c.mStep;
        EXPECT_EQ(high.mGain, c.mGain1) << c.mStep;
        EXPECT_EQ(high.mHertz, c.mHertz1) << c.mStep;
        EXPECT_EQ(high.mType, 3u) << c.mStep;
    }

    EXPECT_EQ(CompressorMaths::BusAttackMilliseconds(2, 0), 0.027);
    // Each argument is limited on its own: for the attack the first stops at 3 and the second at
    // 5, for the release both stop at 3.
    EXPECT_EQ(CompressorMaths::BusAttackMilliseconds(9, 9), CompressorMaths::BusAttackMilliseconds(3, 5));
    EXPECT_EQ(CompressorMaths::BusReleaseMilliseconds(3, 3), 430.0);
    EXPECT_EQ(CompressorMaths::BusReleaseMilliseconds(7, 4), CompressorMaths::BusReleaseMilliseconds(3, 3));
}

TEST(CompressorMaths, BusCalibrationRunsThroughTheMeasuredRowsAndNeverFalls)
{
    struct sRow
    {
        UWORD mRatio;
        UWORD mStep;
        GAIN mLevel;
        double mValue;
    };
    const sRow rows[] = {
        {0, 0, -6425, 1.51}, {0, 60, -896, 1.7},   {0, 86, 1664, 1.8},  {0, 120, 4608, 2.0},
        {1, 0, -6425, 5.5},  {1, 60, -896, 6.4},   {1, 86, 1792, 5.0},  {1, 120, 4608, 2.0},
        {2, 0, -7808, 4.0},  {2, 60, -2304, 3.9},  {2, 86, 307, 3.7},   {2, 120, 3584, 4.6},
        {3, 0, -6784, 10.0}, {3, 60, -1331, 10.0}, {3, 86, 1280, 10.0}, {3, 120, 4096, 10.0},
    };
    for (const sRow &r : rows)
    {
        EXPECT_EQ(CompressorMaths::BusCalibration(r.mRatio, r.mStep).mLevel, r.mLevel) << r.mRatio << "/" << r.mStep;
        EXPECT_NEAR(CompressorMaths::BusCalibration(r.mRatio, r.mStep).mRatio, r.mValue, 1e-12)
            << r.mRatio << "/" << r.mStep;
    }
    // A straight line from 5.0 at step 86 to 2.0 at step 120 would give about 3.76 here, so the
    // curve bends between those rows.
    EXPECT_NEAR(CompressorMaths::BusCalibration(1, 100).mRatio, 4.5, 1e-12);
    // Only the level must not fall from step to step. The ratio may go either way and is just kept
    // within these bounds; for ratio 1 they reach 6.9, above the four rows listed.
    const double low[4] = {1.5, 2.0, 3.5, 10.0};
    const double high[4] = {2.0, 6.9, 4.6, 10.0};
    for (UWORD ratio = 0; ratio < 4; ++ratio)
        for (UWORD step = 0; step <= 120; ++step)
        {
            // Step 0 has no step before it to compare with.
            if (step > 0)
            {
                EXPECT_GE(CompressorMaths::BusCalibration(ratio, step).mLevel,
                          CompressorMaths::BusCalibration(ratio, step - 1).mLevel);
            }
            EXPECT_GE(CompressorMaths::BusCalibration(ratio, step).mRatio, low[ratio]);
            EXPECT_LE(CompressorMaths::BusCalibration(ratio, step).mRatio, high[ratio]);
        }
    EXPECT_EQ(CompressorMaths::BusCalibration(9, 500).mLevel, CompressorMaths::BusCalibration(3, 120).mLevel);
}
