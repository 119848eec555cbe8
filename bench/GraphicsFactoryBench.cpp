// Cache hits of the graphics factory over 1,000 stored keys, on one and on
// five threads, beside a baseline: a std::mutex-guarded std::unordered_map
// keyed by (style, width, height) that returns a shared QImage copy; the
// cold paint of icons (no cache) at 40 x 40; and, on the GUI thread, a
// widget's pixmap of a stored 12 x 200 picture: the shared pixmap beside
// the pixmap each widget made of the image for itself.
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
// The indices i % KEYS wrap within this count, so it must stay at least as large as the number of
// pictures PixmapOfPicture takes from the same list.
constexpr int KEYS = 1000;

// Ignores the style, so each key costs the same to paint and the style serves only to tell keys
// apart.
struct sBenchPainter
{
    static QImage GetPixmap(const QSize &size, const QString &)
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // A QImage made from a size starts with uninitialised pixels, so the fill is what gives it
        // defined content.
        image.fill(Qt::red);
        return image;
    }
};

// The list is built once, on the first call, even when several benchmark threads arrive together.
// Nothing changes it afterwards, so they read it without a lock.
const std::vector<QString> &Styles()
{
    static const std::vector<QString> styles = [] {
        std::vector<QString> made;
        for (int i = 0; i < KEYS; ++i)
            made.push_back(QStringLiteral("BENCH_STYLE_%1").arg(i));
        return made;
    }();
    return styles;
}

struct sBaselineKey
{
    QString mStyle;
    int mWidth;
    int mHeight;
    bool operator==(const sBaselineKey &other) const
    {
        return mWidth == other.mWidth && mHeight == other.mHeight && mStyle == other.mStyle;
    }
};

struct sBaselineHash
{
    size_t operator()(const sBaselineKey &key) const
    {
        // At 8 x 8 the size contributes the same bits to each key, 8 ^ (8 << 16) = 524296, so the
        // spread over buckets comes from the style's hash alone.
        return qHash(key.mStyle) ^ size_t(key.mWidth) ^ (size_t(key.mHeight) << 16);
    }
};

class cBaselineCache
{
public:
    QImage Get(const QSize &size, const QString &style)
    {
        // Held through the paint as well as the lookup, so two threads asking for one missing key
        // cannot both paint it: the second waits and then finds it.
        std::lock_guard<std::mutex> lock(mMutex);
        const sBaselineKey key{style, size.width(), size.height()};
        auto found = mImages.find(key);
        if (found != mImages.end())
            return found->second;
        QImage image = sBenchPainter::GetPixmap(size, style);
        mImages.emplace(key, image);
        return image;
    }

private:
    std::mutex mMutex;
    std::unordered_map<sBaselineKey, QImage, sBaselineHash> mImages;
};

// One cache for all threads and runs, so a later run finds its keys already stored.
cBaselineCache &Baseline()
{
    static cBaselineCache cache;
    return cache;
}

void FactoryHits(benchmark::State &state)
{
    const std::vector<QString> &styles = Styles();
    cGraphicsFactory *factory = cGraphicsFactory::Instance();
    // Stores each key before the timed loop, which therefore meets only keys already asked for.
    for (const QString &style : styles)
        factory->GetImage<sBenchPainter>(QSize(8, 8), style);
    // Starts the threads 97 keys apart, the fifth at 388, so that they don't walk the same keys in
    // step.
    size_t i = size_t(state.thread_index()) * 97;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(factory->GetImage<sBenchPainter>(QSize(8, 8), styles[i % KEYS]));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void BaselineHits(benchmark::State &state)
{
    const std::vector<QString> &styles = Styles();
    for (const QString &style : styles)
        Baseline().Get(QSize(8, 8), style);
    size_t i = size_t(state.thread_index()) * 97;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(Baseline().Get(QSize(8, 8), styles[i % KEYS]));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void IconColdPaint(benchmark::State &state)
{
    static const char *const names[] = {"ICON_TICK", "ICON_CROSS", "CROSSFADE", "LAST_RECALLED", "ICON_KALIX_LOGO",
                                        "WARNING", "DIRTY_DOT_RED", "TYPE_SWITCH_LF_BELL"};
    size_t i = 0;
    for (auto _ : state)
    {
        // The 8 must match the number of names. The time reported is an average over these icons,
        // not that of any single one.
        benchmark::DoNotOptimize(
            cProjectGraphicsFactory::Icon::GetPixmap(QSize(40, 40), QString::fromLatin1(names[i % 8])));
        ++i;
    }
}

// Both variants run the same set-up and differ only in the branch inside the loop.
void PixmapOfPicture(benchmark::State &state, bool shared)
{
    const std::vector<QString> &styles = Styles();
    cGraphicsFactory *factory = cGraphicsFactory::Instance();
    constexpr int PICTURES = 100;
    const QSize size(12, 200);
    // The widgets that show the pictures hold their pixmaps.
    std::vector<QPixmap> shown;
    for (int k = 0; k < PICTURES; ++k)
        shown.push_back(factory->GetSharedPixmap<sBenchPainter>(size, styles[size_t(k)]));
    size_t i = 0;
    for (auto _ : state)
    {
        const QString &style = styles[i % PICTURES];
        if (shared)
            benchmark::DoNotOptimize(factory->GetSharedPixmap<sBenchPainter>(size, style));
        else
            benchmark::DoNotOptimize(QPixmap::fromImage(factory->GetImage<sBenchPainter>(size, style)));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void SharedPixmapHits(benchmark::State &state)
{
    PixmapOfPicture(state, true);
}

void OwnPixmapPerWidget(benchmark::State &state)
{
    PixmapOfPicture(state, false);
}

BENCHMARK(IconColdPaint)->Unit(benchmark::kMicrosecond);
// Wall time is what counts here: a thread blocked on a mutex uses hardly any CPU time, so CPU time
// would hide the waiting.
BENCHMARK(FactoryHits)->Threads(1)->Threads(5)->UseRealTime();
BENCHMARK(BaselineHits)->Threads(1)->Threads(5)->UseRealTime();
BENCHMARK(SharedPixmapHits);
BENCHMARK(OwnPixmapPerWidget);
} // namespace

int main(int argc, char **argv)
{
    // Must come before the application object, which picks its platform plugin as it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
