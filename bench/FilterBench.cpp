// The rack's filter arithmetic against plain computation in the same binary:
//  - gain to S3.24 word through the lookup, against trunc(10^(g/5120) 2^28)
//    over the same 10,000 gains (the lookup should be at least 5x faster);
//  - one graphic EQ tick with all 28 faders moved (compensation, 28 band
//    designs, 28 packets into the FPGA link's queue) for 64 units, against
//    the 28 constant-Q bells of the plain design for 64 units with no
//    compensation (at most 3x, and 64 units well inside a 20 ms tick).
// Prints both ratios after the table.
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "RirizOdu/Core/BiquadFunctions.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/CoefficientWord.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/GraphicEQ/GraphicEQDriver.h"
#include "QVTCommon/Protocol/GraphicEQProtocol.h"
#include "RirizOdu/Core/GraphicEQ/GraphicEQUnit.h"
#include "RirizOdu/Core/USBDriverFDSP.h"

#include "Support/ComparingReporter.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int GAINS = 10000;
constexpr int UNITS = 64;
// Used by the plain bells alone, indexed by the same band number 0 to 27 that the tick benchmark
// adds to P_BAND_FADER. The steps are a third of an octave, so 27 of them span the nine octaves
// from 31.25 to 16000.
const double CENTRES[28] = {31.25,  39.37,  49.6,   62.5,   78.75,  99.2,   125.0,  157.49, 198.4,   250.0,
                            314.98, 396.85, 500.0,  629.963, 793.702, 1000.0, 1260.0, 1587.0, 1999.0, 2519.0,
                            3174.0, 3999.0, 5038.0, 6347.0, 7997.0, 10080.0, 12699.0, 16000.0};

// Evenly spread gains in steps of 3 or 4, at 256 to the dB: index 0 gives -32000 (-125 dB), index
// 1 gives -31997, and index 9999 gives -32000 + 36996 = 4996. The product is taken before the
// division to keep the fraction of each step, and its largest value, about 370 million, fits an
// int.
std::vector<short> Gains()
{
    std::vector<short> gains(GAINS);
    for (int i = 0; i < GAINS; ++i)
        gains[size_t(i)] = short(-32000 + (i * 37000) / GAINS);
    return gains;
}

void BM_LookupS3d24(benchmark::State &state)
{
    const std::vector<short> gains = Gains();
    for (auto _ : state)
    {
        // The sum gives every lookup a use, and DoNotOptimize keeps the compiler from dropping the
        // loop. The direct version adds up in the same way, so this overhead is on both sides of
        // the ratio.
        SLONG sum = 0;
        for (short g : gains)
            sum += COEFF_LOOKUP.GetCoeffS3d24(g, false);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * GAINS);
}

void BM_DirectS3d24(benchmark::State &state)
{
    const std::vector<short> gains = Gains();
    for (auto _ : state)
    {
        SLONG sum = 0;
        // 5120 is 20 dB at 256 to the dB, and 268435456 is 2^28: a gain of 0 gives 268435456, and
        // -5120 gives a tenth of it, cut to 26843545.
        for (short g : gains)
            sum += SLONG(std::trunc(std::pow(10.0, g / 5120.0) * 268435456.0));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * GAINS);
}

void BM_GraphicEQTick(benchmark::State &state)
{
    InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, false);
    {
        // Declaration order matters in this block: the drivers use the mix and the storage, the
        // mix uses the link, and the store lies in the directory, so each must outlive what is
        // declared after it. The block itself ends before UninitialiseSyscall.
        QTemporaryDir dir;
        cNonVolatileStorageManager storage(dir.filePath("store"), 0x200000, true, true);
        cUSBDriverFDSP link;
        link.SetOpen(true);
        cFPGAMixProc mix(&link);
        std::vector<std::unique_ptr<cGraphicEQDriver>> drivers;
        for (int u = 0; u < UNITS; ++u)
        {
            const std::string name = "Graphic EQ, Bench Channel " + std::to_string(u);
            drivers.emplace_back(new cGraphicEQDriver(name.c_str(), &mix, cGraphicEQDriver::CoefficientBaseForChannel(UBYTE(u)),
                                                      cGraphicEQDriver::BypassPathForChannel(UBYTE(u)),
                                                      cGraphicEQDriver::EQPathForChannel(UBYTE(u)), storage, true));
        }
        // Drops what building the drivers queued, so that the first round takes only its own
        // commands.
        link.TakeCommands();
        cJTNetMessage fader(2);
        int round = 0;
        for (auto _ : state)
        {
            ++round;
            for (auto &driver : drivers)
                for (int b = 0; b < 28; ++b)
                {
                    // Every band moves every round: alternate patterns.
                    fader.mMethod = UWORD(GraphicEQProtocol::P_BAND_FADER + b);
                    // 1536 is +6 dB and -1024 is -4 dB around 0x8000. Band 0 gets 0x8000 + 1537 in
                    // round 1 and 0x8000 - 1022 in round 2. The round % 7 part makes round 3
                    // differ from round 1 too; the values repeat after 14 rounds.
                    fader.SetDataBufferUWORD(UWORD(0x8000 + ((b + round) % 2 ? 1536 : -1024) + round % 7), 0);
                    driver->GetUnit()->EntrypointMessage(fader);
                }
            // Ticks start only after every unit has all its messages, so one tick per unit meets
            // 28 moved faders.
            for (auto &driver : drivers)
                driver->GetUnit()->ActionTick();
            // Emptying the queue is part of the timed work here and in the plain version, and
            // keeps the queue from growing from round to round.
            benchmark::DoNotOptimize(link.TakeCommands());
        }
        state.SetItemsProcessed(state.iterations() * UNITS);
        drivers.clear();
    }
    UninitialiseSyscall();
}

void BM_PlainBells(benchmark::State &state)
{
    cUSBDriverFDSP link;
    link.SetOpen(true);
    cFPGAMixProc mix(&link);
    int round = 0;
    for (auto _ : state)
    {
        ++round;
        for (int u = 0; u < UNITS; ++u)
            for (int b = 0; b < 28; ++b)
            {
                // The same gains as the fader pattern of the tick benchmark, written in dB: 1536 /
                // 256 = 6, -1024 / 256 = -4, and round % 7 in steps of 1/256 dB. Keep the two in
                // step, or the ratio compares different work.
                const double gain = ((b + round) % 2 ? 6.0 : -4.0) + (round % 7) / 256.0;
                double w[5];
                cBiquadFunctions::ConstantQBell(gain, CENTRES[b], 4.318, 1.0, 1.0 / 96000.0, w[0], w[1], w[2],
                                                w[3], w[4]);
                // Five words per band and 256 addresses per unit: unit 0 fills 23 to 162, unit 1
                // starts at 279, so no two sections overlap.
                mix.WriteSection(UWORD(256 * u + 23 + 5 * b), ULONG(CoefficientToWord(w[0], COEFF_SCALE_2_28)),
                                 ULONG(CoefficientToWord(w[1], COEFF_SCALE_2_28)),
                                 ULONG(CoefficientToWord(w[2], COEFF_SCALE_2_28)),
                                 ULONG(CoefficientToWord(w[3], COEFF_SCALE_2_28)),
                                 ULONG(CoefficientToWord(w[4], COEFF_SCALE_2_28)));
            }
        benchmark::DoNotOptimize(link.TakeCommands());
    }
    state.SetItemsProcessed(state.iterations() * UNITS);
}

// The reporter looks the times up by these function names, so a renamed benchmark must be renamed
// there as well.
BENCHMARK(BM_LookupS3d24)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirectS3d24)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GraphicEQTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainBells)->Unit(benchmark::kMicrosecond);

class cRatioReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        // Time of b over time of a, so the first name is the divisor: 20 us against 200 us gives
        // 10. A benchmark left out by a filter gives 0 instead of a division by zero.
        auto ratio = [this](const char *a, const char *b) {
            return mSeconds.count(a) && mSeconds.count(b) && mSeconds[a] > 0 ? mSeconds[b] / mSeconds[a] : 0.0;
        };
        printf("lookup is %.1f times as fast as the direct computation\n", ratio("BM_LookupS3d24", "BM_DirectS3d24"));
        printf("graphic EQ tick for %d units: %.0f us, plain bells %.0f us, ratio %.2f\n", UNITS,
               mSeconds["BM_GraphicEQTick"] * 1e6, mSeconds["BM_PlainBells"] * 1e6, ratio("BM_PlainBells", "BM_GraphicEQTick"));
    }
};
} // namespace

int main(int argc, char **argv)
{
    return RunComparingBenchmarks<cRatioReporter>(&argc, argv);
}
