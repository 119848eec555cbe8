// The modulation programs' words: the constant blocks of a load, the LFO,
// delay, mode, pan and voice words, the flanger's shelves and the phaser's
// depth, offset, filters and feedback.
#include "RirizOdu/Core/FXProgramFixture.h"

#include "Support/TraceCollector.h"

using FXFixture::Only;
using FXFixture::sDSPWrite;

namespace
{
// Adds nothing to the fixture; it gives these tests a suite name of their own.
class cFXModulationTest : public cFXProgramTest
{
};

} // namespace

TEST_F(cFXModulationTest, LoadingTheFlangerOnAnOddUnitWritesItsConstantsThenEveryParameterOnce)
{
    // Step parameters count 16 to the step from 0x8000, so 0x8010 is step 1 and 0x8140 is step 20.
    const auto load = Load(1, IFX_FLANGER, 0x8010);
    std::vector<sDSPWrite> expected = {{'X', 3, 0},          {'X', 0x270, 1},      {'X', 0x271, 0x9B0},
                                       {'X', 0x272, 0x2000}, {'X', 0x273, 0x6000}, {'X', 0x274, 0x8000},
                                       {'X', 0x275, 0x0D00}, {'X', 0x276, 0x0DC0}, {'X', 0x277, 0x1800},
                                       {'X', 0x278, 0x8000}, {'X', 0x279, 0},      {'X', 0x27A, 0},
                                       {'X', 0x27B, 0},      {'X', 0x27C, 0}};
    // The C and R blocks of unit 1 lie 0x90 above those of unit 0: 0x290 and 0x890.
    for (const sDSPWrite &w : YBlock(0x290, {0, UNITY, 0, UNITY, 512, 0x400000, 512, 0, 512, 256, 0, 48, 0, 336, 0,
                                             48, 0, 0, 0}))
        expected.push_back(w);
    // The first four R words go to Y and X alike, each pair of words in Y before its copy in X.
    for (const sDSPWrite &w : std::vector<sDSPWrite>{{'Y', 0x890, 0x200000},
                                                     {'Y', 0x891, 2048},
                                                     {'X', 0x890, 0x200000},
                                                     {'X', 0x891, 2048},
                                                     {'Y', 0x892, 0x200000},
                                                     {'Y', 0x893, 512},
                                                     {'X', 0x892, 0x200000},
                                                     {'X', 0x893, 512}})
        expected.push_back(w);
    for (const sDSPWrite &w : YBlock(0x894, {0x10000, UNITY, 0, 0, 0, 0, 0, 0, UNITY, 0, UNITY, 0, UNITY, 0, 0,
                                             UNITY, 0, 0x5A8240, 0x5A8240, 0}))
        expected.push_back(w);
    // The load is compared from the first constant on as one sequence, so a word out of order
    // fails as much as a wrong one.
    EXPECT_EQ(From(load, {'X', 3, 0}, expected.size()), expected);

    // Predelay step 1 sets the shelves first, then the delays: 12 samples,
    // depth 14, width 33.
    EXPECT_EQ(Only(load, 'Y', 0x299), (std::vector<sDSPWrite>{{'Y', 0x299, 256}, {'Y', 0x299, 12}}));
    const sPEQValues low = mUnit->GetPEQBand(0);
    const sPEQValues high = mUnit->GetPEQBand(1);
    EXPECT_EQ(low.mType, FX_BIQUAD_LOW_SHELF);
    // 0x7600 lies 2560 below 0x8000, which is -10 dB.
    EXPECT_EQ(low.mGain, 0x7600);
    EXPECT_EQ(low.mFreq, 0xA72E);
    EXPECT_EQ(high.mType, FX_BIQUAD_HIGH_SHELF);
    EXPECT_EQ(high.mGain, 0x8000);
    EXPECT_EQ(high.mFreq, 0xB92E);
    // One depth word, then 36 shelf words, which are six mailbox passes of six, then the six delay
    // words.
    const auto delays = From(load, {'Y', 0x89D, 14}, 1 + 36 + 6);
    ASSERT_EQ(delays.size(), 43u);
    EXPECT_EQ(Only(delays, 'X', 0xB00).size(), 6u);
    // The delays build on each other: 12 + 14 / 2 = 19 is the middle of the first sweep, 12 + 33 =
    // 45 starts the second voice, and 45 + 7 = 52 is its middle.
    EXPECT_EQ(std::vector<sDSPWrite>(delays.begin() + 37, delays.end()),
              (std::vector<sDSPWrite>{{'Y', 0x299, 12},
                                      {'Y', 0x29B, 480},
                                      {'Y', 0x2A1, 19},
                                      {'Y', 0x29D, 45},
                                      {'Y', 0x29F, 520},
                                      {'Y', 0x2A2, 52}}));
    // LFO at 0.05 Hz, the first shape, phase split 1, regeneration off, mode
    // 0, pan at 0.05 Hz without depth, manual LFO at its end.
    EXPECT_EQ(Only(load, 'Y', 0x891).back().mValue, 53u);
    EXPECT_EQ(LastY(load, 0x294), 17u);
    // The shape step picks one word from R+5 on, so step 1 sets R+6.
    EXPECT_EQ(LastY(load, 0x896), UNITY);
    EXPECT_EQ(LastY(load, 0x89C), UNITY);
    EXPECT_EQ(LastY(load, 0x8A4), 0u);
    EXPECT_EQ(LastY(load, 0x8A5), 0x5A8279u);
    EXPECT_EQ(LastY(load, 0x893), 53u);
    EXPECT_EQ(LastY(load, 0x894), 0u);
    EXPECT_EQ(LastY(load, 0x89A), 0u);
}

TEST_F(cFXModulationTest, AFlangerPredelayOutsideTheShelvingStepsUses19SamplesAndLeavesThePEQ)
{
    Load(0, IFX_FLANGER, 0x8010);
    cTraceCollector traces;
    // Step 4 has no entry. The delays are still written, with the fallback and half the depth of
    // 14 on top, but the mailbox stays quiet and the shelves keep the values of step 1.
    const auto writes = Set(11, 0x8040);
    EXPECT_EQ(traces.Count("no flanger predelay defined for Param = 4"), 1);
    EXPECT_TRUE(Only(writes, 'X', 0xB00).empty());
    EXPECT_EQ(LastY(writes, C0 + 9), 19u);
    EXPECT_EQ(LastY(writes, C0 + 17), 19u + 7u);
    EXPECT_EQ(mUnit->GetPEQBand(0).mGain, 0x7600);
    // Step 2: both shelves at -10 dB, the low one at 200 Hz.
    Set(11, 0x8020);
    EXPECT_EQ(mUnit->GetPEQBand(0).mFreq, 0x6597);
    EXPECT_EQ(mUnit->GetPEQBand(1).mGain, 0x7600);
}

TEST_F(cFXModulationTest, LFOSpeedFollowsTheTableOfTheProgramsSubType)
{
    struct sCase
    {
        ULONG mProgram;
        UWORD mWord;
        ULONG mIncrement, mRate;
    };
    // The second word fits the frequency times 2^24 / 48000, cut to an integer: 0.05 Hz gives 17
    // and 4 Hz gives 1398. The first is about pi times the second. The same step stands for a
    // different speed in different programs.
    const sCase cases[] = {
        {IFX_FLANGER, 0x8010, 53, 17},          {IFX_FLANGER, 0x8140, 4391, 1398},
        {IFX_CHORUS, 0x8020, 108, 34},          {IFX_CHORUS, 0x8140, 2195, 699},
        {IFX_SYMPHONIC_CHORUS, 0x8140, 877, 279}, {IFX_PHASER, 0x8010, 108, 34},
        {IFX_PHASER, 0x8140, 10979, 3495},
    };
    for (const sCase &c : cases)
    {
        // Loads at step 8, so that each row's word is a real change.
        Load(0, c.mProgram, 0x8080);
        const auto writes = Set(2, c.mWord);
        EXPECT_EQ(writes, (std::vector<sDSPWrite>{{'Y', R0 + 1, c.mIncrement}, {'Y', C0 + 4, c.mRate}}))
            << c.mProgram << " " << c.mWord;
        // The driver is deleted and its slot cleared, so that the next program loads on a fresh
        // unit.
        Delete(mDrivers[0]);
        mDrivers[0] = nullptr;
    }
}

TEST_F(cFXModulationTest, TheTremoloHasNoSpeedTableAndRunsAt005Hz)
{
    cTraceCollector traces;
    const auto load = Load(0, IFX_TREMOLO, 0x8010);
    // Sub type 0 matches no speed table; the load reports it once and carries on with the slowest
    // speed.
    EXPECT_EQ(traces.Count("no Speed type selected 0x0"), 1);
    EXPECT_EQ(LastY(load, R0 + 1), 53u);
    EXPECT_EQ(LastY(load, C0 + 4), 17u);
    // Its shorter blocks: C+0 .. C+8 and R+4 .. R+11.
    auto constants = From(load, {'Y', C0, 0}, 9);
    EXPECT_EQ(constants, YBlock(C0, {0, UNITY, 0, UNITY, 512, 0x400000, 512, 0, 512}));
    EXPECT_EQ(From(load, {'Y', R0 + 4, 0x10000}, 8), YBlock(R0 + 4, {0x10000, UNITY, 0, 0, 0, 0, UNITY, 0}));
    // The tremolo gets no delay words, so its constants end at C+8.
    EXPECT_TRUE(Only(load, 'Y', C0 + 9).empty());
    // R+23 is only cleared with the ramped block.
    EXPECT_EQ(Only(load, 'Y', R0 + 23).size(), 1u);
}

TEST_F(cFXModulationTest, DelayPointersComeFromDepthPredelayAndWidth)
{
    struct sCase
    {
        ULONG mProgram;
        ULONG mDepth;
        // C+9, C+11, C+17, C+13, C+15, C+18
        ULONG mWords[6];
    };
    // Every step at its lowest: depth step 1, width 0, predelay step 1.
    const sCase cases[] = {
        // The doubler is 144 samples wide at width 0.
        {IFX_DOUBLER, 4, {480, 480, 482, 624, 520, 626}},
        {IFX_FLANGER, 14, {12, 480, 19, 12, 520, 19}},
        {IFX_CHORUS, 72, {384, 480, 420, 384, 520, 420}},
        {IFX_SYMPHONIC_CHORUS, 72, {72, 48, 108, 72, 72, 108}},
    };
    for (const sCase &c : cases)
    {
        const auto load = Load(0, c.mProgram, 0x8000);
        EXPECT_EQ(LastY(load, R0 + 13), c.mDepth) << c.mProgram;
        // In the order of mWords. C+17 is C+9 plus half the depth, C+13 is C+9 plus the width, and
        // C+18 is C+13 plus half the depth. For the doubler: 480 + 2 = 482, 480 + 144 = 624 and
        // 624 + 2 = 626.
        const ULONG offsets[6] = {9, 11, 17, 13, 15, 18};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(LastY(load, C0 + offsets[i]), c.mWords[i]) << c.mProgram << " C+" << offsets[i];
        Delete(mDrivers[0]);
        mDrivers[0] = nullptr;
    }
    // The chorus at width 1 is 480 samples wide; the doubler's predelay and
    // depth at step 20.
    Load(0, IFX_CHORUS, 0x8000);
    EXPECT_EQ(LastY(Set(4, 0x8010), C0 + 13), 384u + 480u);
    Delete(mDrivers[0]);
    mDrivers[0] = nullptr;
    Load(0, IFX_DOUBLER, 0x8000);
    Set(3, 0x8140);
    const auto writes = Set(5, 0x8140);
    // 4320 samples are 90 ms at 48 kHz.
    EXPECT_EQ(LastY(writes, C0 + 9), 4320u);
    // The width is still at its lowest, 144 samples; 792 is half of the new depth.
    EXPECT_EQ(LastY(writes, C0 + 18), 4320u + 144u + 792u);
}

TEST_F(cFXModulationTest, ModeZeroKeepsTheRegenerationWhileModesOneAndTwoClearIt)
{
    // Regeneration step 9 is -4 dB; the flanger's mode is fixed at 0.
    const auto flanger = Load(0, IFX_FLANGER, 0x8090);
    EXPECT_EQ(LastY(flanger, R0 + 20), Gain(-1024));
    // The mode raises a word of its own: R+18 here for mode 0, R+19 for the doubler's mode 2.
    EXPECT_EQ(LastY(flanger, R0 + 18), UNITY);
    EXPECT_EQ(LastY(flanger, R0 + 19), 0u);
    // 0x5A8279 is 0.7071 of full scale, about -3 dB.
    EXPECT_EQ(LastY(flanger, R0 + 21), 0x5A8279u);
    Delete(mDrivers[0]);
    mDrivers[0] = nullptr;
    // The chorus runs mode 1, the doubler mode 2.
    const auto chorus = Load(0, IFX_CHORUS, 0x8090);
    // The load asked for -4 dB here too, so the zero comes from the mode and not from the
    // parameter.
    EXPECT_EQ(LastY(chorus, R0 + 20), 0u);
    EXPECT_EQ(LastY(chorus, R0 + 21), UNITY);
    Delete(mDrivers[0]);
    mDrivers[0] = nullptr;
    const auto doubler = Load(0, IFX_DOUBLER, 0x8090);
    EXPECT_EQ(LastY(doubler, R0 + 19), UNITY);
    EXPECT_EQ(LastY(doubler, R0 + 20), 0u);
    EXPECT_EQ(LastY(doubler, R0 + 21), 0x5A8279u);
    EXPECT_EQ(LastY(doubler, R0 + 22), 0x5A8279u);
}

TEST_F(cFXModulationTest, ShapePhaseVoicesPanAndManualLFO)
{
    Load(0, IFX_CHORUS, 0x8000);
    // Shape 3: all five cleared, then the fourth set.
    EXPECT_EQ(Set(0, 0x8030), (std::vector<sDSPWrite>{{'Y', R0 + 5, 0},
                                                      {'Y', R0 + 6, 0},
                                                      {'Y', R0 + 7, 0},
                                                      {'Y', R0 + 8, 0},
                                                      {'Y', R0 + 9, 0},
                                                      {'Y', R0 + 8, UNITY}}));
    // The selector words are cleared before the chosen one is set, so two are never on together.
    EXPECT_EQ(Set(1, 0x8010), (std::vector<sDSPWrite>{{'Y', R0 + 11, 0}, {'Y', R0 + 12, 0}, {'Y', R0 + 12, UNITY}}));
    // 0x600000 is 0.75 of full scale in all four words; with the parameter at 0 they go back to
    // full and nothing in turn.
    EXPECT_EQ(Set(5, 0x8010), YBlock(R0 + 14, {0x600000, 0x600000, 0x600000, 0x600000}));
    EXPECT_EQ(Set(5, 0x8000), YBlock(R0 + 14, {UNITY, 0, UNITY, 0}));
    // Pan at 4 Hz, 6 dB deep.
    Set(8, 0x8140);
    // The depth word is one minus the gain: -6 dB is about 0.501, leaving 0.499. Changing the
    // depth writes the speed word again as well, 4391 being the 4 Hz increment.
    EXPECT_EQ(Set(9, 0x8600), (std::vector<sDSPWrite>{{'Y', R0 + 3, 4391}, {'Y', R0 + 4, UNITY - Gain(-1536)}}));
    Delete(mDrivers[0]);
    mDrivers[0] = nullptr;
    Load(0, IFX_FLANGER, 0x8000);
    // The words fit (1 - value / 256) squared, less one unit. For 64 that is 0.75 * 0.75 = 0.5625,
    // and 0.5625 * 8388608 - 1 = 4718591; 0 gives full scale.
    EXPECT_EQ(Set(12, 128), (std::vector<sDSPWrite>{{'Y', R0 + 10, 2097151}}));
    EXPECT_EQ(Set(12, 64), (std::vector<sDSPWrite>{{'Y', R0 + 10, 4718591}}));
    EXPECT_EQ(Set(12, 0), (std::vector<sDSPWrite>{{'Y', R0 + 10, 8388607}}));
}

TEST_F(cFXModulationTest, ThePhaserSharesDepthAndOffsetAndKeepsItsOwnFeedbackWord)
{
    const auto load = Load(0, IFX_PHASER, 0x8000);
    EXPECT_EQ(From(load, {'Y', C0, 0}, 19), YBlock(C0, {0, UNITY, 0, UNITY, 512, 0x400000, 512, 0, 512, 0x100000,
                                                         UNITY, 16, 16, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(From(load, {'Y', R0 + 4, 0x10000}, 20),
              YBlock(R0 + 4, {0x10000, 0, 0, 0, UNITY, 0, 0, 0, UNITY, 0, 0, 0x7D8000, 0, 0x400000, 0, 0, 0, 0, 0, 0}));
    // The fixed distortion gains: -3 dB and 0 dB.
    EXPECT_EQ(LastY(load, C0 + 9), Gain(-768));
    EXPECT_EQ(LastY(load, C0 + 10), UNITY);
    // Depth 512 with offset 3: e = 259, f = 126.5.
    EXPECT_EQ(Set(14, 0xA000), (std::vector<sDSPWrite>{{'Y', R0 + 13, 259 * 16384}, {'Y', R0 + 14, 4145152}}));
    // Depth 100 with offset 300: within range, f negative.
    Set(14, 0x8640);
    // The sweep is 250 .. 350 and needs no cut: the width stays 100 and f is 256 - 300 = -44. A
    // change of offset alone still writes both words.
    EXPECT_EQ(Set(15, 0x92C0),
              (std::vector<sDSPWrite>{{'Y', R0 + 13, 100 * 16384}, {'Y', R0 + 14, Word(-44 * 32768)}}));
    EXPECT_EQ(Set(12, 0x8030), (std::vector<sDSPWrite>{{'Y', C0 + 11, 5}, {'Y', C0 + 12, 1}}));
    const auto regeneration = Set(7, 0x8090);
    // The feedback is the single write, at R+17 and not at the R+20 of the delay programs.
    EXPECT_EQ(regeneration, (std::vector<sDSPWrite>{{'Y', R0 + 17, Gain(-1024)}}));
    // Its LFO shape has four steps.
    EXPECT_EQ(LastY(Set(0, 0x8030), R0 + 8), UNITY);
}
