// The cells an area's building passes have met, by the two headers they
// cross. A cell's key text is made of its two headers' keys, so while both
// headers still hold the very key texts they held when the cell was met,
// the key table would hand back the same cell: this answers for it at the
// cost of two pointers, and a key text is made and looked up only for a
// crossing met for the first time, or whose headers' keys have changed.
// A pass answers with what it met itself or what the pass before met (a
// cell met then was kept by it); anything older is not taken. GUI thread
// only.
#pragma once

#include <QString>

#include <vector>

class cSceneSafeCell;

class cCellsByHeaders
{
public:
    // Room for about this many cells before it grows.
    explicit cCellsByHeaders(int expected = 0);

    // A new pass over about this many cells.
    void StartPass(int expected);
    // The pass is over: the table keeps room for what it holds and gives
    // back what it grew into beyond that. Lasts until the next rebuild.
    void EndPass();
    // How many entries the table has room for.
    size_t Slots() const { return mEntries.size(); }
    // The cell met at the crossing while its headers had these keys, or
    // null.
    cSceneSafeCell *Find(const void *column, const void *row, const QString &columnKey, const QString &rowKey);
    // The cell at the crossing; none for null, nothing over what this pass
    // has met there.
    void Insert(const void *column, const void *row, const QString &columnKey, const QString &rowKey,
                cSceneSafeCell *cell);

private:
    struct sEntry
    {
        const void *mColumn = nullptr;
        const void *mRow = nullptr;
        // Held, so that no other key text can take their place.
        QString mColumnKey;
        QString mRowKey;
        cSceneSafeCell *mCell = nullptr;
        quint32 mPass = 0;
    };
    size_t Slot(const void *column, const void *row) const;
    sEntry *Entry(const void *column, const void *row);
    bool Current(const sEntry &entry) const { return entry.mPass + 1 >= mPass; }
    void Resize(size_t expected);
    // Room for this many at half full, the fill a look-up is quick at.
    static size_t SlotsFor(size_t count);
    // Past this fill a probe runs long: the table grows.
    bool Overfull(size_t count) const { return count * 10 > mEntries.size() * 7; }
    static bool Holds(const QString &held, const QString &key);

    std::vector<sEntry> mEntries;
    int mCount = 0;
    // Passes are counted from 2, so that no entry is current before its
    // first one.
    quint32 mPass = 2;
};
