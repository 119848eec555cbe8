#include "TouchScreen/Forms/Scenes/SceneSafes/CellsByHeaders.h"

#include <cstdint>

cCellsByHeaders::cCellsByHeaders(int expected)
{
    // At most half full, so a probe mostly ends at its first slot.
    size_t size = 64;
    while (size < 2 * size_t(expected > 0 ? expected : 0))
        size *= 2;
    mEntries.resize(size);
    mMask = size - 1;
}

size_t cCellsByHeaders::Slot(const void *column, const void *row) const
{
    quint64 key = quint64(reinterpret_cast<std::uintptr_t>(column)) * 0x9E3779B97F4A7C15ull ^
                  quint64(reinterpret_cast<std::uintptr_t>(row));
    key ^= key >> 29;
    key *= 0xBF58476D1CE4E5B9ull;
    key ^= key >> 32;
    return size_t(key) & mMask;
}

cSceneSafeCell *cCellsByHeaders::Find(const void *column, const void *row) const
{
    for (size_t slot = Slot(column, row);; slot = (slot + 1) & mMask)
    {
        const sEntry &entry = mEntries[slot];
        if (entry.mCell == nullptr)
            return nullptr;
        if (entry.mColumn == column && entry.mRow == row)
            return entry.mCell;
    }
}

void cCellsByHeaders::Insert(const void *column, const void *row, cSceneSafeCell *cell)
{
    if (cell == nullptr)
        return;
    if (size_t(2 * (mCount + 1)) > mEntries.size())
        Grow();
    size_t slot = Slot(column, row);
    while (mEntries[slot].mCell != nullptr)
        slot = (slot + 1) & mMask;
    mEntries[slot] = sEntry{column, row, cell};
    ++mCount;
}

void cCellsByHeaders::Grow()
{
    std::vector<sEntry> old;
    old.swap(mEntries);
    mEntries.resize(old.size() * 2);
    mMask = mEntries.size() - 1;
    for (const sEntry &entry : old)
    {
        if (entry.mCell == nullptr)
            continue;
        size_t slot = Slot(entry.mColumn, entry.mRow);
        while (mEntries[slot].mCell != nullptr)
            slot = (slot + 1) & mMask;
        mEntries[slot] = entry;
    }
}
