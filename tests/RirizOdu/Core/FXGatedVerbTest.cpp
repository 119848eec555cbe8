// The gated reverb and resonator on a recording DSP: their constants, the
// envelope over the 128 taps, the comb of the resonator, width, diffusion
// and predelay.
#include "RirizOdu/Core/FXEffectFixture.h"

#include <array>

namespace FXGatedVerbTestDetail
{
using FXEffectFixture::C;
using FXEffectFixture::LastY;
using FXEffectFixture::Q;
using FXEffectFixture::R;
using FXEffectFixture::StepWord;
using FXEffectFixture::UNITY;
using FXEffectFixture::Word;

namespace
{
// Parameter types of the gated reverb. Paired with a 0 they form the keys under which Load is
// handed its step values.
constexpr ULONG GV_PATTERN = 53, GV_ATTACK = 54, GV_HOLD = 55, GV_RELEASE = 56;
// Gain of a fully open tap in pattern 2. The rows below multiply before they divide by 1024, so
// the fraction is cut only once; the largest product, 912347 * 1008 = 919645776, still fits in 31
// bits.
constexpr SLONG EVEN_COMB = 912347;

// The tap gains last written: column A (R+5 ..) and column B (Q+15 ..).
struct sTapGains
{
    long long mA[128], mB[128];
};
// Takes the last Y write to each tap address, so a value that a later step of the same load
// replaces does not count. LastY gives -1 for an address without a write, which keeps a skipped
// tap apart from one written as 0.
sTapGains TapGains(const std::vector<FXFixture::sDSPWrite> &writes)
{
    sTapGains gains;
    for (ULONG i = 0; i < 128; ++i)
    {
        gains.mA[i] = LastY(writes, R + 5 + i);
        gains.mB[i] = LastY(writes, Q + 15 + i);
    }
    return gains;
}
} // namespace

TEST_F(cFXEffectTest, GatedReverbConstantsHoldItsTapDelays)
{
    // Loaded without any parameter of its own, so the words checked here come from the effect's
    // constants.
    const auto writes = Load(IFX_GATED_VERB, {});
    // C+0 is the predelay.
    const std::map<ULONG, long long> words = {{1, 502},   {6, 4000}, {13, 617},   {14, 98},
                                              {55, 8149}, {56, 1},   {100, 6625}, {141, 15383}};
    for (const auto &word : words)
        EXPECT_EQ(LastY(writes, C + word.first), word.second) << word.first;
    EXPECT_EQ(FXEffectFixture::Last(writes, 'X', FXEffectFixture::SLOT + 1), 0x920);
}

TEST_F(cFXEffectTest, TheEnvelopeShapesThePattern)
{
    // A tap's gain is its pattern gain times an envelope level out of 1024, with the fraction
    // dropped. In a 500 ms attack the level rises by 1024 / 128 = 8 per tap: pattern 0 has 813367
    // in column B at tap 1, and 813367 * 8 / 1024 gives 6354.
    struct sRow
    {
        const char *mName;
        int mPattern, mAttack, mHold, mRelease;
        // Tap, column A, column B.
        std::vector<std::array<long long, 3>> mTaps;
    };
    // In the last row attack and hold take 470 of the 500 ms. The remaining 30 ms span 7.68 taps,
    // and 1024 / 7.68 gives the fall of 133 per tap; tap 127 is left with level 1024 - 798 = 226.
    const sRow rows[] = {
        {"full hold, pattern 0", 0, 0, 500, 0,
         {{0, 815199, 815199}, {1, 0, 813367}, {2, 811940, 0}, {4, Word(-749971), Word(-749971)},
          {7, Word(-744360), 0}}},
        {"full attack, pattern 0", 0, 500, 0, 0, {{0, 0, 0}, {1, 0, 6354}, {2, 12686, 0}}},
        {"full attack, even comb", 2, 500, 0, 0,
         {{2, EVEN_COMB * 16 / 1024, EVEN_COMB * 16 / 1024}, {126, EVEN_COMB * 1008 / 1024, EVEN_COMB * 1008 / 1024}}},
        {"full release, even comb", 2, 0, 0, 500,
         {{0, EVEN_COMB, EVEN_COMB}, {2, EVEN_COMB * 1008 / 1024, EVEN_COMB * 1008 / 1024}, {127, 0, EVEN_COMB * 8 / 1024}}},
        // 834 ms: the release is cut to 30 ms, the last tap is 6 units into it.
        {"over-long envelope", 2, 139, 331, 364, {{127, 0, EVEN_COMB * (1024 - 133 * 6) / 1024}, {120, EVEN_COMB, EVEN_COMB}}},
    };
    for (const sRow &row : rows)
    {
        // All four parameters are set in every row, so no default value can shape an expected
        // gain.
        const auto writes = Load(IFX_GATED_VERB, {{{GV_PATTERN, 0}, StepWord(row.mPattern)},
                                                  {{GV_ATTACK, 0}, StepWord(row.mAttack)},
                                                  {{GV_HOLD, 0}, StepWord(row.mHold)},
                                                  {{GV_RELEASE, 0}, StepWord(row.mRelease)}});
        const sTapGains gains = TapGains(writes);
        for (const auto &tap : row.mTaps)
        {
            EXPECT_EQ(gains.mA[tap[0]], tap[1]) << row.mName << " tap " << tap[0];
            EXPECT_EQ(gains.mB[tap[0]], tap[2]) << row.mName << " tap " << tap[0];
        }
    }
}

// Attack, hold and release must all be set to 0 for silence, as any one of them would open some
// taps. The second half uses a full hold, where the envelope is flat and the zeros come from the
// pattern alone.
TEST_F(cFXEffectTest, NoEnvelopeSilencesEveryTapAndPatternOneAlternatesColumns)
{
    sTapGains gains = TapGains(Load(IFX_GATED_VERB, {{{GV_ATTACK, 0}, StepWord(0)},
                                                     {{GV_HOLD, 0}, StepWord(0)},
                                                     {{GV_RELEASE, 0}, StepWord(0)}}));
    for (int i = 0; i < 128; ++i)
    {
        EXPECT_EQ(gains.mA[i], 0) << i;
        EXPECT_EQ(gains.mB[i], 0) << i;
    }
    gains = TapGains(Load(IFX_GATED_VERB, {{{GV_PATTERN, 0}, StepWord(1)},
                                           {{GV_ATTACK, 0}, StepWord(0)},
                                           {{GV_HOLD, 0}, StepWord(500)},
                                           {{GV_RELEASE, 0}, StepWord(0)}}));
    for (int i = 0; i < 128; ++i)
    {
        // Columns change every 32 taps: 0 to 31 and 64 to 95 sound in A, the others in B. Tap 34
        // is position 2 of its run and has the magnitude that pattern 0 shows at tap 2, here with
        // a negative sign.
        const bool columnA = (i / 32) % 2 == 0;
        EXPECT_EQ(gains.mA[i] != 0, columnA) << i;
        EXPECT_EQ(gains.mB[i] != 0, !columnA) << i;
    }
    EXPECT_EQ(gains.mA[9], 662734);
    EXPECT_EQ(gains.mB[34], Word(-811940));
}

TEST_F(cFXEffectTest, TheResonatorCombIsCappedAtTheLineEnds)
{
    struct sRow
    {
        int mStep;
        long long mFirst, mSecond, mEndOfFirstRun, mStartOfSecondRun, mEnd;
    };
    // The comb holds odd multiples of its first word, counted afresh in the second run. Step 40
    // starts at 33: C+54 is 81 * 33 = 2673 and C+141 is 171 * 33 = 5643. At step 100 the products
    // 81 * 109 = 8829 and 171 * 109 = 18639 are too long and become 8100 and 16300.
    const sRow rows[] = {{0, 10, 30, 810, 10, 1710}, {40, 33, 99, 2673, 33, 5643}, {100, 109, 327, 8100, 109, 16300}};
    for (const sRow &row : rows)
    {
        const auto writes = Load(IFX_GATED_RESONATOR, {{{61, 0}, StepWord(row.mStep)}});
        EXPECT_EQ(LastY(writes, C + 14), row.mFirst) << row.mStep;
        EXPECT_EQ(LastY(writes, C + 15), row.mSecond) << row.mStep;
        EXPECT_EQ(LastY(writes, C + 54), row.mEndOfFirstRun) << row.mStep;
        EXPECT_EQ(LastY(writes, C + 56), row.mStartOfSecondRun) << row.mStep;
        EXPECT_EQ(LastY(writes, C + 141), row.mEnd) << row.mStep;
        // C+55 is no comb word, and the resonator's constants leave it.
        EXPECT_EQ(LastY(writes, C + 55), -1) << row.mStep;
        // C+13 lies before the comb and is looked at for the first row only. The resonator has 599
        // here, the gated reverb 617.
        if (&row == &rows[0])
        {
            EXPECT_EQ(LastY(writes, C + 13), 599);
        }
    }
}

TEST_F(cFXEffectTest, GatedReverbWidthDiffusionAndPredelay)
{
    struct sRow
    {
        const char *mName;
        ULONG mType;
        int mStep;
        std::vector<std::pair<ULONG, long long>> mWords;
    };
    // Each row sets one parameter and leaves the rest at their defaults. Predelay counts 48 per
    // step, so 170 steps give 8160. The value 0xFFFFFFFF at diffusion 0 is -1 in 32 bits.
    const sRow rows[] = {
        // The first load also writes diffusion 0.
        {"width 0",
         57,
         0,
         {{R + 133, 4996776}, {R + 134, 4996776}, {R + 0, 0xFFFFFFFF}, {R + 2, 0xFFFFFFFF}, {R + 4, 0xFFFFFFFF}}},
        {"width 1", 57, 1, {{R + 133, UNITY}, {R + 134, 0}}},
        {"width 2", 57, 2, {{R + 133, 0x7A0000}, {R + 134, 0xD80000}}},
        {"diffusion 10",
         58,
         10,
         {{R + 0, 4194303}, {R + 1, 4194303}, {R + 2, 2290089}, {R + 3, Word(-1702888)}, {R + 4, Word(-4194305)}}},
        {"predelay 170", 52, 170, {{C + 0, 8160}}},
    };
    for (const sRow &row : rows)
    {
        const auto writes = Load(IFX_GATED_VERB, {{{row.mType, 0}, StepWord(row.mStep)}});
        for (const auto &word : row.mWords)
            EXPECT_EQ(LastY(writes, word.first), word.second) << row.mName << " at " << word.first;
    }
}
} // namespace FXGatedVerbTestDetail
