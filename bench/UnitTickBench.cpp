// One action tick over the rack's 192 channel delays and 192 channel
// compressors (128 inputs, 64 mixes) and its 64 dynamics units with no change
// pending, beside a baseline in the same binary where every unit has a
// change ready and writes the FPGA on that tick, every compressor its
// complete word set.
// The idle tick is the cost every unit pays fifty times a second; it should
// be at least 20 times cheaper than pushing everything and under 0.2 ms.
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Syscall.h"
#include "RirizOdu/Core/Compressor.h"
#include "RirizOdu/Core/CompressorDriver.h"
#include "RirizOdu/Core/Delay.h"
#include "RirizOdu/Core/DelayDriver.h"
#include "RirizOdu/Core/DynamicsManager.h"
#include "RirizOdu/Core/DynamicsUnit.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/FPGADelayUnit.h"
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
constexpr int INPUTS = 128;
constexpr int MIXES = 64;
constexpr int DYNAMICS_UNITS = cDynamicsManager::NUMBER_OF_UNITS;

struct sDelays
{
    QTemporaryDir mDir;
    cNonVolatileStorageManager mStorage{mDir.filePath("store"), 0x200000, true, true};
    cUSBDriverFDSP mLink;
    cFPGADelayUnit mDelayUnit{&mLink};
    std::vector<std::unique_ptr<cDelayDriver>> mDrivers;
    cFPGADynProc mDynamicsProcessor{&mLink};
    std::unique_ptr<cDynamicsManager> mDynamics;
    cFPGAInputProc mInputProc{&mLink};
    cFPGAMixProc mMixProc{&mLink};
    std::vector<std::unique_ptr<cCompressorDriver>> mCompressors;

    sDelays()
    {
        mLink.SetOpen(true);
        for (int i = 0; i < INPUTS; ++i)
            mDrivers.emplace_back(new cInputDelayDriver(("Delay, Input Channel " + std::to_string(i + 1)).c_str(), i,
                                                        mStorage, &mDelayUnit, true));
        for (int m = 0; m < MIXES; ++m)
            mDrivers.emplace_back(new cMixDelayDriver(("Mix Delay, Bench Channel " + std::to_string(m + 1)).c_str(),
                                                      m, mStorage, &mDelayUnit, true));
        mDynamics.reset(new cDynamicsManager(&mDynamicsProcessor, nullptr, mStorage));
        for (int i = 0; i < INPUTS; ++i)
            mCompressors.emplace_back(new cCompressorDriver(
                ("Compressor, Input Channel " + std::to_string(i + 1)).c_str(), mStorage, &mInputProc,
                mInputProc.GetCompParameterList(i), UWORD(128 * i + 63), UWORD(i), true));
        for (int m = 0; m < MIXES; ++m)
            mCompressors.emplace_back(new cCompressorDriver(
                ("Compressor, Bench Channel " + std::to_string(m + 1)).c_str(), mStorage, &mMixProc,
                mMixProc.GetCompParameterBase(m), UWORD(256 * m + 165), UWORD(m), true));
        // Past the start-up change: every delay idle.
        Tick();
        Tick();
        mLink.TakeCommands();
    }
    void Tick()
    {
        for (auto &driver : mDrivers)
            driver->GetUnit()->ActionTick();
        for (int u = 0; u < DYNAMICS_UNITS; ++u)
            mDynamics->GetUnit(u)->ActionTick();
        for (auto &compressor : mCompressors)
            compressor->GetUnit()->ActionTick();
    }
    // Every compressor writes its complete set, as after a change.
    void PushCompressors()
    {
        for (auto &compressor : mCompressors)
            compressor->GetUnit()->UpdateCompressorDriver();
    }
};

void BM_IdleTick(benchmark::State &state)
{
    InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, false);
    {
        sDelays delays;
        for (auto _ : state)
        {
            delays.Tick();
            benchmark::ClobberMemory();
        }
        if (!delays.mLink.TakeCommands().empty())
            state.SkipWithError("an idle tick wrote to the FPGA");
        state.SetItemsProcessed(state.iterations() * (2 * (INPUTS + MIXES) + DYNAMICS_UNITS));
        delays.mDrivers.clear();
        delays.mDynamics.reset();
        delays.mCompressors.clear();
    }
    UninitialiseSyscall();
}

void BM_PushEveryUnitBaseline(benchmark::State &state)
{
    InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, false);
    {
        sDelays delays;
        UWORD value = 1;
        for (auto _ : state)
        {
            // Schedule a change on every delay and take it to the tick that
            // applies it, outside the timing.
            state.PauseTiming();
            value = UWORD(value % 1000 + 1);
            for (auto &driver : delays.mDrivers)
                driver->GetUnit()->SetDelay(value);
            delays.Tick();
            // Every dynamics unit with all its change flags set.
            for (int u = 0; u < DYNAMICS_UNITS; ++u)
                delays.mDynamics->GetUnit(u)->LoadDefaultsByCurrentType();
            delays.mLink.TakeCommands();
            state.ResumeTiming();
            delays.Tick();
            delays.PushCompressors();
        }
        state.SetItemsProcessed(state.iterations() * (2 * (INPUTS + MIXES) + DYNAMICS_UNITS));
        delays.mDrivers.clear();
        delays.mDynamics.reset();
        delays.mCompressors.clear();
    }
    UninitialiseSyscall();
}

BENCHMARK(BM_IdleTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PushEveryUnitBaseline)->Unit(benchmark::kMicrosecond);

class cTickReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        const double idle = mSeconds["BM_IdleTick"];
        const double push = mSeconds["BM_PushEveryUnitBaseline"];
        if (idle > 0)
            printf("192 delays, 192 compressors and 64 dynamics units: idle tick %.3f us, pushing tick %.3f us, ratio %.1fx "
                   "(target at least 20x and the idle tick under 200 us)\n",
                   idle * 1e6, push * 1e6, push / idle);
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return RunComparingBenchmarks<cTickReporter>(&argc, argv);
}
