#include "TouchScreen/Forms/Scenes/SceneSafes/SafesGridFrame.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

#include <algorithm>

namespace SafesGridFrame
{
// A root header's line count; an empty tree still spans one line, so the
// depth below never divides by zero.
int LinesOf(cSceneSafeNode *root)
{
    auto *header = qobject_cast<cSceneSafeHeader *>(root);
    return header ? std::max(1, int(header->rowCount())) : 1;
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
        const CellModel cells = model->cells();
        for (cSceneSafeCell *cell : cells)
        {
            if (!cell->rowCellsVisible() || !cell->columnCellsVisible())
                continue;
            cSceneSafeColumnHeader *column = cell->columnHeader();
            cSceneSafeRowHeader *row = cell->rowHeader();
            const int state = int((cell->*reader)());
            if (!column || !row || state < 0 || state >= STATES)
                continue;
            mPositions[state].append(column->animatedOffset());
            mPositions[state].append(row->animatedOffset());
            mOpacities[state].append(column->opacity() * row->opacity());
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
