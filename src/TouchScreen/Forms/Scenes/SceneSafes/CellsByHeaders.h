// The cells one building pass of an area has met, by the two headers they
// cross. Within a pass a cell's key text follows from its two headers alone
// (no header changes its key while the cells are built), so this answers
// for the key table at the cost of two pointers: a pass asks for most cells
// once from each member below them, and a key text is made and looked up
// only the first time. GUI thread only; one pass only.
#pragma once

#include <QtGlobal>

#include <vector>

class cSceneSafeCell;

class cCellsByHeaders
{
public:
    // Room for about this many cells before it grows.
    explicit cCellsByHeaders(int expected);

    // The cell met at the crossing, or null.
    cSceneSafeCell *Find(const void *column, const void *row) const;
    // The cell at the crossing; it must not be filed yet.
    void Insert(const void *column, const void *row, cSceneSafeCell *cell);

private:
    struct sEntry
    {
        const void *mColumn = nullptr;
        const void *mRow = nullptr;
        cSceneSafeCell *mCell = nullptr;
    };
    size_t Slot(const void *column, const void *row) const;
    void Grow();

    std::vector<sEntry> mEntries;
    size_t mMask = 0;
    int mCount = 0;
};
