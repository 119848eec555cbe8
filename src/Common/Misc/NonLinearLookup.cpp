#include "Common/Misc/NonLinearLookup.h"

#include "JTNet/Core/Trace.h"

UBYTE cNonLinearLookup::GetIndex(UWORD value) const
{
    if (mLastIndex == 0 || mTable[mLastIndex] <= value)
        return mLastIndex;

    // Bisection for the lower bound; the last entry is known to be above the value.
    unsigned low = 0;
    unsigned high = mLastIndex;
    for (;;)
    {
        const unsigned middle = (low + high) / 2;
        if (mTable[middle] == value)
            return static_cast<UBYTE>(middle);
        if (mTable[middle] > value)
            high = middle;
        else
            low = middle + 1;
        if (low == middle)
            return static_cast<UBYTE>(middle);
    }
}

UWORD cNonLinearLookup::GetValue(UBYTE index) const
{
    return mTable[index > mLastIndex ? mLastIndex : index];
}

void cNonLinearLookup::Diagnose() const
{
    for (unsigned i = 1; i <= mLastIndex; ++i)
    {
        if (mTable[i - 1] >= mTable[i])
            TRACE("Index: %d >= %d  --  Value: %d >= %d", i - 1, i, mTable[i - 1], mTable[i]);
    }
}
