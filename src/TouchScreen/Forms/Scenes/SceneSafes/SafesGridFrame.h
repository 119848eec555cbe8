// What one frame of a safes grid draws, copied from the model while the GUI
// thread waits, so the render thread reads nothing of the tree: the grid's
// size and zoom, and per cell state (On, Partial, Off) the animated column
// and row offsets of every visible cell and its fade. Also the instance
// data the grid uploads for one state. No GL work.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeFlag.h"

#include <QVector>

class cSafesModel;

struct sSafesGridFrame
{
    static constexpr int STATES = 3;

    float mZoom = 0.75f;
    float mWidth = 0.0f;
    float mHeight = 0.0f;
    int mColumns = 1;
    int mRows = 1;
    // Per state: column and row offset of each cell, in cell units.
    QVector<float> mPositions[STATES];
    // Per state: the product of the column's and the row's opacity.
    QVector<float> mOpacities[STATES];

    // Takes the columns and rows from the model's root headers and every
    // cell both of whose lines show their cells, in the order of the
    // model's `cells` hash; a cell whose state `reader` gives outside On,
    // Partial and Off is not drawn. No model leaves the grid empty.
    void Collect(const cSafesModel *model, sSceneSafeFlag::tReader reader);

    // Normalised device x and y of each cell's centre and a depth, three
    // floats a cell, for a grid of `cellSize` pixel cells at `zoom` in an
    // item of `width` by `height` pixels.
    static void FillInstanceData(const QVector<float> &positions, float cellSize, float zoom, float width,
                                 float height, int columns, int rows, QVector<float> &instances);
};
