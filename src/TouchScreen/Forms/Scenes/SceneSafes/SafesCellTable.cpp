/*
 * Flattens the cell hash in two passes: the first numbers the headers as cells bring them up and
 * records each cell that has both, the second sorts the recorded places by cell address. The sort
 * has to come last, since its indices point into the finished entries.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesCellTable.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

#include <QHash>

#include <algorithm>
#include <utility>

void sSafesCellTable::Build(const CellModel &cells)
{
    mEntries.clear();
    mHeaders.clear();
    mEntries.reserve(size_t(cells.size()));
    QHash<const cSceneSafeHeader *, int> places;
    // Columns and rows share one numbering, given on first meeting: cells (C0, R0) then (C1, R0)
    // get columns 0 and 2, both with row 1.
    const auto placeOf = [this, &places](cSceneSafeHeader *header) {
        const auto found = places.constFind(header);
        if (found != places.constEnd())
            return found.value();
        const int place = int(mHeaders.size());
        places.insert(header, place);
        mHeaders.emplace_back(header);
        return place;
    };
    for (const cSceneSafeCell *cell : cells)
    {
        cSceneSafeColumnHeader *column = cell->columnHeader();
        cSceneSafeRowHeader *row = cell->rowHeader();
        // A header once gone stays gone: such a cell is never shown.
        if (!column || !row)
            continue;
        sEntry entry;
        entry.mCell = cell;
        entry.mColumn = placeOf(column);
        entry.mRow = placeOf(row);
        mEntries.push_back(entry);
    }
    // Addresses are compared as integers, because < on pointers to unrelated objects has no
    // specified order.
    std::vector<std::pair<quintptr, int>> byAddress;
    byAddress.reserve(mEntries.size());
    for (size_t i = 0; i < mEntries.size(); ++i)
        byAddress.emplace_back(reinterpret_cast<quintptr>(mEntries[i].mCell), int(i));
    std::sort(byAddress.begin(), byAddress.end());
    mByAddress.clear();
    mByAddress.reserve(byAddress.size());
    for (const auto &place : byAddress)
        mByAddress.push_back(place.second);
}
