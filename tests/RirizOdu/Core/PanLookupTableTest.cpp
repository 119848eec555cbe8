/*
 * Checks the pan and balance laws against fixed gains, then at and past the ends of the tables.
 * Positions run from 0 to 74; one beyond them must print a trace and leave the caller's gains as
 * they were, which the tests see by loading the outputs with marker values first. The three-way
 * law takes a word with the table index in its high byte, so the same limit applies there.
 */
#include "RirizOdu/Core/PanLookupTable.h"

#include "RirizOdu/Core/GainLaw.h"

#include <gtest/gtest.h>

#include <string>

TEST(PanLookupTable, PanAndBalancePairs)
{
    struct sRow
    {
        UBYTE mPosition;
        bool mBalance;
        GAIN mFirst, mSecond;
    };
    // The laws mirror about position 37: the first gain at p is the second at 74 - p, as balance
    // shows at 34 (0, -85) and 40 (-85, 0).
    const sRow rows[] = {
        {35, false, -984, -1066}, {36, false, -1024, -1024}, {37, false, -1024, -1024}, {38, false, -1024, -1024},
        {0, false, 0, -32767},    {74, false, -32767, 0},    {1, false, -5, -8914},     {37, true, 0, 0},
        {34, true, 0, -85},       {40, true, -85, 0},        {0, true, 0, -32767},      {74, true, -32767, 0},
        {35, true, 0, 0},         {39, true, 0, 0},          {73, true, -10080, 0},
    };
    for (const sRow &row : rows)
    {
        // No row expects 1, so an output that was never written fails the comparison.
        GAIN first = 1, second = 1;
        if (row.mBalance)
            cPanLookup::GetBalanceGains(first, second, row.mPosition);
        else
            cPanLookup::GetPanGains(first, second, row.mPosition);
        EXPECT_EQ(first, row.mFirst) << int(row.mPosition) << (row.mBalance ? " balance" : " pan");
        EXPECT_EQ(second, row.mSecond) << int(row.mPosition) << (row.mBalance ? " balance" : " pan");
    }
}

TEST(PanLookupTable, PositionPastTheEndLeavesTheOutputs)
{
    for (bool balance : {false, true})
    {
        GAIN first = 123, second = -456;
        testing::internal::CaptureStdout();
        if (balance)
            cPanLookup::GetBalanceGains(first, second, 75);
        else
            cPanLookup::GetPanGains(first, second, 75);
        const std::string trace = testing::internal::GetCapturedStdout();
        EXPECT_NE(trace.find("Value Out of Range = 75"), std::string::npos);
        EXPECT_EQ(first, 123);
        EXPECT_EQ(second, -456);
    }
}

TEST(PanLookupTable, TheLCRLawPastTheEndLeavesTheOutputs)
{
    // Positions whose index byte would wrap back into the table (165 and
    // 200) as well as the first past the end.
    for (UWORD position : {UWORD(75 << 8), UWORD(165 << 8), UWORD(200 << 8), UWORD(0xFF00)})
    {
        GAIN left = 11, centre = 22, right = 33;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(GainLaw::LeftCentreRight(position, left, centre, right)) << position;
        const std::string trace = testing::internal::GetCapturedStdout();
        EXPECT_NE(trace.find("Value Out of Range"), std::string::npos) << position;
        EXPECT_EQ(left, 11) << position;
        EXPECT_EQ(centre, 22) << position;
        EXPECT_EQ(right, 33) << position;
    }
    GAIN left = 11, centre = 22, right = 33;
    // 0x4A00 has 74 in its high byte, the last position of the table.
    EXPECT_TRUE(GainLaw::LeftCentreRight(0x4A00, left, centre, right)) << "hard right is in the law";
    EXPECT_EQ(left, GainLaw::OFF);
    EXPECT_EQ(centre, GainLaw::OFF);
    EXPECT_EQ(right, 0);
}

TEST(PanLookupTable, TablesFallMonotonically)
{
    for (int p = 1; p < cPanLookup::NUMBER_OF_POSITIONS; ++p)
    {
        // Neighbours may be equal because the laws have flat stretches, such as pan at 36 to 38.
        EXPECT_LE(cPanLookup::PAN_TABLE[p], cPanLookup::PAN_TABLE[p - 1]) << p;
        EXPECT_LE(cPanLookup::BALANCE_TABLE[p], cPanLookup::BALANCE_TABLE[p - 1]) << p;
    }
}
