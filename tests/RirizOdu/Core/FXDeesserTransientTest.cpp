// The de-esser's reduction, response and detector filter words and the
// transient designer's gain, attack, sustain and switch words, both with
// their channel links.
#include "RirizOdu/Core/FXProgramFixture.h"

#include "Support/TraceCollector.h"

using FXFixture::sDSPWrite;

namespace
{
// Loads one effect into unit 0, changes its parameters through Set and compares the DSP writes
// that each change returns. Filter settings are checked in the unit's PEQ bands instead of in the
// writes. Values written more than once are read with LastY, which gives the final one.
class cFXDeesserTransientTest : public cFXProgramTest
{
protected:
    // A step is 16 counts around 0x8000, so Step(0) equals the word the tests load with, and
    // Step(-1) is 0x7FF0.
    static UWORD Step(int step) { return UWORD(0x8000 + 16 * step); }
    // X engine control of unit 0, then its pointer table slots 0...
    static std::vector<sDSPWrite> DeesserPointers(const std::vector<ULONG> &words)
    {
        // The control write comes first and the slots follow in rising order from 0x240. The
        // transient designer's load uses the same layout with thirteen words instead of ten.
        std::vector<sDSPWrite> table = {{'X', 2, 0}};
        for (size_t k = 0; k < words.size(); ++k)
            table.push_back({'X', 0x240 + ULONG(k), words[k]});
        return table;
    }
    void ExpectBand(UBYTE band, UWORD freq, UWORD gain, eFXBiquadType type)
    {
        // Reads back the settings the unit holds for the band, so a wrong frequency, gain or type
        // shows without decoding coefficients.
        const sPEQValues values = mUnit->GetPEQBand(band);
        EXPECT_EQ(values.mFreq, freq) << int(band);
        EXPECT_EQ(values.mGain, gain) << int(band);
        EXPECT_EQ(values.mType, type) << int(band);
    }

    // De-esser parameter indexes.
    static constexpr int REDUCTION_57 = 0, FREQ_57 = 1, RESPONSE_57 = 2, REDUCTION_58 = 3, FREQ_58 = 4,
                         RESPONSE_58 = 5, LINK = 6, FILTER_TYPE = 9;
    // Transient designer parameter indexes of channel 67; channel 68's are
    // six further on.
    static constexpr int PRE_GAIN = 0, ATTACK = 1, SUSTAIN = 2, OUTPUT_GAIN = 3, IN = 4, TRAN_CONT = 5,
                         SECOND = 6, STEREO_LINK = 12;
};
} // namespace

// De-esser

TEST_F(cFXDeesserTransientTest, TheDeesserLoadsItsPointerTableAndClearsItsWorkingWords)
{
    const auto load = Load(0, IFX_DEESSER, 0x8000);
    std::vector<sDSPWrite> expected =
        DeesserPointers({0, 0x920, 0x220, 0x229, 0x200, 0x0C80, 0x0D80, 0x210, 0, 0});
    // Only these three ranges are cleared. The last one, C0 + 32 to C0 + 51, contains both
    // reduction words, C0 + 39 and C0 + 49, so the parameters must be written after it or their
    // values would be lost.
    for (const sDSPWrite &w : YBlock(C0, {0, 0, 0, 0}))
        expected.push_back(w);
    for (const sDSPWrite &w : YBlock(C0 + 16, {0, 0}))
        expected.push_back(w);
    for (const sDSPWrite &w : YBlock(C0 + 32, std::vector<ULONG>(20, 0)))
        expected.push_back(w);
    EXPECT_EQ(From(load, {'X', 2, 0}, expected.size()), expected);
    // Then every parameter once: reduction step 0, response step 1.
    EXPECT_EQ(LastY(load, C0 + 39), 0x150000u);
    EXPECT_EQ(LastY(load, C0 + 49), 0x150000u);
    EXPECT_EQ(LastY(load, R0 + 0), 3604u);
}

TEST_F(cFXDeesserTransientTest, ReductionStepsLoseSixTenthsOfADecibelEachBelowTheShallowestDepth)
{
    Load(0, IFX_DEESSER, 0x8000);
    // Each case differs from the one before: an unchanged word is no change.
    const std::pair<int, ULONG> cases[] = {{2, 699938}, {1, 0x150000}, {40, 301472}, {0, 0x150000}};
    for (const auto &c : cases)
    {
        const auto writes = Set(REDUCTION_57, Step(c.first));
        EXPECT_EQ(LastY(writes, C0 + 39), c.second) << c.first;
        // Channel 58's word is sent again with its old value: a change on one channel rewrites
        // both.
        EXPECT_EQ(LastY(writes, C0 + 49), 0x150000u) << c.first;
    }
    EXPECT_EQ(LastY(Set(REDUCTION_58, Step(2)), C0 + 49), 699938u);
}

TEST_F(cFXDeesserTransientTest, ResponseStepsScaleTheirTimeByElevenHundredths)
{
    Load(0, IFX_DEESSER, 0x8000);
    // The load already left 3604, the word of step 1, so that step is tried last, when it is a
    // change again.
    const std::pair<int, ULONG> cases[] = {{2, 5075}, {11, 37832}, {20, 461373}, {1, 3604}};
    for (const auto &c : cases)
    {
        // The two channels follow the same law and differ only in the word they write, R0 + 0 for
        // channel 57 and R0 + 1 for channel 58.
        EXPECT_EQ(LastY(Set(RESPONSE_57, Step(c.first)), R0 + 0), c.second) << c.first;
        EXPECT_EQ(LastY(Set(RESPONSE_58, Step(c.first)), R0 + 1), c.second) << c.first;
    }
}

TEST_F(cFXDeesserTransientTest, TheFilterTypeShapesBothChannelsDetectorBands)
{
    Load(0, IFX_DEESSER, 0x8000);
    // The frequencies are set first and differ, so each filter type below has to work from the
    // stored value of its own channel. Bands 0 and 1 belong to channel 57, bands 2 and 3 to
    // channel 58.
    Set(FREQ_57, 0xB000);
    Set(FREQ_58, 0xC000);
    // The filter type is given as a plain number, unlike the link and the other stepped
    // parameters, which go through Step.
    Set(FILTER_TYPE, 1);
    // A -15 dB high shelf about 1.56 octaves up, and a 0 dB bell.
    ExpectBand(0, 0xB000 + 7200, 0x7100, FX_BIQUAD_HIGH_SHELF);
    ExpectBand(1, 0xB000, 0x8000, FX_BIQUAD_BELL_0DB);
    ExpectBand(2, 0xC000 + 7200, 0x7100, FX_BIQUAD_HIGH_SHELF);
    ExpectBand(3, 0xC000, 0x8000, FX_BIQUAD_BELL_0DB);
    Set(FILTER_TYPE, 2);
    // Type 2 puts its two bands on either side of the set frequency, 2237 counts below and 5098
    // above.
    ExpectBand(0, 0xB000 - 2237, 0x8000, FX_BIQUAD_LPF_Q);
    ExpectBand(1, 0xB000 + 5098, 0x8000, FX_BIQUAD_LPF_Q);
    ExpectBand(2, 0xC000 - 2237, 0x8000, FX_BIQUAD_LPF_Q);
    ExpectBand(3, 0xC000 + 5098, 0x8000, FX_BIQUAD_LPF_Q);
    Set(FILTER_TYPE, 0);
    ExpectBand(0, 0xB000, 0x8000, FX_BIQUAD_LPF_Q);
    // With type 0 only the first band of a channel follows its frequency. The second stays at
    // 0xCFEA for both channels, although one is set to 0xB000 and the other to 0xC000.
    ExpectBand(1, 0xCFEA, 0x8000, FX_BIQUAD_LPF_Q);
    ExpectBand(2, 0xC000, 0x8000, FX_BIQUAD_LPF_Q);
    ExpectBand(3, 0xCFEA, 0x8000, FX_BIQUAD_LPF_Q);
}

TEST_F(cFXDeesserTransientTest, ALinkedDeesserIgnoresTheSecondChannelsSettings)
{
    Load(0, IFX_DEESSER, 0x8000);
    Set(REDUCTION_57, Step(10));
    Set(RESPONSE_57, Step(5));
    Set(FREQ_57, 0xB000);
    Set(FILTER_TYPE, 1);
    auto writes = Set(LINK, Step(1));
    // The reference words are taken from the link's own writes, so the test needs only equality
    // between the channels and no figures for steps 10 and 5.
    const ULONG reduction = LastY(writes, C0 + 39);
    const ULONG response = LastY(writes, R0 + 0);
    EXPECT_EQ(LastY(writes, C0 + 49), reduction);
    EXPECT_EQ(LastY(writes, R0 + 1), response);
    ExpectBand(2, 0xB000 + 7200, 0x7100, FX_BIQUAD_HIGH_SHELF);
    for (const std::pair<int, UWORD> &change :
         {std::make_pair(REDUCTION_58, Step(30)), std::make_pair(RESPONSE_58, Step(18)),
          std::make_pair(FREQ_58, UWORD(0xC400))})
    {
        writes = Set(change.first, change.second);
        // Both words are checked after each of the three changes, the frequency included, since a
        // change sends them again even when linking keeps their values.
        EXPECT_EQ(LastY(writes, C0 + 49), reduction) << change.first;
        EXPECT_EQ(LastY(writes, R0 + 1), response) << change.first;
        ExpectBand(2, 0xB000 + 7200, 0x7100, FX_BIQUAD_HIGH_SHELF);
        ExpectBand(3, 0xB000, 0x8000, FX_BIQUAD_BELL_0DB);
    }
    // Unlinked, channel 58's own settings come back.
    writes = Set(LINK, Step(0));
    // This is the word of step 30, set while linked: 699938 less 28 steps of about 10486. A
    // setting ignored under the link is therefore stored, not dropped.
    EXPECT_EQ(LastY(writes, C0 + 49), 406328u);
    ExpectBand(3, 0xC400, 0x8000, FX_BIQUAD_BELL_0DB);
}

// Transient designer

TEST_F(cFXDeesserTransientTest, TheTransientDesignerLoadsItsConstantsForBothChannels)
{
    const auto load = Load(0, IFX_TRANSIENT_DESIGNER, 0x8000);
    std::vector<sDSPWrite> expected =
        DeesserPointers({0, 0x920, 0x4000, 0x4000, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const std::vector<ULONG> constants = {0,          0x34A51, 0x221D,  0x181278, 0x221D, 0xA582, 0xFFFD4FE0, 0x4430,
                                          0xFFFD4FE0, 0x4430,  0x2A39A, 2912,     0x7194, 291,    0xFFFDFCBA, UNITY};
    for (ULONG channel = 0; channel < 2; ++channel)
        for (const sDSPWrite &w : YBlock(C0 + 16 * channel, constants))
            expected.push_back(w);
    // Words 0 to 8 and 9 to 17 start out identical. The first nine serve the attack and the next
    // nine the sustain; words 18 and 19 are the sustain levels, and 20 and 21 the pre-gain and
    // output gain.
    const std::vector<ULONG> rest = {0x116872, 0x3C0C1, 0x7F1A9F, 0x2A3AD, 0x66666,  0x1538F,  0x16BF,   0x6B020C,
                                     0x100000, 0x116872, 0x3C0C1, 0x7F1A9F, 0x2A3AD, 0x66666,  0x1538F,  0x16BF,
                                     0x6B020C, 0x100000, 0x1C8B43, 0x81385,  0x100000, 0x100000};
    for (ULONG channel = 0; channel < 2; ++channel)
        for (const sDSPWrite &w : YBlock(R0 + 22 * channel, rest))
            expected.push_back(w);
    // The comparison starts at the X engine control write and covers the constants alone. The
    // parameter writes that follow replace some of them, such as C0 + 10 and C0 + 13.
    EXPECT_EQ(From(load, {'X', 2, 0}, expected.size()), expected);
}

TEST_F(cFXDeesserTransientTest, EveryChangeWritesBothChannelsTwentyTwoWordsAndTheirSwitches)
{
    Load(0, IFX_TRANSIENT_DESIGNER, 0x8000);
    // Step(-1) is used because the load left step 0, and repeating that would write nothing.
    const auto writes = Set(PRE_GAIN, Step(-1));
    // Attack 0 (the boost set, word 0), sustain 0, gains 0 dB; "In" and
    // "Tran/Cont" at step 0, not linked.
    const std::vector<ULONG> channel = {0x276EA, 0x4052, 0xC0831, 0xEA8D,  0x66666, 0x89657, 0x7194, 0,
                                        0x100000, 0x276EA, 0x4052, 0xC0831, 0xEA8D, 0x66666, 0x89657, 0x7194,
                                        0,       0x100000, 0,      0x80000, 941211, 0x100000};
    std::vector<sDSPWrite> expected = YBlock(R0, channel);
    // A channel takes 22 words and four switch words, so one change makes 2 * 26 = 52 writes. The
    // switch order is compared as well, and it differs between the channels: C0 + 10 leads here,
    // while C0 + 16 leads for the second.
    for (const sDSPWrite &w : std::vector<sDSPWrite>{{'Y', C0 + 10, 17458}, {'Y', C0 + 13, 145}, {'Y', C0, 0},
                                                     {'Y', C0 + 15, 0}})
        expected.push_back(w);
    std::vector<ULONG> second = channel;
    // Only channel 67's pre-gain was changed, so word 20 is the one difference between the two
    // blocks of 22.
    second[20] = 0x100000;
    for (const sDSPWrite &w : YBlock(R0 + 22, second))
        expected.push_back(w);
    for (const sDSPWrite &w : std::vector<sDSPWrite>{{'Y', C0 + 16, 0}, {'Y', C0 + 31, 0}, {'Y', C0 + 26, 17458},
                                                     {'Y', C0 + 29, 145}})
        expected.push_back(w);
    EXPECT_EQ(writes, expected);
}

TEST_F(cFXDeesserTransientTest, TransientGainAttackAndSustainLaws)
{
    Load(0, IFX_TRANSIENT_DESIGNER, 0x8000);
    // Step 0 comes last because it is the loaded value and would not count as a change at the
    // start. Pre-gain and output gain share one law and land in words 20 and 21.
    const std::pair<int, ULONG> gains[] = {{-1, 941211}, {15, 5872025}, {0, 0x100000}};
    for (const auto &g : gains)
    {
        EXPECT_EQ(LastY(Set(PRE_GAIN, Step(g.first)), R0 + 20), g.second) << g.first;
        EXPECT_EQ(LastY(Set(OUTPUT_GAIN, Step(g.first)), R0 + 21), g.second) << g.first;
    }

    // Attack 0 and -1 both give a word of 0, with the boost and the cut
    // detector sets and their bases.
    auto writes = Set(ATTACK, Step(-1));
    EXPECT_EQ(LastY(writes, R0 + 7), 0u);
    EXPECT_EQ(LastY(writes, R0 + 0), 0x116872u);
    EXPECT_EQ(LastY(writes, R0 + 6), 0xDA6u);
    // The base of a cut is the gain word of the same step, 941211 for -1 as in the gain table
    // above. At step 0 it is 0x100000, the word for 0 dB.
    EXPECT_EQ(LastY(writes, R0 + 8), 941211u);
    writes = Set(ATTACK, Step(0));
    EXPECT_EQ(LastY(writes, R0 + 7), 0u);
    EXPECT_EQ(LastY(writes, R0 + 0), 0x276EAu);
    EXPECT_EQ(LastY(writes, R0 + 8), 0x100000u);
    // The law is not symmetric: fifteen steps up give 3505413, fifteen steps down only -1095078.
    EXPECT_EQ(LastY(Set(ATTACK, Step(15)), R0 + 7), 3505413u);
    EXPECT_EQ(LastY(Set(ATTACK, Step(-15)), R0 + 7), Word(-1095078));

    // Sustain: signal 0, 0.083576 and -0.083921 with their sets, levels
    // and sustain words.
    writes = Set(SUSTAIN, Step(-24));
    // The sustain word is the signal times 8388608: 0.083576 gives 701086, and -0.083921 gives
    // -703980. Its sign is opposite to the step's, and so is the choice of set: step -24 takes the
    // one starting with 0x276EA, which the attack uses at step 0.
    EXPECT_EQ(LastY(writes, R0 + 16), 701086u);
    EXPECT_EQ(LastY(writes, R0 + 9), 0x276EAu);
    EXPECT_EQ(LastY(writes, R0 + 18), Word(-103576));
    EXPECT_EQ(LastY(writes, R0 + 19), 467272u);
    writes = Set(SUSTAIN, Step(24));
    EXPECT_EQ(LastY(writes, R0 + 16), Word(-703980));
    EXPECT_EQ(LastY(writes, R0 + 9), 0x116872u);
    EXPECT_EQ(LastY(writes, R0 + 17), 941210u);
    EXPECT_EQ(LastY(writes, R0 + 18), 1876030u);
    // Nothing of channel 68 moved.
    EXPECT_EQ(LastY(writes, R0 + 22 + 16), 0u);
    writes = Set(SUSTAIN, Step(0));
    EXPECT_EQ(LastY(writes, R0 + 16), 0u);
    EXPECT_EQ(LastY(writes, R0 + 17), 0x100000u);
    EXPECT_EQ(LastY(writes, R0 + 18), 0u);
    EXPECT_EQ(LastY(writes, R0 + 19), 0x80000u);
}

TEST_F(cFXDeesserTransientTest, TransientSwitchesAndTheStereoLink)
{
    Load(0, IFX_TRANSIENT_DESIGNER, 0x8000);
    auto writes = Set(IN, Step(1));
    // "In" raises C0 + 10 from 17458 to 29076 and C0 + 13 from 145 to 291, while channel 68's C0 +
    // 26 keeps the value for step 0.
    EXPECT_EQ(LastY(writes, C0 + 10), 29076u);
    EXPECT_EQ(LastY(writes, C0 + 13), 291u);
    EXPECT_EQ(LastY(writes, C0 + 26), 17458u);
    // Channel 68's switch is turned on here so that the link below has something to override: its
    // word must fall back to 0, as channel 67's is still at step 0.
    writes = Set(SECOND + TRAN_CONT, Step(1));
    EXPECT_EQ(LastY(writes, C0 + 15), 0u);
    EXPECT_EQ(LastY(writes, C0 + 31), UNITY);

    Set(ATTACK, Step(7));
    Set(SUSTAIN, Step(-3));
    writes = Set(STEREO_LINK, Step(1));
    EXPECT_EQ(LastY(writes, C0 + 0), UNITY);
    EXPECT_EQ(LastY(writes, C0 + 16), UNITY);
    // Channel 68 copies channel 67, switches and "Tran/Cont" included.
    for (ULONG k = 0; k < 22; ++k)
        EXPECT_EQ(LastY(writes, R0 + 22 + k), LastY(writes, R0 + k)) << k;
    EXPECT_EQ(LastY(writes, C0 + 31), 0u);
    EXPECT_EQ(LastY(writes, C0 + 26), 29076u);
    EXPECT_EQ(LastY(writes, C0 + 29), 291u);
    // The first 26 writes are channel 67's 22 words and four switches, so the slice holds channel
    // 68's half.
    const std::vector<sDSPWrite> linked(writes.begin() + 26, writes.end());
    // Channel 68's own parameters change nothing that is written.
    const int changes[6] = {1, 1, 20, 1, 1, 0};
    for (int index = SECOND; index < SECOND + 6; ++index)
    {
        const auto again = Set(index, Step(changes[index - SECOND]));
        // Equal sizes are asserted first, as the slice below would otherwise start beyond the end
        // of an empty result.
        ASSERT_EQ(again.size(), writes.size()) << index;
        EXPECT_EQ(std::vector<sDSPWrite>(again.begin() + 26, again.end()), linked) << index;
    }
}
