// The safes tree as an area rebuild uses it, each beside a plain baseline:
// (a) one row header taking n cells of its line with addChild, against a
//     plain list that tests membership by walking itself (how the line was
//     first kept);
// (b) a toggle on the all-cell of a 40 x 128 area (the inputs area) until
//     every recompute has run.
#include "../tests/TouchScreen/Forms/Scenes/SceneSafes/SafesArea.h"

#include "Support/ComparingReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{
using SafesArea::tCell;

void LineByAddChild(benchmark::State &state)
{
    const int cells = int(state.range(0));
    QObject owner;
    std::vector<tCell *> made;
    for (int i = 0; i < cells; ++i)
        made.push_back(new tCell(nullptr, nullptr, true, &owner));
    for (auto _ : state)
    {
        tCell line(nullptr, nullptr, true, nullptr);
        for (tCell *cell : made)
            line.addChild(cell);
        for (tCell *cell : made)
            line.addChild(cell); // a rebuild meets every cell again
        benchmark::DoNotOptimize(line.children().size());
    }
}

void LineByLinearSearch(benchmark::State &state)
{
    const int cells = int(state.range(0));
    std::vector<std::unique_ptr<int>> made;
    for (int i = 0; i < cells; ++i)
        made.emplace_back(new int(i));
    for (auto _ : state)
    {
        QVector<int *> line;
        for (int round = 0; round < 2; ++round)
        {
            for (const auto &cell : made)
            {
                if (!line.contains(cell.get()))
                    line.append(cell.get());
            }
        }
        benchmark::DoNotOptimize(line.size());
    }
}

void ToggleAllCell(benchmark::State &state)
{
    constexpr int COLUMNS = 40;
    constexpr int ROWS = 128;
    QObject owner;
    NodeList columnCells;
    for (int c = 0; c < COLUMNS; ++c)
    {
        NodeList leaves;
        for (int r = 0; r < ROWS; ++r)
            leaves << new tCell(nullptr, nullptr, true, &owner);
        columnCells << new tCell(nullptr, nullptr, leaves, cSceneSafeNode::Row, &owner);
    }
    tCell all(nullptr, nullptr, columnCells, cSceneSafeNode::Column, nullptr);
    SafesArea::RunPosted();
    for (auto _ : state)
    {
        all.toggleOn<cSceneSafeNode::GSOn>();
        SafesArea::RunPosted();
    }
}

class cReporter : public cComparingReporter
{
    void PrintComparisons() override
    {
        for (const char *n : {"600", "5000"})
        {
            const double set = mSeconds["LineByAddChild/" + std::string(n)];
            const double plain = mSeconds["LineByLinearSearch/" + std::string(n)];
            if (set > 0.0 && plain > 0.0)
                std::printf("a line of %s cells: addChild %.3f ms, plain list %.3f ms (%.1fx)\n", n, set * 1e3,
                            plain * 1e3, plain / set);
        }
    }
};

BENCHMARK(LineByAddChild)->Arg(600)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(LineByLinearSearch)->Arg(600)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(ToggleAllCell)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return RunComparingBenchmarks<cReporter>(&argc, argv);
}
