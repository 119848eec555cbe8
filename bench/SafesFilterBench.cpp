// The filter converters over the tree of the largest valid configuration
// (128 mono inputs, every mix kind, 60 of the 64 buses, 5.1 mains), with a
// full rack and a full surface record, each beside a baseline that applies
// the same action to a flat list of (cell, flag) pairs prepared once:
// (a) the global-safes dirty check of all eight areas against a record equal
//     to the tree (what the pages run every 500 ms);
// (b) a global-safes load of a record that differs in every flag, with the
//     posted recomputes drained;
// (c) a global-safes store of the tree.
#include "../tests/TouchScreen/Forms/Scenes/SceneSafes/SafesTree.h"

#include "Support/ComparingReporter.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/DCAAndMuteGroupSafeCellConverter.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/FXSafeCellConverters.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/MixSafeCellConverter.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafeCellConverters.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/StageBoxOtherSafeCellConverter.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SurfaceSafeCellConverter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace
{
typedef cStageBoxSceneSafesOrRecallFilter tRack;
typedef cSurfaceSceneSafesOrRecallFilter tSurface;

// The one source of the configuration: the tree is built from it, Fill puts it in the record, and
// main checks that it is valid.
SafesTree::sShape LargestShape()
{
    SafesTree::sShape shape;
    shape.mMixer = SafesTree::Mixer(10, 4, 8, 4, 4, 4, 4, 2, MAIN_MIX_MODE_5P1_SURROUND);
    return shape;
}

// Every pair of the eight walks, cell or not, as the baseline walks them.
class cCollect
{
public:
    // A visitor for the Walk functions that records instead of acting. They take the mixer
    // configuration from it, ask it whether a number fits, and call it once per pair.
    explicit cCollect(const cUISceneSafeManager &manager) : mManager(manager) {}
    const sMixerConfigurationSettings &Configuration() const { return mManager.GetMixerConfiguration(); }
    // Numbers count from 0, so with a limit of 60, 59 fits and 60 does not.
    bool Fits(int number, int limit, const char *) { return number < limit; }
    template <typename ColumnType, typename RowType>
    void operator()(ColumnType column, UBYTE columnIndex, RowType row, UBYTE rowIndex, bool &flag)
    {
        // The flag is kept by address, so the records must stay where they are for the life of the
        // list. The cell may be null, and such pairs are kept so the baseline walks as many.
        mPairs.emplace_back(mManager.GetCell(column, columnIndex, row, rowIndex), &flag);
    }
    std::vector<std::pair<cSceneSafeCell *, bool *>> mPairs;

private:
    const cUISceneSafeManager &mManager;
};

struct sFixture
{
    // The tree must be complete before the walks, because they look up its cells in the manager.
    // Cells and flags are paired once here, outside any timing.
    sFixture() : mManager(nullptr), mTree(mManager, LargestShape())
    {
        std::memset(static_cast<void *>(mRack.get()), 0, sizeof(tRack));
        std::memset(static_cast<void *>(mSurface.get()), 0, sizeof(tSurface));
        cCollect collect(mManager);
        SafeCellConverters::WalkInputSafeCells(collect, *mRack);
        SafeCellConverters::WalkMixSafeCells(collect, *mRack);
        SafeCellConverters::WalkFXUnitSafeCells(collect, *mRack);
        SafeCellConverters::WalkFXSendSafeCells(collect, *mRack);
        SafeCellConverters::WalkFXReturnSafeCells(collect, *mRack);
        SafeCellConverters::WalkDCAAndMuteGroupSafeCells(collect, *mRack);
        SafeCellConverters::WalkStageBoxOtherSafeCells(collect, *mRack);
        SafeCellConverters::WalkSurfaceSafeCells(collect, *mSurface);
        mPairs = std::move(collect.mPairs);
    }
    // Applies one action to all eight areas through the real converters, in the order the
    // constructor walked them: seven on the rack record, the last on the surface record.
    template <typename tAction>
    void Run()
    {
        VisitInputSafeCells<tAction>(mManager, *mRack);
        VisitMixSafeCells<tAction>(mManager, *mRack);
        VisitFXUnitSafeCells<tAction>(mManager, *mRack);
        VisitFXSendSafeCells<tAction>(mManager, *mRack);
        VisitFXReturnSafeCells<tAction>(mManager, *mRack);
        VisitDCAAndMuteGroupSafeCells<tAction>(mManager, *mRack);
        VisitStageBoxOtherSafeCells<tAction>(mManager, *mRack);
        VisitSurfaceSafeCells<tAction>(mManager, *mSurface);
    }
    // Gives the same action the same pairs without walking or looking up a cell, so the difference
    // from Run is the cost of the traversal.
    template <typename tAction>
    void RunFlat()
    {
        for (const auto &pair : mPairs)
            tAction::Visit(pair.first, *pair.second);
    }
    // Overwrites the records in place, which keeps the flag addresses in mPairs valid. With 0 or
    // 1, every bool becomes false or true.
    void Fill(UBYTE value)
    {
        std::memset(static_cast<void *>(mRack.get()), value, sizeof(tRack));
        std::memset(static_cast<void *>(mSurface.get()), value, sizeof(tSurface));
        // The fill has also overwritten the configuration stored in the rack record, so it is put
        // back.
        mRack->mMixerConfiguration = LargestShape().mMixer;
    }

    // Declared before the tree, which is constructed with a reference to it and is destroyed
    // first.
    cUISceneSafeManager mManager;
    SafesTree::cTree mTree;
    std::unique_ptr<tRack> mRack = std::make_unique<tRack>();
    std::unique_ptr<tSurface> mSurface = std::make_unique<tSurface>();
    // Points into both the tree's cells and the two records, and owns neither.
    std::vector<std::pair<cSceneSafeCell *, bool *>> mPairs;
};

// Built on the first call and then shared by all the benchmarks, so the state one leaves in the
// tree and records is what the next one finds.
sFixture &Fixture()
{
    static sFixture fixture;
    return fixture;
}

template <bool FLAT>
void Compare(benchmark::State &state)
{
    sFixture &f = Fixture();
    // Every node is put in one known state and then stored over a cleared record, so the record
    // equals the tree and the timed check has no difference to find.
    f.mTree.SetAll<cSceneSafeNode::GSOn>(cSceneSafeNode::Off);
    f.Fill(0);
    f.Run<GSStore>();
    for (auto _ : state)
    {
        // The flag is static and outlives a pass, so it is cleared each time to keep an earlier
        // result from carrying over.
        GSDirtyCheck::mDirty = false;
        if (FLAT)
            f.RunFlat<GSDirtyCheck>();
        else
            f.Run<GSDirtyCheck>();
        benchmark::DoNotOptimize(GSDirtyCheck::mDirty);
    }
    // Looks at the last pass only. A difference would mean that the timing was not of the
    // unchanged case, so the run is reported as an error.
    if (GSDirtyCheck::mDirty)
        state.SkipWithError("the record should equal the tree");
    state.counters["pairs"] = double(f.mPairs.size());
}

template <bool FLAT>
void Load(benchmark::State &state)
{
    sFixture &f = Fixture();
    UBYTE value = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        // Alternates 1, 0, 1 and so on, so each load brings the opposite of what the previous load
        // left in the tree. Loading one value repeatedly would change nothing after the first
        // pass.
        value ^= 1;
        f.Fill(value);
        state.ResumeTiming();
        if (FLAT)
            f.RunFlat<GSLoad>();
        else
            f.Run<GSLoad>();
        // Delivers the events the load has posted. It sits inside the timing, so their cost counts
        // and they do not pile up for the next pass.
        QCoreApplication::sendPostedEvents();
    }
}

// Stores the tree as earlier benchmarks left it; each pass writes the same values to the same
// flags.
template <bool FLAT>
void Store(benchmark::State &state)
{
    sFixture &f = Fixture();
    for (auto _ : state)
    {
        if (FLAT)
            f.RunFlat<GSStore>();
        else
            f.Run<GSStore>();
        // Makes the compiler treat the record as read, so the repeated stores are not dropped.
        benchmark::ClobberMemory();
    }
}

class cReporter : public cComparingReporter
{
    void PrintComparisons() override
    {
        // Calling Fixture() here would build it if no benchmark had run yet.
        std::printf("pairs walked: %zu (configuration: %d mixes)\n", Fixture().mPairs.size(),
                    int(LargestShape().mMixer.GetNumberOfMixes()));
        // The names are lookup keys into mSeconds, so they must match the registered function
        // names below; a mismatch silently drops the row.
        const struct
        {
            const char *mName, *mTraversal, *mFlat;
            double mTarget;
        } rows[] = {{"(a) dirty check", "CompareTraversal", "CompareFlat", 4.0},
                    {"(b) load", "LoadTraversal", "LoadFlat", 2.0},
                    {"(c) store", "StoreTraversal", "StoreFlat", 4.0}};
        for (const auto &row : rows)
        {
            const double traversal = mSeconds[row.mTraversal];
            const double flat = mSeconds[row.mFlat];
            // A benchmark left out by a filter has time 0, so its row is skipped. For example, 2.4
            // ms against 0.8 ms prints 3.00x.
            if (traversal > 0.0 && flat > 0.0)
                std::printf("%s: traversal %.3f ms, flat list %.3f ms, %.2fx (target at most %.0fx)\n", row.mName,
                            traversal * 1e3, flat * 1e3, traversal / flat, row.mTarget);
        }
    }
};

// These wrappers give each variant a plain name, free of template arguments, for the reporter to
// look up.
void CompareTraversal(benchmark::State &state) { Compare<false>(state); }
void CompareFlat(benchmark::State &state) { Compare<true>(state); }
void LoadTraversal(benchmark::State &state) { Load<false>(state); }
void LoadFlat(benchmark::State &state) { Load<true>(state); }
void StoreTraversal(benchmark::State &state) { Store<false>(state); }
void StoreFlat(benchmark::State &state) { Store<true>(state); }

BENCHMARK(CompareTraversal)->Unit(benchmark::kMillisecond);
BENCHMARK(CompareFlat)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadTraversal)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadFlat)->Unit(benchmark::kMillisecond);
BENCHMARK(StoreTraversal)->Unit(benchmark::kMillisecond);
BENCHMARK(StoreFlat)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    // The application object has to exist before the load benchmark can deliver posted events.
    QCoreApplication application(argc, argv);
    // An invalid configuration ends the program with code 1 before the fixture is built or
    // anything is timed.
    if (!LargestShape().mMixer.IsValid())
    {
        std::printf("the benchmark's configuration is not valid\n");
        return 1;
    }
    return RunComparingBenchmarks<cReporter>(&argc, argv);
}
