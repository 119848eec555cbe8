#include "Common/Misc/FaderLookup.h"

#include <gtest/gtest.h>

#include <string>

TEST(FaderLookup, LawKeepsItsBreakpoints)
{
    const cFaderLookup lookup(255);
    struct sRow
    {
        UBYTE position;
        UWORD word;
    };
    // Words are 0x8000 + 256 per dB.
    const sRow rows[] = {{0, 0}, {1, 7424}, {8, 15104}, {16, 19968}, {31, 22528}, {62, 25088}, {93, 27648},
                         {124, 30208}, {157, 31488}, {196, 32768}, {231, 34048}, {255, 35328}};
    for (const sRow &row : rows)
        EXPECT_EQ(lookup.GetValue(row.position), row.word) << int(row.position);
}

TEST(FaderLookup, GainWordsFindTheirPositions)
{
    const cFaderLookup full(255);
    const cFaderLookup toZeroDb(196);
    struct sRow
    {
        const char *name;
        UWORD word;
        UBYTE full;
        UBYTE toZeroDb;
    };
    const sRow rows[] = {
        {"off", 0, 0, 0},
        {"just above off", 1, 1, 1},
        {"0 dB", 32768, 196, 196},
        {"just above 0 dB", 32769, 197, 196},
        {"+10 dB", 35328, 255, 196},
        {"top word", 65535, 255, 196},
        {"between 2 and 3", 9000, 3, 3},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(full.GetIndex(row.word), row.full);
        EXPECT_EQ(toZeroDb.GetIndex(row.word), row.toZeroDb);
    }
}

TEST(FaderLookup, PositionsRoundTripThroughTheirWords)
{
    const cFaderLookup lookup(255);
    for (unsigned position = 0; position <= 255; ++position)
        EXPECT_EQ(lookup.GetIndex(lookup.GetValue(static_cast<UBYTE>(position))), position);
}

TEST(FaderLookup, LawIsStrictlyRising)
{
    testing::internal::CaptureStdout();
    cFaderLookup(255).Diagnose();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}
