// How long the remote parameter link manager holds the dispatch lock while
// every link of a connection with a surface is queued with the real system
// builder (queued, not made: no dispatch runs), beside a baseline that
// pushes as many prebuilt commands into a std::deque under a mutex.
#include "Support/ComparingReporter.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTEditor/RemoteConnection/ParameterLink/RemoteParameterLinkManager.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace
{
// Both prefixes end in a slash, so a unit name can be appended directly to make a path, as the
// baseline does.
const std::string RACK = "10.20.30.40/";
const std::string SURFACE = "10.20.30.41/";
// Carries the number of links queued by the link manager benchmark over to the baseline, which
// pushes as many, and to the report.
ULONG gCommands = 0;

// Abandons all queued links under the poll lock, so that each iteration starts without the links
// of the one before.
void DropQueued()
{
    cSyscallPollLocker lock;
    gSystemBuilder->AbortAllLinksAndExitbusy();
}

void BM_LinkManagerCreateAssignments(benchmark::State &state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        cRemoteParameterLinkManager manager;
        // The builder's count is a running total, so the links of one call are the difference: 500
        // before and 620 after means 120 commands.
        const ULONG before = gSystemBuilder->GetLinksRequested();
        state.ResumeTiming();
        manager.CreateAssignments(RACK, SURFACE, false, true);
        state.PauseTiming();
        gCommands = gSystemBuilder->GetLinksRequested() - before;
        DropQueued();
        state.ResumeTiming();
    }
    state.counters["commands"] = double(gCommands);
}

void BM_BaselineDeque(benchmark::State &state)
{
    sParameterLinkingCommand command;
    command.SetSourcePath((RACK + "Dynamics Unit 01").c_str());
    command.SetDestinationPath("Dynamics Unit 01");
    command.mSync = 1;
    std::mutex mutex;
    for (auto _ : state)
    {
        std::deque<sParameterLinkingCommand> queue;
        for (ULONG n = 0; n < gCommands; ++n)
        {
            // The parameter numbers cycle through 0x1000 to 0x103F. Only these change between
            // pushes; the paths are set once, outside the timing.
            command.mSourceParam = command.mDestParam = UWORD(0x1000 + n % 64);
            std::lock_guard<std::mutex> lock(mutex);
            queue.push_back(command);
        }
        benchmark::DoNotOptimize(queue.size());
        state.PauseTiming();
        queue.clear();
        state.ResumeTiming();
    }
}

// Keep this registration ahead of the baseline: it sets gCommands, and with the count still at 0
// the baseline would push nothing.
BENCHMARK(BM_LinkManagerCreateAssignments)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_BaselineDeque)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

class cRemoteLinkReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        const double links = mSeconds["BM_LinkManagerCreateAssignments"];
        const double baseline = mSeconds["BM_BaselineDeque"];
        // Without a baseline time there is no ratio to give, so nothing is printed.
        if (baseline <= 0)
            return;
        std::printf("%lu commands: link manager %.2f ms, baseline %.2f ms, ratio %.2f (target at most 2)\n",
                    static_cast<unsigned long>(gCommands), links * 1e3, baseline * 1e3, links / baseline);
    }
};
} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // The benchmarks use gSystemBuilder, so the syscall layer is brought up before they run and
    // taken down only after the last has finished.
    InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, true);
    cRemoteLinkReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    UninitialiseSyscall();
    benchmark::Shutdown();
    return 0;
}
