#include "RirizOdu/Core/CoeffLookup.h"

#include <cmath>

namespace CoeffLookup
{
// The word of one gain: trunc(10^(gain/5120) * scale), 5120 being 256 * 20.
SLONG Word(short gain, double scale)
{
    return SLONG(std::trunc(std::pow(10.0, double(gain) / 5120.0) * scale));
}
} // namespace CoeffLookup

const cCoeffLookup COEFF_LOOKUP(10, -32768, 6144, 4608, 1536);

cCoeffLookup::cCoeffLookup(unsigned short stepsPerDB, short bottom, short topS4d27, short topS3d24, short topS1d23)
    : mBottom(bottom)
{
    BuildRanged(mS4d27, stepsPerDB, topS4d27, 134217728.0);
    BuildRanged(mS3d24, stepsPerDB, topS3d24, 268435456.0);
    BuildRanged(mS1d23, stepsPerDB, topS1d23, 1073741824.0);

    mSd23Entries = UWORD(-(SLONG(bottom) / 256) * SLONG(stepsPerDB));
    mSd23Divider.Set(ULONG(-SLONG(bottom)), 32768ull * mSd23Entries);
    mSd23.reset(new SLONG[mSd23Entries ? mSd23Entries : 1]());
    for (SLONG i = 0; i < mSd23Entries; ++i)
        mSd23[size_t(i)] = CoeffLookup::Word(short((SLONG(bottom) * i) / mSd23Entries), 8388607.0);
}

cCoeffLookup::~cCoeffLookup() = default;

void cCoeffLookup::sDivider::Set(ULONG divisor, unsigned long long largestNumerator)
{
    mDivisor = divisor ? divisor : 1;
    mShift = 0;
    // With m = ceil(2^s / d), n m / 2^s overshoots n / d by less than
    // n / 2^s, which keeps the floor exact while n d < 2^s; n m must fit
    // in 64 bits.
    for (unsigned shift = 63; shift > 0; --shift)
    {
        const unsigned long long reciprocal = ((1ull << shift) + mDivisor - 1) / mDivisor;
        const bool fits = largestNumerator == 0 || reciprocal <= ~0ull / largestNumerator;
        const bool exact = largestNumerator * mDivisor < (1ull << shift);
        if (fits && exact)
        {
            mReciprocal = reciprocal;
            mShift = shift;
            return;
        }
    }
}

void cCoeffLookup::BuildRanged(sRangedTable &table, unsigned short stepsPerDB, short top, double scale)
{
    table.mTop = top;
    table.mEntries = UWORD(SLONG(stepsPerDB) * (SLONG(top) / 256 - SLONG(mBottom) / 256));
    table.mSpan = SLONG(mBottom) - SLONG(top);
    // The index is (top - gain) N / (top - bottom); only a gain below the
    // top gives a positive numerator, at most 65535 N.
    table.mDivider.Set(ULONG(-table.mSpan), 65535ull * table.mEntries);
    table.mTable.reset(new SLONG[table.mEntries ? table.mEntries : 1]());
    for (SLONG i = 0; i < table.mEntries; ++i)
        table.mTable[size_t(i)] = CoeffLookup::Word(short(SLONG(top) + (table.mSpan * i) / table.mEntries), scale);
}
