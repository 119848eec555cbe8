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
        const size_t count = entries.size();
        for (size_t i = 0; i < count; ++i)
        {
            // The cells lie wherever they were made, in no order the hash
            // follows: ask for a cell's memory a few cells before its turn.
            if (i + SafesGridFrame::AHEAD < count)
                SafesGridFrame::Prefetch(entries[i + SafesGridFrame::AHEAD].mCell);
            const sSafesCellTable::sEntry &entry = entries[i];
            // As the cell's own rowCellsVisible() and columnCellsVisible():
            // it exists and both of its lines show their cells.
            const SafesGridFrame::sLine &across = lines[size_t(entry.mColumn)];
            const SafesGridFrame::sLine &down = lines[size_t(entry.mRow)];
            if (!across.mShown || !down.mShown || !entry.mCell->exists())
                continue;
            const int state = int((entry.mCell->*reader)());
            if (state < 0 || state >= STATES)
                continue;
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
