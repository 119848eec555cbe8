// The recomputation the dynamics page's dynamic-EQ graph runs before it
// draws, at 665 x 320: (a) after four meter messages that change one band
// (that band's dynamic curve only); (b), the baseline, after a frequency
// change on all four bands (all-pass tables, static and dynamic curves of
// every band). Target: (a) at most 0.25 x (b). FXDynEQGraphBench times the
// FX unit's graph.
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsBandMeterNetObject.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsDynEQWidget.h"

#include "Support/GraphBench.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
class cNoDriver : public iDynamicsDynEQGraphDriver
{
public:
    void DynEQFrequencyDragged(ePravelDynEQBandSubType, UWORD) override {}
    void DynEQFrequencyDragpointActive(ePravelDynEQBandSubType) override {}
    void DynEQCutBoostDragged(ePravelDynEQBandSubType, UWORD) override {}
    void DynEQCutBoostDragpointActive(ePravelDynEQBandSubType) override {}
    // Linear around index 54, which gives 0; index 0 gives -0.96 and 108 gives 0.96. Index 71, set
    // in MakeGraph, gives 17 * 0.96 / 54, about 0.30, in line with the 0.3 passed beside it.
    double DynEQGetRatioForCutBoost(signed char index) override { return (index - 54) * 0.96 / 54.0; }
};

// The graph is given a pointer to the driver, so the driver must outlive it; both callers declare
// the driver first.
std::unique_ptr<cDynamicsDynEQWidget> MakeGraph(cNoDriver &driver)
{
    std::unique_ptr<cDynamicsDynEQWidget> graph;
    {
        // The lock covers only the construction; the graph is declared outside the block so that
        // it survives it.
        cSyscallPollLocker lock;
        graph = std::make_unique<cDynamicsDynEQWidget>(&driver, "Bench DynEQ Meter Netobject", nullptr, nullptr,
                                                       nullptr);
    }
    graph->resize(665, 320);
    for (int b = 0; b < cDynamicsDynEQWidget::BANDS; ++b)
    {
        graph->SetEQBandIn(b, true);
        graph->SetAboveBelow(b, true);
        graph->SetThreshdBFS(b, -20.0);
        graph->SetRatioG(b, 0.3, 71);
        // Four bands start at 20000, 29000, 38000 and 47000, which leaves room in a UWORD for the
        // extra 100 of the baseline.
        graph->SetFreq(b, UWORD(20000 + 9000 * b));
    }
    // Works off the changes made by the setup, so that the first timed iteration does not pay for
    // them.
    graph->RecalculateBands();
    return graph;
}

void BaselineFrequencyChangeOnAllBands(benchmark::State &state)
{
    cNoDriver driver;
    std::unique_ptr<cDynamicsDynEQWidget> graph = MakeGraph(driver);
    int step = 0;
    for (auto _ : state)
    {
        // Starts with 1, so even the first iteration moves band 0 from 20000 to 20100. Every later
        // one moves all bands back or forth, and no pass finds its frequencies unchanged.
        step = 1 - step;
        for (int b = 0; b < cDynamicsDynEQWidget::BANDS; ++b)
            graph->SetFreq(b, UWORD(20000 + 9000 * b + 100 * step));
        graph->RecalculateBands();
    }
    ReleaseGraph(graph);
}

void FourMeterMessagesChangingOneBand(benchmark::State &state)
{
    cNoDriver driver;
    std::unique_ptr<cDynamicsDynEQWidget> graph = MakeGraph(driver);
    cDynamicsBandMeterNetObject *meters = graph->GetMeterObject();
    // Bands 0 to 2 get the same value each time, while band 3 alternates between -7168 and -2048,
    // so once the first pass is over only band 3 has a new value.
    cJTNetMessage still[3] = {BandMeterMessage(0, -4608), BandMeterMessage(1, -4608), BandMeterMessage(2, -4608)};
    cJTNetMessage low = BandMeterMessage(3, -4608 - 2560);
    cJTNetMessage high = BandMeterMessage(3, -4608 + 2560);
    bool odd = false;
    for (auto _ : state)
    {
        odd = !odd;
        {
            // Held while the messages are handed over by direct call, and released before the
            // recalculation.
            cSyscallPollLocker lock;
            for (cJTNetMessage &message : still)
                meters->EntrypointMessage(message);
            meters->EntrypointMessage(odd ? low : high);
        }
        graph->RecalculateBands();
    }
    ReleaseGraph(graph);
}

BENCHMARK(BaselineFrequencyChangeOnAllBands);
BENCHMARK(FourMeterMessagesChangingOneBand);
} // namespace

int main(int argc, char **argv)
{
    // The first and third strings must match the names of the benchmark functions registered
    // above; the others are their labels.
    return RunGraphBenchmarks(argc, argv,
                              {"FourMeterMessagesChangingOneBand", "Four meter messages, one band changed",
                               "BaselineFrequencyChangeOnAllBands", "frequency change on all bands"});
}
