// Queueing from the dispatch thread: FX parameter writes through a DSP of
// the DSP manager and FPGA commands of three words, each beside a
// std::deque push of the same pairs under a std::mutex as the baseline.
// The queues are emptied between batches, outside the timing.
#include "QVTCommon/USBManager.h"
#include "RirizOdu/Core/DSPM5637x.h"
#include "RirizOdu/Core/DSPManager.h"
#include "RirizOdu/Core/USBDriverFDSP.h"

#include "Support/ComparingReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <deque>
#include <mutex>
#include <utility>

namespace
{
// Fits one DSP ring with room to spare.
constexpr int BATCH = 8192;

// Times one batch of writes per iteration into the queue of a single DSP; nothing is sent within
// the loop, as TakeWrites empties the queue by hand.
void BM_FxDSPWrites(benchmark::State &state)
{
    cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
    cDSPManager manager(&link);
    // Writes queued while the manager was being constructed are discarded, so the first batch
    // starts on an empty queue like the later ones.
    for (UBYTE d = 0; d < cDSPManager::NUMBER_OF_FX_DSPS; ++d)
        manager.GetFxDSP(d)->TakeWrites();
    for (auto _ : state)
    {
        cDSPM5637x *dsp = manager.GetFxDSP(2);
        // The address cycles through 0x600 to 0x6FF, so a batch of 8192 visits each of the 256
        // addresses 32 times, with a new value each time.
        for (int i = 0; i < BATCH; ++i)
            dsp->WriteULONGXMem(ULONG(0x600 + (i & 0xFF)), ULONG(i));
        state.PauseTiming();
        // The ring has to be emptied after each batch, since it is sized against one batch and not
        // against an endless run.
        benchmark::DoNotOptimize(dsp->TakeWrites());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * BATCH);
}

void BM_BaselineDSPDeque(benchmark::State &state)
{
    std::mutex mutex;
    std::deque<std::pair<ULONG, ULONG>> queue;
    for (auto _ : state)
    {
        for (int i = 0; i < BATCH; ++i)
        {
            // The lock is taken for each push, not once per batch, to match the one call per write
            // on the measured side.
            std::lock_guard<std::mutex> lock(mutex);
            queue.emplace_back(ULONG(0x500600 + (i & 0xFF)), ULONG(i));
        }
        state.PauseTiming();
        queue.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * BATCH);
}

void BM_FPGACommands(benchmark::State &state)
{
    cUSBDriverFDSP driver(nullptr);
    // The driver has no link behind it, so it is marked open by hand before commands are queued.
    driver.SetOpen(true);
    const ULONG words[3] = {1, 2, 3};
    for (auto _ : state)
    {
        for (int i = 0; i < BATCH; ++i)
            driver.SetDSPCommand(FPGA_INPUT_PROCESSOR, UWORD(i), words, 3);
        state.PauseTiming();
        benchmark::DoNotOptimize(driver.TakeCommands());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * BATCH);
}

// Holds the address and its three words by value, so a baseline push copies the whole command into
// the deque.
struct sBaselineCommand
{
    UWORD mAddress;
    ULONG mWords[3];
};

void BM_BaselineFPGADeque(benchmark::State &state)
{
    std::mutex mutex;
    std::deque<sBaselineCommand> queue;
    for (auto _ : state)
    {
        for (int i = 0; i < BATCH; ++i)
        {
            std::lock_guard<std::mutex> lock(mutex);
            queue.push_back(sBaselineCommand{UWORD(i), {1, 2, 3}});
        }
        state.PauseTiming();
        queue.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * BATCH);
}

BENCHMARK(BM_FxDSPWrites);
BENCHMARK(BM_BaselineDSPDeque);
BENCHMARK(BM_FPGACommands);
BENCHMARK(BM_BaselineFPGADeque);

class cRackDriverReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        Compare("FX DSP writes", "BM_FxDSPWrites", "BM_BaselineDSPDeque");
        Compare("FPGA commands", "BM_FPGACommands", "BM_BaselineFPGADeque");
    }

private:
    // Prints nothing if either benchmark is absent, for example filtered out on the command line,
    // or has no positive time; this also keeps the divisions below from dividing by zero.
    void Compare(const char *what, const char *run, const char *baseline)
    {
        const auto measured = mSeconds.find(run);
        const auto base = mSeconds.find(baseline);
        if (measured == mSeconds.end() || base == mSeconds.end() || measured->second <= 0 || base->second <= 0)
            return;
        // The measured time covers one whole batch. At 0.0001 s the rate is 81920000/s; against a
        // baseline of 0.0002 s the ratio is 2.00, so above 1 means faster than the deque.
        const double rate = BATCH / measured->second;
        const double baseRate = BATCH / base->second;
        printf("%s: %.0f/s, baseline %.0f/s, ratio %.2f\n", what, rate, baseRate, rate / baseRate);
    }
};
} // namespace

int main(int argc, char **argv)
{
    return RunComparingBenchmarks<cRackDriverReporter>(&argc, argv);
}
