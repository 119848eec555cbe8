// A runner's configuration out of a 5 MB custom-controller file with 300
// layouts and 3000 image resources, beside the baseline of sending the same
// file whole: both read the file from a temporary folder, as the reply
// worker does, and hand their chunks to a sink that copies them as the
// worker's messages do. The runner is a desktop whose
// only matching layout is the last one, so every layout is read and tested.
// Target: at most 3 x the baseline.
#include "CustomController/Global/ConfigScanner.h"
#include "QVTCommon/Protocol/CustomControllerProtocol.h"
#include "Support/ComparingReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>

namespace CustomControllerConfigBenchDetail
{
using namespace CustomController;

// With 10 widgets each, 300 layouts hold 3000 widgets, as many as there are resources, so the
// off-image ids run through 0 to 2999 once. Changing one count alone makes ids repeat or leaves
// resources unused.
constexpr int LAYOUTS = 300;
constexpr int RESOURCES = 3000;
constexpr int WIDGETS_PER_LAYOUT = 10;

QByteArray BuildFile()
{
    QByteArray file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CustomControllerConfig version=\"1\">\n    <Layouts>\n";
    for (int layout = 0; layout < LAYOUTS; ++layout)
    {
        // Only the last layout has allUsers and allScenes set. The others name Ann, Bob and Eve,
        // and scenes 3-5 or "Verse*", so they fit neither the user "Admin" nor scene 0 "Intro"
        // that RunnerConfiguration passes.
        const bool last = layout == LAYOUTS - 1;
        file += "        <Layout name=\"Layout " + QByteArray::number(layout) + "\" users=\"Ann,Bob,Eve\" " +
                (last ? "allUsers=\"1\" " : "") + "desktop=\"1\" scenes=\"3-5, &quot;Verse*&quot;\" allScenes=\"" +
                (last ? "1" : "0") + "\" orientation=\"0\">\n";
        for (int widget = 0; widget < WIDGETS_PER_LAYOUT; ++widget)
        {
            // The last layout, 299, gets off ids 2990 to 2999 and on ids 2991 to 2999 and then 0,
            // since (2999 + 1) % 3000 wraps. It therefore refers to 11 resources, which lie at
            // both ends of the resource list.
            const int id = (layout * WIDGETS_PER_LAYOUT + widget) % RESOURCES;
            file += "            <Widget type=\"button\" x=\"10\" y=\"20\" w=\"80\" h=\"40\" offImageResourceId=\"" +
                    QByteArray::number(id) + "\" onImageResourceId=\"" + QByteArray::number((id + 1) % RESOURCES) +
                    "\" path=\"mute/ip/" + QByteArray::number(widget + 1) + "\"/>\n";
        }
        file += "        </Layout>\n";
    }
    file += "    </Layouts>\n    <Resources>\n";
    // 3000 images of 1500 characters make 4.5 million bytes, so the resources, not the layouts,
    // are the bulk of the file.
    const QByteArray image(1500, 'Q');
    for (int resource = 0; resource < RESOURCES; ++resource)
        file += "        <Resource id=\"" + QByteArray::number(resource) + "\" type=\"png\" data=\"" + image + "\"/>\n";
    file += "    </Resources>\n</CustomControllerConfig>\n";
    return file;
}

const QByteArray &File()
{
    static const QByteArray file = BuildFile();
    return file;
}

// The file on disk, written once.
const QString &FilePath()
{
    // The folder must come before the path, whose initialiser uses it. Being static, it keeps the
    // file on disk until the program ends, for both benchmarks.
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString name = folder.filePath(CustomControllerProtocol::CONFIG_FILE_NAME);
        // The QFile closes when the lambda returns, so the bytes are flushed before a benchmark
        // opens the path for reading.
        QFile file(name);
        if (file.open(QIODevice::WriteOnly))
            file.write(File());
        return name;
    }();
    return path;
}

struct sSink
{
    char mMessage[CustomControllerProtocol::CHUNK_HEADER_SIZE + CustomControllerProtocol::CHUNK_SIZE];
    long long mBytes = 0;
    // The returned function holds a pointer to this sink, so the sink must stay in place and
    // outlive it.
    tChunkSink Function()
    {
        return [this](UWORD, UWORD, const char *data, int length) {
            // The data goes behind the room left for the header, which is not filled in. The copy
            // has no bounds check: length must not exceed CHUNK_SIZE.
            std::memcpy(mMessage + CustomControllerProtocol::CHUNK_HEADER_SIZE, data, size_t(length));
            benchmark::DoNotOptimize(mMessage);
            mBytes += length;
        };
    }
};

void FullConfiguration(benchmark::State &state)
{
    sSink sink;
    const tChunkSink function = sink.Function();
    for (auto _ : state)
    {
        // Opening the file is inside the timed loop in both benchmarks, so it weighs on both sides
        // of the ratio.
        QFile file(FilePath());
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(WriteFullConfig(file, file.size(), function));
    }
    // The sink adds up bytes over all iterations, so the total is divided by their number; the
    // lower limit of 1 keeps the divisor from being zero.
    state.counters["bytes sent"] = double(sink.mBytes) / double(std::max<int64_t>(1, state.iterations()));
}

void RunnerConfiguration(benchmark::State &state)
{
    sSink sink;
    const tChunkSink function = sink.Function();
    const tSceneSource scene = [] { return sSceneState{0, "Intro"}; };
    std::vector<int> selected;
    for (auto _ : state)
    {
        QFile file(FilePath());
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(WriteRunnerConfig(file, 0, "Admin", {}, scene, selected, function));
    }
    state.counters["bytes sent"] = double(sink.mBytes) / double(std::max<int64_t>(1, state.iterations()));
    // Unlike the byte count, this is not an average: it is the size of the list as the last
    // iteration left it.
    state.counters["layouts sent"] = double(selected.size());
}

BENCHMARK(FullConfiguration)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RunnerConfiguration)->Unit(benchmark::kMillisecond)->UseRealTime();

class cConfigReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        const double full = mSeconds["FullConfiguration"];
        const double runner = mSeconds["RunnerConfiguration"];
        // A benchmark without a time, for instance one that was filtered out, gives no ratio, and
        // this also avoids dividing by zero.
        if (full <= 0.0 || runner <= 0.0)
            return;
        std::printf("file %d bytes; runner configuration %.2f ms, full configuration %.2f ms: %.2f x the baseline "
                    "(target <= 3)\n",
                    File().size(), runner * 1e3, full * 1e3, runner / full);
    }
};
} // namespace CustomControllerConfigBenchDetail

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return RunComparingBenchmarks<CustomControllerConfigBenchDetail::cConfigReporter>(&argc, argv);
}
