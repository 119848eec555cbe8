// The dimension chorus, the rotary speaker and the pitch shifters on a
// recording DSP: the voicings and the direct signal, the cabinet's fixed
// filters, motor, mains, balance and drive words, and the voices' pitch
// factors, LFOs, levels and the fade ramp.
#include "RirizOdu/Core/FXEffectFixture.h"

#include "Support/TraceCollector.h"

#include <algorithm>

namespace FXRotaryPitchTestDetail
{
using FXEffectFixture::C;
using FXEffectFixture::Last;
using FXEffectFixture::LastY;
using FXEffectFixture::R;
using FXEffectFixture::SLOT;
using FXEffectFixture::StepWord;
using FXEffectFixture::UNITY;
using FXFixture::sDSPWrite;

namespace
{
class cFXRotaryPitchTest : public cFXEffectTest
{
protected:
    // Returns the writes of the tick that follows the change, in their order. Comparing the result
    // with a full list therefore also proves that no other word was touched, and an empty result
    // means that the change wrote nothing.
    std::vector<sDSPWrite> Change(ULONG type, ULONG subType, UWORD value)
    {
        Set(type, subType, value);
        return TickWrites();
    }
};

// The list keeps the order given, so a swapped, repeated or extra write makes a comparison with it
// fail.
std::vector<sDSPWrite> YWrites(std::initializer_list<std::pair<ULONG, ULONG>> words)
{
    std::vector<sDSPWrite> writes;
    for (const auto &word : words)
        writes.push_back({'Y', word.first, word.second});
    return writes;
}
} // namespace

TEST_F(cFXRotaryPitchTest, DimensionChorusVoicingsAndDirectSignal)
{
    const auto load = Load(IFX_DIMENSION_CHORUS, {{{236, 0}, StepWord(1)}});
    // Slot 2 takes the eighth region in this program.
    EXPECT_EQ(Last(load, 'X', SLOT + 2), 0x1000);
    EXPECT_EQ(Last(load, 'X', SLOT + 3), 0x4000);
    EXPECT_EQ(Last(load, 'X', SLOT + 8), 0);
    EXPECT_EQ(LastY(load, C + 5), 320);
    EXPECT_EQ(LastY(load, C + 7), 320);
    EXPECT_EQ(LastY(load, R + 4), 0xFFC00001);

    EXPECT_EQ(Change(236, 0, StepWord(0)), YWrites({{R + 0, 163}, {C + 0, 104}, {R + 4, 0}, {R + 5, 0}}));
    // R + 4 holds the negative of R + 5: 0x666665 is 0.8 of 2^23, and adding 0xFF99999B to it
    // wraps to 0 in 32 bits. C + 5 and C + 7 come again with the 320 they had at the load,
    // although step 0 above left them out.
    EXPECT_EQ(Change(236, 0, StepWord(5)),
              YWrites({{R + 0, 1440}, {C + 0, 286}, {C + 5, 320}, {C + 7, 320}, {R + 4, 0xFF99999B}, {R + 5, 0x666665}}));
    EXPECT_TRUE(Change(236, 0, StepWord(6)).empty());
    // 0x8010 closes the direct signal and 0x8000 opens it, each with this single write.
    EXPECT_EQ(Change(237, 0, 0x8010), YWrites({{R + 3, 0}}));
    EXPECT_EQ(Change(237, 0, 0x8000), YWrites({{R + 3, UNITY}}));
}

TEST_F(cFXRotaryPitchTest, TheRotarySpeakerLoadWritesItsFixedFiltersToYAndX)
{
    const auto load = Load(IFX_ROTARY_SPEAKER, {{{110, 0}, StepWord(0)}, {{109, 0}, StepWord(900)}});
    const struct
    {
        // Offset from R of the first of five consecutive words, so the first row covers R + 119 to
        // R + 123.
        ULONG mFirst;
        SLONG mWords[5];
    } filters[] = {{119, {-4104073, 8138926, 4194304, -8138926, 4104073}},
                   {134, {0, 2669879, 0, 4194304, -2669879}},
                   {139, {0, 910490, 0, -105145, 243231}}};
    for (const auto &filter : filters)
        for (ULONG k = 0; k < 5; ++k)
        {
            EXPECT_EQ(LastY(load, R + filter.mFirst + k), FXEffectFixture::Word(filter.mWords[k])) << filter.mFirst + k;
            EXPECT_EQ(Last(load, 'X', R + filter.mFirst + k), FXEffectFixture::Word(filter.mWords[k])) << filter.mFirst + k;
        }
    // Each coefficient goes to Y, then to X.
    const auto y = std::find(load.begin(), load.end(), sDSPWrite{'Y', R + 119, ULONG(-4104073)});
    // Both checks have to be fatal: stepping past end(), or reading the element there, would be
    // undefined behaviour.
    ASSERT_NE(y, load.end());
    ASSERT_NE(y + 1, load.end());
    EXPECT_EQ(*(y + 1), (sDSPWrite{'X', R + 119, ULONG(-4104073)}));
    // Slot 2 holds the address of the first filter block checked above.
    EXPECT_EQ(Last(load, 'X', SLOT + 2), R + 119);
    EXPECT_EQ(Last(load, 'X', SLOT + 12), C + 29);
    // Without "Drive By" the drive is a fixed word whatever its amount.
    EXPECT_EQ(LastY(load, R + 30), 0xC0000);
    for (ULONG k = 31; k <= 36; ++k)
        EXPECT_EQ(LastY(load, R + k), 0) << k;
}

TEST_F(cFXRotaryPitchTest, RotarySpeakerMotorMainsBalanceAndMicrophones)
{
    Load(IFX_ROTARY_SPEAKER, {{{99, 0}, StepWord(10)}, {{108, 0}, StepWord(0)}});
    auto writes = Change(108, 0, StepWord(1));
    EXPECT_EQ(LastY(writes, C + 0), 0);
    EXPECT_EQ(LastY(writes, C + 2), -1);
    EXPECT_EQ(LastY(writes, C + 5), -1);
    // Parameter 99 is not touched again, yet the return to step 0 brings its word, 112440, back to
    // both C + 2 and C + 5.
    writes = Change(108, 0, StepWord(0));
    EXPECT_EQ(LastY(writes, C + 0), 1);
    EXPECT_EQ(LastY(writes, C + 2), 112440);
    EXPECT_EQ(LastY(writes, C + 5), 112440);

    // Each row changes its parameter's step.
    const std::pair<int, long long> depths[] = {{2, 20971}, {1, 66270}, {3, 0}, {20, 0}};
    // The depth does not rise with the step: step 1 gives 66270, which is 0.0079 of 2^23, step 2
    // gives 20971, which is 0.0025 of it, and steps 3 and 20 give 0.
    for (const auto &depth : depths)
        EXPECT_EQ(LastY(Change(101, 0, StepWord(depth.first)), R + 37), depth.second) << depth.first;

    const struct
    {
        int mStep;
        long long mR26, mR27;
    } balances[] = {{19, 7969177, UNITY}, {20, UNITY, UNITY}, {21, UNITY, 7969177}, {40, UNITY, 83886},
                    {0, 83886, UNITY}};
    // Step 20 is the centre, with both sides at unity. Moving away lowers one side and leaves the
    // other at unity: one step takes 5 percent off (0.95 of 2^23 is 7969177), and the ends stop at
    // 1 percent (83886) instead of 0.
    for (const auto &balance : balances)
    {
        writes = Change(102, 0, StepWord(balance.mStep));
        EXPECT_EQ(LastY(writes, R + 26), balance.mR26) << balance.mStep;
        EXPECT_EQ(LastY(writes, R + 27), balance.mR27) << balance.mStep;
    }

    writes = Change(106, 0, StepWord(3));
    EXPECT_EQ(LastY(writes, C + 15), 0);
    EXPECT_EQ(LastY(writes, C + 16), UNITY);
    // The step number itself becomes the word here, with no table or gain in between.
    EXPECT_EQ(Change(107, 0, StepWord(300)), YWrites({{C + 14, 300}}));
    writes = Change(103, 0, StepWord(1));
    EXPECT_EQ(LastY(writes, C + 17), UNITY);
    // The same parameter also moves an equaliser band, whose gain now lies 0x600 above the 0x8000
    // of a flat band.
    EXPECT_EQ(mUnit->GetPEQBand(3).mGain, 0x8600);
}

TEST_F(cFXRotaryPitchTest, PitchFactorsFromSemitonesOctavesAndTheLink)
{
    const auto load = Load(IFX_VOCAL_SHIFTER, {{{81, 55}, StepWord(12)}, {{81, 56}, StepWord(-12)}});
    // The factor is (2^(semitones/12) - 1) * 8192, so no shift is 0, +12 gives (2 - 1) * 8192 =
    // 8192 and -12 gives (0.5 - 1) * 8192 = -4096.
    EXPECT_EQ(LastY(load, C + 50), 8192);
    EXPECT_EQ(LastY(load, C + 51), 4294963200); // -4096
    // "Mod On" is fixed off in this program.
    EXPECT_EQ(LastY(load, R + 70), 0);

    // Set does not run a tick, so this change and the octave change below share one, and each
    // factor is written once. An octave of -1 with 0 semitones gives the same -4096 as -12
    // semitones.
    Set(81, 55, StepWord(0));
    auto writes = Change(82, 55, StepWord(-1));
    EXPECT_EQ(writes, YWrites({{C + 50, 0xFFFFF000}, {C + 51, 0xFFFFF000}, {R + 70, 0}, {R + 73, 0}}));
    writes = Change(88, 0, StepWord(1));
    EXPECT_EQ(LastY(writes, C + 51), LastY(writes, C + 50));
    // Both factors were already equal before the link, so this step tells whether it works:
    // unlinked, +5 semitones would give about 2743, but voice 56 keeps following voice 55 at
    // -4096.
    Set(81, 56, StepWord(5));
    EXPECT_EQ(LastY(TickWrites(), C + 51), 0xFFFFF000);
}

TEST_F(cFXRotaryPitchTest, PitchDoublerDepthLevelWidthSpeedAndTheRamp)
{
    const auto load = Load(IFX_PITCH_DOUBLER,
                           {{{80, 55}, 0x8000 + 50}, {{87, 55}, StepWord(100)}, {{89, 55}, StepWord(1)}});
    // The raised-cosine fade ramp.
    EXPECT_EQ(LastY(load, R + 0), 0);
    // Word k is 2^23 * (1 - cos(pi * k / 65)) / 2, rounded down. The ramp starts at exactly 0, and
    // its last word, k = 63, stays a little below full scale.
    EXPECT_EQ(LastY(load, R + 1), 4897);
    EXPECT_EQ(LastY(load, R + 63), 8369027);
    EXPECT_EQ(Last(load, 'X', R + 63), 8369027);
    // 50 cents at full depth: (2^(50/1200) - 1) * 8192.
    EXPECT_EQ(LastY(load, R + 70), 240);
    // The switch closes the depth word although the cents and the depth are still set.
    EXPECT_EQ(LastY(Change(89, 55, StepWord(0)), R + 70), 0);

    EXPECT_EQ(Change(84, 55, 0), YWrites({{R + 64, 0}}));
    // Gain words are centred on 0x8000, so 0x7000 stands for 0x7000 - 0x8000 = -4096. Word 0 in
    // the line above closes the level completely.
    EXPECT_EQ(Change(84, 56, 0x7000), YWrites({{R + 65, cFXManagerDriver::GainWord(-4096)}}));
    EXPECT_EQ(Change(83, 56, 600), YWrites({{C + 26, 600}}));
    EXPECT_EQ(Change(86, 55, StepWord(10)), YWrites({{R + 69, 1097}}));
    EXPECT_EQ(Change(85, 0, StepWord(20)), YWrites({{R + 66, UNITY}, {R + 67, 0}}));
}

TEST_F(cFXRotaryPitchTest, APitchVoiceOfAnUnknownSubTypeIsTracedAndWritesNothing)
{
    Load(IFX_PITCH_DOUBLER, {});
    cTraceCollector traces;
    // 57 comes right after the two voices' sub-types, 55 and 56. Each handler has to refuse a
    // foreign value before it picks an address from it.
    mDrivers[0]->PitchShiftDelayChange(57);
    mDrivers[0]->PitchShiftLevelChange(0);
    mDrivers[0]->PitchShiftLFOSpeedChange(99);
    EXPECT_TRUE(Writes(0).empty());
    EXPECT_EQ(traces.Count("unhandled ParameterSubType: 57"), 1);
    EXPECT_EQ(traces.Count("unhandled ParameterSubType: 0"), 1);
    EXPECT_EQ(traces.Count("unhandled ParameterSubType: 99"), 1);
}
} // namespace FXRotaryPitchTestDetail
