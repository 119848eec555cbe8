// The speaker matrix's input modes, coefficient sets, channel delays and
// mutes and its crossover bands; the sub-harmonic synthesiser's levels and
// phase; the constants of the SDRAM test programs.
#include "RirizOdu/Core/FXProgramFixture.h"

#include "Support/TraceCollector.h"

using FXFixture::Only;
using FXFixture::sDSPWrite;

namespace
{
class cFXSpeakerMatrixTest : public cFXProgramTest
{
protected:
    // A stepped parameter moves 16 per step from 0x8000, so step 1 is 0x8010 and a plain 0x8000
    // selects step 0.
    static UWORD Step(int step) { return UWORD(0x8000 + 16 * step); }
    // Unit `fx`'s engine control word, then its pointer table slots 0...
    static std::vector<sDSPWrite> MatrixPointers(int fx, const std::vector<ULONG> &words, bool control = true)
    {
        std::vector<sDSPWrite> table;
        if (control)
            table.push_back({'X', fx & 1 ? 3u : 2u, 0});
        // Even units have their pointer table at X:0x240 and odd ones at X:0x270; the control word
        // follows the same split between X:2 and X:3.
        for (size_t k = 0; k < words.size(); ++k)
            table.push_back({'X', (fx & 1 ? 0x270u : 0x240u) + ULONG(k), words[k]});
        return table;
    }
    static ULONG LastX(const std::vector<sDSPWrite> &writes, ULONG address)
    {
        const std::vector<sDSPWrite> found = Only(writes, 'X', address);
        // NOT_WRITTEN keeps a missing write apart from a written 0, a value many of these words
        // really take.
        return found.empty() ? NOT_WRITTEN : found.back().mValue;
    }
    static void Append(std::vector<sDSPWrite> &to, const std::vector<sDSPWrite> &from)
    {
        to.insert(to.end(), from.begin(), from.end());
    }
    // Checks what the unit's equaliser stores for the band, not the DSP words. The gain must be
    // 0x8000 for filters and flat bands alike.
    void ExpectBand(UBYTE band, eFXBiquadType type, UWORD q, UWORD freq)
    {
        const sPEQValues values = mUnit->GetPEQBand(band);
        EXPECT_EQ(values.mType, type) << int(band);
        EXPECT_EQ(values.mQ, q) << int(band);
        EXPECT_EQ(values.mFreq, freq) << int(band);
        EXPECT_EQ(values.mGain, 0x8000) << int(band);
    }
    // A flat band is a bell without gain. Its frequency has no effect on the sound but is still
    // stored, which is why callers name the one they expect.
    void ExpectFlat(UBYTE first, UBYTE last, UWORD freq)
    {
        for (UBYTE band = first; band <= last; ++band)
            ExpectBand(band, FX_BIQUAD_BELL_0DB_SCALE_2, 0xB5, freq);
    }

    // `program` on a new unit `fx`, all parameter words 0x8000.
    std::vector<sDSPWrite> LoadFresh(int fx, ULONG program)
    {
        if (mDrivers[fx])
        {
            // The old driver goes before the load, and the pointer is cleared at once so that
            // nothing can reach the deleted object.
            Delete(mDrivers[fx]);
            mDrivers[fx] = nullptr;
        }
        return Load(fx, program, 0x8000);
    }

    // Bases of unit 1's blocks in Y memory. C0 and R0, used in the other tests, are those of unit
    // 0.
    static constexpr ULONG C1 = 0x290;
    static constexpr ULONG R1 = 0x890;
    static constexpr UWORD F_1K = 0x8F63;
    // Speaker matrix parameter indexes.
    static constexpr int INPUT = 0, COEFFICIENTS = 1, HPF_LR = 2, HPF_SUB = 3, LPF_SUB = 4, DELAY = 5, MUTE = 12,
                         XOVER = 19, SLOPE_LR = 20, SLOPE_SUB_HIGH = 21, SLOPE_SUB_LOW = 22;
};
} // namespace

// Speaker matrix

TEST_F(cFXSpeakerMatrixTest, LoadingTheMatrixClosesEveryGainThenOpensTheUnmutedChannels)
{
    const auto load = Load(1, IFX_SPEAKER_MATRIX, 0x8000);
    // No engine control word; slot 8 is cleared, then this unit's block.
    EXPECT_TRUE(Only(load, 'X', 3).empty());
    std::vector<sDSPWrite> expected =
        MatrixPointers(1, {1, 0x9B0, 0x2000, 0x6000, 0x8000, 0x0D00, 0x0DC0, 0, 0}, false);
    // Slot 8 lies at 0x270 + 8 = 0x278. It appears twice in the expected list, first as 0 with the
    // rest of the table and then with its final value.
    expected.push_back({'X', 0x278, 0x74});
    Append(expected, YBlock(C1, {0, 0x7147AE, 0xF147AE, 0x39BDA5, 0x39BDA5, 0xF147AE, 0x7147AE, 0, 0, 0, 0, 0, 0, 0,
                                 0}));
    // All 23 words are zeroed, the eight channel gains at R1 + 15 to R1 + 22 among them, so no
    // channel sounds while its delay is still being set up.
    Append(expected, YBlock(R1, std::vector<ULONG>(23, 0)));
    // Compares one unbroken run of writes starting at slot 0, so nothing may come in between.
    EXPECT_EQ(From(load, {'X', 0x270, 1}, expected.size()), expected);

    // Mutes at 0 open channels 0..6; channel 7 has no parameters and keeps
    // gain 0 and delay 0. Delay words above the range are kept at 0x0FFF.
    for (ULONG channel = 0; channel < 7; ++channel)
    {
        EXPECT_EQ(LastY(load, R1 + 15 + channel), UNITY) << channel;
        // The parameter word 0x8000 is above the range and ends up as the longest delay, 0x0FFF.
        EXPECT_EQ(LastY(load, C1 + 7 + channel), 0x0FFFu) << channel;
    }
    EXPECT_EQ(LastY(load, R1 + 22), 0u);
    EXPECT_EQ(LastY(load, C1 + 14), 0u);
    // Input mode 0 and the first coefficient set.
    EXPECT_EQ(LastY(load, C1), 0u);
    EXPECT_EQ(LastY(load, R1 + 8), UNITY);
    // The crossover switch, off, comes after the sections: all bands flat.
    ExpectFlat(0, 7, F_1K);
}

TEST_F(cFXSpeakerMatrixTest, InputModesAndCoefficientSets)
{
    Load(0, IFX_SPEAKER_MATRIX, 0x8000);
    // Each mode is a single word, and the set replaces it whole; going back to mode 0 clears it
    // again.
    EXPECT_EQ(Set(INPUT, Step(1)), YBlock(C0, {0x2222222}));
    EXPECT_EQ(Set(INPUT, Step(2)), YBlock(C0, {0x111111}));
    EXPECT_EQ(Set(INPUT, Step(0)), YBlock(C0, {0}));
    // This set has twelve mirrored coefficients and three zeros. The zeros must be written too, or
    // the end of a longer set loaded earlier would stay in use.
    EXPECT_EQ(Set(COEFFICIENTS, Step(1)),
              YBlock(R0, {0x771412, 0xEF65FE, 0x06BEE0, 0x2A6B51, 0x58F909, 0xED119D, 0xED119D, 0x58F909, 0x2A6B51,
                          0x06BEE0, 0xEF65FE, 0x771412, 0, 0, 0}));
    // All fifteen words are used here, mirrored around word 7.
    EXPECT_EQ(Set(COEFFICIENTS, Step(2)),
              YBlock(R0, {0x6B9C0F, 0xEC5048, 0x07212D, 0x43E426, 0x2EB1C4, 0xF4985F, 0xFC6DC6, 0x6A0C4A, 0xFC6DC6,
                          0xF4985F, 0x2EB1C4, 0x43E426, 0x07212D, 0xEC5048, 0x6B9C0F}));
}

TEST_F(cFXSpeakerMatrixTest, DelaysAreWrittenUnchangedAndMutesCloseTheirChannel)
{
    Load(0, IFX_SPEAKER_MATRIX, 0x8000);
    EXPECT_EQ(Set(DELAY, 0x0123), YBlock(C0 + 7, {0x0123}));
    EXPECT_EQ(Set(DELAY, 0x0FFF), YBlock(C0 + 7, {0x0FFF}));
    // Parameters and words run in step: DELAY + 6 is channel 6, whose delay sits at C0 + 7 + 6 =
    // C0 + 13, and MUTE + 6 likewise reaches R0 + 15 + 6 = R0 + 21.
    EXPECT_EQ(Set(DELAY + 6, 0x0456), YBlock(C0 + 13, {0x0456}));
    EXPECT_EQ(Set(MUTE, Step(1)), YBlock(R0 + 15, {0}));
    EXPECT_EQ(Set(MUTE + 6, Step(1)), YBlock(R0 + 21, {0}));
    EXPECT_EQ(Set(MUTE, Step(0)), YBlock(R0 + 15, {UNITY}));

    // Channel 7's handlers take their sub-types; others are traced.
    Writes(0);
    // No parameter leads to channel 7, so its handlers are called directly: mute sub-type 54
    // reaches R0 + 15 + 7 and delay sub-type 46 reaches C0 + 7 + 7.
    mDrivers[0]->SpkrMatrixChannelMutes(54);
    EXPECT_EQ(Only(Writes(0), 'Y', R0 + 22).size(), 1u);
    mDrivers[0]->SpkrMatrixDelayOffset(46);
    EXPECT_EQ(Only(Writes(0), 'Y', C0 + 14).size(), 1u);
    cTraceCollector traces;
    mDrivers[0]->SpkrMatrixDelayOffset(38);
    // 47 is one past the last delay sub-type and would land on the word after the delays. A
    // refused sub-type is traced in hexadecimal, so 47 appears as 0x2F.
    mDrivers[0]->SpkrMatrixDelayOffset(47);
    mDrivers[0]->SpkrMatrixChannelMutes(55);
    EXPECT_TRUE(Writes(0).empty());
    EXPECT_EQ(traces.Count("DelayChannel Type not selectable type 0x26"), 1);
    EXPECT_EQ(traces.Count("DelayChannel Type not selectable type 0x2F"), 1);
    EXPECT_EQ(traces.Count("MuteChannel Type not selectable type 0x37"), 1);
}

TEST_F(cFXSpeakerMatrixTest, CrossoverSlopesSetTheirSectionsBands)
{
    // The crossover switch stays off in this test, yet setting a frequency or a slope applies its
    // section at once.
    Load(0, IFX_SPEAKER_MATRIX, 0x8000);
    // Left/right, slope 1 at 1 kHz: a second-order Butterworth high-pass.
    Set(HPF_LR, F_1K);
    Set(SLOPE_LR, Step(1));
    // Q counts in 1/256, so 0xB5 is 181 / 256 = 0.707, the Butterworth value for a single
    // second-order section.
    ExpectBand(0, FX_BIQUAD_HPF_SCALE_2, 0xB5, F_1K);
    // The left/right section owns bands 0 to 3, the sub high-pass 4 and 5, and the sub low-pass 6
    // and 7. Bands a slope does not need must be flattened, or a steeper slope chosen before would
    // linger.
    ExpectFlat(1, 3, F_1K);
    // Sub high-pass, slope 3: fourth order from two sections at 0x6000.
    Set(HPF_SUB, 0x6000);
    Set(SLOPE_SUB_HIGH, Step(3));
    // 0x8A is 138 / 256 = 0.54 and 0x14E is 334 / 256 = 1.30, the two different Q values that make
    // a fourth-order Butterworth response.
    ExpectBand(4, FX_BIQUAD_HPF_SCALE_2, 0x8A, 0x6000);
    ExpectBand(5, FX_BIQUAD_HPF_SCALE_2, 0x14E, 0x6000);
    // Sub low-pass, slope 2: first order then second order with Q 1.
    Set(SLOPE_SUB_LOW, Step(2));
    // The sub low-pass frequency was not set here, so the band carries the 0x8000 of the load.
    ExpectBand(6, FX_BIQUAD_LPF_FIRST_ORDER_SCALE_2, 0x100, 0x8000);
    ExpectBand(7, FX_BIQUAD_LPF_NO_FLOOR_SCALE_2, 0x100, 0x8000);
    // Slope 0 uses one band; the other goes back flat at its stored 1 kHz.
    Set(SLOPE_SUB_LOW, Step(0));
    ExpectBand(6, FX_BIQUAD_LPF_FIRST_ORDER_SCALE_2, 0x100, 0x8000);
    ExpectFlat(7, 7, F_1K);
    // Each band is handed to the DSP.
    EXPECT_FALSE(Only(Set(SLOPE_LR, Step(5)), 'X', 0xB00).empty());
    // Slope 5 puts two equal sections of Q 0.707 in series, which is a fourth-order Linkwitz-Riley
    // filter, unlike the unequal pair of slope 3 above.
    ExpectBand(0, FX_BIQUAD_HPF_SCALE_2, 0xB5, F_1K);
    ExpectBand(1, FX_BIQUAD_HPF_SCALE_2, 0xB5, F_1K);
}

TEST_F(cFXSpeakerMatrixTest, AFrequencyAtTheEndOfItsRangeTurnsItsFilterOff)
{
    Load(0, IFX_SPEAKER_MATRIX, 0x8000);
    // A steep slope is chosen first, so that turning the filter off has more than one band to
    // flatten.
    Set(SLOPE_LR, Step(5));
    Set(HPF_LR, 0x2253);
    // The bands go flat at 0x4197, neither at the end value just set nor at the 1 kHz that an
    // unused band shows elsewhere.
    ExpectFlat(0, 3, 0x4197);
    Set(SLOPE_SUB_HIGH, Step(4));
    Set(HPF_SUB, 0x2253);
    ExpectFlat(4, 5, 0x4197);
    // A low-pass is off at the top of its range, where a high-pass is off at the bottom.
    Set(LPF_SUB, 0xDD2E);
    ExpectFlat(6, 7, 0xCB2E);
    // Just inside the range the filters come back.
    Set(LPF_SUB, 0xDD2D);
    ExpectBand(6, FX_BIQUAD_LPF_FIRST_ORDER_SCALE_2, 0x100, 0xDD2D);
    // One step above the off value is enough. The slope was kept while the filter was off, so band
    // 0 has its Q back without a new slope being set.
    Set(HPF_LR, 0x2254);
    ExpectBand(0, FX_BIQUAD_HPF_SCALE_2, 0xB5, 0x2254);
}

TEST_F(cFXSpeakerMatrixTest, TheCrossoverSwitchFlattensOrReappliesEverySection)
{
    Load(0, IFX_SPEAKER_MATRIX, 0x8000);
    Set(HPF_LR, 0x7000);
    Set(SLOPE_LR, Step(1));
    Set(SLOPE_SUB_LOW, Step(1));
    // Step 1 switches the crossover on and works through all sections, whichever of them were
    // changed.
    Set(XOVER, Step(1));
    ExpectBand(0, FX_BIQUAD_HPF_SCALE_2, 0xB5, 0x7000);
    // This section was not touched after the load, so the switch alone brings its filter: slope 0
    // at the loaded 0x8000, a first-order high-pass.
    ExpectBand(4, FX_BIQUAD_HPF_FIRST_ORDER_SCALE_2, 0x100, 0x8000);
    ExpectBand(6, FX_BIQUAD_LPF_NO_FLOOR_SCALE_2, 0xB5, 0x8000);
    ExpectFlat(7, 7, F_1K);
    Set(XOVER, Step(0));
    // Off flattens the bands of all three sections at 1 kHz.
    ExpectFlat(0, 7, F_1K);
}

TEST_F(cFXSpeakerMatrixTest, EveryUnitWritesItsOwnBlockToSlotEight)
{
    // The block is 0x70 + 4 * (unit mod 4): unit 5 gives 0x74 and unit 15 gives 0x7C. Units four
    // apart share a number, while the table address depends on odd or even alone.
    const std::pair<int, ULONG> cases[] = {{0, 0x70}, {1, 0x74}, {2, 0x78}, {3, 0x7C}, {5, 0x74},
                                           {9, 0x74}, {12, 0x70}, {15, 0x7C}};
    cTraceCollector traces;
    for (const auto &c : cases)
    {
        const auto load = Load(c.first, IFX_SPEAKER_MATRIX, 0x8000);
        EXPECT_EQ(LastX(load, (c.first & 1 ? 0x270u : 0x240u) + 8), c.second) << c.first;
    }
    // Even the high unit numbers are mapped, not reported as out of range.
    EXPECT_EQ(traces.Count("invalid fx num"), 0);
}

// Sub-harmonic synthesiser

TEST_F(cFXSpeakerMatrixTest, TheSubHarmonicSynthLoadsItsConstants)
{
    const auto load = Load(0, IFX_SUB_HARMONIC_SYNTH, 0x8000);
    std::vector<sDSPWrite> expected = MatrixPointers(0, {0, 0x920, 0, 0, 0x0C80, 0x0D80, 0, 0});
    Append(expected, YBlock(C0, {0, 0, 0, 0}));
    // The first word belongs to phase type 0, and the two level words start closed.
    Append(expected, YBlock(R0, {0x800000, 0xC50000, 0, 0}));
    EXPECT_EQ(From(load, {'X', 2, 0}, expected.size()), expected);
    // Both levels at step 1 (off), phase type 0.
    EXPECT_EQ(LastY(load, R0 + 2), 0u);
    EXPECT_EQ(LastY(load, R0 + 3), 0u);
    // The phase type also chooses band 5's frequency, and this is the one for type 0.
    EXPECT_EQ(mUnit->GetPEQBand(5).mFreq, 0x3A76);
}

TEST_F(cFXSpeakerMatrixTest, SubHarmonicLevelsFollowTheirTable)
{
    Load(0, IFX_SUB_HARMONIC_SYNTH, 0x8000);
    // Each case differs from the one before: an unchanged word is no change.
    const std::pair<int, ULONG> cases[] = {{2, Gain(-12800)}, {9, Gain(-5120)}, {20, UNITY}, {1, 0}};
    // The table is not evenly spaced: from step 2 to 9 it rises by about 1097 per step, from step
    // 9 to 15 by 512. Step 1 is a true 0 and not a low gain.
    for (const auto &c : cases)
    {
        EXPECT_EQ(LastY(Set(1, Step(c.first)), R0 + 2), c.second) << c.first;
        // The second level parameter uses the same table for the next word.
        EXPECT_EQ(LastY(Set(2, Step(c.first)), R0 + 3), c.second) << c.first;
    }
    // The input bell and the harmonic frequency move their bands only.
    auto writes = Set(0, 0x8040);
    EXPECT_EQ(LastY(writes, R0 + 2), NOT_WRITTEN);
    // 0x8040 is step 4, and each step is worth 0x100 of gain, hence 0x8400.
    EXPECT_EQ(mUnit->GetPEQBand(0).mGain, 0x8400);
    writes = Set(3, 0x5000);
    EXPECT_EQ(LastY(writes, R0 + 3), NOT_WRITTEN);
    EXPECT_EQ(mUnit->GetPEQBand(6).mFreq, 0x5000);
}

TEST_F(cFXSpeakerMatrixTest, InvertedPhaseDropsTheInfraLevelAndMovesBandFive)
{
    Load(0, IFX_SUB_HARMONIC_SYNTH, 0x8000);
    // Opens the level to unity first, so that its drop to 0 below can be seen.
    Set(1, Step(20));
    auto writes = Set(4, Step(1));
    EXPECT_EQ(LastY(writes, R0 + 0), UNITY);
    EXPECT_EQ(LastY(writes, R0 + 2), 0u);
    EXPECT_EQ(mUnit->GetPEQBand(5).mFreq, 0x4A54);
    // A level set while the phase is inverted writes 0 again and must not open the word.
    EXPECT_EQ(LastY(Set(1, Step(15)), R0 + 2), 0u);
    writes = Set(4, Step(0));
    EXPECT_EQ(LastY(writes, R0 + 0), 0x800000u);
    // The level comes back as that of step 15, chosen during the inversion, and not as the unity
    // it had before.
    EXPECT_EQ(LastY(writes, R0 + 2), Gain(-2048));
    EXPECT_EQ(mUnit->GetPEQBand(5).mFreq, 0x3A76);
}

// SDRAM tests

TEST_F(cFXSpeakerMatrixTest, TheSDRAMTestsWriteTheirColumns)
{
    struct sCase
    {
        ULONG mProgram;
        // Pointer table from slot 0 on. Its length differs between the programs, from 8 to 15
        // slots, so a slot too many or too few fails.
        std::vector<ULONG> mWords;
        std::vector<ULONG> mY;
    };
    const sCase cases[] = {
        {IFX_SDRAM_TEST, {0, 0, 0x40000, UNITY, 0, 0, 0, 0, 0}, {1, 0}},
        {IFX_SDRAM_TEST_V2, {0, 0, 0x40000, UNITY, 0, 0, 0, 0}, {1, 0}},
        {IFX_SDRAM_TEST_V3, {0, 0, 0x40000, UNITY, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0}},
        {IFX_SDRAM_TEST_V4, {0, 0, 0x40000, UNITY, 0, 0, 0, 0, 0, 0, 0, 0, 0x40000, 0x7FFFF, 0}, {1, 0, 0, 0}},
    };
    for (const sCase &c : cases)
    {
        // All four programs run on unit 0, so each gets a new driver and nothing is left over from
        // the one before.
        const auto load = LoadFresh(0, c.mProgram);
        std::vector<sDSPWrite> expected = MatrixPointers(0, c.mWords);
        Append(expected, YBlock(C0, c.mY));
        EXPECT_EQ(From(load, {'X', 2, 0}, expected.size()), expected) << c.mProgram;
    }
}

TEST_F(cFXSpeakerMatrixTest, SDRAMTestV4UsesEachUnitsOwnArea)
{
    // The area starts at 0x40000 * (1 + unit mod 4): unit 12 gives 0x40000, unit 5 gives 0x80000
    // and unit 15 gives 0x100000.
    const std::pair<int, ULONG> cases[] = {{5, 0x80000}, {9, 0x80000}, {12, 0x40000}, {15, 0x100000}};
    cTraceCollector traces;
    for (const auto &c : cases)
    {
        const auto load = LoadFresh(c.first, IFX_SDRAM_TEST_V4);
        const ULONG table = c.first & 1 ? 0x270 : 0x240;
        EXPECT_EQ(LastX(load, table + 2), c.second) << c.first;
        EXPECT_EQ(LastX(load, table + 12), c.second) << c.first;
        // Slot 13 is the last address of the area, not the one after it. Each area is 0x40000
        // words long, so unit 15 ends at 0x13FFFF and neighbouring areas do not overlap.
        EXPECT_EQ(LastX(load, table + 13), c.second + 0x3FFFF) << c.first;
    }
    EXPECT_EQ(traces.Count("invalid fx num"), 0);
    // The earlier versions always start at the first area.
    for (ULONG program : {ULONG(IFX_SDRAM_TEST), ULONG(IFX_SDRAM_TEST_V2), ULONG(IFX_SDRAM_TEST_V3)})
        EXPECT_EQ(LastX(LoadFresh(5, program), 0x272), 0x40000u) << program;
}
