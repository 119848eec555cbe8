// One action tick (tick scan and tock) over the editor's surface view of a
// three-bank, 36-strip surface: every ticking driver object of its banks,
// strips, layer keys and soft keys, with nothing changing. Beside it, in the
// same binary, a baseline of as many plain core switch and continuous
// controller objects with constant drivers. The view's drivers should cost
// at most 1.5 times the plain ones, and a scan stay under 2 ms.
#include "JTNet/Core/ContinuousControllerDriver.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/SwitchBaseDriver.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTEditor/SurfaceView/QmlAssignmentsUtility.h"
#include "QVTEditor/SurfaceView/SurfaceQmlBackEnd.h"

#include "Support/ComparingReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Ticking objects of the view: per strip 16 switches, 2 non-polling keys
// and 8 continuous controls; 36 layer keys, 52 soft-key drivers and the
// rotary-function and spill keys.
constexpr int STRIPS = 36;
constexpr int SWITCHES = STRIPS * 18 + 36 + 52 + 2;
constexpr int CONTINUOUS = STRIPS * 8;

class cConstantSwitch : public cSwitchBaseDriver
{
public:
    explicit cConstantSwitch(const std::string &name) : cSwitchBaseDriver(name.c_str(), true) {}
    UBYTE ReadSwitch() override { return 0; }
    void WriteSwitch(UBYTE) override {}
};

class cConstantContinuous : public cContinuousControllerWithDeltaDriver
{
public:
    explicit cConstantContinuous(const std::string &name)
        : cContinuousControllerWithDeltaDriver(name.c_str(), 0, 0xFFFF, false, true)
    {
    }
    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override { return 0x8000; }
    void WriteControllerValue(UWORD) override {}
    SWORD ReadControllerDelta() override { return 0; }
    void WriteControllerDelta(SWORD) override {}
};

// One tick as the dispatch thread runs it: the tick scan, then the tock the
// router posts itself.
void OneTick()
{
    cSyscallPollLocker lock;
    gRegistryRouter->RegistryTick();
    gRegistryRouter->SyscallPoll();
}

// Times each tick; mean and 99th percentile go to the counters.
template <class tBody> void TimeTicks(benchmark::State &state, tBody tick)
{
    std::vector<double> micros;
    micros.reserve(100000);
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        tick();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    if (micros.empty())
        return;
    double sum = 0;
    for (double m : micros)
        sum += m;
    std::sort(micros.begin(), micros.end());
    state.counters["mean_us"] = sum / double(micros.size());
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

void BM_SurfaceViewTick(benchmark::State &state)
{
    InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, false);
    gRegistryRouter->SetSyscallPollCanRun(true);
    {
        cSurfaceHardwareDiscoveryBase model;
        model.SetUnitType(UNIT_TYPE_V8200);
        auto view = std::make_unique<cSurfaceQmlBackEnd>(nullptr, &model);
        cQmlAssignmentsUtility::mDelayedAssignments.clear(); // no surface to link to here
        OneTick(); // the first tick only records
        TimeTicks(state, OneTick);
        cSyscallPollLocker lock;
        view.reset();
    }
    UninitialiseSyscall();
}

void BM_PlainControlsBaseline(benchmark::State &state)
{
    InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, false);
    gRegistryRouter->SetSyscallPollCanRun(true);
    {
        std::vector<std::unique_ptr<cSwitchBaseDriver>> switches;
        std::vector<std::unique_ptr<cContinuousControllerWithDeltaDriver>> controls;
        {
            cSyscallPollLocker lock;
            for (int i = 0; i < SWITCHES; ++i)
                switches.emplace_back(new cConstantSwitch("Bench Switch " + std::to_string(i)));
            for (int i = 0; i < CONTINUOUS; ++i)
                controls.emplace_back(new cConstantContinuous("Bench Control " + std::to_string(i)));
        }
        OneTick();
        TimeTicks(state, OneTick);
        cSyscallPollLocker lock;
        switches.clear();
        controls.clear();
    }
    UninitialiseSyscall();
}

BENCHMARK(BM_SurfaceViewTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainControlsBaseline)->Unit(benchmark::kMicrosecond);

class cSurfaceViewReporter : public cComparingReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // Single runs, or the medians of repetitions.
        for (const Run &run : runs)
            if (run.aggregate_name.empty() || run.aggregate_name == "median")
                for (const auto &counter : run.counters)
                    mCounters[run.run_name.function_name + "/" + counter.first] = counter.second.value;
        cComparingReporter::ReportRuns(runs);
    }

protected:
    void PrintComparisons() override
    {
        const double view = mCounters["BM_SurfaceViewTick/mean_us"];
        const double plain = mCounters["BM_PlainControlsBaseline/mean_us"];
        if (view <= 0 || plain <= 0)
            return;
        printf("surface view tick: mean %.1f us, p99 %.1f us; plain controls: mean %.1f us, p99 %.1f us; "
               "ratio %.2f (target at most 1.5 and a scan under 2000 us)\n",
               view, mCounters["BM_SurfaceViewTick/p99_us"], plain, mCounters["BM_PlainControlsBaseline/p99_us"],
               view / plain);
    }

private:
    std::map<std::string, double> mCounters;
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // The view keeps its selected bank in the settings: keep them off the home.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    return RunComparingBenchmarks<cSurfaceViewReporter>(&argc, argv);
}
