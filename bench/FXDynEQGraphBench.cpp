// The recomputation the FX unit's dynamic-EQ graph runs before it draws, at
// 515 x 140: (a) after four meter messages that change one band (that
// band's dynamic curve only); (b), the baseline, after a frequency change
// on all four bands (all-pass tables, static and dynamic curves of every
// band). Target: (a) at most 0.25 x (b). DynamicsDynEQGraphBench times the
// dynamics page's graph.
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/DynEQMeterNetObject.h"
#include "QVTQtGUIComponents/FXUnits/DynEQWidget.h"

#include "Support/GraphBench.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
constexpr int BANDS = cDynEQWidget::NUMBER_OF_BANDS;
constexpr SWORD STILL_LEVEL = -4608;
constexpr SWORD LEVEL_STEP = 2560;

UWORD BandFrequency(int band, int step)
{
    return UWORD(cDynEQWidget::BAND_LOW_FREQUENCY + 9000 * band + 100 * step);
}

// Meter messages of one refresh cycle: every band still but the last,
// which stands `offset` off the others.
void SendCycle(cDynEQMeterNetObject &meters, SWORD offset)
{
    cSyscallPollLocker lock;
    for (int b = 0; b < BANDS; ++b)
    {
        cJTNetMessage message = BandMeterMessage(FXControlUnitProtocol::M_DYN_EQ_GRAPH_BAND_GAIN, b,
                                                 SWORD(STILL_LEVEL + (b == BANDS - 1 ? offset : 0)));
        meters.EntrypointMessage(message);
    }
}

std::unique_ptr<cDynEQWidget> MakeGraph()
{
    std::unique_ptr<cDynEQWidget> graph;
    {
        cSyscallPollLocker lock;
        graph = std::make_unique<cDynEQWidget>(nullptr, "Bench FX DynEQ Meter Netobject", DYN_EQ_MODE_NORMAL,
                                               nullptr, nullptr, nullptr);
    }
    graph->resize(515, 140);
    // Offscreen: the resize reaches the graph, which sizes its bands.
    graph->show();
    for (int b = 0; b < BANDS; ++b)
    {
        graph->SetEQBandIn(b, true);
        graph->SetAboveBelow(b, true);
        graph->SetThreshdBFS(b, -20.0);
        graph->SetRatioG(b, 0.3);
        graph->SetFreq(b, BandFrequency(b, 0));
    }
    // Past the meters' hold-off, so that the meters move the curves.
    for (int cycle = 0; cycle <= cDynEQMeterNetObject::HOLD_OFF_CYCLES; ++cycle)
        SendCycle(*graph->GetMeterObject(), 0);
    graph->RecalculateBands();
    return graph;
}

void BaselineFrequencyChangeOnAllBands(benchmark::State &state)
{
    std::unique_ptr<cDynEQWidget> graph = MakeGraph();
    int step = 0;
    for (auto _ : state)
    {
        step = 1 - step;
        for (int b = 0; b < BANDS; ++b)
            graph->SetFreq(b, BandFrequency(b, step));
        graph->RecalculateBands();
    }
    ReleaseGraph(graph);
}

void FourMeterMessagesChangingOneBand(benchmark::State &state)
{
    std::unique_ptr<cDynEQWidget> graph = MakeGraph();
    cDynEQMeterNetObject &meters = *graph->GetMeterObject();
    bool odd = false;
    for (auto _ : state)
    {
        odd = !odd;
        SendCycle(meters, odd ? SWORD(-LEVEL_STEP) : LEVEL_STEP);
        graph->RecalculateBands();
    }
    if (graph->GetBand(BANDS - 1).GetDynamicGain() == graph->GetBand(0).GetDynamicGain())
        state.SkipWithError("the meters did not move the band");
    ReleaseGraph(graph);
}

BENCHMARK(BaselineFrequencyChangeOnAllBands);
BENCHMARK(FourMeterMessagesChangingOneBand);
} // namespace

int main(int argc, char **argv)
{
    return RunGraphBenchmarks(argc, argv,
                              {"FourMeterMessagesChangingOneBand", "FX graph, four meter messages, one band changed",
                               "BaselineFrequencyChangeOnAllBands", "frequency change on all bands"});
}
