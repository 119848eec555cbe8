// The safes model manager's reconfiguration over all thirteen areas, with
// the twins across areas and the cells whose existence follows the
// configuration, the posted recomputes and deletions drained, for the
// largest valid configuration (128 mono inputs patched to the rack's
// sockets, every mix kind, 60 of the 64 buses with 5.1 mains) on a V6200:
// (a) the first build (the manager made and configured);
// (b) a rebuild with nothing changed, which must make and delete nothing;
// (c) a rebuild after one more stereo aux.
// Beside them a baseline in the same binary: as many plain QObjects as the
// tree has headers and cells, created, parented and hashed by key text in
// one loop.
#include "../tests/Support/MixerConfigurations.h"
#include "../tests/TouchScreen/Forms/Scenes/SceneSafes/SafesRackRig.h"

#include "NetObjectShapeBench.h"
#include "Support/ComparingReporter.h"

#include "Common/Qt/EventDispatcherChoice.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/Surface/UnitTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <cstdio>
#include <functional>
#include <memory>

namespace SafesRebuildBench
{
using NetObjectShapeBench::cBenchCore;

// 10 mono and 4 stereo groups, 4 and 4 FX sends, 8 mono auxes and the
// stereo ones, 5.1 mains, 4 mono and 2 stereo matrices.
sMixerConfigurationSettings Largest(UBYTE stereoAuxes)
{
    return MakeMixerConfiguration(10, 4, 4, 4, 8, stereoAuxes, MAIN_MIX_MODE_5P1_SURROUND, true, 4, 2, 0);
}
const sMixerConfigurationSettings BASE = Largest(4);
const sMixerConfigurationSettings ONE_MORE_STEREO_AUX = Largest(5);

void Drain()
{
    for (int turn = 0; turn < 4; ++turn)
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The rack's side as the user interface holds it, every input fed from a
// rack socket, and a V6200 surface.
class cRig
{
public:
    cRig() : mRack(BASE)
    {
        const int sockets = mRack.mSockets->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL).size();
        for (int input = 0; input < 128 && sockets > 0; ++input)
            mRack.Patch(input, SOURCE_STAGEBOX_INPUT, input % sockets);
        mSurface.SetUnitType(UNIT_TYPE_V6200);
    }

    void Configure(const sMixerConfigurationSettings &mixer)
    {
        mMixer = mixer;
        mRack.Configure(mixer);
    }
    void Reconfigure(cSafesModelManager &manager)
    {
        manager.Reconfigure(mMixer, *mRack.mProxies, mSurface, mRack.mSocketProxies.get());
        Drain();
    }

private:
    cSafesRackRig mRack;
    cSurfaceHardwareDiscoveryBase mSurface;
    sMixerConfigurationSettings mMixer = BASE;
};

cBenchCore *gCore = nullptr;
cRig *gRig = nullptr;

cRig &Rig()
{
    if (gCore == nullptr)
        gCore = new cBenchCore;
    if (gRig == nullptr)
        gRig = new cRig;
    return *gRig;
}

// What a tree is made of, and what a rebuild made and deleted of it.
struct sCounts
{
    int mHeaders = 0;
    int mCells = 0;
    int mCreated = -1;
    int mDeleted = -1;
};
sCounts gBase;
sCounts gUnchanged;
sCounts gStereoAux;

sCounts Count(const cSafesModelManager &manager)
{
    sCounts counts;
    counts.mHeaders = manager.GetSafesModels()->findChildren<cSceneSafeHeader *>().size();
    counts.mCells = manager.GetSafesModels()->findChildren<cSceneSafeCell *>().size();
    return counts;
}

// One more reconfiguration, watched: every node of the tree reports its
// deletion, and what is there after it and was not before is new. With
// nothing deleted no new node can sit at an old one's address.
sCounts Watched(cSafesModelManager &manager, const std::function<void()> &reconfigure)
{
    QObject *models = manager.GetSafesModels();
    const QList<cSceneSafeNode *> before = models->findChildren<cSceneSafeNode *>();
    int deleted = 0;
    // The watch goes with its context, leaving the nodes' own connections.
    auto watch = std::make_unique<QObject>();
    for (cSceneSafeNode *node : before)
        QObject::connect(node, &QObject::destroyed, watch.get(), [&deleted] { ++deleted; });
    reconfigure();
    watch.reset();
    const QList<cSceneSafeNode *> after = models->findChildren<cSceneSafeNode *>();
    const QSet<cSceneSafeNode *> old(before.begin(), before.end());
    sCounts counts = Count(manager);
    counts.mDeleted = deleted;
    counts.mCreated = 0;
    for (cSceneSafeNode *node : after)
        counts.mCreated += old.contains(node) ? 0 : 1;
    return counts;
}

void FirstBuild(benchmark::State &state)
{
    cRig &rig = Rig();
    rig.Configure(BASE);
    for (auto _ : state)
    {
        auto manager = std::make_unique<cSafesModelManager>(nullptr);
        rig.Reconfigure(*manager);
        state.PauseTiming();
        gBase = Count(*manager);
        manager.reset();
        Drain();
        state.ResumeTiming();
    }
    state.counters["headers"] = gBase.mHeaders;
    state.counters["cells"] = gBase.mCells;
}

void UnchangedRebuild(benchmark::State &state)
{
    cRig &rig = Rig();
    rig.Configure(BASE);
    cSafesModelManager manager(nullptr);
    rig.Reconfigure(manager);
    for (auto _ : state)
        rig.Reconfigure(manager);
    gUnchanged = Watched(manager, [&rig, &manager] { rig.Reconfigure(manager); });
    if (gUnchanged.mCreated != 0 || gUnchanged.mDeleted != 0)
        state.SkipWithError("a rebuild with nothing changed made or deleted nodes");
}

void StereoAuxRebuild(benchmark::State &state)
{
    cRig &rig = Rig();
    rig.Configure(BASE);
    cSafesModelManager manager(nullptr);
    rig.Reconfigure(manager);
    for (auto _ : state)
    {
        state.PauseTiming();
        rig.Configure(BASE);
        rig.Reconfigure(manager);
        rig.Configure(ONE_MORE_STEREO_AUX);
        state.ResumeTiming();
        rig.Reconfigure(manager);
    }
    rig.Configure(BASE);
    rig.Reconfigure(manager);
    rig.Configure(ONE_MORE_STEREO_AUX);
    gStereoAux = Watched(manager, [&rig, &manager] { rig.Reconfigure(manager); });
    rig.Configure(BASE);
}

// The same change made once to a tree just built, as after start-up: the
// cells it drops lie all over their areas' child lists, where the step
// above always drops the ones its reset has just appended.
void StereoAuxAfterFirstBuild(benchmark::State &state)
{
    cRig &rig = Rig();
    for (auto _ : state)
    {
        state.PauseTiming();
        rig.Configure(BASE);
        auto manager = std::make_unique<cSafesModelManager>(nullptr);
        rig.Reconfigure(*manager);
        rig.Configure(ONE_MORE_STEREO_AUX);
        state.ResumeTiming();
        rig.Reconfigure(*manager);
        state.PauseTiming();
        manager.reset();
        Drain();
        state.ResumeTiming();
    }
    rig.Configure(BASE);
}

// The same number of nodes as plain objects, each parented and filed under
// a key text like a header's.
void Baseline(benchmark::State &state)
{
    // Counted here when the runs are shuffled and this one comes first.
    if (gBase.mHeaders == 0)
    {
        cRig &rig = Rig();
        rig.Configure(BASE);
        auto manager = std::make_unique<cSafesModelManager>(nullptr);
        rig.Reconfigure(*manager);
        gBase = Count(*manager);
        manager.reset();
        Drain();
    }
    const int objects = gBase.mHeaders + gBase.mCells;
    for (auto _ : state)
    {
        auto parent = std::make_unique<QObject>();
        QHash<QString, QObject *> keys;
        for (int i = 0; i < objects; ++i)
            keys.insert(QStringLiteral("%1,%2;").arg(i >> 8).arg(i & 0xff), new QObject(parent.get()));
        benchmark::DoNotOptimize(keys.size());
        state.PauseTiming();
        parent.reset();
        state.ResumeTiming();
    }
}

class cReporter : public cComparingReporter
{
    void PrintComparisons() override
    {
        std::printf("largest configuration: %d mixes; tree: %d headers, %d cells\n", int(BASE.GetNumberOfMixes()),
                    gBase.mHeaders, gBase.mCells);
        std::printf("(b) unchanged rebuild: %d nodes created, %d deleted (target 0 and 0)\n", gUnchanged.mCreated,
                    gUnchanged.mDeleted);
        std::printf("(c) one more stereo aux: %d headers, %d cells; %d nodes created, %d deleted\n",
                    gStereoAux.mHeaders, gStereoAux.mCells, gStereoAux.mCreated, gStereoAux.mDeleted);
        const double baseline = mSeconds["Baseline"];
        const double first = mSeconds["FirstBuild"];
        const double unchanged = mSeconds["UnchangedRebuild"];
        const double stereoAux = mSeconds["StereoAuxRebuild"];
        if (baseline <= 0.0 || first <= 0.0)
            return;
        std::printf("baseline %.3f ms for %d objects\n", baseline * 1e3, gBase.mHeaders + gBase.mCells);
        std::printf("(a) first build %.3f ms, %.2fx baseline (target at most 4x)\n", first * 1e3, first / baseline);
        if (unchanged > 0.0)
            std::printf("(b) unchanged rebuild %.3f ms, %.2f of (a) (target at most 0.50)\n", unchanged * 1e3,
                        unchanged / first);
        if (stereoAux > 0.0)
            std::printf("(c) rebuild after one more stereo aux %.3f ms, %.2f of (a) (target at most 1.00)\n",
                        stereoAux * 1e3, stereoAux / first);
        const double afterFirst = mSeconds["StereoAuxAfterFirstBuild"];
        if (afterFirst > 0.0)
            std::printf("    the same change once, to a tree just built: %.3f ms, %.2f of (a)\n", afterFirst * 1e3,
                        afterFirst / first);
    }
};

BENCHMARK(FirstBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(UnchangedRebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(StereoAuxRebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(StereoAuxAfterFirstBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(Baseline)->Unit(benchmark::kMillisecond);
} // namespace SafesRebuildBench

int main(int argc, char **argv)
{
    ChooseEventDispatcher(); // the program's event loop, chosen as the program chooses it
    QCoreApplication application(argc, argv);
    if (!SafesRebuildBench::BASE.IsValid() || !SafesRebuildBench::ONE_MORE_STEREO_AUX.IsValid())
    {
        std::printf("the benchmark's configurations are not valid\n");
        return 1;
    }
    const int result = RunComparingBenchmarks<SafesRebuildBench::cReporter>(&argc, argv);
    delete SafesRebuildBench::gRig;
    delete SafesRebuildBench::gCore;
    return result;
}
