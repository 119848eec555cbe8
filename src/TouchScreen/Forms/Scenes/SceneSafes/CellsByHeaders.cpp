#include "TouchScreen/Forms/Scenes/SceneSafes/CellsByHeaders.h"

#include <algorithm>
#include <cstdint>
#include <utility>

cCellsByHeaders::cCellsByHeaders(int expected)
{
    Resize(size_t(expected > 0 ? expected : 0));
}

size_t cCellsByHeaders::SlotsFor(size_t count)
{
    return std::max<size_t>(16, 2 * count + 1);
}

void cCellsByHeaders::Resize(size_t expected)
{
    // Not bound to a power of two, so that a table is never up to twice the
    // room it needs. Only what is current is kept.
    const size_t size = SlotsFor(expected);
    std::vector<sEntry> old;
    old.swap(mEntries);
    mEntries.resize(size);
    mCount = 0;
    for (sEntry &entry : old)
    {
        if (entry.mCell == nullptr || !Current(entry))
            continue;
        size_t slot = Slot(entry.mColumn, entry.mRow);
        while (mEntries[slot].mCell != nullptr)
            slot = slot + 1 == size ? 0 : slot + 1;
        mEntries[slot] = std::move(entry);
        ++mCount;
    }
}

void cCellsByHeaders::StartPass(int expected)
{
    ++mPass;
    // What the pass before last met goes once it would fill the table.
    const size_t wanted = size_t(qMax(mCount, expected > 0 ? expected : 0));
    if (Overfull(size_t(mCount)) || Overfull(wanted))
        Resize(wanted);
}

void cCellsByHeaders::EndPass()
{
    // A table that grew during the pass took nearly three times its room
    // each time; a quarter more than it needs is not worth a walk.
    if (mEntries.size() > SlotsFor(size_t(mCount)) * 5 / 4)
        Resize(size_t(mCount));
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
    // The mixed bits scaled onto the table, whatever its size.
    return size_t((quint64(quint32(key)) * quint64(mEntries.size())) >> 32);
}

cCellsByHeaders::sEntry *cCellsByHeaders::Entry(const void *column, const void *row)
{
    const size_t size = mEntries.size();
    for (size_t slot = Slot(column, row);; slot = slot + 1 == size ? 0 : slot + 1)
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
    if (Overfull(size_t(mCount + 1)))
    {
        Resize(2 * size_t(mCount + 1));
        entry = Entry(column, row);
    }
    *entry = sEntry{column, row, columnKey, rowKey, cell, mPass};
    ++mCount;
}
