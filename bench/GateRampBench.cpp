// One action tick of the rack's 128 input gates with every threshold on the
// move (-72 dB towards 0 dB and back), each writing its three level words
// into a recording FPGA link, beside a baseline in the same binary that
// makes the same 384 link writes with words worked out beforehand.
// The ramp should cost at most three times the bare writes, and the tick
// under 1 ms.
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Syscall.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/Gate.h"
#include "RirizOdu/Core/GateDriver.h"
#include "RirizOdu/Core/USBDriverFDSP.h"

#include "Support/ComparingReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int GATES = 128;
// -72 dB at 256 to the dB: -72 * 256 = -18432.
constexpr GAIN LOW = -18432;

// The rig both benchmarks share. Members are built in the order declared and destroyed in reverse:
// the store needs its directory, the input processor its link, and the gates need all of them, so
// mGates must stay last.
struct sGates
{
    QTemporaryDir mDir;
    cNonVolatileStorageManager mStorage{mDir.filePath("store"), 0x200000, true, true};
    cUSBDriverFDSP mLink;
    cFPGAInputProc mInputProc{&mLink};
    std::vector<std::unique_ptr<cGateDriver>> mGates;

    sGates()
    {
        mLink.SetOpen(true);
        for (int i = 0; i < GATES; ++i)
        {
            mGates.emplace_back(new cGateDriver(UBYTE(i), ("Gate, Input Channel " + std::to_string(i + 1)).c_str(),
                                                mStorage, &mInputProc, mInputProc.GetGateParameterList(i)));
            cGate *gate = mGates.back()->GetUnit();
            // Every gate starts from the low end with its settings pushed, so that the first
            // target of 0 is a real move.
            gate->ThresholdLHSSetRHSAndPushToDriver(LOW, LOW, LOW);
            gate->PushAllUnitSettings();
        }
        // The words written during set-up are dropped, or they would be taken for those of the
        // first tick.
        mLink.TakeCommands();
    }
    // Every gate's target to `threshold`; the words follow on the ticks.
    void Target(GAIN threshold)
    {
        for (auto &gate : mGates)
            gate->GetUnit()->ThresholdLHSSetRHSAndPushToDriver(threshold, threshold, threshold);
    }
    void Tick()
    {
        for (auto &gate : mGates)
            gate->GetUnit()->ActionTick();
    }
};

// Times a single tick per iteration. The target flips between 0 and LOW each time, so the
// threshold always has somewhere to go and the ramp does not run out however many iterations are
// made.
void BM_GateRampTick(benchmark::State &state)
{
    InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, false);
    {
        sGates gates;
        bool up = false;
        size_t written = 0;
        for (auto _ : state)
        {
            state.PauseTiming();
            up = !up;
            gates.Target(up ? 0 : LOW);
            // Discards anything setting the targets put on the link, so that the count below is
            // the tick's alone.
            gates.mLink.TakeCommands();
            state.ResumeTiming();
            gates.Tick();
            state.PauseTiming();
            // Counted with the clock stopped; each iteration overwrites the count, so the check
            // after the loop sees the last tick only.
            written = gates.mLink.TakeCommands().size();
            state.ResumeTiming();
        }
        // 3 * 128 = 384 words. A tick that wrote fewer would look cheap without having ramped
        // every gate, so the result is rejected.
        if (written != size_t(3 * GATES))
            state.SkipWithError("a ramp tick did not write three words per gate");
        state.SetItemsProcessed(state.iterations() * GATES);
        gates.mGates.clear();
    }
    UninitialiseSyscall();
}

void BM_PrecomputedWritesBaseline(benchmark::State &state)
{
    InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, false);
    {
        sGates gates;
        std::vector<UWORD> addresses;
        std::vector<ULONG> words;
        for (int i = 0; i < GATES; ++i)
            for (int e = 0; e < 3; ++e)
            {
                // The addresses come from the gates' own parameter lists, gate by gate, three
                // each. The words are converted here, before timing, from -11980, -11981 and
                // -11982, which leaves just the link calls to measure.
                addresses.push_back(gates.mInputProc.GetGateParameterList(i)->mEntries[e]);
                words.push_back(ULONG(cGateDriver::Word(cGateDriver::LevelOf(GAIN(-11980 - e)))));
            }
        const eFPGAProcessors processor = gates.mInputProc.GetProcessorId();
        for (auto _ : state)
        {
            state.PauseTiming();
            // Empties the link outside the timing, so that each iteration starts with no commands
            // waiting, as the ramp's ticks do.
            gates.mLink.TakeCommands();
            state.ResumeTiming();
            // One call per word, not one per gate, to make 384 separate writes.
            for (size_t w = 0; w < words.size(); ++w)
                gates.mLink.SetDSPCommand(processor, addresses[w], &words[w], 1);
            benchmark::ClobberMemory();
        }
        // Items are gates, not words, in both benchmarks, so their rates can be compared directly.
        state.SetItemsProcessed(state.iterations() * GATES);
        gates.mGates.clear();
    }
    UninitialiseSyscall();
}

BENCHMARK(BM_GateRampTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrecomputedWritesBaseline)->Unit(benchmark::kMicrosecond);

class cGateReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        // These keys must match the registered function names. If the baseline did not run, its
        // time is 0 and nothing is printed, which also avoids dividing by zero.
        const double ramp = mSeconds["BM_GateRampTick"];
        const double base = mSeconds["BM_PrecomputedWritesBaseline"];
        if (base > 0)
            printf("128 gates ramping: tick %.3f us, 384 precomputed writes %.3f us, ratio %.2fx "
                   "(target at most 3x and the tick under 1000 us)\n",
                   ramp * 1e6, base * 1e6, ramp / base);
    }
};
} // namespace

int main(int argc, char **argv)
{
    // Made before the benchmarks and alive until they have all run.
    QCoreApplication application(argc, argv);
    return RunComparingBenchmarks<cGateReporter>(&argc, argv);
}
