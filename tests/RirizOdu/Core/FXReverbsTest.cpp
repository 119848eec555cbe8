// The generic reverbs on a recording DSP: the constants and parameters of
// a load, the reflection models of Classic, Hall, Room and EMT, the muted
// size change and the decay, level, modulation and diffusion words.
#include "RirizOdu/Core/FXEffectFixture.h"

#include "AES-Standards/ValueConversions.h"
#include "RirizOdu/Core/CoeffLookup.h"

#include <array>

namespace FXReverbsTestDetail
{
using FXEffectFixture::C;
using FXEffectFixture::Find;
using FXEffectFixture::LastY;
using FXEffectFixture::MUTE;
using FXEffectFixture::R;
using FXEffectFixture::SLOT;
using FXEffectFixture::StepWord;
using FXEffectFixture::UNITY;
using FXEffectFixture::Word;
using FXFixture::sDSPWrite;

namespace
{
// The gain word of tap C+k.
ULONG TapGainAddress(ULONG k) { return R + (k <= 18 ? k - 4 : k <= 28 ? k - 2 : k); }
} // namespace

// Reads the load as a recording. The constants are checked as an exact sequence, while the
// parameter words are checked by the last value left at each address, whatever their order.
TEST_F(cFXEffectTest, LoadingClassicWritesItsConstantsThenItsParameters)
{
    const auto writes = Load(IFX_CLASSIC_REVERB, {{{7, 10}, StepWord(1)}, {{1, 9}, StepWord(0)}});
    // The write of 0 to X 2 marks the start of the constants; what came before it is left out.
    const int start = Find(writes, 'X', 2);
    // Has to stop the test when the mark is missing, as the position is used below to build
    // iterators.
    ASSERT_GE(start, 0);
    const std::vector<sDSPWrite> head(writes.begin() + start, writes.begin() + start + 16);
    EXPECT_EQ(head, (std::vector<sDSPWrite>{{'X', 2, 0},
                                            {'X', SLOT + 0, 0},
                                            {'X', SLOT + 1, 0x920},
                                            {'X', SLOT + 2, 0x2000},
                                            {'X', SLOT + 3, 0x4000},
                                            {'X', SLOT + 4, 0x4000},
                                            {'X', SLOT + 5, 0x0C80},
                                            {'X', SLOT + 6, 0x0D80},
                                            {'X', SLOT + 7, 0x1000},
                                            {'X', SLOT + 8, 0x1000},
                                            {'X', SLOT + 9, 0},
                                            {'X', SLOT + 10, 0},
                                            {'X', SLOT + 11, 0},
                                            {'X', SLOT + 12, 0},
                                            {'Y', C + 5, 256},
                                            {'Y', C + 6, 512}}));
    // The tank follows: C+40 .. C+81.
    EXPECT_EQ(writes[size_t(start) + 16], (sDSPWrite{'Y', C + 40, 0}));
    // 42 tank words follow the 16 of the head, so the last one lies 41 after the first.
    EXPECT_EQ(writes[size_t(start) + 16 + 41], (sDSPWrite{'Y', C + 81, 13157}));
    EXPECT_EQ(LastY(writes, R + 41), 0x200000);
    EXPECT_EQ(LastY(writes, R + 65), 0xC80000);

    // Size 1, predelay 0.
    const long long diffusers[] = {105, 8, 30, 23, 45};
    for (ULONG k = 0; k < 5; ++k)
        EXPECT_EQ(LastY(writes, C + k), diffusers[k]) << k;
    // Keyed by k of C+k. The numbers left out are the spare taps checked below.
    const std::map<ULONG, long long> taps = {{7, 1},     {8, 121},   {9, 321},   {13, 33},   {14, 160},  {15, 361},
                                             {19, 624},  {20, 937},  {21, 1296}, {24, 688},  {25, 1030}, {26, 1252},
                                             {29, 1538}, {30, 1897}, {31, 2086}, {32, 1570}, {33, 1851}, {34, 2197}};
    for (const auto &tap : taps)
        EXPECT_EQ(LastY(writes, C + tap.first), tap.second) << tap.first;
    // A tap the model does not use is parked at a fixed delay with zero gain, so it adds nothing
    // to the sound. Both words matter, as a gain left over from another model would be heard.
    for (ULONG spare : {10, 11, 12, 16, 17, 18, 22, 23, 27, 28})
    {
        EXPECT_EQ(LastY(writes, C + spare), 1365) << spare;
        EXPECT_EQ(LastY(writes, TapGainAddress(spare)), 0) << spare;
    }
    EXPECT_EQ(LastY(writes, TapGainAddress(9)), Word(-0x170000));
    // The output taps are C+35 .. C+39.
    const long long output[] = {960, 416, 308, 105, 132};
    for (ULONG k = 0; k < 5; ++k)
        EXPECT_EQ(LastY(writes, C + 35 + k), output[k]) << k;
}

TEST_F(cFXEffectTest, ReflectionModelsLayOutTheirTaps)
{
    // Each row loads a program with two parameters of interest: the predelay, and a second one
    // that is the size for Hall and Room and the decay delay for EMT. The types and sub types name
    // the parameters in the program's list.
    struct sRow
    {
        const char *mName;
        ULONG mProgram, mPredelaySub, mSecondType, mSecondSub;
        int mPredelayMs, mSecond;
        // C+k, delay, gain (-1: not checked).
        std::vector<std::array<long long, 3>> mTaps;
    };
    // Predelay shifts the reflections by 48 samples a millisecond: Hall tap 19 goes from 2150 to
    // 2150 + 4800 = 6950 at 100 ms. A tap that would land too late is held at 8189 with zero gain,
    // as EMT tap 7 at 170 ms, where 480 + 8160 = 8640. The EMT decay delay moves tap 19 alone of
    // those listed: 960 + 40 * 48 = 2880.
    const sRow rows[] = {
        {"Hall size 1",
         IFX_HALL_REVERB,
         11,
         7,
         12,
         0,
         1,
         {{0, 105, -1}, {4, 45, -1}, {7, 1, 0xC0000}, {19, 2150, 0x80000}, {20, 3199, 0x1A0000}, {35, 974, -1},
          {36, 416, -1}, {37, 308, -1}, {38, 114, -1}, {39, 137, -1}}},
        {"Hall size 9",
         IFX_HALL_REVERB,
         11,
         7,
         12,
         0,
         9,
         {{0, 635, -1}, {1, 48, -1}, {2, 180, -1}, {3, 138, -1}, {4, 270, -1}, {19, 3350, 943718},
          {20, 5066, 3067084}, {35, 2229, -1}}},
        {"Hall predelay 100",
         IFX_HALL_REVERB,
         11,
         7,
         12,
         100,
         1,
         {{7, 4801, 0xC0000}, {18, 7728, 0x30000}, {19, 6950, 0x80000}, {20, 7999, 0x1A0000}, {21, 0, 0},
          {23, 0, 0}, {24, 7862, Word(-0x80000)}, {25, 8159, 0x1B0000}, {26, 0, 0}, {29, 8189, 0}, {34, 0, 0}}},
        {"Room size 1",
         IFX_ROOM_REVERB,
         14,
         7,
         15,
         0,
         1,
         {{7, 1, 4068475}, {8, 107, 3661627}, {13, 11, Word(-4068475)}, {19, 30, 393216}, {20, 969, 1376256}}},
        {"EMT",
         IFX_EMT_REVERB,
         13,
         20,
         0,
         0,
         0,
         {{0, 3, -1}, {1, 1, -1}, {4, 1, -1}, {7, 480, 0x200000}, {19, 960, 0}, {20, 16, 0}, {34, 16, 0},
          {35, 3, -1}}},
        {"EMT decay delay 40", IFX_EMT_REVERB, 13, 20, 0, 0, 40, {{7, 480, 0x200000}, {19, 2880, 0}, {20, 16, 0}}},
        {"EMT predelay 170",
         IFX_EMT_REVERB,
         13,
         20,
         0,
         170,
         0,
         {{7, 8189, 0}, {8, 0, 0}, {12, 0, 0}, {13, 8176, Word(-2516582)}, {14, 0, 0}, {18, 0, 0}, {19, 8189, 0}}},
    };
    for (const sRow &row : rows)
    {
        const auto writes = Load(row.mProgram, {{{1, row.mPredelaySub}, StepWord(row.mPredelayMs)},
                                                {{row.mSecondType, row.mSecondSub}, StepWord(row.mSecond)}});
        for (const auto &tap : row.mTaps)
        {
            const ULONG k = ULONG(tap[0]);
            EXPECT_EQ(LastY(writes, C + k), tap[1]) << row.mName << " C+" << k;
            // A negative entry means not checked, so a negative gain has to be listed in its
            // unsigned word form or it would be passed over.
            if (tap[2] >= 0)
            {
                EXPECT_EQ(LastY(writes, TapGainAddress(k)), tap[2]) << row.mName << " gain of C+" << k;
            }
        }
    }
}

// Drives the clock by hand through mNow. The change may not reach the taps while the reverb is
// heard, so the first tick only mutes and the layout follows once the wait is over.
TEST_F(cFXEffectTest, ASizeChangeWhileIdleWaitsMutedThenLaysOutTheModel)
{
    Load(IFX_CLASSIC_REVERB, {{{7, 10}, StepWord(1)}});
    SetDSPData(0, 0x3);
    Set(7, 10, StepWord(2));
    // The mute is the only write of this tick; the new size is held back.
    EXPECT_EQ(TickWrites(), (std::vector<sDSPWrite>{{'Y', MUTE, 0}}));
    EXPECT_EQ(State(), cFXManagerNetObject::PROGRAM_PARAMETER_WAIT);
    const qint64 start = mNow;
    // Ticks within the wait write nothing, right up to its last millisecond; 160 ms is the first
    // time at which the layout goes out.
    for (qint64 after : {20, 60, 100, 140, 159})
    {
        mNow = start + after;
        Tick();
        EXPECT_TRUE(Writes(0).empty()) << after;
    }
    mNow = start + 160;
    Tick();
    const auto writes = Writes(0);
    // An empty list has to end the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(State(), cFXManagerNetObject::PROGRAM_IDLE);
    // The engine stops before the taps and runs again after them.
    const int stop = Find(writes, 'X', FXEffectFixture::STATUS_WORD);
    const int firstTap = Find(writes, 'Y', C + 7);
    ASSERT_GE(stop, 0);
    EXPECT_LT(stop, firstTap);
    // Bit 0 of the status word is what stops and runs the engine: clear before the first tap, set
    // again by the very last write.
    EXPECT_EQ(writes[size_t(stop)].mValue & 1u, 0u);
    EXPECT_EQ(writes.back().mMemory, 'X');
    EXPECT_EQ(writes.back().mAddress, FXEffectFixture::STATUS_WORD);
    EXPECT_EQ(writes.back().mValue & 1u, 1u);
    EXPECT_EQ(FXEffectFixture::Last(writes, 'Y', MUTE), UNITY);
    // The mute is lifted only after the last output tap, so a half-written layout is not heard.
    EXPECT_GT(Find(writes, 'Y', MUTE), Find(writes, 'Y', C + 39));
    // Size 2: s = 1.3334.
    EXPECT_EQ(LastY(writes, C + 8), 161);
    // Nothing waits any more.
    EXPECT_TRUE(TickWrites().empty());
}

TEST_F(cFXEffectTest, DecayLimitsTheShelvesByTheLoopAttenuation)
{
    Load(IFX_CLASSIC_REVERB, {});
    struct sRow
    {
        int mLfDecayDb;
        SLONG mBandGain;
    };
    // Band gains count 256 to the dB. A request of 5 dB is held at 885, about 3.46 dB, while 2 dB
    // and -10 dB pass unchanged.
    const sRow rows[] = {{5, 885}, {2, 512}, {-10, -2560}};
    for (const sRow &row : rows)
    {
        Set(13, 0, StepWord(row.mLfDecayDb));
        // The decay time is sent again for each row, and its words are expected each time although
        // the value stays at 2 s.
        Set(2, 0, TimeToUWORD(2.0));
        const auto writes = TickWrites();
        EXPECT_EQ(mUnit->GetPEQBand(0).mGain, GainToUWORD(GAIN(row.mBandGain))) << row.mLfDecayDb;
        // 0x55F662 is 0.6716 of full scale, a loss of about 3.46 dB, which is the very limit of
        // the shelf. A larger boost would lift the loop gain above one at low frequencies, and the
        // decay would grow instead of dying away.
        EXPECT_EQ(LastY(writes, R + 49), 0x55F662);
        EXPECT_EQ(LastY(writes, R + 50), Word(-0x55F662));
    }
}

TEST_F(cFXEffectTest, ReverbWordsFollowTheirTables)
{
    Load(IFX_CLASSIC_REVERB, {});
    struct sRow
    {
        const char *mName;
        ULONG mType, mSubType;
        UWORD mBefore, mValue;
        ULONG mAddress;
        long long mWord;
    };
    // Step 0 of the detail and diffusion parameters is expected as a word with all bits set, not
    // as zero. The echo is 170 * 48 = 8160 samples, and -10 dB is about 0.316 of full scale. The
    // last row starts from another shape to show that leaving it clears its word at R+36.
    const sRow rows[] = {
        {"mod speed 1", 19, 0, StepWord(3), StepWord(1), R + 42, 163},
        {"mod speed 20", 19, 0, StepWord(3), StepWord(20), R + 42, 3512},
        {"mod depth 20", 18, 0, StepWord(3), StepWord(20), R + 43, 220},
        {"level 0 dB", 11, 1, GainToUWORD(-5120), 0x8000, R + 40, UNITY},
        {"level -10 dB", 11, 2, GainToUWORD(-5120), GainToUWORD(-2560), R + 1, 2652710},
        {"reflection detail 0", 9, 0, StepWord(3), StepWord(0), R + 38, 0xFFFFFFFF},
        {"reflection detail 0, second word", 9, 0, StepWord(4), StepWord(0), R + 39, 0xFFFFFFFF},
        {"decay diffusion 0", 10, 7, StepWord(3), StepWord(0), R + 44, 0xFFFFFFFF},
        {"source diffusion 0", 6, 0, StepWord(3), StepWord(0), R + 0, 0xFFFFFFFF},
        {"echo 170 ms", 12, 6, StepWord(100), StepWord(170), C + 6, 8160},
        {"shape 1", 8, 0, StepWord(3), StepWord(1), R + 15, UNITY},
        {"shape 1, off", 8, 0, StepWord(4), StepWord(1), R + 36, 0},
    };
    for (const sRow &row : rows)
    {
        // Another value first, so that the row's value is a change.
        Set(row.mType, row.mSubType, row.mBefore);
        // Takes away the writes of the first value, so that a row cannot pass on a word left from
        // it.
        TickWrites();
        Set(row.mType, row.mSubType, row.mValue);
        // If the tick wrote nothing to the address, the row fails, even when the word already held
        // there is right.
        EXPECT_EQ(LastY(TickWrites(), row.mAddress), row.mWord) << row.mName;
    }
}
} // namespace FXReverbsTestDetail
