// The two-tap, sub-rate, stereo and stereo beat delays on a recording DSP:
// the five-tick crossfade of a delay change, the muted change of rate, the
// loads that write at once, and the regeneration, width and filter words.
#include "RirizOdu/Core/FXEffectFixture.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/FX/FXTapUtility.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "Support/TraceCollector.h"

namespace FXDelaysTestDetail
{
using FXEffectFixture::C;
using FXEffectFixture::LastY;
using FXEffectFixture::MUTE;
using FXEffectFixture::R;
using FXEffectFixture::StepWord;
using FXEffectFixture::UNITY;
using FXFixture::sDSPWrite;

namespace
{
using tWrites = std::vector<sDSPWrite>;

// Samples of a time word as the delays take them.
ULONG Samples(UWORD word) { return ULONG(UWORDToTime(word) * 1000.0 * 48.0); }

// Builds an expected list of Y writes in the order given. Comparing whole lists checks order and
// repeats too, which matters where a word is cleared and then set in the same tick.
tWrites Y(std::initializer_list<std::pair<ULONG, ULONG>> words)
{
    tWrites writes;
    for (const auto &word : words)
        writes.push_back({'Y', word.first, word.second});
    return writes;
}

// Tells how often a word was written, where LastY gives only its final value.
int CountY(const tWrites &writes, ULONG address) { return int(FXFixture::Only(writes, 'Y', address).size()); }
} // namespace

TEST_F(cFXEffectTest, ATwoTapDelayChangeCrossfadesOverFiveTicks)
{
    Load(IFX_TWO_TAP_DELAY, {{{23, 0}, StepWord(300)}, {{24, 0}, StepWord(400)}});
    Set(23, 0, StepWord(100));
    // Both sides change before the first tick, so they share one ramp. 100 and 200 are
    // milliseconds at 48 samples each, giving 4800 and 9600.
    Set(24, 0, StepWord(200));
    EXPECT_EQ(TickWrites(), Y({{C + 0, 4800}, {C + 2, 9600}, {R + 0, UNITY}, {R + 1, UNITY}}));
    EXPECT_EQ(State(), cFXManagerNetObject::PROGRAM_PARAMETER_WAIT);
    // The first write to R + 5 clears it and the second sets it, so neither may be dropped or
    // moved. Ticks two, four and five repeat this list.
    const tWrites mode = Y({{R + 4, 0}, {R + 5, 0}, {R + 5, UNITY}});
    EXPECT_EQ(TickWrites(), mode);
    // The second half of the crossfade: the other word of each pair takes the new delay, and the
    // ramp words return to 0. Until now C + 1 and C + 3 were left alone.
    EXPECT_EQ(TickWrites(), Y({{C + 1, 4800}, {C + 3, 9600}, {R + 0, 0}, {R + 1, 0}}));
    EXPECT_EQ(TickWrites(), mode);
    EXPECT_EQ(State(), cFXManagerNetObject::PROGRAM_PARAMETER_WAIT);
    EXPECT_EQ(TickWrites(), mode);
    EXPECT_EQ(State(), cFXManagerNetObject::PROGRAM_IDLE);
    // Both delays went with the one ramp.
    EXPECT_TRUE(TickWrites().empty());
}

TEST_F(cFXEffectTest, ALinkedTwoTapDelayLoadsBothSidesAtOnce)
{
    const auto writes = Load(IFX_TWO_TAP_DELAY, {{{23, 0}, StepWord(300)},
                                                 {{24, 0}, StepWord(200)},
                                                 {{25, 0}, StepWord(1)},
                                                 {{32, 0}, StepWord(1)},
                                                 {{26, 0}, StepWord(20)},
                                                 {{27, 0}, StepWord(20)}});
    for (ULONG k = 0; k < 4; ++k)
        EXPECT_EQ(LastY(writes, C + k), 14400) << k;
    EXPECT_EQ(LastY(writes, R + 0), 0);
    EXPECT_EQ(LastY(writes, R + 1), 0);
    EXPECT_EQ(LastY(writes, R + 4), 0);
    EXPECT_EQ(LastY(writes, R + 5), UNITY);
    EXPECT_EQ(LastY(writes, R + 6), COEFF_LOOKUP.GetCoeffSd23(-256));
    EXPECT_EQ(LastY(writes, R + 2), UNITY);
    EXPECT_EQ(LastY(writes, R + 3), 0);
    EXPECT_EQ(State(), cFXManagerNetObject::PROGRAM_IDLE);
    Set(26, 0, StepWord(1));
    // The new value goes out on one tick without a ramp, as the single write of R + 6. Step 1
    // gives 0, where step 20 looked up -256.
    EXPECT_EQ(TickWrites(), Y({{R + 6, 0}}));
}

TEST_F(cFXEffectTest, ASubRateDelayChangesRateWithItsReturnMuted)
{
    const UWORD half = TimeToUWORD(0.5);
    Load(IFX_TWO_TAP_DELAY_SUB_TS, {{{45, 0}, half}, {{46, 0}, half}});
    EXPECT_EQ(mDrivers[0]->GetSubTsDivisor(), 1);
    const UWORD long1200 = TimeToUWORD(1.2);
    // The sub-rate divisor halves the sample counts: 1.2 s is about 57600 samples and becomes
    // 28800, and 0.5 s becomes 12000. Both sides are halved although only the left one changed,
    // because they share the rate.
    const ULONG left = Samples(long1200) / 2, right = Samples(half) / 2;
    Set(45, 0, long1200);
    // The return is muted before any delay word changes. The divisor already reads 2, but the DSP
    // gets it only on the third tick, in C + 5.
    EXPECT_EQ(TickWrites(), Y({{MUTE, 0}}));
    EXPECT_EQ(mDrivers[0]->GetSubTsDivisor(), 2);
    // The left delay is the longer one.
    const tWrites tail = Y({{C + 6, left}, {C + 7, left}, {C + 8, right}, {C + 9, right}, {R + 7, 0}, {R + 8, 0},
                            {R + 7, UNITY}});
    EXPECT_EQ(TickWrites(), tail);
    // Sets what the read of X:0x200 returns. The third tick clears bit 0 of it, turning 0x3 into
    // 0x2, and keeps the other bit.
    SetDSPData(0, 0x3);
    tWrites third = {{'R', 0x200, 0}, {'X', 0x200, 0x2}};
    const tWrites words = Y({{C + 5, 2}, {R + 0, 0}, {R + 1, UNITY}, {C + 0, left}, {C + 2, right}, {R + 3, UNITY},
                             {R + 4, UNITY}});
    third.insert(third.end(), words.begin(), words.end());
    // The ramp words are set to UNITY in X memory as well, and the second half of the crossfade
    // follows in the same tick. With the rate unchanged, the two halves are two ticks apart.
    third.push_back({'X', R + 3, UNITY});
    third.push_back({'X', R + 4, UNITY});
    const tWrites second = Y({{C + 1, left}, {C + 3, right}, {R + 3, 0}, {R + 4, 0}});
    third.insert(third.end(), second.begin(), second.end());
    EXPECT_EQ(TickWrites(), third);
    EXPECT_EQ(TickWrites(), tail);
    // The fifth tick reads the word again and sets bit 0, turning 0x2 back into 0x3. The seed has
    // bit 0 clear so that this shows.
    SetDSPData(0, 0x2);
    // The unmute is the first write of the last tick, ahead of the restored bit and the final
    // tail.
    tWrites fifth = {{'Y', MUTE, UNITY}, {'R', 0x200, 0}, {'X', 0x200, 0x3}};
    fifth.insert(fifth.end(), tail.begin(), tail.end());
    EXPECT_EQ(TickWrites(), fifth);
    EXPECT_EQ(State(), cFXManagerNetObject::PROGRAM_IDLE);
}

TEST_F(cFXEffectTest, ASubRateDelayKeepingItsRateIsNotMutedUnlessTheRateIsUnknown)
{
    const UWORD half = TimeToUWORD(0.5);
    Load(IFX_TWO_TAP_DELAY_SUB_TS, {{{45, 0}, half}, {{46, 0}, half}});
    const UWORD shorter = TimeToUWORD(0.3);
    const ULONG left = Samples(shorter), right = Samples(half);
    // At 0.3 s the divisor stays 1, so the counts are not halved and the crossfade starts on the
    // first tick. The right side is written again although it did not change.
    Set(45, 0, shorter);
    EXPECT_EQ(TickWrites(), Y({{C + 0, left}, {C + 2, right}, {R + 3, UNITY}, {R + 4, UNITY}}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(CountY(TickWrites(), MUTE), 0) << i;
    EXPECT_EQ(State(), cFXManagerNetObject::PROGRAM_IDLE);
    // LastY gives -1 when the word was not written, so this proves that nothing more follows once
    // the unit is idle.
    EXPECT_EQ(LastY(TickWrites(), C + 6), -1);

    // As right after its code is loaded: the rate is chosen muted.
    mDrivers[0]->InvalidateSubTsMode();
    // Going back to 0.5 s needs divisor 1 again, yet the return is muted: after the invalidation
    // an equal divisor no longer counts as the same rate.
    Set(45, 0, half);
    EXPECT_EQ(TickWrites(), Y({{MUTE, 0}}));
    for (int i = 0; i < 4; ++i)
        TickWrites();
    EXPECT_EQ(State(), cFXManagerNetObject::PROGRAM_IDLE);
    EXPECT_EQ(mDrivers[0]->GetSubTsDivisor(), 1);
}

TEST_F(cFXEffectTest, AStereoDelayChangeCrossfadesOverFiveTicks)
{
    const UWORD start = TimeToUWORD(0.2);
    Load(IFX_STEREO_DELAY, {{{91, 0}, start}, {{92, 0}, start}});
    const UWORD leftWord = TimeToUWORD(0.5), rightWord = TimeToUWORD(1.0);
    // The expected counts are taken from the converted time words, not from 0.5 and 1.0, so any
    // rounding in the conversion is the same on both sides of the comparison.
    const ULONG left = Samples(leftWord), right = Samples(rightWord);
    Set(91, 0, leftWord);
    Set(92, 0, rightWord);
    EXPECT_EQ(TickWrites(), Y({{C + 1, left}, {C + 4, right}, {R + 0, UNITY}, {R + 1, UNITY}}));
    // The right side is the longer one here, so R + 5 ends at UNITY. Ticks two, four and five send
    // this tail, with the second half of the crossfade between them.
    const tWrites tail = Y({{C + 8, left}, {C + 9, left}, {C + 10, right}, {C + 11, right}, {R + 4, 0}, {R + 5, 0},
                            {R + 5, UNITY}});
    EXPECT_EQ(TickWrites(), tail);
    EXPECT_EQ(TickWrites(), Y({{C + 2, left}, {C + 5, right}, {R + 0, 0}, {R + 1, 0}}));
    EXPECT_EQ(TickWrites(), tail);
    EXPECT_EQ(TickWrites(), tail);
    EXPECT_EQ(State(), cFXManagerNetObject::PROGRAM_IDLE);
}

TEST_F(cFXEffectTest, StereoDelayConstantsPointAtItsSDRAMLines)
{
    const auto writes = Load(IFX_STEREO_DELAY, {});
    const int start = FXEffectFixture::Find(writes, 'X', 2);
    // Without the control write the index would be negative and the range below would begin before
    // the list.
    ASSERT_GE(start, 0);
    // The two line addresses come from the driver, not from fixed numbers. The left line starts at
    // the base and the right one at the middle.
    const ULONG base = mDrivers[0]->GetSDRAMBase(), mid = mDrivers[0]->GetSDRAMMid();
    const ULONG slot = FXEffectFixture::SLOT;
    const tWrites expected = {{'X', 2, 0},           {'X', slot + 0, 0},       {'X', slot + 1, 0x920},
                              {'X', slot + 2, 0},    {'X', slot + 3, 0},       {'X', slot + 4, 0},
                              {'X', slot + 5, 0x0C80}, {'X', slot + 6, 0x0D80}, {'X', slot + 7, 0},
                              {'X', slot + 8, 0},    {'X', slot + 9, 0},       {'X', slot + 10, 0},
                              {'X', slot + 11, 0},   {'X', slot + 12, 0},      {'Y', C + 0, base},
                              {'Y', C + 1, 768},     {'Y', C + 2, 4096},       {'Y', C + 3, mid}};
    EXPECT_EQ(tWrites(writes.begin() + start, writes.begin() + start + long(expected.size())), expected);
}

TEST_F(cFXEffectTest, TheBeatDelayTakesMillisecondsOrNotes)
{
    struct sRow
    {
        const char *mName;
        UWORD mLeftMs, mRightMs;
        int mBeats, mLeftNote, mRightNote;
        long long mLeft, mRight;
        // The mode word set: the right one is longer.
        bool mRightLonger;
    };
    const sRow rows[] = {{"milliseconds", 500, 250, 0, 7, 7, 24000, 12000, false},
                         {"notes at 120 BPM", 500, 250, 1, 3, 5, 9000, 15999, true}};
    for (const sRow &row : rows)
    {
        // Parameter 216 carries milliseconds as a plain number, while notes and switches are step
        // words. The second key picks the side, 89 for left and 90 for right.
        const auto writes = Load(IFX_STEREO_BEAT_DELAY, {{{216, 89}, row.mLeftMs},
                                                         {{216, 90}, row.mRightMs},
                                                         {{226, 0}, StepWord(row.mBeats)},
                                                         {{225, 89}, StepWord(row.mLeftNote)},
                                                         {{225, 90}, StepWord(row.mRightNote)},
                                                         {{223, 0}, StepWord(2)}});
        for (ULONG k : {1, 2, 8, 9})
            EXPECT_EQ(LastY(writes, C + k), row.mLeft) << row.mName << " C+" << k;
        for (ULONG k : {4, 5, 10, 11})
            EXPECT_EQ(LastY(writes, C + k), row.mRight) << row.mName << " C+" << k;
        // Exactly one of the two words is set, by the side that is longer. The note row makes the
        // right side longer although its milliseconds are the shorter ones.
        EXPECT_EQ(LastY(writes, R + 4), row.mRightLonger ? 0 : UNITY) << row.mName;
        EXPECT_EQ(LastY(writes, R + 5), row.mRightLonger ? UNITY : 0) << row.mName;
        EXPECT_EQ(mUnit->GetPEQBand(2).mGain, GainToUWORD(-512)) << row.mName;
    }
}

TEST_F(cFXEffectTest, ABeatDelaySideBeyondItsLineKeepsItsWords)
{
    // 2700 ms is 23 BPM at the slowest; note 14 there is far beyond 2.7 s.
    const auto writes = Load(IFX_STEREO_BEAT_DELAY, {{{216, 89}, 2700},
                                                     {{226, 0}, StepWord(1)},
                                                     {{225, 89}, StepWord(14)},
                                                     {{225, 90}, StepWord(7)}});
    // Only the constants wrote the left words.
    for (ULONG k : {1, 2, 8, 9})
        EXPECT_EQ(CountY(writes, C + k), 1) << k;
    // The left words keep their load constant of 768, while the right side, whose note fits, is
    // still written at the same tempo. One side out of range does not stop the other.
    EXPECT_EQ(LastY(writes, C + 1), 768);
    EXPECT_EQ(CountY(writes, R + 0), 2); // cleaned, then the constants
    EXPECT_EQ(LastY(writes, C + 4), cFXTapUtility::BPMToSamples(23, 7));
}

TEST_F(cFXEffectTest, ABeatDelayChangeWritesItsTailOnTheFifthTick)
{
    Load(IFX_STEREO_BEAT_DELAY, {{{216, 89}, 500}, {{216, 90}, 250}});
    Set(216, 89, 600);
    const auto first = TickWrites();
    EXPECT_EQ(LastY(first, C + 1), 28800);
    EXPECT_EQ(LastY(first, R + 0), UNITY);
    // The unchanged right side goes through the ramp too, with its old delay of 250 * 48 = 12000.
    EXPECT_EQ(LastY(first, C + 4), 12000);
    EXPECT_EQ(LastY(first, R + 1), UNITY);
    EXPECT_EQ(LastY(first, C + 8), -1);
    EXPECT_EQ(LastY(TickWrites(), C + 2), -1);
    const auto third = TickWrites();
    EXPECT_EQ(LastY(third, C + 2), 28800);
    EXPECT_EQ(LastY(third, R + 0), 0);
    EXPECT_EQ(LastY(TickWrites(), C + 8), -1);
    EXPECT_EQ(State(), cFXManagerNetObject::PROGRAM_PARAMETER_WAIT);
    const auto fifth = TickWrites();
    // The tail goes out once, on the last tick, whereas the stereo delay repeats its tail on ticks
    // two, four and five.
    EXPECT_EQ(LastY(fifth, C + 8), 28800);
    EXPECT_EQ(LastY(fifth, C + 10), 12000);
    EXPECT_EQ(State(), cFXManagerNetObject::PROGRAM_IDLE);

    // The note mode switch is the tap tempo's: nothing is written.
    Set(227, 0, StepWord(1));
    EXPECT_TRUE(TickWrites().empty());
}

TEST_F(cFXEffectTest, WithoutADSPRampsAndWaitsStillEndAndMarksClear)
{
    {
        // The lock covers only the exchange of the driver and is released before the unit is used.
        cSyscallPollLocker lock;
        mDrivers[0] = Own(new cFXManagerDriver(nullptr, 0, mTap, *mStorage, nullptr));
    }
    // The net object belongs to the driver just replaced, so it has to be fetched again and given
    // the test's clock before any tick.
    mUnit = mDrivers[0]->GetNetObject();
    mUnit->SetClock([this] { return mNow; });
    Drain();
    cTraceCollector traces;
    Load(IFX_TWO_TAP_DELAY_SUB_TS, {{{45, 0}, TimeToUWORD(0.5)}, {{46, 0}, TimeToUWORD(0.5)}});
    Set(45, 0, TimeToUWORD(1.2));
    TickWrites();
    EXPECT_EQ(State(), cFXManagerNetObject::PROGRAM_PARAMETER_WAIT);
    for (int i = 0; i < 4; ++i)
        TickWrites();
    EXPECT_EQ(State(), cFXManagerNetObject::PROGRAM_IDLE);
    // The rate change is carried through to divisor 2 on the same five ticks as with a DSP, so the
    // sequence does not wait for an answer from one.
    EXPECT_EQ(mDrivers[0]->GetSubTsDivisor(), 2);

    Load(IFX_HALL_REVERB, {});
    Set(7, 12, StepWord(5));
    TickWrites();
    EXPECT_EQ(State(), cFXManagerNetObject::PROGRAM_PARAMETER_WAIT);
    // A single tick given 160 ends the reverb's wait, where the delays count five ticks.
    TickWrites(160);
    EXPECT_EQ(State(), cFXManagerNetObject::PROGRAM_IDLE);
    EXPECT_EQ(traces.Count("not invalidated"), 0);
    EXPECT_EQ(traces.Count("Unknown State"), 0);
}
} // namespace FXDelaysTestDetail
