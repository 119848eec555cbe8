// The cells of one safes area as a flat list for the grid's per-frame
// walk: each cell with the places of its column and its row header in one
// list of the area's distinct headers, so that a frame reads every header
// once and then the cells in turn, instead of stepping through the hash and
// the headers' guarded pointers for each of tens of thousands of cells.
// The list keeps the `cells` hash order. The model builds it when first
// asked after its cells change; it holds the model's own objects and is
// read only while the GUI thread runs or waits for the render thread.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"

#include <QPointer>

#include <vector>

class cSceneSafeHeader;

struct sSafesCellTable
{
    struct sEntry
    {
        const cSceneSafeCell *mCell = nullptr;
        // Places in mHeaders.
        int mColumn = 0;
        int mRow = 0;
    };

    // Every cell of `cells` that has both headers, in the hash's order.
    std::vector<sEntry> mEntries;
    // Each header of those cells once; a header destroyed since reads null.
    std::vector<QPointer<cSceneSafeHeader>> mHeaders;
    // The places in mEntries by ascending cell address: a walk that reads
    // the cells in this order reads memory forward, which the hash order
    // scatters.
    std::vector<int> mByAddress;

    void Build(const CellModel &cells);
};
