// How a patching matrix lays out and opens its blocks: the header regions
// of one direction with the cell regions beside them, in tab order. Shared
// by the matrices that keep their row side in tables of their own.
#pragma once

#include "TouchScreen/Forms/IO/PatchingMatrixHeaderRegion.h"
#include "TouchScreen/Forms/IO/SubSurface.h"

#include <QList>
#include <QMap>

#include <functional>

namespace QuickMatrix
{
// Lays out the blocks of one direction in tab order: each open header and
// its cell regions sit where the previous open one ended, with alternating
// shades; closed ones wait at the next open one's place. The total length.
template <class tKey, class tHeader, class tCells>
double LayOutBlocks(const QList<tKey> &order, const QMap<tKey, tHeader *> &headers, const tCells &cells,
                    bool horizontal)
{
    double at = 0.0;
    bool alternate = false;
    for (const tKey key : order)
    {
        tHeader *region = headers.value(key, nullptr);
        if (!region)
            continue;
        region->setAlternateColour(alternate);
        horizontal ? region->MoveToX(at) : region->MoveToY(at);
        for (cSubSurface *block : cells.value(key))
            horizontal ? block->MoveToX(at) : block->MoveToY(at);
        if (region->Active())
        {
            at += horizontal ? region->width() : region->height();
            alternate = !alternate;
        }
    }
    return at;
}

// Each cell region, held by column key then row key, fades in where both
// the column header and the row header of its block are open.
template <class tColumnKey, class tRowKey, class tCell, class tColumnHeader, class tRowHeader>
void FadeCrossings(const QMap<tColumnKey, QMap<tRowKey, tCell *>> &cells,
                   const QMap<tColumnKey, tColumnHeader *> &columns, const QMap<tRowKey, tRowHeader *> &rows)
{
    for (auto byColumn = cells.constBegin(); byColumn != cells.constEnd(); ++byColumn)
    {
        const tColumnHeader *column = columns.value(byColumn.key(), nullptr);
        for (auto it = byColumn.value().constBegin(); it != byColumn.value().constEnd(); ++it)
        {
            const tRowHeader *row = rows.value(it.key(), nullptr);
            if (column && column->Active() && row && row->Active())
                it.value()->FadeIn();
            else
                it.value()->FadeOut();
        }
    }
}

// Radio mode: the first open tab becomes the current one and every later
// open one closes; with none open the first tab becomes current.
inline void KeepFirstOpen(const QList<int> &tabs,
                          const std::function<const cPatchingMatrixHeaderRegion *(int)> &regionOf, int &current,
                          const std::function<void(int)> &close)
{
    bool found = false;
    for (const int tab : tabs)
    {
        const cPatchingMatrixHeaderRegion *region = regionOf(tab);
        if (!region || !region->Active())
            continue;
        if (!found)
        {
            current = tab;
            found = true;
        }
        else
            close(tab);
    }
    if (!found && !tabs.isEmpty())
        current = tabs.first();
}
} // namespace QuickMatrix
