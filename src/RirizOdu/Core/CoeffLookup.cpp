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
    mSd23.reset(new SLONG[mSd23Entries ? mSd23Entries : 1]());
    for (SLONG i = 0; i < mSd23Entries; ++i)
        mSd23[size_t(i)] = CoeffLookup::Word(short((SLONG(bottom) * i) / mSd23Entries), 8388607.0);
}

cCoeffLookup::~cCoeffLookup() = default;

void cCoeffLookup::BuildRanged(sRangedTable &table, unsigned short stepsPerDB, short top, double scale)
{
    table.mTop = top;
    table.mEntries = UWORD(SLONG(stepsPerDB) * (SLONG(top) / 256 - SLONG(mBottom) / 256));
    table.mSpan = SLONG(mBottom) - SLONG(top);
    table.mTable.reset(new SLONG[table.mEntries ? table.mEntries : 1]());
    for (SLONG i = 0; i < table.mEntries; ++i)
        table.mTable[size_t(i)] = CoeffLookup::Word(short(SLONG(top) + (table.mSpan * i) / table.mEntries), scale);
}

SLONG cCoeffLookup::LookupRanged(const sRangedTable &table, short gain) const
{
    if (gain == OFF || table.mEntries == 0 || table.mSpan == 0)
        return 0;
    const SLONG index = ((SLONG(gain) - table.mTop) * SLONG(table.mEntries)) / table.mSpan;
    if (index <= 0)
        return table.mTable[0];
    if (index >= table.mEntries)
        return table.mTable[table.mEntries - 1];
    return table.mTable[size_t(index)];
}

SLONG cCoeffLookup::GetCoeffS4d27(short gain) const
{
    return LookupRanged(mS4d27, gain);
}

SLONG cCoeffLookup::GetCoeffS3d24(short gain, bool negate) const
{
    const SLONG word = LookupRanged(mS3d24, gain);
    return negate ? SLONG(0u - ULONG(word)) : word;
}

SLONG cCoeffLookup::GetCoeffS1d23(short gain) const
{
    return LookupRanged(mS1d23, gain);
}

SLONG cCoeffLookup::GetCoeffSd23(short gain) const
{
    if (gain == OFF || mSd23Entries == 0 || mBottom == 0)
        return 0;
    const SLONG index = (SLONG(gain) * SLONG(mSd23Entries)) / SLONG(mBottom);
    if (index <= 0)
        return 0x7FFFFF;
    if (index >= mSd23Entries)
        return mSd23[mSd23Entries - 1];
    return mSd23[size_t(index)];
}
