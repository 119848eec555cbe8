// Maps a meter level to its step in a strictly rising table of levels.
#pragma once

class cVUMeterLookup
{
public:
    // The table (levels in 1/256 dB) is not copied: it must hold lastIndex + 1
    // entries and outlive the lookup.
    constexpr cVUMeterLookup(const short *table, unsigned char lastIndex) : mTable(table), mLastIndex(lastIndex) {}

    // The smallest step whose level is at or above the given one; the last
    // index for levels at or above the last entry. Any thread.
    unsigned char GetMeterIndex(short level) const;

    unsigned char GetLastIndex() const { return mLastIndex; }
    const short *GetTable() const { return mTable; }

private:
    const short *mTable;
    unsigned char mLastIndex;
};
