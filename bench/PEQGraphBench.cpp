// One EQ graph update after all four bands changed, at 649 pixels: the
// band responses, the combined curve, the thinning, the triangle strip and
// its clipping. Baseline: the bare magnitude evaluation of the same four
// bell sections over 650 columns. Targets: at most 4 x the baseline and
// under 0.5 ms.
#include "AES-Standards/ValueConversions.h"
#include "QtGUIComponents/qml/PEQQmlBackEnd.h"
#include "QtGUIComponents/qml/PEQQmlBands.h"

#include "Support/ComparingReporter.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cmath>
#include <complex>
#include <cstdio>
#include <vector>

namespace
{
constexpr int BANDS = 4;
const double FREQUENCIES[BANDS] = {80.0, 400.0, 2500.0, 9000.0};
// Divided by 256 these become indexes into the width table: 1000 gives 3, 3000 gives 11, 2000
// gives 7 and 5000 gives 19.
const UWORD WIDTHS[BANDS] = {1000, 3000, 2000, 5000};

void BaselineBareMagnitudes(benchmark::State &state)
{
    const int columns = 650;
    std::vector<double> omega(columns);
    std::vector<double> omegaSquared(columns);
    for (int i = 0; i < columns; ++i)
    {
        // Spaces the columns evenly in the graph's word scale, not in hertz: column 0 gets 10699
        // and column 649 gets 56621. This table is built before the timed loop, so the conversion
        // costs the baseline nothing.
        const UWORD word = UWORD(10699 + ((56621 - 10699) * i) / (columns - 1));
        omega[i] = 2.0 * UWORDToFreq(word) * 3.141592654;
        omegaSquared[i] = omega[i] * omega[i];
    }
    std::vector<double> response(columns);
    int gain = 256;
    for (auto _ : state)
    {
        gain = gain == 256 ? 512 : 256;
        for (int b = 0; b < BANDS; ++b)
        {
            const double w0 = 6.283185308 * FREQUENCIES[b];
            // Gain is in 1/256 dB, so the loop swaps between 1 dB and 2 dB. For 256, a is about
            // 1.122 and r about 0.0575. At the centre frequency the real parts vanish and the
            // quotient is (1 + r) / (1 - r) = a, which gives back 1 dB.
            const double a = std::pow(10.0, (gain / 256.0) / 20.0);
            const double r = (a - 1) / (a + 1);
            const double k = 3.141592654 / cPEQQmlBandBase::WIDTH_TO_Q_LOOKUP[WIDTHS[b] / 256];
            for (int i = 0; i < columns; ++i)
            {
                const std::complex<double> numerator(w0 * w0 - omegaSquared[i], k * (1 + r) * w0 * omega[i]);
                const std::complex<double> denominator(w0 * w0 - omegaSquared[i], k * (1 - r) * w0 * omega[i]);
                // Each band overwrites the one before. Nothing is summed, as the baseline stands
                // for the bare evaluation and not for a combined curve.
                response[i] = 20.0 * std::log10(std::abs(numerator / denominator));
            }
        }
        benchmark::DoNotOptimize(response.data());
    }
}

void GraphUpdateFourBands(benchmark::State &state)
{
    cPEQQmlBackEnd graph;
    graph.setWidth(649);
    graph.setHeight(325);
    cPEQQmlBand bands[BANDS];
    for (int b = 0; b < BANDS; ++b)
    {
        graph.AppendBand(&bands[b]);
        bands[b].SetFrequency(FreqToUWORD(FREQUENCIES[b]));
        bands[b].SetWidth(WIDTHS[b]);
    }
    // No PEQ object is attached; the bands are set directly and the loop below calls the tick
    // itself.
    graph.setQMLPEQObjectAndStart(nullptr);
    int gain = 256;
    size_t vertices = 0;
    for (auto _ : state)
    {
        gain = gain == 256 ? 512 : 256;
        // All four bands change before the single tick, so one iteration measures one update for
        // four changes and not four updates.
        for (cPEQQmlBand &band : bands)
            band.SetGain(UWORD(gain));
        graph.InternalActionTick();
        vertices = graph.BuildStrip().Vertices().size();
        benchmark::DoNotOptimize(vertices);
    }
    // Reports the strip size of the last iteration only, not an average.
    state.counters["vertices"] = double(vertices);
}

BENCHMARK(BaselineBareMagnitudes);
BENCHMARK(GraphUpdateFourBands);

class cPEQGraphReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        // These names must match the registered functions. The times are in seconds, hence the
        // factor 1e3 for milliseconds.
        const double baseline = mSeconds["BaselineBareMagnitudes"];
        const double update = mSeconds["GraphUpdateFourBands"];
        if (baseline > 0.0 && update > 0.0)
            std::printf("Graph update: %.3f ms, bare magnitudes %.3f ms: %.2f x the baseline (targets <= 4 x, "
                        "< 0.5 ms)\n",
                        update * 1e3, baseline * 1e3, update / baseline);
    }
};
} // namespace

int main(int argc, char **argv)
{
    // Qt chooses its platform plugin while the application object is constructed, so the variable
    // has to be set before that. With it the benchmark runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return RunComparingBenchmarks<cPEQGraphReporter>(&argc, argv);
}
