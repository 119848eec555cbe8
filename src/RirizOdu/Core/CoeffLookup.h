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

    SLONG GetCoeffS4d27(short gain) const;
    SLONG GetCoeffS3d24(short gain, bool negate) const;
    SLONG GetCoeffS1d23(short gain) const;
    SLONG GetCoeffSd23(short gain) const;

    UWORD GetNumberOfEntriesS4d27() const { return mS4d27.mEntries; }
    UWORD GetNumberOfEntriesS3d24() const { return mS3d24.mEntries; }
    UWORD GetNumberOfEntriesS1d23() const { return mS1d23.mEntries; }
    UWORD GetNumberOfEntriesSd23() const { return mSd23Entries; }

    static constexpr GAIN OFF = -32767;

private:
    struct sRangedTable
    {
        UWORD mEntries = 0;
        SWORD mTop = 0;
        std::unique_ptr<SLONG[]> mTable;
        SLONG mSpan = 0; // bottom - top
    };
    void BuildRanged(sRangedTable &table, unsigned short stepsPerDB, short top, double scale);
    SLONG LookupRanged(const sRangedTable &table, short gain) const;

    SWORD mBottom;
    sRangedTable mS4d27;
    sRangedTable mS3d24;
    sRangedTable mS1d23;
    UWORD mSd23Entries = 0;
    std::unique_ptr<SLONG[]> mSd23;
};

// The rack's one lookup: 10 steps per dB from -128 dB up to +24, +18 and
// +6 dB (1520, 1460, 1340 and 1280 entries).
extern const cCoeffLookup COEFF_LOOKUP;
