/*
 * Checks the gain tables behind COEFF_LOOKUP against coefficients worked out independently with
 * pow. Gains are in 1/256 dB, so 256 is 1 dB, and a lookup turns a gain into a table index by
 * truncating division, then returns that entry without interpolating. The tests move from sizes
 * and unity, through the off value and both ends, to a sweep of the 16-bit gains. Expected
 * supplies the reference numbers, and the tests only read the lookup, so their order does not
 * matter.
 */
#include "RirizOdu/Core/CoeffLookup.h"

#include <gtest/gtest.h>

#include <cmath>

namespace CoeffLookupTest
{
// Truncates toward zero, not to nearest, so an exact comparison works only if the table was filled
// the same way. The largest products used still fit a signed 32-bit word: +24 dB is about 15.85,
// times 2^27 gives about 2.13e9, just under 2^31.
SLONG Expected(double db, double scale)
{
    return SLONG(std::trunc(std::pow(10.0, db / 20.0) * scale));
}
} // namespace CoeffLookupTest

using namespace CoeffLookupTest;

TEST(CoeffLookup, TheGlobalHasTheRackSizes)
{
    // Ten entries per dB from each format's top down to -128 dB: S4.27 starts at +24 dB, so 152 dB
    // * 10 = 1520.
    EXPECT_EQ(COEFF_LOOKUP.GetNumberOfEntriesS4d27(), 1520);
    EXPECT_EQ(COEFF_LOOKUP.GetNumberOfEntriesS3d24(), 1460);
    EXPECT_EQ(COEFF_LOOKUP.GetNumberOfEntriesS1d23(), 1340);
    EXPECT_EQ(COEFF_LOOKUP.GetNumberOfEntriesSd23(), 1280);
}

TEST(CoeffLookup, UnityInEveryFormat)
{
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffS4d27(0), 134217728);
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffS3d24(0, false), 268435456);
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffS3d24(0, true), -268435456);
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffS1d23(0), 1073741824);
    // One less than 2^23, because a signed 24-bit fraction cannot hold +1.0.
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffSd23(0), 0x7FFFFF);
}

TEST(CoeffLookup, OffAndBelowTheBottom)
{
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffS4d27(-32767), 0);
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffS3d24(-32767, true), 0);
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffS1d23(-32767), 0);
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffSd23(-32767), 0);
    // -32768 is an ordinary gain below the bottom: the last entry, whose
    // gain is 18 dB - 146 dB * 1459/1460 (truncated to 1/256 dB).
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffS3d24(-32768, false), 108);
    // -37376 * 1459 / 1460 truncates to -37350, and 4608 - 37350 = -32742, about -127.9 dB.
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffS3d24(-32768, false), Expected(-32742 / 256.0, 268435456.0));
    EXPECT_GT(COEFF_LOOKUP.GetCoeffS4d27(-32768), 0);
    EXPECT_GT(COEFF_LOOKUP.GetCoeffSd23(-32768), 0);
}

TEST(CoeffLookup, AboveTheTopReadsTheTop)
{
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffS1d23(7680), Expected(6.0, 1073741824.0));
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffS4d27(32767), Expected(24.0, 134217728.0));
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffS3d24(4608, false), Expected(18.0, 268435456.0));
    // This table's top is 0 dB, so even a gain of 1 is already above it.
    for (short gain : {1, 256, 2560, 32767})
        EXPECT_EQ(COEFF_LOOKUP.GetCoeffSd23(gain), 0x7FFFFF) << gain;
}

TEST(CoeffLookup, StepsOfOneTenthDbWithoutInterpolation)
{
    struct sCase
    {
        const char *mName;
        short mGain;
        double mTableDb; // the table step the truncating index reads
    };
    const sCase cases[] = {
        {"minus 6 dB exactly", -1536, -6.0},
        {"minus 6.05 dB reads minus 6.0", -1549, -6.0},
        {"plus 3.3 dB reads the step above", 845, 3.4},
        {"minus 60 dB", -15360, -60.0},
    };
    for (const sCase &c : cases)
    {
        // Each table's step gain is top + span*i/N, truncated to 1/256 dB.
        const SLONG i = ((SLONG(c.mGain) - 4608) * 1460) / (-32768 - 4608);
        // For 845, i is 146 (146.99 truncated), and 4608 - 3737 = 871, or 3.402 dB: truncation
        // picks the louder neighbour.
        const short stepGain = short(4608 + (SLONG(-32768 - 4608) * i) / 1460);
        // The tolerance is just over 1/256 dB (0.0039), the most that truncating the step gain can
        // shift it.
        EXPECT_NEAR(stepGain / 256.0, c.mTableDb, 0.004) << c.mName;
        EXPECT_EQ(COEFF_LOOKUP.GetCoeffS3d24(c.mGain, false), Expected(stepGain / 256.0, 268435456.0)) << c.mName;
    }
}

TEST(CoeffLookup, SmallerInstanceFollowsTheSameRules)
{
    // One entry per dB here: from +5 dB down to -10 dB gives 15 entries for S4.27.
    const cCoeffLookup lookup(1, -2560, 1280, 512, 256);
    EXPECT_EQ(lookup.GetNumberOfEntriesS4d27(), 15);
    EXPECT_EQ(lookup.GetNumberOfEntriesS3d24(), 12);
    EXPECT_EQ(lookup.GetNumberOfEntriesS1d23(), 11);
    EXPECT_EQ(lookup.GetNumberOfEntriesSd23(), 10);
    EXPECT_EQ(lookup.GetCoeffS4d27(0), 134217728);
    EXPECT_EQ(lookup.GetCoeffSd23(-1280), Expected(-5.0, 8388607.0));
}

TEST(CoeffLookup, EveryGainReadsTheEntryOfTheTruncatingDivision)
{
    // The index is (gain - top) * N / (bottom - top) truncated toward zero;
    // worked out here with a plain division for every 16-bit gain.
    struct sTable
    {
        const char *mName;
        short mTop;
        int mEntries;
        double mScale;
        SLONG (*mLookup)(short);
    };
    const sTable tables[] = {
        {"S4.27", 6144, 1520, 134217728.0, [](short g) { return COEFF_LOOKUP.GetCoeffS4d27(g); }},
        {"S3.24", 4608, 1460, 268435456.0, [](short g) { return COEFF_LOOKUP.GetCoeffS3d24(g, false); }},
        {"S1.23", 1536, 1340, 1073741824.0, [](short g) { return COEFF_LOOKUP.GetCoeffS1d23(g); }},
    };
    for (const sTable &t : tables)
    {
        int mismatches = 0;
        // The counter is an int because a short could never exceed 32767 and the loop would not
        // end.
        for (int g = -32768; g <= 32767; ++g)
        {
            // -32767 means off and gives 0, which is no entry of the table.
            if (g == -32767)
                continue;
            SLONG index = ((g - t.mTop) * t.mEntries) / (-32768 - t.mTop);
            // Gains above the top give a negative index and read entry 0; -32768 gives exactly N
            // and is pulled back to the last entry.
            index = index <= 0 ? 0 : index >= t.mEntries ? t.mEntries - 1 : index;
            const short step = short(t.mTop + ((-32768 - t.mTop) * index) / t.mEntries);
            if (t.mLookup(short(g)) != Expected(step / 256.0, t.mScale))
                ++mismatches;
        }
        EXPECT_EQ(mismatches, 0) << t.mName;
    }
    int mismatches = 0;
    for (int g = -32768; g <= 32767; ++g)
    {
        if (g == -32767)
            continue;
        // With the top at 0 dB the offset drops out. A gain of -25 still gives index 0 and full
        // scale, while -26 gives 1.
        SLONG index = (g * 1280) / -32768;
        if (index <= 0)
        {
            mismatches += COEFF_LOOKUP.GetCoeffSd23(short(g)) != 0x7FFFFF;
            continue;
        }
        index = index >= 1280 ? 1279 : index;
        mismatches += COEFF_LOOKUP.GetCoeffSd23(short(g)) != Expected(short((-32768 * index) / 1280) / 256.0, 8388607.0);
    }
    EXPECT_EQ(mismatches, 0) << "S.23";
}
