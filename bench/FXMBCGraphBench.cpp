// The recomputation the FX unit's multiband compressor graph runs before
// both its views draw, at 573 x 128: (a) after four meter messages that
// change the bands' gain reductions (the gain view's dynamic curve only);
// (b), the baseline, after crossover 2 moves in the four-band layout (its
// sections, the band products, the crossover rows and the three summed
// curves). Target: (a) at most 0.25 x (b). DynamicsMBCGraphBench times the
// dynamics page's graph.
#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/MultiBCompMeterNetObject.h"
#include "QVTQtGUIComponents/FXUnits/MultiBCompOverallGainCurveWidget.h"
#include "QVTQtGUIComponents/FXUnits/MultiBCompWidget.h"

#include "Support/GraphBench.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
constexpr int BANDS = cMultiBCompWidget::MAX_BANDS;
const UWORD F0 = FreqToUWORD(100.0);
const UWORD F1 = FreqToUWORD(1000.0);
const UWORD F2 = FreqToUWORD(8000.0);

void SendCycle(cMultiBCompMeterNetObject &meters, const SWORD (&levels)[BANDS])
{
    cSyscallPollLocker lock;
    for (int b = 0; b < BANDS; ++b)
    {
        cJTNetMessage message = BandMeterMessage(FXControlUnitProtocol::M_MBC_GRAPH_GAIN_REDUCTION, b, levels[b]);
        meters.EntrypointMessage(message);
    }
}

std::unique_ptr<cMultiBCompWidget> MakeGraph()
{
    std::unique_ptr<cMultiBCompWidget> graph;
    {
        cSyscallPollLocker lock;
        graph = std::make_unique<cMultiBCompWidget>("Bench FX MBC Meter Netobject", cMultiBCompWidget::FOUR_BANDS,
                                                    nullptr, nullptr, nullptr);
    }
    graph->resize(573, 128);
    graph->Resizeing();
    graph->SetFourBandFreqs(cMultiBCompWidget::FREQ_0, F0, F1, F2);
    graph->SetFourBandFreqs(cMultiBCompWidget::FREQ_1, F0, F1, F2);
    graph->SetFourBandFreqs(cMultiBCompWidget::FREQ_2, F0, F1, F2);
    for (int b = 0; b < BANDS; ++b)
    {
        graph->SetMBCBandIn(UBYTE(b), true);
        graph->SetGain(UBYTE(b), 0.5 * b);
        graph->SetThreshold(UBYTE(b), 4608 - 20 * 256);
        graph->SetRatio(UBYTE(b), 30);
    }
    // Past the meters' hold-off, so that the meters move the curve.
    const SWORD none[BANDS] = {0, 0, 0, 0};
    for (int cycle = 0; cycle <= cMultiBCompMeterNetObject::HOLD_OFF_CYCLES; ++cycle)
        SendCycle(*graph->GetMeterObject(), none);
    RecomputeMBCViews(*graph);
    return graph;
}

void BaselineCrossoverTwoMoves(benchmark::State &state)
{
    std::unique_ptr<cMultiBCompWidget> graph = MakeGraph();
    int step = 0;
    for (auto _ : state)
    {
        step = 1 - step;
        graph->SetFourBandFreqs(cMultiBCompWidget::FREQ_2, F0, F1, UWORD(F2 + 200 * step));
        RecomputeMBCViews(*graph);
    }
    ReleaseGraph(graph);
}

void FourMeterMessages(benchmark::State &state)
{
    std::unique_ptr<cMultiBCompWidget> graph = MakeGraph();
    cMultiBCompMeterNetObject &meters = *graph->GetMeterObject();
    const SWORD low[BANDS] = {-256, -512, -768, -1024};
    const SWORD high[BANDS] = {-1024, -768, -512, -256};
    const ULONG staticRuns = graph->GetGainCurveView()->GetStaticRuns();
    bool odd = false;
    for (auto _ : state)
    {
        odd = !odd;
        SendCycle(meters, odd ? low : high);
        RecomputeMBCViews(*graph);
    }
    if (graph->GetGainReduction(0) == 0 || graph->GetGainCurveView()->GetStaticRuns() != staticRuns)
        state.SkipWithError("the meters did not move the dynamic curve alone");
    ReleaseGraph(graph);
}

BENCHMARK(BaselineCrossoverTwoMoves);
BENCHMARK(FourMeterMessages);
} // namespace

int main(int argc, char **argv)
{
    return RunGraphBenchmarks(argc, argv,
                              {"FourMeterMessages", "FX graph, four meter messages", "BaselineCrossoverTwoMoves",
                               "crossover 2 moved"});
}
