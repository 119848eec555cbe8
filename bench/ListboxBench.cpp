// Paint time of a list box 400 pixels high scrolled to the middle, with
// 10,000 items beside 100: only the visible rows are painted, so the two
// should cost about the same. Also a batch fill: 10,000 AddItemLater calls
// closed by one UpdateingListIsComplete.
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QtGUIComponents/Widgets/AbstractListItem.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <memory>

namespace
{
std::unique_ptr<cListboxWidget> MakeList(int count)
{
    auto list = std::make_unique<cListboxWidget>(0, nullptr);
    list->resize(300, 408);
    // Shown, so that the list box lays out its surface and builds its images.
    list->show();
    QApplication::processEvents();
    for (int index = 0; index < count; ++index)
        list->AddItemLater(QString("Item %1").arg(index));
    list->UpdateingListIsComplete();
    // The first paint settles the selection handshake; then scroll.
    QImage settle(list->GetListboxBoxWidget()->size(), QImage::Format_ARGB32_Premultiplied);
    list->GetListboxBoxWidget()->render(&settle);
    list->SetPixelsOffset(list->GetMaximumOffset() / 2);
    return list;
}

void PaintScrolledToMiddle(benchmark::State &state)
{
    const auto list = MakeList(static_cast<int>(state.range(0)));
    cListboxBoxWidget *surface = list->GetListboxBoxWidget();
    QImage target(surface->size(), QImage::Format_ARGB32_Premultiplied);
    state.counters["surface_height"] = surface->height();
    state.counters["offset"] = list->GetPixelsOffset();
    for (auto _ : state)
    {
        surface->render(&target);
        benchmark::DoNotOptimize(target.bits());
    }
}

void AddItemLaterBatch(benchmark::State &state)
{
    for (auto _ : state)
    {
        cListboxWidget list(0, nullptr);
        list.resize(300, 408);
        for (int index = 0; index < 10000; ++index)
            list.AddItemLater(QString("Item %1").arg(index));
        list.UpdateingListIsComplete();
        benchmark::DoNotOptimize(list.Count());
    }
}

// The same with items owned outside the list box.
void PaintScrolledToMiddleForeignItems(benchmark::State &state)
{
    QObject owner;
    auto list = std::make_unique<cListboxWidget>(0, nullptr);
    list->resize(300, 408);
    list->show();
    QApplication::processEvents();
    for (int index = 0; index < state.range(0); ++index)
        list->AddItemLater(new cTextListItem(QString("Item %1").arg(index), &owner));
    list->UpdateingListIsComplete();
    cListboxBoxWidget *surface = list->GetListboxBoxWidget();
    QImage target(surface->size(), QImage::Format_ARGB32_Premultiplied);
    surface->render(&target);
    list->SetPixelsOffset(list->GetMaximumOffset() / 2);
    for (auto _ : state)
    {
        surface->render(&target);
        benchmark::DoNotOptimize(target.bits());
    }
    list.reset();
}

BENCHMARK(PaintScrolledToMiddleForeignItems)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintScrolledToMiddle)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AddItemLaterBatch)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    cScreenScaling::SetScalingFactor(1.0);
    cFontManager::Init(1.0f);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
