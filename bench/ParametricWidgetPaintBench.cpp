// One paint of a 12-band EQ graph at 770 x 334 with nothing changed, and one
// after a band's gain changed, beside a baseline that only blits the scale
// pixmap into the same target. A paint that recomputes every curve each
// time shows at once in the first ratio. Target: the unchanged paint within
// 3 x the baseline.
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/ParametricWidget.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"

#include "Support/ComparingReporter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPixmap>

#include <cstdio>
#include <memory>

namespace ParametricWidgetPaintBenchDetail
{
constexpr int WIDTH = 770;
constexpr int HEIGHT = 334;

std::unique_ptr<cParametricWidget> MakeGraph()
{
    auto graph = std::make_unique<cParametricWidget>(DEFAULT_CONTROL_DATA);
    graph->resize(WIDTH, HEIGHT);
    graph->Init("Bench PEQ Graph", cParametricWidget::PEQ_MODE_TWELVE_BANDS);
    for (UBYTE b = 0; b < 12; ++b)
    {
        graph->SetFreq(b, UWORD(12000 + 3700 * b));
        graph->SetGain(b, GAIN((b % 2 == 0 ? 1 : -1) * 1024));
        graph->SetWidthIndex(b, UWORD(0x0400 + 0x0100 * (b % 5)));
    }
    QApplication::processEvents();
    return graph;
}

void BaselineBlitScale(benchmark::State &state)
{
    std::unique_ptr<cParametricWidget> graph = MakeGraph();
    QPixmap target(WIDTH, HEIGHT);
    graph->render(&target); // builds the scale
    const QPixmap scale = graph->GetScale();
    for (auto _ : state)
    {
        QPainter painter(&target);
        painter.drawPixmap(0, 0, scale);
        painter.end();
        benchmark::DoNotOptimize(target);
    }
}

void PaintUnchanged(benchmark::State &state)
{
    std::unique_ptr<cParametricWidget> graph = MakeGraph();
    QPixmap target(WIDTH, HEIGHT);
    graph->render(&target);
    for (auto _ : state)
    {
        graph->render(&target);
        benchmark::DoNotOptimize(target);
    }
}

void PaintAfterOneGain(benchmark::State &state)
{
    std::unique_ptr<cParametricWidget> graph = MakeGraph();
    QPixmap target(WIDTH, HEIGHT);
    graph->render(&target);
    GAIN gain = 512;
    for (auto _ : state)
    {
        gain = gain == 512 ? GAIN(768) : GAIN(512);
        graph->SetGain(5, gain);
        graph->render(&target);
        benchmark::DoNotOptimize(target);
    }
    QApplication::processEvents();
}

BENCHMARK(BaselineBlitScale);
BENCHMARK(PaintUnchanged);
BENCHMARK(PaintAfterOneGain);

class cParametricWidgetPaintReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        const double baseline = mSeconds["BaselineBlitScale"];
        const double unchanged = mSeconds["PaintUnchanged"];
        const double changed = mSeconds["PaintAfterOneGain"];
        if (baseline > 0.0 && unchanged > 0.0 && changed > 0.0)
            std::printf("Unchanged paint: %.2f x the scale blit (target <= 3 x); after one gain: %.2f x\n",
                        unchanged / baseline, changed / baseline);
    }
};
} // namespace ParametricWidgetPaintBenchDetail

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    cProjectFontManager::Init(1.0f);
    // The graph registers its driver: a router without a dispatch thread.
    InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, true);
    const int result =
        RunComparingBenchmarks<ParametricWidgetPaintBenchDetail::cParametricWidgetPaintReporter>(&argc, argv);
    UninitialiseSyscall();
    return result;
}
