// Maps a value to its position in a strictly rising table of words, such as
// a fader law or a control's taper.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cNonLinearLookup
{
public:
    // The table is not copied: it must hold lastIndex + 1 entries and outlive
    // the lookup. Only the address is stored, so a lookup may be built before
    // its table is filled.
    constexpr cNonLinearLookup(const UWORD *table, UBYTE lastIndex) : mTable(table), mLastIndex(lastIndex) {}

    // The smallest position whose entry is at or above the value; the last
    // index for values at or above the last entry. Any thread.
    UBYTE GetIndex(UWORD value) const;

    // The table entry of a position; positions past the end read the last entry.
    UWORD GetValue(UBYTE index) const;

    UBYTE GetLastIndex() const { return mLastIndex; }
    const UWORD *GetTable() const { return mTable; }

    // Traces every pair of neighbours that is not strictly rising, since a
    // lookup over such a table answers inconsistently.
    void Diagnose() const;

private:
    const UWORD *mTable;
    UBYTE mLastIndex;
};
