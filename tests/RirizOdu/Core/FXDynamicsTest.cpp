// The dynamics programs' words: the dynamic EQ's thresholds, slopes,
// release sets, band filters, bypass, trim and side chain, and the
// compressors' detector types, ratios, gains, crossovers, knee and trim.
#include "RirizOdu/Core/FXProgramFixture.h"

#include "AES-Standards/ValueConversions.h"
#include "RirizOdu/Core/FXParameterSteps.h"
#include "Support/TraceCollector.h"

using FXFixture::Only;
using FXFixture::sDSPWrite;

namespace
{
// Each test loads one program into unit 0, sends parameter words by index and checks the recorded
// DSP writes or the unit's stored PEQ bands. Comparing whole vectors fixes the order and the
// number of writes, while LastY looks only at the final value at an address. A parameter word is
// 0x8000 plus 16 per step, so tests pick a load word that differs from the words they send later.
// Bands own 21 consecutive Y words each, and the tests name those words by band and offset. A test
// that loads a second program deletes the first driver beforehand.
class cFXDynamicsTest : public cFXProgramTest
{
protected:
    // Band b's word k of the dynamics block of unit 0.
    static ULONG D(ULONG band, ULONG k) { return 0x500 + 21 * band + k; }
    // The writes among `writes` that land in band b's words.
    static int BandWrites(const std::vector<sDSPWrite> &writes, ULONG band)
    {
        int count = 0;
        // Both ends are inclusive: band 0 covers 0x500 to 0x514 and band 1 starts at 0x515.
        // Repeated writes to one address each count, so the result is a number of writes and not
        // of distinct words.
        for (const sDSPWrite &w : writes)
            count += w.mMemory == 'Y' && w.mAddress >= D(band, 0) && w.mAddress <= D(band, 20) ? 1 : 0;
        return count;
    }
};


// Builds the expected head of a program load: a 0 to X:2, then the values at consecutive X
// addresses from 0x240. The 13 values used by the tests here end at 0x24C.
std::vector<sDSPWrite> PointerTable(const std::vector<ULONG> &values)
{
    std::vector<sDSPWrite> table = {{'X', 2, 0}};
    for (size_t k = 0; k < values.size(); ++k)
        table.push_back({'X', 0x240 + ULONG(k), values[k]});
    return table;
}
} // namespace

// Dynamic EQ

TEST_F(cFXDynamicsTest, TheDynamicEQLoadsItsPointerTableAndBandBlocks)
{
    const auto load = Load(0, IFX_DYNAMIC_EQ_4, 0x8000);
    std::vector<sDSPWrite> expected = PointerTable({0, 0x920, 0x514, 0x210, 0x500, 0xC80, 0xD80, 0, 0, 0, 0, 0, 0});
    // Offsets 4 to 11 hold the side chain's input words; the side chain test expects the same 16,
    // 17 pairs again when it switches back to step 0.
    for (const sDSPWrite &w : YBlock(C0, {0, 0, 0, 0, 16, 17, 16, 17, 16, 17, 16, 17, 0, 0, 0, 0, 0, 0, 0, 0}))
        expected.push_back(w);
    expected.push_back({'Y', R0 + 8, 0});
    // The four blocks differ only in word 18, which rises by 64 per band: 0x4000, 0x4040, 0x4080,
    // 0x40C0.
    for (ULONG b = 0; b < 4; ++b)
        for (const sDSPWrite &w : YBlock(D(b, 0), {0, 0, 60, 0xDB289D, 0xEF5DBB, 0, 0, 0x900000, 0, 0xC00000, 0x5000, 0,
                                                   128, 0xC00000, 0xC00000, 0, 0x100000, 2, 0x4000 + 64 * b, 0, 0}))
            expected.push_back(w);
    // Only the constants are compared in full: 14 pointer writes, 20 at C0, one at R0 + 8 and 84
    // band words, 119 in all. Words that parameters set afterwards, such as the threshold, are
    // checked below through their last value.
    EXPECT_EQ(From(load, {'X', 2, 0}, expected.size()), expected);

    // Width step 0: band 0 an all-pass low-pass, band 3 an all-pass
    // high-pass, the middle two band filters, all with Q word 148.
    const eFXBiquadType types[4] = {FX_BIQUAD_ALLPASS_LPF, FX_BIQUAD_ALLPASS_BPF, FX_BIQUAD_ALLPASS_BPF,
                                    FX_BIQUAD_ALLPASS_HPF};
    for (UBYTE b = 0; b < 4; ++b)
    {
        EXPECT_EQ(mUnit->GetPEQBand(b).mType, types[b]) << int(b);
        EXPECT_EQ(mUnit->GetPEQBand(b).mQ, 148) << int(b);
    }
    // Threshold 0 dB, not bypassed, trim 0 dB.
    EXPECT_EQ(LastY(load, D(2, 3)), Word(-1086495));
    EXPECT_EQ(LastY(load, R0 + 8), Gain(-3082));
}

// The word falls by about 60361 per dB below +18 dB. 0x8120 is step 18 and gives 0; 0x8000 is 0
// dB, 18 dB below, and gives -1086495; 0x7CE0 is -50 dB, 68 dB below, and gives -4104540.
TEST_F(cFXDynamicsTest, DynamicEQThresholdsAreTheLevelAbove18dBAsALogarithm)
{
    // Loading step 1 makes the first word sent to each threshold a change, including the 0x8000
    // sent to band 3 at the end.
    Load(0, IFX_DYNAMIC_EQ_4, 0x8010);
    const std::pair<UWORD, SLONG> cases[] = {{0x8120, 0}, {0x8000, -1086495}, {0x7CE0, -4104540}, {0x7F60, -1690104}};
    for (const auto &c : cases)
        EXPECT_EQ(Set(12, c.first), (std::vector<sDSPWrite>{{'Y', D(0, 3), Word(c.second)}})) << c.first;
    EXPECT_EQ(Set(15, 0x8000), (std::vector<sDSPWrite>{{'Y', D(3, 3), Word(-1086495)}}));
}

// Cut or boost has its neutral point at step 24. Indexes 9, 17 and 21 are band 1's cut or boost,
// Above/Below and release, so all expected words lie in block D(1, k).
TEST_F(cFXDynamicsTest, CutOrBoostSetsTheSlopeAndWithTheDetectorTheReleaseSet)
{
    Load(0, IFX_DYNAMIC_EQ_4, 0x8000);
    // Band 1 at 24 (none) with Above/Below at step 0: the first release set.
    auto writes = Set(9, 0x8180);
    std::vector<sDSPWrite> expected = {{'Y', D(1, 5), 0},      {'Y', D(1, 6), UNITY}, {'Y', D(1, 7), 0},
                                       {'Y', D(1, 15), 0},     {'Y', D(1, 12), 0},    {'Y', D(1, 8), 0},
                                       {'Y', D(1, 10), 2048},  {'Y', D(1, 11), 0x3000}, {'Y', D(1, 17), 32}};
    // The min keeps the end iterator inside the vector: with fewer than nine writes the comparison
    // fails instead of reading past the end. Later writes belong to the band filter and are
    // counted separately.
    EXPECT_EQ(std::vector<sDSPWrite>(writes.begin(), writes.begin() + long(std::min<size_t>(9, writes.size()))),
              expected);
    // The band filter follows: frequency, Q and type, each sent as a whole.
    EXPECT_EQ(Only(writes, 'X', 0xB00).size(), 3u);
    // Above/Below at step 1 turns the set over.
    writes = Set(17, 0x8010);
    EXPECT_EQ(LastY(writes, D(1, 5)), 0x800000u);
    EXPECT_EQ(LastY(writes, D(1, 6)), 0u);
    EXPECT_EQ(LastY(writes, D(1, 8)), 0x300000u);
    EXPECT_EQ(LastY(writes, D(1, 10)), 0x8000u);
    EXPECT_EQ(LastY(writes, D(1, 11)), 576u);
    EXPECT_EQ(LastY(writes, D(1, 17)), 1u);
    // Release step 1.
    EXPECT_EQ(LastY(Set(21, 0x8010), D(1, 11)), 3328u);

    // Values are fractions of 2^23, mirrored around step 24. 0x8250 is step 37, 13 above, and
    // gives +0.5 (4194304); 0x80B0 is step 11, 13 below, and gives -0.5. The ends, steps 48 and 0,
    // give +0.96 and -0.96.
    const std::pair<UWORD, SLONG> slopes[] = {{0x8250, 4194304}, {0x8300, 8053063}, {0x80B0, -4194304},
                                              {0x8000, -8053063}, {0x8190, 322638}};
    for (const auto &s : slopes)
        EXPECT_EQ(LastY(Set(9, s.first), D(1, 7)), Word(s.second)) << s.first;
}

// The outer bands are all-pass low-pass and high-pass only at width step 0; the wider steps tried
// here turn them into band filters like the middle two. Q words count 1/256, so 256 is a Q of 1
// and 3077 about 12. Step 32 is the last width step.
TEST_F(cFXDynamicsTest, WidthAndFrequencySetTheBandFilter)
{
    Load(0, IFX_DYNAMIC_EQ_4, 0x8000);
    Set(0, 0x8050);
    EXPECT_EQ(mUnit->GetPEQBand(0).mType, FX_BIQUAD_ALLPASS_BPF);
    EXPECT_EQ(mUnit->GetPEQBand(0).mQ, 256);
    Set(3, 0x8200);
    EXPECT_EQ(mUnit->GetPEQBand(3).mType, FX_BIQUAD_ALLPASS_BPF);
    EXPECT_EQ(mUnit->GetPEQBand(3).mQ, 3077);
    Set(6, FreqToUWORD(2000));
    EXPECT_EQ(mUnit->GetPEQBand(2).mFreq, FreqToUWORD(2000));
}

// Bypass must win over settings already made, so one band is switched in and the trim moved before
// it is engaged. Word 16 is 0 for a band that is in and 0x100000 for one that is out.
TEST_F(cFXDynamicsTest, BypassOpensEveryBandAndFixesTheTrim)
{
    Load(0, IFX_DYNAMIC_EQ_4, 0x8000);
    // Band 2 in, trim +2 dB.
    auto writes = Set(26, 0x8010);
    EXPECT_EQ(LastY(writes, D(2, 16)), 0u);
    EXPECT_EQ(LastY(writes, D(0, 16)), 0x100000u);
    // Gain arguments count 256 per dB: 0x8040 is step 4 at half a dB each, so +2 dB adds 512 to
    // the fixed -3082.
    EXPECT_EQ(LastY(Set(33, 0x8040), R0 + 8), Gain(512 - 3082));
    writes = Set(32, 0x8010);
    for (ULONG b = 0; b < 4; ++b)
        EXPECT_EQ(LastY(writes, D(b, 16)), 0x100000u) << b;
    // The trim parameter still holds +2 dB, yet the word written is that of 0 dB.
    EXPECT_EQ(LastY(writes, R0 + 8), Gain(-3082));
}

TEST_F(cFXDynamicsTest, TheSideChainSelectsItsInputWords)
{
    Load(0, IFX_DYNAMIC_EQ_4, 0x8000);
    // Switching the side chain on leaves the first pair, 16 and 17, in place and replaces the
    // other three pairs.
    EXPECT_EQ(Set(34, 0x8010), YBlock(C0 + 4, {16, 17, 27, 28, 29, 30, 31, 32}));
    EXPECT_EQ(Set(34, 0x8000), YBlock(C0 + 4, {16, 17, 16, 17, 16, 17, 16, 17}));
}

// Multiband compressors

TEST_F(cFXDynamicsTest, TheCompressorLoadsItsPointerTableAndBandBlocks)
{
    const auto load = Load(0, IFX_MULTIBAND_COMP_FOUR, 0x8000);
    std::vector<sDSPWrite> expected = PointerTable({0, 0x920, 0x514, 0x200, 0x500, 0x4000, 0x1000, 0, 0, 0, 0, 0, 0});
    for (const sDSPWrite &w : YBlock(C0, {0, 0, 0, 0, 0, 0, 0, 0}))
        expected.push_back(w);
    for (const sDSPWrite &w : YBlock(R0, {0, 0, 0, 0, 0, 0, 0, 0, 0x200000, 0, 0}))
        expected.push_back(w);
    // Unlike the dynamic EQ's blocks, word 4 starts at UNITY with words 5 and 6 at 0, the same
    // three values the knee test expects for a knee switched off.
    for (ULONG b = 0; b < 4; ++b)
        for (const sDSPWrite &w : YBlock(D(b, 0), {0, 0, 60, 0xDB289D, UNITY, 0, 0, 0x900000, 0, 0, 0x5000, 0, 128, 0,
                                                   0, 0, 0x100000, 2, 0x4000 + 64 * b, 0, 0}))
            expected.push_back(w);
    EXPECT_EQ(From(load, {'X', 2, 0}, expected.size()), expected);
    // Detector type 0 on every band: the attack at its longest.
    for (ULONG b = 0; b < 4; ++b)
        EXPECT_EQ(LastY(load, D(b, 10)), 2329u) << b;
}

// One time change rewrites seven words in each band the program uses, even where the values stay
// the same. The tests therefore count writes per band as well as reading values.
TEST_F(cFXDynamicsTest, AnAttackOrReleaseChangeRewritesEveryBandOfTheProgram)
{
    Load(0, IFX_MULTIBAND_COMP_FOUR, 0x8000);
    // Band 0's attack: about 2.7 ms.
    const auto writes = Set(28, 0x5000);
    for (ULONG b = 0; b < 4; ++b)
        EXPECT_EQ(BandWrites(writes, b), 7) << b;
    EXPECT_EQ(From(writes, {'Y', D(0, 15), 0x600000}, 7),
              (std::vector<sDSPWrite>{{'Y', D(0, 15), 0x600000},
                                      {'Y', D(0, 8), 0},
                                      {'Y', D(0, 17), 4},
                                      {'Y', D(0, 11), 0},
                                      {'Y', D(0, 2), 9},
                                      {'Y', D(0, 12), 159},
                                      {'Y', D(0, 10), 251525}}));
    // Band 3 was rewritten too, but its own attack did not change, so the value from the load
    // returns.
    EXPECT_EQ(LastY(writes, D(3, 10)), 2329u);
    // The driver must go before unit 0 is loaded afresh. Clearing the pointer keeps TearDown,
    // which deletes each non-null driver, from deleting it twice.
    Delete(mDrivers[0]);
    mDrivers[0] = nullptr;

    // The three-band program never touches band 2's words after its
    // constants.
    const auto load = Load(0, IFX_MULTIBAND_COMP_THREE, 0x8010);
    // 21 is exactly one block of constants, so no parameter handler added a write to band 2 during
    // the load.
    EXPECT_EQ(BandWrites(load, 2), 21);
    // The load used 0x8010, so 0x8000 is a change here and for the knee below.
    auto three = Set(32, 0x8000);
    EXPECT_EQ(BandWrites(three, 0), 7);
    EXPECT_EQ(BandWrites(three, 1), 7);
    EXPECT_EQ(BandWrites(three, 2), 0);
    EXPECT_EQ(BandWrites(three, 3), 7);
    // Nor does its soft knee.
    three = Set(26, 0x8000);
    std::vector<sDSPWrite> knee;
    for (ULONG b : {0u, 1u, 3u})
        for (const sDSPWrite &w : YBlock(D(b, 4), {UNITY, 0, 0}))
            knee.push_back(w);
    EXPECT_EQ(three, knee);
}

TEST_F(cFXDynamicsTest, DetectorTypesTwoToFiveUseFixedTimes)
{
    Load(0, IFX_MULTIBAND_COMP_FOUR, 0x8000);
    struct sCase
    {
        UWORD mWord;
        ULONG mBand;
        // The number in each name is the offset k in D(band, k).
        ULONG mWord15, mWord17, mWord11, mWord12, mWord10;
    };
    const sCase cases[] = {
        {0x8020, 0, 0x200000, 36, 0, 5376, 0x50000},  {0x8030, 2, 0x400000, 1, 2048, 0, 0x18800},
        {0x8040, 0, 0x400000, 1, 768, 0, 0x8000},     {0x8040, 3, 0x400000, 1, 2048, 0, 0x18000},
        {0x8050, 1, 0x400000, 1, 4613, 0, 0x28000},   {0x8050, 3, 0x400000, 1, 6144, 0, 0x40000},
        {0x8010, 1, 0x100000, 36, 2211, 0, 2329},
    };
    // Starts at the loaded word. The first case has to differ from it, or its checks would read an
    // empty list of writes.
    UWORD current = 0x8000;
    std::vector<sDSPWrite> writes;
    for (const sCase &c : cases)
    {
        // Neighbouring cases with the same word share one Set and inspect different bands of its
        // writes, so equal words must stay next to each other in the table.
        if (c.mWord != current)
            writes = Set(25, c.mWord);
        current = c.mWord;
        EXPECT_EQ(LastY(writes, D(c.mBand, 15)), c.mWord15) << c.mWord << " " << c.mBand;
        EXPECT_EQ(LastY(writes, D(c.mBand, 17)), c.mWord17) << c.mWord << " " << c.mBand;
        EXPECT_EQ(LastY(writes, D(c.mBand, 11)), c.mWord11) << c.mWord << " " << c.mBand;
        EXPECT_EQ(LastY(writes, D(c.mBand, 12)), c.mWord12) << c.mWord << " " << c.mBand;
        EXPECT_EQ(LastY(writes, D(c.mBand, 10)), c.mWord10) << c.mWord << " " << c.mBand;
        EXPECT_EQ(LastY(writes, D(c.mBand, 8)), 0x100000u) << c.mWord << " " << c.mBand;
    }
}

// The converters are static, so no program is loaded. Times 0 and 1 both end at UNITY, the
// ceiling; the larger times show the ordinary range.
TEST_F(cFXDynamicsTest, TimeCoefficientsStopAtOneAndAZeroTimeDividesByNothing)
{
    EXPECT_EQ(cFXManagerDriver::ConvertTimeToExpCoeff(0), UNITY);
    EXPECT_EQ(cFXManagerDriver::ConvertTimeToLinReleaseCoeff(0), UNITY);
    EXPECT_EQ(cFXManagerDriver::ConvertTimeToExpCoeff(1), UNITY);
    EXPECT_EQ(cFXManagerDriver::ConvertTimeToLinReleaseCoeff(1), UNITY);
    EXPECT_EQ(cFXManagerDriver::ConvertTimeToExpCoeff(0x39A7), 2034692u);
    EXPECT_EQ(cFXManagerDriver::ConvertTimeToLinReleaseCoeff(0x6D5C), 1006u);
}

TEST_F(cFXDynamicsTest, RatioGainAndBandIn)
{
    Load(0, IFX_MULTIBAND_COMP_FOUR, 0x8000);
    // The slope is 1/ratio - 1 as a fraction of 2^23: -4194304 is -0.5, a 2:1 ratio, -2796202 is
    // -1/3, or 1.5:1, and -7969177 is -0.95, or 20:1. Step 0 below gives 0, which is 1:1.
    const std::pair<UWORD, SLONG> ratios[] = {{0x8160, -4194304}, {0x8340, -7969177}, {0x80E0, -2796202}};
    for (const auto &r : ratios)
        EXPECT_EQ(Set(13, r.first), (std::vector<sDSPWrite>{{'Y', D(1, 7), Word(r.second)}})) << r.first;
    EXPECT_EQ(LastY(Set(13, 0x8000), D(1, 7)), 0u);
    // Band 0 in at 0 dB, then +6 dB; out writes 0 whatever the gain.
    EXPECT_EQ(Set(4, 0x8010), (std::vector<sDSPWrite>{{'Y', D(0, 16), Gain(-4623)}}));
    // 0x80C0 is step 12 at half a dB each, so +6 dB adds 6 * 256 = 1536 to the fixed -4623.
    EXPECT_EQ(Set(8, 0x80C0), (std::vector<sDSPWrite>{{'Y', D(0, 16), Gain(1536 - 4623)}}));
    EXPECT_EQ(Set(4, 0x8000), (std::vector<sDSPWrite>{{'Y', D(0, 16), 0}}));
    // Threshold -46 dB.
    EXPECT_EQ(Set(1, 0x7D20), (std::vector<sDSPWrite>{{'Y', D(1, 3), Word(-3863096)}}));
}

// The twelve filters form three groups of four, each with two low-pass places followed by two
// high-pass places, which is why the expected types are indexed by b % 4.
TEST_F(cFXDynamicsTest, SlopeAndCrossoversConfigureTheTwelvePEQBands)
{
    Load(0, IFX_MULTIBAND_COMP_FOUR, 0x8000);
    Set(23, 0x8020);
    for (UBYTE b = 0; b < 12; ++b)
    {
        const eFXBiquadType expected[4] = {FX_BIQUAD_LPF_NO_FLOOR_SCALE_2, FX_BIQUAD_LPF_NO_FLOOR_SCALE_2,
                                           FX_BIQUAD_HPF_SCALE_2, FX_BIQUAD_HPF_SCALE_2};
        EXPECT_EQ(mUnit->GetPEQBand(b).mType, expected[b % 4]) << int(b);
        EXPECT_EQ(mUnit->GetPEQBand(b).mQ, 181) << int(b);
    }
    Set(23, 0x8010);
    EXPECT_EQ(mUnit->GetPEQBand(3).mType, FX_BIQUAD_HPF_SCALE_2);
    // At slope step 1 the Q differs within a pair: band 5 takes 256, a Q of 1, while band 4 keeps
    // 181, about 0.707.
    EXPECT_EQ(mUnit->GetPEQBand(5).mQ, 256);
    EXPECT_EQ(mUnit->GetPEQBand(4).mQ, 181);
    // Slope 0: flat bells on the odd bands, Q 0.707, 0 dB. Twelve types,
    // six Qs and six gains.
    for (UBYTE b = 1; b < 12; b += 2)
        mUnit->SetPEQGain(b, 0x8300);
    const auto writes = Set(23, 0x8000);
    EXPECT_EQ(Only(writes, 'X', 0xB00).size(), 24u);
    for (UBYTE b = 0; b < 12; ++b)
    {
        const eFXBiquadType expected[4] = {FX_BIQUAD_LPF_FIRST_ORDER_SCALE_2, FX_BIQUAD_BELL_0DB_SCALE_2,
                                           FX_BIQUAD_HPF_FIRST_ORDER_SCALE_2, FX_BIQUAD_BELL_0DB_SCALE_2};
        EXPECT_EQ(mUnit->GetPEQBand(b).mType, expected[b % 4]) << int(b);
        if (b % 2)
        {
            EXPECT_EQ(mUnit->GetPEQBand(b).mQ, 181) << int(b);
            EXPECT_EQ(mUnit->GetPEQBand(b).mGain, 0x8000) << int(b);
        }
    }

    // Freq 2 moves bands 8..11.
    Set(22, FreqToUWORD(3000));
    // The bands are compared with what the unit stored, not with the word sent, so the check does
    // not depend on the two being equal.
    const UWORD third = mUnit->GetStoredParameterValue(22);
    for (UBYTE b = 8; b < 12; ++b)
        EXPECT_EQ(mUnit->GetPEQBand(b).mFreq, third) << int(b);
    // Band 7 is the last one before the moved group and shows that the change stops there.
    EXPECT_NE(mUnit->GetPEQBand(7).mFreq, third);
    Delete(mDrivers[0]);
    mDrivers[0] = nullptr;

    // Three bands: Freq 1 moves bands 4, 5, 10 and 11.
    Load(0, IFX_MULTIBAND_COMP_THREE, 0x8000);
    Set(21, FreqToUWORD(2500));
    const UWORD second = mUnit->GetStoredParameterValue(21);
    for (UBYTE b : {4, 5, 10, 11})
        EXPECT_EQ(mUnit->GetPEQBand(b).mFreq, second) << int(b);
    EXPECT_NE(mUnit->GetPEQBand(6).mFreq, second);
}

TEST_F(cFXDynamicsTest, KneeBypassAndTrim)
{
    Load(0, IFX_MULTIBAND_COMP_FOUR, 0x8000);
    const auto knee = Set(26, 0x8010);
    std::vector<sDSPWrite> expected;
    for (ULONG b = 0; b < 4; ++b)
        for (const sDSPWrite &w : YBlock(D(b, 4), {4855383, 441373, 4416528}))
            expected.push_back(w);
    EXPECT_EQ(knee, expected);
    // Words 9 and 10 are written as an opposite pair: bypass puts UNITY in word 9 and 0 in word
    // 10, and leaving it swaps them.
    EXPECT_EQ(Set(27, 0x8010), (std::vector<sDSPWrite>{{'Y', R0 + 9, UNITY}, {'Y', R0 + 10, 0}}));
    EXPECT_EQ(Set(27, 0x8000), (std::vector<sDSPWrite>{{'Y', R0 + 9, 0}, {'Y', R0 + 10, UNITY}}));
    EXPECT_EQ(Set(24, 0x8040), (std::vector<sDSPWrite>{{'Y', R0 + 8, Gain(512 - 3082)}}));
}

// Every program

TEST_F(cFXDynamicsTest, EveryParameterOfTheNineProgramsReachesAHandlerThatTakesIt)
{
    const ULONG programs[] = {IFX_FLANGER,      IFX_CHORUS,
                              IFX_DOUBLER,      IFX_TREMOLO,
                              IFX_SYMPHONIC_CHORUS, IFX_PHASER,
                              IFX_DYNAMIC_EQ_4, IFX_MULTIBAND_COMP_FOUR,
                              IFX_MULTIBAND_COMP_THREE};
    for (ULONG program : programs)
    {
        // Created before the load and anew for each program, so messages from the load count too
        // and a failure is tied to the program printed with it.
        cTraceCollector traces;
        Load(0, program, 0x8020);
        // A second pass with every parameter changed.
        for (int index = 0; index < cFXManagerNetObject::NUMBER_OF_PARAMETERS; ++index)
        {
            const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(program, ULONG(index));
            // The load held 0x8020, so 0x8010 changes the parameters it reaches. Fixed ones are
            // skipped, and the single Tick afterwards meets all the changes together.
            if (parameter.mControlMode != cFXProgramDefine::CONTROL_FIXED)
                Send(mUnit, UWORD(FXManagerProtocol::P_FIRST_VALUE + index), ProcessingFixture::cBytes().U16(0x8010));
        }
        Tick();
        EXPECT_EQ(traces.Count("not invalidated"), 0) << program;
        EXPECT_EQ(traces.Count("not matched"), 0) << program;
        EXPECT_EQ(traces.Count("SubType not found"), 0) << program;
        EXPECT_EQ(traces.Count("params handled"), 0) << program;
        EXPECT_EQ(traces.Count("out of range"), 0) << program;
        Delete(mDrivers[0]);
        mDrivers[0] = nullptr;
    }
}

// A step is the distance from 0x8000 divided by 16, dropping the remainder toward zero: 0x7FF8 is
// -8/16 and gives 0, 0x801F is 31/16 and gives 1. Step zero therefore spans 31 words, 32753 to
// 32783.
TEST_F(cFXDynamicsTest, StepNumbersTruncateTowardZeroAndTableStepsStayInTheirTable)
{
    EXPECT_EQ(FXStepNumber(0x7CE0), -50);
    EXPECT_EQ(FXStepNumber(0x7FF8), 0);
    EXPECT_EQ(FXStepNumber(0x801F), 1);
    EXPECT_FALSE(FXIsStepZero(32752));
    EXPECT_TRUE(FXIsStepZero(32753));
    EXPECT_TRUE(FXIsStepZero(32783));
    EXPECT_FALSE(FXIsStepZero(32784));
    cTraceCollector traces;
    EXPECT_EQ(FXBoundedStep(21, 1, 20, "Mod depth"), 20);
    EXPECT_EQ(FXBoundedStep(-3, 0, 32, "Width"), 0);
    EXPECT_EQ(FXBoundedStep(7, 0, 32, "Width"), 7);
    // Only the two clamped calls, 21 down to 20 and -3 up to 0, leave a trace; 7 is in range and
    // passes silently.
    EXPECT_EQ(traces.Count("step"), 2);
}
