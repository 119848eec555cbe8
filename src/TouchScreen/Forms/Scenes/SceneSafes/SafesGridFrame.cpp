#include "TouchScreen/Forms/Scenes/SceneSafes/SafesGridFrame.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/SafesCellTable.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

#include <algorithm>
#include <vector>

namespace SafesGridFrame
{
// A root header's line count; an empty tree still spans one line, so the
// depth below never divides by zero.
int LinesOf(cSceneSafeNode *root)
{
    auto *header = qobject_cast<cSceneSafeHeader *>(root);
    return header ? std::max(1, int(header->rowCount())) : 1;
}

// What a header gives every cell of its line: whether the line shows its
// cells, and its animated offset and opacity. Read once a frame per header
// (each read asks the header's animations), not once per cell.
struct sLine
{
    float mOffset = 0.0f;
    float mOpacity = 0.0f;
    bool mShown = false;
};

// How many cells ahead of the walk a cell's memory is asked for.
constexpr size_t AHEAD = 16;

inline void Prefetch(const void *address)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    Q_UNUSED(address);
#endif
}
} // namespace SafesGridFrame

void sSafesGridFrame::Collect(const cSafesModel *model, sSceneSafeFlag::tReader reader)
{
    for (int state = 0; state < STATES; ++state)
    {
        mPositions[state].clear();
        mOpacities[state].clear();
    }
    mColumns = model ? SafesGridFrame::LinesOf(model->columns()) : 1;
    mRows = model ? SafesGridFrame::LinesOf(model->rows()) : 1;
    if (model && reader)
    {
        const sSafesCellTable &table = model->CellTable();
        std::vector<SafesGridFrame::sLine> lines(table.mHeaders.size());
        for (size_t i = 0; i < lines.size(); ++i)
        {
            const cSceneSafeHeader *header = table.mHeaders[i].data();
            if (!header)
                continue;
            lines[i].mShown = header->cellsVisible();
            lines[i].mOffset = header->animatedOffset();
            lines[i].mOpacity = header->opacity();
        }
        const std::vector<sSafesCellTable::sEntry> &entries = table.mEntries;
        const std::vector<int> &byAddress = table.mByAddress;
        const size_t count = entries.size();
        // Reading the cells is what a frame waits on: first each shown
        // cell's state, the cells taken in the order they lie in memory and
        // each asked for a few cells before its turn; then the hand-over
        // in the hash's order from those states.
        std::vector<signed char> states(count, -1);
        for (size_t k = 0; k < count; ++k)
        {
            if (k + SafesGridFrame::AHEAD < count)
                SafesGridFrame::Prefetch(entries[size_t(byAddress[k + SafesGridFrame::AHEAD])].mCell);
            const size_t i = size_t(byAddress[k]);
            const sSafesCellTable::sEntry &entry = entries[i];
            // As the cell's own rowCellsVisible() and columnCellsVisible():
            // it exists and both of its lines show their cells.
            if (!lines[size_t(entry.mColumn)].mShown || !lines[size_t(entry.mRow)].mShown || !entry.mCell->exists())
                continue;
            const int state = int((entry.mCell->*reader)());
            if (state >= 0 && state < STATES)
                states[i] = static_cast<signed char>(state);
        }
        for (size_t i = 0; i < count; ++i)
        {
            const int state = states[i];
            if (state < 0)
                continue;
            const SafesGridFrame::sLine &across = lines[size_t(entries[i].mColumn)];
            const SafesGridFrame::sLine &down = lines[size_t(entries[i].mRow)];
            mPositions[state].append(across.mOffset);
            mPositions[state].append(down.mOffset);
            mOpacities[state].append(across.mOpacity * down.mOpacity);
        }
    }
    for (int state = 0; state < STATES; ++state)
    {
        mPositions[state].squeeze();
        mOpacities[state].squeeze();
    }
}

void sSafesGridFrame::FillInstanceData(const QVector<float> &positions, float cellSize, float zoom, float width,
                                       float height, int columns, int rows, QVector<float> &instances)
{
    const int cells = positions.size() / 2;
    instances.resize(3 * cells);
    const float k = 2.0f * cellSize * zoom;
    // An item without a size is not shown; its cells go to the corner.
    const double kx = width > 0.0f ? double(k / width) : 0.0;
    const double ky = height > 0.0f ? double(k / height) : 0.0;
    const double columnCount = std::max(1, columns);
    const double rowCount = std::max(1, rows);
    const float *position = positions.constData();
    float *instance = instances.data();
    for (int cell = 0; cell < cells; ++cell, position += 2, instance += 3)
    {
        const double x = position[0];
        const double y = position[1];
        instance[0] = float((x + 0.5) * kx - 1.0);
        instance[1] = float((y + 0.5) * ky - 1.0);
        instance[2] = float(0.5 * (x / columnCount + y / rowCount));
    }
}
