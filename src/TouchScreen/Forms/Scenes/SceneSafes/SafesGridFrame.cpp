#include "TouchScreen/Forms/Scenes/SceneSafes/SafesGridFrame.h"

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
    bool mShown = false;
    float mOffset = 0.0f;
    float mOpacity = 0.0f;
};

// An open-addressed table by header address: a frame asks it twice per
// cell, tens of thousands of times, for a few hundred headers.
class cLines
{
public:
    sLine Of(const cSceneSafeHeader *header)
    {
        if (4 * (mCount + 1) > int(mKeys.size()))
            Grow();
        size_t slot = Slot(header);
        while (mKeys[slot] != nullptr)
        {
            if (mKeys[slot] == header)
                return mLines[slot];
            slot = (slot + 1) & (mKeys.size() - 1);
        }
        sLine line;
        line.mShown = header->cellsVisible();
        line.mOffset = header->animatedOffset();
        line.mOpacity = header->opacity();
        mKeys[slot] = header;
        mLines[slot] = line;
        ++mCount;
        return line;
    }

private:
    size_t Slot(const cSceneSafeHeader *header) const
    {
        const quint64 bits = quint64(reinterpret_cast<quintptr>(header)) * 0x9E3779B97F4A7C15ull;
        return size_t(bits >> 32) & (mKeys.size() - 1);
    }
    void Grow()
    {
        std::vector<const cSceneSafeHeader *> keys(std::max<size_t>(1024, 2 * mKeys.size()), nullptr);
        std::vector<sLine> lines(keys.size());
        keys.swap(mKeys);
        lines.swap(mLines);
        mCount = 0;
        for (size_t i = 0; i < keys.size(); ++i)
        {
            if (keys[i] == nullptr)
                continue;
            size_t slot = Slot(keys[i]);
            while (mKeys[slot] != nullptr)
                slot = (slot + 1) & (mKeys.size() - 1);
            mKeys[slot] = keys[i];
            mLines[slot] = lines[i];
            ++mCount;
        }
    }

    std::vector<const cSceneSafeHeader *> mKeys;
    std::vector<sLine> mLines;
    int mCount = 0;
};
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
        SafesGridFrame::cLines lines;
        const CellModel cells = model->cells();
        for (cSceneSafeCell *cell : cells)
        {
            // As the cell's own rowCellsVisible() and columnCellsVisible():
            // it exists and both of its lines show their cells.
            cSceneSafeColumnHeader *column = cell->columnHeader();
            cSceneSafeRowHeader *row = cell->rowHeader();
            if (!cell->exists() || !column || !row)
                continue;
            const SafesGridFrame::sLine across = lines.Of(column);
            if (!across.mShown)
                continue;
            const SafesGridFrame::sLine down = lines.Of(row);
            const int state = int((cell->*reader)());
            if (!down.mShown || state < 0 || state >= STATES)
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
