// The console table of a benchmark program, followed by lines of the
// program's own that compare its runs: ratios against a baseline in the same
// binary, times against a budget. A program derives from it and prints its
// comparisons in PrintComparisons, reading mSeconds.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

class cComparingReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // Single runs, or the medians of repetitions.
        for (const Run &run : runs)
        {
            if (!run.aggregate_name.empty() && run.aggregate_name != "median")
                continue;
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            mSeconds[run.benchmark_name()] = seconds;
            mSeconds[run.run_name.function_name] = seconds;
            // The median of repetitions comes after the single runs and
            // stands for them under their own name.
            mSeconds[run.run_name.str()] = seconds;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        PrintComparisons();
    }

protected:
    virtual void PrintComparisons() = 0;
    // The real time of each run in seconds, under its full name and under
    // its function's name.
    std::map<std::string, double> mSeconds;
};

// The end of a benchmark program's main(): runs the benchmarks named on the
// command line with the console table and then the reporter's comparisons.
// `arguments` go to the reporter's constructor.
template <typename tReporter, typename... tArguments>
int RunComparingBenchmarks(int *argc, char **argv, tArguments &&...arguments)
{
    benchmark::Initialize(argc, argv);
    tReporter reporter(std::forward<tArguments>(arguments)...);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
