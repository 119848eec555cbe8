// One safes area over the real header, pool and cell templates: a column
// tree of 128 leaves in 8 groups and a row tree of 38 leaves in 4 groups,
// 137 x 43 = 5891 cells. The first build of the area (the baseline) beside a
// rebuild over the same keys, each with the posted recomputes drained: a
// rebuild makes nothing new, so it should cost at most half the first build.
#include "Support/ComparingReporter.h"

#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelProxy.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelImpl.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace SafesTemplateBench
{
// The values are group numbers, cast from the loop index in CreateColumns. With no fixed
// underlying type, the enum holds just 0 to 7, so COLUMN_GROUPS above 8 needs a higher last value
// here.
enum eColumn
{
    COLUMN_GROUP_FIRST = 0,
    COLUMN_GROUP_LAST = 7,
};
enum eRow
{
    ROW_GROUP_FIRST = 0,
    ROW_GROUP_LAST = 3,
};
} // namespace SafesTemplateBench

// A member specialization has to be declared before a use that would instantiate it, and in a
// namespace enclosing the template, so both stand here ahead of cArea and outside
// SafesTemplateBench.
template <>
QString cSafesModelImpl<SafesTemplateBench::eColumn, SafesTemplateBench::eRow>::ModelName()
{
    return QStringLiteral("Bench");
}
template <>
bool cSafesModelImpl<SafesTemplateBench::eColumn, SafesTemplateBench::eRow>::StaticExists(SafesTemplateBench::eColumn,
                                                                                          SafesTemplateBench::eRow)
{
    return true;
}

namespace SafesTemplateBench
{
constexpr int COLUMN_GROUPS = 8;
constexpr int COLUMNS_PER_GROUP = 16;
// Leaves per row group: 10 + 10 + 9 + 9 = 38. The array's length sets the number of groups, which
// must stay within eRow's 0 to 3.
constexpr int ROWS[] = {10, 10, 9, 9};

class cArea : public cSafesModelImpl<eColumn, eRow>
{
public:
    cArea() : cSafesModelImpl(nullptr, nullptr) {}
    void Build() { Rebuild(mChannels, mSurface); }

protected:
    // Works from the leaves up, since a group header takes its finished child list. Both arguments
    // are ignored and the names come from the loop indices alone, so each call asks Nodes() for
    // the same keys: group 2, number 5 is always "Column 2.5".
    tColumnHeader *CreateColumns(const cChannelProxyManager &, const cSurfaceHardwareDiscoveryBase &) override
    {
        NodeList groups;
        for (int group = 0; group < COLUMN_GROUPS; ++group)
        {
            NodeList leaves;
            for (int number = 0; number < COLUMNS_PER_GROUP; ++number)
            {
                const QString name = QStringLiteral("Column %1.%2").arg(group).arg(number);
                leaves << Nodes().GetColumnHeader(name, name, eColumn(group), UBYTE(number));
            }
            const QString name = QStringLiteral("Columns %1").arg(group);
            groups << Nodes().GetColumnGroupHeader(name, name, leaves);
        }
        return Nodes().GetColumnGroupHeader(QStringLiteral("All"), QStringLiteral("All Columns"), groups);
    }
    tRowHeader *CreateRows(const cChannelProxyManager &, const cSurfaceHardwareDiscoveryBase &) override
    {
        NodeList groups;
        for (int group = 0; group < int(sizeof(ROWS) / sizeof(ROWS[0])); ++group)
        {
            NodeList leaves;
            for (int number = 0; number < ROWS[group]; ++number)
            {
                const QString name = QStringLiteral("Row %1.%2").arg(group).arg(number);
                leaves << Nodes().GetRowHeader(name, name, eRow(group), UBYTE(number));
            }
            const QString name = QStringLiteral("Rows %1").arg(group);
            groups << Nodes().GetRowGroupHeader(name, name, leaves);
        }
        return Nodes().GetRowGroupHeader(QStringLiteral("All"), QStringLiteral("All Rows"), groups);
    }

private:
    // These are constructed after the base class, so building waits for a separate Build() call
    // instead of happening during construction.
    cChannelProxyManager mChannels{nullptr, sMixerConfigurationSettings()};
    cSurfaceHardwareDiscoveryBase mSurface;
};

// Deferred deletions are requested by type because no event loop runs here, and the general call
// alone would leave them pending.
void Drain()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Zero means FirstBuild has not run, for instance when a filter left it out.
int gCells = 0;

void FirstBuild(benchmark::State &state)
{
    for (auto _ : state)
    {
        auto area = std::make_unique<cArea>();
        area->Build();
        Drain();
        // Counting and teardown stay off the clock. The second drain clears what the teardown
        // posted, so it is not charged to the next iteration.
        state.PauseTiming();
        gCells = area->cells().size();
        area.reset();
        Drain();
        state.ResumeTiming();
    }
}

void UnchangedRebuild(benchmark::State &state)
{
    cArea area;
    area.Build();
    Drain();
    for (auto _ : state)
    {
        area.Build();
        Drain();
    }
    // Compares the number of cells only, and just when FirstBuild has supplied one.
    if (area.cells().size() != gCells && gCells != 0)
        state.SkipWithError("the rebuild changed the cells");
}

class cReporter : public cComparingReporter
{
    void PrintComparisons() override
    {
        // The keys must match the registered function names. The check below avoids dividing by
        // zero; 10 ms and 4 ms print a ratio of 0.40.
        const double first = mSeconds["FirstBuild"];
        const double rebuild = mSeconds["UnchangedRebuild"];
        std::printf("cells: %d\n", gCells);
        if (first > 0.0 && rebuild > 0.0)
            std::printf("first build %.3f ms, unchanged rebuild %.3f ms, ratio %.2f (target at most 0.50)\n",
                        first * 1e3, rebuild * 1e3, rebuild / first);
    }
};

// Registered first so that, in the default order, gCells is set before UnchangedRebuild compares
// against it.
BENCHMARK(FirstBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(UnchangedRebuild)->Unit(benchmark::kMillisecond);
} // namespace SafesTemplateBench

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return RunComparingBenchmarks<SafesTemplateBench::cReporter>(&argc, argv);
}
