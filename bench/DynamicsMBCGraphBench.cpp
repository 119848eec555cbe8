// The recomputation the dynamics page's multiband compressor graph runs
// before it draws, at 665 x 320: (a) the gain-curve view after four meter
// messages that change the bands' gain reduction (the metered curve only);
// (b), the baseline, both views after crossover 2 moves in the four-band
// layout (its sections, the band products, the crossover y and the three
// summed curves). Target: (a) at most 0.25 x (b). FXMBCGraphBench times the
// FX unit's graph.
#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsBandMeterNetObject.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompWidget.h"

#include "Support/GraphBench.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
std::unique_ptr<cDynamicsMultiBCompWidget> MakeGraph()
{
    std::unique_ptr<cDynamicsMultiBCompWidget> graph;
    {
        cSyscallPollLocker lock;
        graph = std::make_unique<cDynamicsMultiBCompWidget>(nullptr, nullptr, "Bench MBC Meter Netobject", nullptr,
                                                            nullptr, nullptr);
    }
    graph->resize(664, 320);
    graph->Resizeing();
    const UWORD f1 = FreqToUWORD(100.0), f2 = FreqToUWORD(1000.0), f3 = FreqToUWORD(8000.0);
    graph->SetBandFreqs(cDynamicsMultiBCompWidget::MBC_FREQ_3, f1, f2, f3);
    graph->SetBandFreqs(cDynamicsMultiBCompWidget::MBC_FREQ_2, f1, f2, f3);
    graph->SetBandFreqs(cDynamicsMultiBCompWidget::MBC_FREQ_1, f1, f2, f3);
    for (int b = 0; b < 4; ++b)
    {
        graph->SetMBCBandIn(b, true);
        graph->SetGain(b, UWORD(32768 + 20 * b));
        graph->SetThreshold(b, 4608 - 20 * 256);
        graph->SetRatio(b, 30);
    }
    return graph;
}

void BaselineCrossoverTwoMoves(benchmark::State &state)
{
    std::unique_ptr<cDynamicsMultiBCompWidget> graph = MakeGraph();
    RecomputeMBCViews(*graph);
    int step = 0;
    for (auto _ : state)
    {
        step = 1 - step;
        graph->SetBandFreqs(cDynamicsMultiBCompWidget::MBC_FREQ_2, graph->GetFreq(0),
                            UWORD(FreqToUWORD(1000.0) + 200 * step), graph->GetFreq(2));
        RecomputeMBCViews(*graph);
    }
    ReleaseGraph(graph);
}

void FourMeterMessages(benchmark::State &state)
{
    std::unique_ptr<cDynamicsMultiBCompWidget> graph = MakeGraph();
    RecomputeMBCViews(*graph);
    cDynamicsBandMeterNetObject *meters = graph->GetMeterObject();
    cJTNetMessage low[4] = {BandMeterMessage(0, -256), BandMeterMessage(1, -512), BandMeterMessage(2, -768), BandMeterMessage(3, -1024)};
    cJTNetMessage high[4] = {BandMeterMessage(0, -1024), BandMeterMessage(1, -768), BandMeterMessage(2, -512), BandMeterMessage(3, -256)};
    bool odd = false;
    for (auto _ : state)
    {
        odd = !odd;
        {
            cSyscallPollLocker lock;
            for (cJTNetMessage &message : odd ? low : high)
                meters->EntrypointMessage(message);
        }
        RecomputeMBCViews(*graph);
    }
    ReleaseGraph(graph);
}

BENCHMARK(BaselineCrossoverTwoMoves);
BENCHMARK(FourMeterMessages);
} // namespace

int main(int argc, char **argv)
{
    return RunGraphBenchmarks(argc, argv,
                              {"FourMeterMessages", "Four meter messages", "BaselineCrossoverTwoMoves", "crossover 2 moved"});
}
