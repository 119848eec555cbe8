// The QML image provider "graphicsfactory": routing an id to its painter
// over the ids the QML controls build, and a full request of an image the
// factory has cached (the common case once a screen has drawn once), on
// one and on four image-loading threads.
#include "QVTQtGUIComponents/QMLFactoryImageProvider.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QStringList>

namespace
{
const QStringList &ControlIds()
{
    static const QStringList ids = {
        QStringLiteral("BUTTON_LATCHING_GREY_GREEN*ON**UP*"),
        QStringLiteral("ROTARY*GLOW*GREY*OFF*"),
        QStringLiteral("ROTARY_DIAL*DEFAULT"),
        QStringLiteral("METER_STYLE_DEFAULT Min:**-3072** Max:**9216**_ACTIVE"),
        QStringLiteral("FADER_STYLE_EDITOR_FADER KNOB"),
        QStringLiteral("LIST_SELECTION_HANDLE"),
        QStringLiteral("PANEL_DEFAULT"),
        QStringLiteral("LED RED*ON*"),
    };
    return ids;
}

void RouteIds(benchmark::State &state)
{
    const QStringList &ids = ControlIds();
    int i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(RouteFactoryImageId(ids[i]));
        i = (i + 1) % ids.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void CachedRequests(benchmark::State &state)
{
    static cQMLFactoryImageProvider provider;
    const QStringList &ids = ControlIds();
    const QSize requested(60, 40);
    QSize size;
    if (state.thread_index() == 0)
        for (const QString &id : ids)
            provider.requestImage(id, &size, requested);
    int i = 0;
    for (auto _ : state)
    {
        QImage image = provider.requestImage(ids[i], &size, requested);
        benchmark::DoNotOptimize(image);
        i = (i + 1) % ids.size();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(RouteIds);
BENCHMARK(CachedRequests)->Threads(1)->Threads(4)->UseRealTime();
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
