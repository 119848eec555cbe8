// Gains (signed 1/256 dB, -32767 = off) to the fixed-point linear multipliers
// the DSP and FPGA take, from tables built once, so that a gain becomes a
// word with one multiplication, one division and one read.
//
// Formats: S4.27 (x 2^27), S3.24 (x 2^28), S1.23 (x 2^30) and S.23
// (x 0x7FFFFF, top fixed at 0 dB). Gains outside a table read its first or
// last entry; only -32767 reads 0. The tables are written in the constructor
// and only read afterwards, so any thread may look up without a lock.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <memory>

class cCoeffLookup
{
public:
    // Gains in 1/256 dB: steps per dB, the bottom of every table, and the tops
    // of the S4.27, S3.24 and S1.23 tables.
    cCoeffLookup(unsigned short stepsPerDB, short bottom, short topS4d27, short topS3d24, short topS1d23);
    virtual ~cCoeffLookup();
    cCoeffLookup(const cCoeffLookup &) = delete;
    cCoeffLookup &operator=(const cCoeffLookup &) = delete;

    // Inline: the mixers look up a word for every gain they send.
    SLONG GetCoeffS4d27(short gain) const { return LookupRanged(mS4d27, gain); }
    SLONG GetCoeffS3d24(short gain, bool negate) const
    {
        const SLONG word = LookupRanged(mS3d24, gain);
        return negate ? SLONG(0u - ULONG(word)) : word;
    }
    SLONG GetCoeffS1d23(short gain) const { return LookupRanged(mS1d23, gain); }
    SLONG GetCoeffSd23(short gain) const
    {
        if (gain == OFF || mSd23Entries == 0)
            return 0;
        if (gain >= 0 || mBottom >= 0)
            return 0x7FFFFF;
        const ULONG index = mSd23Divider.Divide(ULONG(-SLONG(gain)) * mSd23Entries);
        if (index == 0)
            return 0x7FFFFF;
        return mSd23[index >= mSd23Entries ? mSd23Entries - 1u : index];
    }

    UWORD GetNumberOfEntriesS4d27() const { return mS4d27.mEntries; }
    UWORD GetNumberOfEntriesS3d24() const { return mS3d24.mEntries; }
    UWORD GetNumberOfEntriesS1d23() const { return mS1d23.mEntries; }
    UWORD GetNumberOfEntriesSd23() const { return mSd23Entries; }

    static constexpr GAIN OFF = -32767;

private:
    // Division of a non-negative numerator up to a bound by a positive
    // divisor fixed at construction, done as a multiplication by its
    // reciprocal and a shift, exact (truncating) for every numerator up to
    // the bound; a plain division where no such shift exists.
    struct sDivider
    {
        void Set(ULONG divisor, unsigned long long largestNumerator);
        ULONG Divide(ULONG numerator) const
        {
            return mShift ? ULONG((numerator * mReciprocal) >> mShift) : numerator / mDivisor;
        }
        ULONG mDivisor = 1;
        unsigned long long mReciprocal = 0;
        unsigned mShift = 0;
    };
    struct sRangedTable
    {
        UWORD mEntries = 0;
        SWORD mTop = 0;
        std::unique_ptr<SLONG[]> mTable;
        SLONG mSpan = 0; // bottom - top
        sDivider mDivider;
    };
    void BuildRanged(sRangedTable &table, unsigned short stepsPerDB, short top, double scale);
    static SLONG LookupRanged(const sRangedTable &table, short gain)
    {
        // The index is (top - gain) N / (top - bottom); gains at or above
        // the top read entry 0, below the bottom the last entry.
        if (gain == OFF || table.mEntries == 0)
            return 0;
        if (gain >= table.mTop || table.mSpan >= 0)
            return table.mTable[0];
        const ULONG index = table.mDivider.Divide(ULONG(SLONG(table.mTop) - gain) * table.mEntries);
        return table.mTable[index >= table.mEntries ? table.mEntries - 1u : index];
    }

    SWORD mBottom;
    sRangedTable mS4d27;
    sRangedTable mS3d24;
    sRangedTable mS1d23;
    UWORD mSd23Entries = 0;
    sDivider mSd23Divider;
    std::unique_ptr<SLONG[]> mSd23;
};

// The rack's one lookup: 10 steps per dB from -128 dB up to +24, +18 and
// +6 dB (1520, 1460, 1340 and 1280 entries).
extern const cCoeffLookup COEFF_LOOKUP;
