// The FX PEQ: the mailbox order, the 40 Hz floor, the gain limit, bands
// and types out of range, and parameters steering bands.
#include "RirizOdu/Core/FXFixture.h"

#include "AES-Standards/ValueConversions.h"
#include "RirizOdu/Core/BiquadFunctions.h"
#include "Support/TraceCollector.h"

#include <cmath>

using FXFixture::sDSPWrite;
using ProcessingFixture::cBytes;

namespace
{
// Scales a coefficient to a fixed-point word with 23 fractional bits, dropping what is left over.
// The step through int64_t keeps negatives defined: -0.5 becomes -4194304 and wraps to two's
// complement, whereas casting a negative double straight to an unsigned type is undefined.
ULONG Word23(double coefficient) { return ULONG(uint64_t(int64_t(coefficient * 8388608.0))); }

// The six mailbox words of one band: -a2, -a1, b2, b1, b0, then the address.
std::vector<sDSPWrite> Mailbox(double b0, double b1, double b2, double c1, double c2, ULONG address)
{
    // c1 and c2 go in as they come, without a sign change here. The vectors are compared whole, so
    // the order of the words counts, with the address last.
    return {{'X', 0xB01, Word23(c2)}, {'X', 0xB02, Word23(c1)}, {'X', 0xB03, Word23(b2)},
            {'X', 0xB04, Word23(b1)}, {'X', 0xB05, Word23(b0)}, {'X', 0xB00, address}};
}
} // namespace

TEST_F(cFXTest, ABandGoesThroughTheMailboxToItsEnginesBank)
{
    const double T = 2.0833333333333333e-05;
    for (int fx : {0, 1})
    {
        cFXManagerNetObject *unit = Unit(fx);
        // A band takes five words in its bank, so band 3 starts at 15.
        const ULONG bank = fx == 0 ? 0x920 : 0x9B0;
        unit->SetPEQType(3, FX_BIQUAD_LPF_BUTTERWORTH);
        // Drops the writes of the type change, leaving only those of the frequency.
        Writes(fx);
        // Type 3 at 25 Hz is computed at 40 Hz.
        unit->SetPEQFreq(3, FreqToUWORD(25));
        double b0, b1, b2, c1, c2;
        cBiquadFunctions::LPF(0.707106781187, 40.0, 8.0, T, 48000.0, b0, b1, b2, c1, c2);
        EXPECT_EQ(Writes(fx), Mailbox(b0, b1, b2, c1, c2, bank + 15)) << fx;
        // Type 12 is not moved.
        unit->SetPEQType(3, FX_BIQUAD_LPF_NO_FLOOR_SCALE_2);
        // Only the type was set again, so the 25 Hz used here is the stored frequency: the floor
        // acts on the computation and not on the band's value. mQ counts in 1/256.
        cBiquadFunctions::LPF(unit->GetPEQBand(3).mQ / 256.0, UWORDToFreq(FreqToUWORD(25)), 2.0, T, 48000.0, b0, b1,
                              b2, c1, c2);
        EXPECT_EQ(Writes(fx), Mailbox(b0, b1, b2, c1, c2, bank + 15)) << fx;
    }
}

TEST_F(cFXTest, BellGainIsLimitedTo15dB)
{
    cFXManagerNetObject *unit = Unit(0);
    unit->SetPEQFreq(0, 0x8F63);
    Writes(0);
    unit->SetPEQGain(0, 0x9400); // +20 dB
    const auto at20 = Writes(0);
    unit->SetPEQGain(0, 0x8F00); // +15 dB
    // Gains count 256 to the dB from 0x8000, so 0x8F00 is 3840 / 256 = 15 dB. The band is written
    // again even though its words come out the same.
    EXPECT_EQ(Writes(0), at20);
    double b0, b1, b2, c1, c2;
    cBiquadFunctions::Bell(15.0, UWORDToFreq(0x8F63), 617 / 256.0, 8.0, 2.0833333333333333e-05, b0, b1, b2, c1, c2);
    EXPECT_EQ(at20, Mailbox(b0, b1, b2, c1, c2, 0x920));
}

TEST_F(cFXTest, BandsAndTypesOutOfRangeWriteNothing)
{
    cFXManagerNetObject *unit = Unit(0);
    cTraceCollector traces;
    unit->SetPEQGain(12, 0x8000);
    unit->SetPEQFreq(12, 0x8000);
    unit->SetPEQQ(12, 256);
    unit->SetPEQType(12, FX_BIQUAD_BELL);
    EXPECT_EQ(traces.Count("Band 12 out of range"), 4);
    // Band 5 is valid, so this call gets as far as the type check.
    unit->SetPEQType(5, eFXBiquadType(20));
    EXPECT_EQ(traces.Count("Unknown filter type!!"), 1);
    EXPECT_TRUE(Writes(0).empty());
}

TEST_F(cFXTest, ParametersSteerTheirBandsOnTheNextTick)
{
    cFXManagerNetObject *unit = Unit(0);
    // The classic reverb: HF Cut (index 1) is band 3's frequency.
    Send(unit, M_ALL_SET_CURRENT_STORE, Status(4, 2, 0x8000));
    FinishLoad(unit);
    Writes(0);
    Send(unit, 0x1003, cBytes().U16(0xC562));
    // Receiving a parameter only stores it; the band is written by the tick.
    EXPECT_TRUE(Writes(0).empty());
    Tick();
    const auto writes = Writes(0);
    ASSERT_EQ(writes.size(), 6u);
    EXPECT_EQ(writes.back(), (sDSPWrite{'X', 0xB00, 0x920 + 15}));
    EXPECT_EQ(unit->GetPEQBand(3).mFreq, 0xC562);
    // LF Cut below 20 Hz turns band 4 into a flat bell.
    Send(unit, 0x1002, cBytes().U16(0x29AA));
    Tick();
    EXPECT_EQ(unit->GetPEQBand(4).mType, FX_BIQUAD_BELL);
    // 0x8000 is 0 dB, at which a bell passes the signal unchanged.
    EXPECT_EQ(unit->GetPEQBand(4).mGain, 0x8000);
    Send(unit, 0x1002, cBytes().U16(0x4000));
    Tick();
    EXPECT_EQ(unit->GetPEQBand(4).mType, FX_BIQUAD_HPF_BUTTERWORTH);
    EXPECT_EQ(unit->GetPEQBand(4).mFreq, 0x4000);
}

TEST_F(cFXTest, ConfigurationPresetsSetTheirBands)
{
    cFXManagerNetObject *unit = Unit(0);
    unit->PresetPEQsForConfiguration(20);
    const sPEQValues shelf = unit->GetPEQBand(0);
    EXPECT_EQ(shelf.mType, FX_BIQUAD_HIGH_SHELF);
    EXPECT_EQ(shelf.mFreq, 0xB92E);
    EXPECT_EQ(shelf.mGain, 0x7100);
    EXPECT_EQ(unit->GetPEQBand(3).mQ, 2329);
    EXPECT_EQ(unit->GetPEQBand(7).mType, FX_BIQUAD_LPF_SCALE_2);
    // Four refreshes a band, in band order.
    const auto writes = Writes(0);
    // Bands 0 to 7, four refreshes each, six words a refresh: 192 writes.
    EXPECT_EQ(writes.size(), 8u * 4u * 6u);
    EXPECT_EQ(writes[5], (sDSPWrite{'X', 0xB00, 0x920}));
    EXPECT_EQ(writes.back(), (sDSPWrite{'X', 0xB00, 0x920 + 35}));
    unit->PresetPEQsForConfiguration(0);
    // Configuration 0 presets no bands.
    EXPECT_TRUE(Writes(0).empty());
}
