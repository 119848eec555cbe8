// The tape delay, bucket-brigade delay and echo on a recording DSP: delay
// words in milliseconds and in notes of a tempo, the linked right side, the
// ramp, tap-mode, gain, regeneration and distortion words, the damping and
// tone bands, and the echo's heads and tape speed.
#include "RirizOdu/Core/FXEffectFixture.h"

#include "AES-Standards/ValueConversions.h"
#include "Support/TraceCollector.h"

namespace FXTapeDelaysTestDetail
{
using FXEffectFixture::C;
using FXEffectFixture::LastY;
using FXEffectFixture::R;
using FXEffectFixture::SLOT;
using FXEffectFixture::StepWord;
using FXEffectFixture::UNITY;

namespace
{
class cFXTapeDelaysTest : public cFXEffectTest
{
protected:
    // The words of one tick after one parameter change.
    std::vector<FXFixture::sDSPWrite> Change(ULONG type, ULONG subType, UWORD value)
    {
        Set(type, subType, value);
        return TickWrites();
    }
};

constexpr ULONG SDRAM_BASE = 0x40000;
constexpr ULONG SDRAM_MID = 0x60000;
// Marks a table cell that is left unchecked. The expected words of these tables are not negative,
// so -1 cannot be mistaken for one.
constexpr long long NOT_CHECKED = -1;
} // namespace

// A tap takes three words from C on, the third being its SDRAM base. C + 2 and C + 8 belong to the
// first and last left tap, C + 11 and C + 17 to the first and last right one.
TEST_F(cFXTapeDelaysTest, ATapeDelayLoadPointsItsTapsAtTheTwoSDRAMHalves)
{
    const auto load = Load(IFX_TAPE_DELAY, {});
    EXPECT_EQ(LastY(load, C + 2), SDRAM_BASE);
    EXPECT_EQ(LastY(load, C + 8), SDRAM_BASE);
    EXPECT_EQ(LastY(load, C + 11), SDRAM_MID);
    EXPECT_EQ(LastY(load, C + 17), SDRAM_MID);
    EXPECT_EQ(LastY(load, C + 18), SDRAM_BASE);
    EXPECT_EQ(LastY(load, C + 19), SDRAM_MID);
    EXPECT_EQ(LastY(load, C + 24), UNITY);
    EXPECT_EQ(LastY(load, R + 15), FXEffectFixture::Word(-471859));
    EXPECT_EQ(FXEffectFixture::Last(load, 'X', R + 18), 112440);
    EXPECT_EQ(FXEffectFixture::Last(load, 'X', SLOT + 2), 0x4000);
    EXPECT_EQ(FXEffectFixture::Last(load, 'X', SLOT + 4), 0);
    EXPECT_EQ(FXEffectFixture::Last(load, 'X', SLOT + 6), 0x0D80);
}

TEST_F(cFXTapeDelaysTest, TapeDelayTapsInMillisecondsAndLinked)
{
    // Sub types 85 and 86 are the left and right side, types 183 to 185 the three tap times. One
    // millisecond is 48 words, so 100 ms gives 4800 and 350 ms gives 16800.
    const auto load = Load(IFX_TAPE_DELAY, {{{183, 85}, 100},
                                            {{184, 85}, 200},
                                            {{185, 85}, 300},
                                            {{183, 86}, 150},
                                            {{184, 86}, 250},
                                            {{185, 86}, 350},
                                            {{186, 0}, StepWord(100)},
                                            {{187, 0}, StepWord(4)},
                                            {{195, 0}, StepWord(2)},
                                            {{198, 0}, StepWord(1)}});
    const long long left[3] = {4800, 9600, 14400}, right[3] = {7200, 12000, 16800};
    for (ULONG tap = 0; tap < 3; ++tap)
    {
        EXPECT_EQ(LastY(load, C + 3 * tap), left[tap]) << tap;
        EXPECT_EQ(LastY(load, C + 9 + 3 * tap), right[tap]) << tap;
    }
    // The ramp words fit a one-pole coefficient, 1 - exp(-1 / (48 * ms)), scaled by 2^23 and cut
    // to a whole number. For 100 ms that is 0.000208312 * 2^23 = 1747.4, so 1747.
    for (ULONG tap = 0; tap < 6; ++tap)
        EXPECT_EQ(LastY(load, C + 1 + 3 * tap), 1747) << tap;
    // Step 4 of the tap mode silences the first tap and keeps the second and third, alike on both
    // sides.
    const long long taps[6] = {0, UNITY, UNITY, 0, UNITY, UNITY};
    for (ULONG k = 0; k < 6; ++k)
        EXPECT_EQ(LastY(load, R + k), taps[k]) << k;
    // The right first tap is the longer one.
    EXPECT_EQ(LastY(load, R + 6), 0);
    EXPECT_EQ(LastY(load, R + 7), UNITY);
    EXPECT_EQ(LastY(load, R + 19), 838860);
    // Gains count 256 steps per dB around 0x8000, so 0x7E00 is 512 steps below it, which is -2 dB.
    EXPECT_EQ(mUnit->GetPEQBand(2).mGain, 0x7E00);

    const auto linked = Change(191, 0, StepWord(1));
    for (ULONG tap = 0; tap < 3; ++tap)
        EXPECT_EQ(LastY(linked, C + 9 + 3 * tap), left[tap]) << tap;
    // Every change rewrites everything at once, without a wait.
    EXPECT_EQ(LastY(linked, R + 0), 0);
    EXPECT_EQ(LastY(linked, C + 1), 1747);
    EXPECT_EQ(State(), cFXManagerNetObject::PROGRAM_IDLE);
}

TEST_F(cFXTapeDelaysTest, TapeDelayRampInputGainAndShorterRightSide)
{
    Load(IFX_TAPE_DELAY, {{{183, 85}, 300}, {{183, 86}, 200}});
    // A ramp of 1 ms tells the exponential from the plain quotient: 1 - exp(-1/48) gives 172954,
    // while 1/48 of 2^23 would be 174762. The rows of type 182 follow the curve checked in the
    // last test of this file.
    const struct
    {
        ULONG mType;
        int mStep;
        ULONG mOffset;
        long long mWord;
    } rows[] = {{186, 2000, C + 16, 87},     {186, 1, C + 1, 172954},   {182, -15, R + 11, 187797},
                {182, -1, R + 11, 941211},   {182, 0, R + 11, 1048576}, {182, 1, R + 11, 1370139},
                {182, 15, R + 11, 5872025}, {198, 10, R + 19, UNITY},  {187, 7, R + 2, UNITY}};
    for (const auto &row : rows)
    {
        const auto writes = Change(row.mType, 0, StepWord(row.mStep));
        EXPECT_EQ(LastY(writes, row.mOffset), row.mWord) << row.mType << " step " << row.mStep;
        // With 300 ms on the left and 200 ms on the right the longer first tap is the left one, so
        // R + 6 and R + 7 are the reverse of the test before. Every row can check them because any
        // change sends the whole set.
        EXPECT_EQ(LastY(writes, R + 6), UNITY) << row.mType << " step " << row.mStep;
        EXPECT_EQ(LastY(writes, R + 7), 0) << row.mType << " step " << row.mStep;
    }
}

TEST_F(cFXTapeDelaysTest, TapeDelayTapsInNotesOfTheFirstTapsTempo)
{
    const auto load = Load(IFX_TAPE_DELAY, {{{183, 85}, 100},
                                            {{202, 0}, StepWord(1)},
                                            {{199, 85}, StepWord(2)},
                                            {{200, 85}, StepWord(4)},
                                            {{201, 85}, StepWord(6)},
                                            {{199, 86}, StepWord(3)},
                                            {{200, 86}, StepWord(5)},
                                            {{201, 86}, StepWord(7)}});
    // The 100 ms of the first tap are 4800 words, and a note step takes a fraction of them: step 2
    // a third, 3 three eighths, 4 a half, 5 two thirds, 6 three quarters, 7 the whole. Thirds come
    // out one short, 1599 and 3199, because the product is cut and not rounded.
    const long long words[6] = {1599, 2400, 3600, 1800, 3199, 4800};
    for (ULONG tap = 0; tap < 6; ++tap)
        EXPECT_EQ(LastY(load, C + 3 * tap), words[tap]) << tap;
}

TEST_F(cFXTapeDelaysTest, BucketBrigadeDelayInMillisecondsLinkedAndInNotes)
{
    const auto load = Load(IFX_BUCKET_BRIGADE_DELAY, {{{203, 87}, 500}, {{203, 88}, 250}});
    EXPECT_EQ(LastY(load, C + 0), 24000);
    EXPECT_EQ(LastY(load, C + 3), 12000);
    EXPECT_EQ(LastY(load, C + 18), 24000);
    EXPECT_EQ(LastY(load, C + 19), 24000);
    EXPECT_EQ(LastY(load, C + 20), 12000);
    EXPECT_EQ(LastY(load, C + 21), 12000);
    // R + 0 is set while the left delay is the longer. Equal delays, as after linking below, count
    // for the right side and set R + 1 instead.
    EXPECT_EQ(LastY(load, R + 0), UNITY);
    EXPECT_EQ(LastY(load, R + 1), 0);
    EXPECT_EQ(LastY(load, C + 2), SDRAM_BASE);
    EXPECT_EQ(LastY(load, C + 5), SDRAM_MID);

    const auto linked = Change(206, 0, StepWord(1));
    for (ULONG k : {0u, 3u, 18u, 19u, 20u, 21u})
        EXPECT_EQ(LastY(linked, C + k), 24000) << k;
    EXPECT_EQ(LastY(linked, R + 0), 0);
    EXPECT_EQ(LastY(linked, R + 1), UNITY);

    // The new load drops the link set above, since the two sides differ again. In notes both sides
    // take their tempo from the left 500 ms: 3/8 of 24000 is 9000 and 2/3 is 15999, although the
    // right time is 250 ms.
    const auto beats = Load(IFX_BUCKET_BRIGADE_DELAY, {{{203, 87}, 500},
                                                       {{203, 88}, 250},
                                                       {{212, 0}, StepWord(1)},
                                                       {{211, 87}, StepWord(3)},
                                                       {{211, 88}, StepWord(5)}});
    EXPECT_EQ(LastY(beats, C + 0), 9000);
    EXPECT_EQ(LastY(beats, C + 3), 15999);
}

TEST_F(cFXTapeDelaysTest, BucketBrigadeRegenerationDistortionAndDampingShapes)
{
    Load(IFX_BUCKET_BRIGADE_DELAY, {{{203, 87}, 500}, {{203, 88}, 250}});
    // Each row changes the step (a word sent again changes nothing).
    const std::pair<int, long long> regeneration[] = {{21, 7919355}, {1, 0}, {22, UNITY}, {27, UNITY}};
    for (const auto &row : regeneration)
        EXPECT_EQ(LastY(Change(204, 0, StepWord(row.first)), R + 2), row.second) << row.first;

    auto writes = Change(213, 0, StepWord(1));
    // The two distortion words move against each other and keep their product: 0.8 * 0.15625 and
    // 0.4 * 0.3125 are both 0.125. A change to one needs the matching change to the other.
    EXPECT_EQ(LastY(writes, R + 5), 6710886);
    EXPECT_EQ(LastY(writes, R + 6), 0x140000);
    writes = Change(213, 0, StepWord(0));
    EXPECT_EQ(LastY(writes, R + 5), 3355443);
    EXPECT_EQ(LastY(writes, R + 6), 0x280000);

    Change(214, 87, StepWord(2));
    Change(214, 88, StepWord(2));
    EXPECT_EQ(mUnit->GetPEQBand(3).mType, FX_BIQUAD_HPF_BUTTERWORTH);
    EXPECT_EQ(mUnit->GetPEQBand(3).mGain, 0x8000);
    EXPECT_EQ(mUnit->GetPEQBand(2).mType, FX_BIQUAD_LPF_BUTTERWORTH);
    EXPECT_EQ(mUnit->GetPEQBand(2).mGain, 0x8000);
    Change(214, 87, StepWord(1));
    Change(214, 88, StepWord(1));
    EXPECT_EQ(mUnit->GetPEQBand(3).mType, FX_BIQUAD_LOW_SHELF);
    // Step 1 uses shelves, which need a gain: 0x7F40 is 192 steps below 0x8000, or -0.75 dB. The
    // Butterworth filters of step 2 stay at 0 dB.
    EXPECT_EQ(mUnit->GetPEQBand(3).mGain, 0x7F40);
    EXPECT_EQ(mUnit->GetPEQBand(2).mType, FX_BIQUAD_HIGH_SHELF);
    EXPECT_EQ(mUnit->GetPEQBand(2).mGain, 0x7F40);
}

TEST_F(cFXTapeDelaysTest, BucketBrigadeTapTempoSwitchesOnlyClearTheirMarks)
{
    Load(IFX_BUCKET_BRIGADE_DELAY, {{{203, 87}, 500}, {{203, 88}, 250}});
    // The collector has to stand before the change, or a trace written during it would be missed.
    cTraceCollector traces;
    EXPECT_TRUE(Change(215, 0, StepWord(1)).empty());
    EXPECT_EQ(traces.Count("not invalidated"), 0);
    EXPECT_EQ(State(), cFXManagerNetObject::PROGRAM_IDLE);
}

TEST_F(cFXTapeDelaysTest, EchoHeadsTapeSpeedAndBoostFollowTheRepeatRate)
{
    // Heads are interpolated in whole milliseconds between the two ends of the rate. The first
    // head is 165 ms at rate 0 and 60 ms at 100; halfway is 112.5, cut to 112, and 112 * 48 =
    // 5376. The bias falls in a line from 0.8 to 0.5 of full scale, so 0.65 at 50. The boost is
    // not a line: 0, 1 and 3 dB.
    const struct
    {
        int mRate;
        long long mHeads[3];
        long long mSpeed, mBias;
        SWORD mBoost;
    } rows[] = {{100, {2880, 5616, 8448}, 480256, 4194303, 768},
                {0, {7920, 15552, 23376}, 15360000, 6710885, 0},
                {50, {5376, 10560, 15888}, NOT_CHECKED, 5452594, 256}};
    Load(IFX_ECHO, {});
    for (const auto &row : rows)
    {
        const auto writes = Change(229, 0, StepWord(row.mRate));
        for (ULONG head = 0; head < 3; ++head)
            EXPECT_EQ(LastY(writes, C + 3 * head), row.mHeads[head]) << row.mRate << " head " << head;
        if (row.mSpeed != NOT_CHECKED)
        {
            EXPECT_EQ(LastY(writes, C + 10), row.mSpeed) << row.mRate;
        }
        EXPECT_EQ(LastY(writes, R + 15), row.mBias) << row.mRate;
        EXPECT_EQ(LastY(writes, R + 17), 54901) << row.mRate;
        EXPECT_EQ(mUnit->GetPEQBand(4).mGain, GainToUWORD(row.mBoost)) << row.mRate;
        EXPECT_EQ(mUnit->GetPEQBand(6).mGain, GainToUWORD(row.mBoost)) << row.mRate;
        EXPECT_EQ(mUnit->GetPEQBand(3).mFreq, FreqToUWORD(1500.0 + 55.0 * row.mRate)) << row.mRate;
    }
    EXPECT_EQ(mUnit->GetPEQBand(2).mFreq, FreqToUWORD(200.0));
}

TEST_F(cFXTapeDelaysTest, EchoIntensityLevelsToneHeadsAndNoise)
{
    Load(IFX_ECHO, {{{230, 0}, StepWord(7)}});
    // Each row changes its parameter's step.
    const struct
    {
        ULONG mType;
        int mStep;
        ULONG mOffset;
        long long mWord;
    } rows[] = {{231, 22, R + 3, 2107122}, {231, 1, R + 3, 66},        {231, 32, R + 3, 3747053},
                {228, -15, R + 4, 187797}, {228, -1, R + 4, 941211},   {228, 0, R + 4, 1048575},
                {228, 15, R + 4, 5872025}, {234, -15, R + 5, 187797},  {234, 15, R + 5, 5872025},
                {230, 2, R + 1, UNITY},    {230, 7, R + 1, 6710885},   {230, 1, R + 1, 0},
                {235, 1, R + 7, UNITY},    {235, 0, R + 6, UNITY}};
    for (const auto &row : rows)
        EXPECT_EQ(LastY(Change(row.mType, 0, StepWord(row.mStep)), row.mOffset), row.mWord)
            << row.mType << " step " << row.mStep;

    Change(233, 0, StepWord(8));
    Change(232, 0, StepWord(2));
    // The two tone gains mirror each other around 0x8000: 0x500 is 1280 steps, so +5 dB and -5 dB.
    EXPECT_EQ(mUnit->GetPEQBand(0).mGain, 0x8500);
    EXPECT_EQ(mUnit->GetPEQBand(1).mGain, 0x7B00);
}

// From 0 up the level rises in a line from 0.125 to 0.7, so step 1 is 0.125 + 0.575 / 15 = 0.1633.
// Below 0 it follows decibels, close to step - 18 dB: -1 gives 10^(-19/20) = 0.1122.
TEST_F(cFXTapeDelaysTest, TheLevelCurveOfTheInputStages)
{
    EXPECT_FLOAT_EQ(cFXManagerDriver::TapeStageLevel(0), 0.125f);
    EXPECT_FLOAT_EQ(cFXManagerDriver::TapeStageLevel(15), 0.7f);
    EXPECT_NEAR(cFXManagerDriver::TapeStageLevel(-1), 0.1122, 1e-4);
    EXPECT_NEAR(cFXManagerDriver::TapeStageLevel(-15), 0.0224, 1e-4);
}
} // namespace FXTapeDelaysTestDetail
