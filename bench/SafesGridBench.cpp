// The CPU side of one frame of the safes grid at the size of the inputs
// area: 128 rows by 180 columns (two unfolded groups of 90), every cell
// visible, the states mixed. One figure is the renderer's hand-over (every
// visible cell filed under its state with its animated place and fade,
// read through the model's cell table from the cells and their headers)
// plus the instance data it makes from that for the three states; no GL.
// The baseline in the same binary is a plain loop making the same three
// position, opacity and instance vectors from flat arrays of offsets,
// opacities and states. Target: at most 4 times the baseline. A third
// figure is the first frame after the cells change, which also builds the
// model's cell table again.
#include "../tests/TouchScreen/Forms/Scenes/SceneSafes/SafesArea.h"
#include "../tests/TouchScreen/Forms/Scenes/SceneSafes/SafesScreenAreas.h"

#include "Support/ComparingReporter.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesGridFrame.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{
namespace SafesGridBenchDetail
{
using SafesArea::cColumnHeader;
using SafesArea::cRowHeader;
using SafesArea::tCell;

constexpr int ROWS = 128;
constexpr int GROUPS = 2;
constexpr int COLUMNS_PER_GROUP = 90;
constexpr int COLUMNS = GROUPS * COLUMNS_PER_GROUP;
constexpr float CELL = 50.0f;
constexpr float ZOOM = 1.0f;
constexpr double TARGET = 4.0;

struct sInputsSizedArea
{
    QObject owner;
    std::vector<cColumnHeader *> columns;
    std::vector<cRowHeader *> rows;
    std::vector<tCell *> cells;
    std::unique_ptr<SafesScreenAreas::cTestModel> model;

    sInputsSizedArea()
    {
        NodeList groups;
        for (int group = 0; group < GROUPS; ++group)
        {
            NodeList leaves;
            for (int i = 0; i < COLUMNS_PER_GROUP; ++i)
            {
                columns.push_back(new cColumnHeader(QStringLiteral("Mix %1").arg(columns.size() + 1),
                                                    UBYTE(columns.size()), &owner));
                leaves.append(columns.back());
            }
            auto *header = new cColumnHeader(QStringLiteral("Group %1").arg(group), leaves, &owner);
            groups.append(header);
        }
        NodeList rowLeaves;
        for (int j = 0; j < ROWS; ++j)
        {
            rows.push_back(new cRowHeader(QStringLiteral("Input %1").arg(j + 1), UBYTE(j), &owner));
            rowLeaves.append(rows.back());
        }
        auto *columnRoot = new cColumnHeader(QStringLiteral("All Mixes"), groups, &owner);
        auto *rowRoot = new cRowHeader(QStringLiteral("All Inputs"), rowLeaves, &owner);
        SetupHeaderTree(columnRoot);
        SetupHeaderTree(rowRoot);
        for (cSceneSafeNode *group : groups)
            static_cast<cSceneSafeHeader *>(group)->setFolded(false);
        CellModel byKey;
        for (cRowHeader *row : rows)
            for (cColumnHeader *column : columns)
            {
                auto *cell = new tCell(column, row, true, nullptr);
                column->addChild(cell);
                row->addChild(cell);
                cell->setParent(&owner);
                cell->setOnGS(cSceneSafeNode::eSceneSafeOn(cells.size() % 3));
                byKey.insert(HashHeaderPair(column, row), cell);
                cells.push_back(cell);
            }
        model = std::make_unique<SafesScreenAreas::cTestModel>(QStringLiteral("Inputs"), true, columnRoot, rowRoot,
                                                               byKey, nullptr);
        // Every move and fade done: the steady grid.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 600)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
};

sInputsSizedArea &Area()
{
    static sInputsSizedArea area;
    return area;
}

void Frames(benchmark::State &state, bool cellsChanged)
{
    sInputsSizedArea &area = Area();
    sSafesGridFrame frame;
    QVector<float> instances[sSafesGridFrame::STATES];
    const float width = COLUMNS * CELL * ZOOM;
    const float height = ROWS * CELL * ZOOM;
    for (auto _ : state)
    {
        if (cellsChanged)
            area.model->SetCells(area.model->cells());
        frame.Collect(area.model.get(), &cSceneSafeNode::onGS);
        for (int s = 0; s < sSafesGridFrame::STATES; ++s)
            sSafesGridFrame::FillInstanceData(frame.mPositions[s], CELL, ZOOM, width, height, frame.mColumns,
                                              frame.mRows, instances[s]);
        benchmark::DoNotOptimize(instances[0].data());
        benchmark::ClobberMemory();
    }
    const int drawn = frame.mOpacities[0].size() + frame.mOpacities[1].size() + frame.mOpacities[2].size();
    if (drawn != COLUMNS * ROWS)
        state.SkipWithError("not every cell was visible");
}

void HandOverAndFill(benchmark::State &state)
{
    Frames(state, false);
}

void FirstFrameAfterTheCellsChange(benchmark::State &state)
{
    Frames(state, true);
}

// The same vectors from flat arrays, as a grid that kept no tree would.
void FlatLoop(benchmark::State &state)
{
    const int count = COLUMNS * ROWS;
    const size_t total = static_cast<size_t>(count);
    std::vector<float> columnOffset(total), rowOffset(total), columnOpacity(total, 1.0f), rowOpacity(total, 1.0f);
    std::vector<int> states(total);
    for (int i = 0; i < count; ++i)
    {
        columnOffset[size_t(i)] = float(i % COLUMNS);
        rowOffset[size_t(i)] = float(i / COLUMNS);
        states[size_t(i)] = i % 3;
    }
    QVector<float> positions[3], opacities[3], instances[3];
    const float k = 2.0f * CELL * ZOOM;
    const double kx = double(k / (COLUMNS * CELL * ZOOM));
    const double ky = double(k / (ROWS * CELL * ZOOM));
    for (auto _ : state)
    {
        for (int s = 0; s < 3; ++s)
        {
            positions[s].clear();
            opacities[s].clear();
        }
        for (int i = 0; i < count; ++i)
        {
            const int s = states[size_t(i)];
            positions[s].append(columnOffset[size_t(i)]);
            positions[s].append(rowOffset[size_t(i)]);
            opacities[s].append(columnOpacity[size_t(i)] * rowOpacity[size_t(i)]);
        }
        for (int s = 0; s < 3; ++s)
        {
            positions[s].squeeze();
            opacities[s].squeeze();
            const int n = opacities[s].size();
            instances[s].resize(3 * n);
            for (int i = 0; i < n; ++i)
            {
                const double x = positions[s][2 * i];
                const double y = positions[s][2 * i + 1];
                instances[s][3 * i] = float((x + 0.5) * kx - 1.0);
                instances[s][3 * i + 1] = float((y + 0.5) * ky - 1.0);
                instances[s][3 * i + 2] = float(0.5 * (x / COLUMNS + y / ROWS));
            }
        }
        benchmark::DoNotOptimize(instances[0].data());
        benchmark::ClobberMemory();
    }
}

class cReporter : public cComparingReporter
{
    void PrintComparisons() override
    {
        const double grid = mSeconds["HandOverAndFill"];
        const double flat = mSeconds["FlatLoop"];
        const double changed = mSeconds["FirstFrameAfterTheCellsChange"];
        if (grid > 0.0 && flat > 0.0)
            std::printf("%d x %d cells: hand-over and fill %.1f us a frame, flat loop %.1f us, %.2fx "
                        "(target at most %.0fx)\n",
                        COLUMNS, ROWS, grid * 1e6, flat * 1e6, grid / flat, TARGET);
        if (changed > 0.0)
            std::printf("the first frame after the cells change, its cell table built again: %.1f us\n",
                        changed * 1e6);
    }
};

BENCHMARK(HandOverAndFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(FlatLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstFrameAfterTheCellsChange)->Unit(benchmark::kMicrosecond);
} // namespace SafesGridBenchDetail
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return RunComparingBenchmarks<SafesGridBenchDetail::cReporter>(&argc, argv);
}
