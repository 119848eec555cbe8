// The rack root's construction on a running core, until the system builder
// has worked through every link it queued: on fresh storage and on storage
// a first boot left. Beside it a baseline that registers the same number of
// plain net objects under the same names, with the same parameter counts,
// and queues the same number of links. The shape (names, parameter counts,
// links made) is read from one boot of the rack, so the baseline follows
// whatever the rack creates.
#include "NetObjectShapeBench.h"
#include "RirizOdu/Core/ZKBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace
{
using namespace NetObjectShapeBench;

constexpr const char *BASELINE_SINK_NAME = "Rack Bench Link Sink";

sShape gShape;

sZKBoxSetup SetupIn(const QTemporaryDir &dir)
{
    QDir(dir.path()).mkpath("UserProfiles");
    sZKBoxSetup setup;
    setup.mStorageFile = dir.path() + "/Audio Core SRAM";
    setup.mUserProfilesFolder = dir.path() + "/UserProfiles/";
    return setup;
}

std::unique_ptr<cZKBox> Boot(const sZKBoxSetup &setup)
{
    cSyscallPollLocker lock;
    return std::make_unique<cZKBox>(setup, nullptr);
}

void TakeDown(std::unique_ptr<cZKBox> &box)
{
    box->DestroyTCPMIDIServerThread();
    cSyscallPollLocker lock;
    box.reset();
}

void ReadRackShape()
{
    cBenchCore core;
    QTemporaryDir dir;
    std::unique_ptr<cZKBox> box;
    gShape = ReadShape([&] { box = Boot(SetupIn(dir)); }, [&] { TakeDown(box); });
}

void BM_ZKBoxFreshStorage(benchmark::State &state)
{
    cBenchCore core;
    for (auto _ : state)
    {
        QTemporaryDir dir;
        const sZKBoxSetup setup = SetupIn(dir);
        std::unique_ptr<cZKBox> box;
        TimeUntilIdle(state, [&] { box = Boot(setup); });
        TakeDown(box);
    }
    state.counters["objects"] = double(gShape.mObjects.size());
    state.counters["links"] = double(gShape.mLinks.size());
}

void BM_ZKBoxExistingStorage(benchmark::State &state)
{
    cBenchCore core;
    QTemporaryDir dir;
    const sZKBoxSetup setup = SetupIn(dir);
    {
        std::unique_ptr<cZKBox> first = Boot(setup);
        WaitUntilBuilderIdle();
        TakeDown(first);
    }
    for (auto _ : state)
    {
        std::unique_ptr<cZKBox> box;
        TimeUntilIdle(state, [&] { box = Boot(setup); });
        TakeDown(box);
    }
}

void BM_PlainObjectsBaseline(benchmark::State &state) { RunBaseline(state, gShape, BASELINE_SINK_NAME); }

BENCHMARK(BM_ZKBoxFreshStorage)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZKBoxExistingStorage)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainObjectsBaseline)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    ReadRackShape();
    cRatioReporter reporter("rack", "BM_ZKBoxFreshStorage", "BM_ZKBoxExistingStorage", "BM_PlainObjectsBaseline",
                            gShape);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
