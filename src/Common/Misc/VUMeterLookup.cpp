#include "Common/Misc/VUMeterLookup.h"

unsigned char cVUMeterLookup::GetMeterIndex(short level) const
{
    if (mLastIndex == 0 || mTable[mLastIndex] <= level)
        return mLastIndex;

    // Bisection for the lower bound; the last entry is known to be above the level.
    unsigned low = 0;
    unsigned high = mLastIndex;
    for (;;)
    {
        const unsigned middle = (low + high) / 2;
        if (mTable[middle] == level)
            return static_cast<unsigned char>(middle);
        if (mTable[middle] > level)
            high = middle;
        else
            low = middle + 1;
        if (low == middle)
            return static_cast<unsigned char>(middle);
    }
}
