#include "TouchScreen/Forms/Scenes/SceneSafes/CellsByHeaders.h"

#include <cstdint>
#include <utility>

cCellsByHeaders::cCellsByHeaders(int expected)
{
    Resize(size_t(expected > 0 ? expected : 0));
}

void cCellsByHeaders::Resize(size_t expected)
{
    // At most half full, so a probe mostly ends at its first slot. Only
    // what is current is kept.
    size_t size = 16;
    while (size < 2 * expected)
        size *= 2;
    std::vector<sEntry> old;
    old.swap(mEntries);
    mEntries.resize(size);
    mMask = size - 1;
    mCount = 0;
    for (sEntry &entry : old)
    {
        if (entry.mCell == nullptr || !Current(entry))
            continue;
        size_t slot = Slot(entry.mColumn, entry.mRow);
        while (mEntries[slot].mCell != nullptr)
            slot = (slot + 1) & mMask;
        mEntries[slot] = std::move(entry);
        ++mCount;
    }
}

void cCellsByHeaders::StartPass(int expected)
{
    ++mPass;
    // What the pass before last met goes once it would fill the table.
    if (size_t(2 * mCount) > mEntries.size() || 2 * size_t(expected > 0 ? expected : 0) > mEntries.size())
        Resize(size_t(qMax(mCount, expected)));
}

bool cCellsByHeaders::Holds(const QString &held, const QString &key)
{
    // The same text object, not only equal text: a key made again, even
    // equal, is checked against the key table.
    return !held.isEmpty() && held.constData() == key.constData() && held.size() == key.size();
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

cCellsByHeaders::sEntry *cCellsByHeaders::Entry(const void *column, const void *row)
{
    for (size_t slot = Slot(column, row);; slot = (slot + 1) & mMask)
    {
        sEntry &entry = mEntries[slot];
        if (entry.mCell == nullptr || (entry.mColumn == column && entry.mRow == row))
            return &entry;
    }
}

cSceneSafeCell *cCellsByHeaders::Find(const void *column, const void *row, const QString &columnKey,
                                      const QString &rowKey)
{
    sEntry *entry = Entry(column, row);
    if (entry->mCell == nullptr || !Current(*entry) || !Holds(entry->mColumnKey, columnKey) ||
        !Holds(entry->mRowKey, rowKey))
        return nullptr;
    entry->mPass = mPass;
    return entry->mCell;
}

void cCellsByHeaders::Insert(const void *column, const void *row, const QString &columnKey, const QString &rowKey,
                             cSceneSafeCell *cell)
{
    if (cell == nullptr)
        return;
    sEntry *entry = Entry(column, row);
    if (entry->mCell != nullptr)
    {
        // Met again with other keys, or met before the last pass.
        if (entry->mPass == mPass)
            return;
        *entry = sEntry{column, row, columnKey, rowKey, cell, mPass};
        return;
    }
    if (size_t(2 * (mCount + 1)) > mEntries.size())
    {
        Resize(size_t(mCount + 1));
        entry = Entry(column, row);
    }
    *entry = sEntry{column, row, columnKey, rowKey, cell, mPass};
    ++mCount;
}
