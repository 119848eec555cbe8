#include "Common/Misc/NonLinearLookup.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The answer GetIndex promises, found the slow way.
UBYTE LowerBound(const UWORD *table, UBYTE lastIndex, UWORD value)
{
    for (unsigned i = 0; i < lastIndex; ++i)
    {
        if (table[i] >= value)
            return static_cast<UBYTE>(i);
    }
    return lastIndex;
}
} // namespace

TEST(NonLinearLookup, EveryValueFindsTheFirstEntryAtOrAboveIt)
{
    // Odd and even lengths, gaps, and a first entry above zero.
    const UWORD tables[][6] = {
        {100, 200, 300, 400, 500, 600},
        {0, 1, 2, 3, 40000, 65535},
        {7, 9, 1000, 1001, 1002, 50000},
    };
    for (const auto &table : tables)
    {
        for (UBYTE last = 0; last < 6; ++last)
        {
            const cNonLinearLookup lookup(table, last);
            for (unsigned value = 0; value <= 0xFFFF; ++value)
                ASSERT_EQ(lookup.GetIndex(static_cast<UWORD>(value)), LowerBound(table, last, static_cast<UWORD>(value)))
                    << "last " << int(last) << " value " << value;
        }
    }
}

TEST(NonLinearLookup, ValueReadsAreBoundedByTheLastIndex)
{
    const UWORD table[] = {10, 20, 30, 99};
    const cNonLinearLookup lookup(table, 2);
    EXPECT_EQ(lookup.GetValue(0), 10);
    EXPECT_EQ(lookup.GetValue(2), 30);
    EXPECT_EQ(lookup.GetValue(3), 30);
    EXPECT_EQ(lookup.GetValue(255), 30);
}

TEST(NonLinearLookup, CopiesShareTheTable)
{
    UWORD table[] = {10, 20, 30};
    const cNonLinearLookup original(table, 2);
    const cNonLinearLookup copy = original;
    table[1] = 25;
    EXPECT_EQ(copy.GetTable(), table);
    EXPECT_EQ(copy.GetLastIndex(), 2);
    EXPECT_EQ(copy.GetIndex(22), 1);
}

TEST(NonLinearLookup, DiagnoseTracesEachPairThatDoesNotRise)
{
    struct sRow
    {
        const char *name;
        UWORD table[4];
        UBYTE lastIndex;
        const char *firstLine; // "" when nothing may be traced
        size_t lines;
    };
    const sRow rows[] = {
        {"rising", {0, 5, 6, 9}, 3, "", 0},
        {"repeat", {0, 5, 5, 9}, 3, "Index: 1 >= 2  --  Value: 5 >= 5\t", 1},
        {"two falls", {9, 5, 4, 9}, 3, "Index: 0 >= 1  --  Value: 9 >= 5\t", 2},
        {"fall past the last index ignored", {0, 5, 4, 1}, 1, "", 0},
        {"single entry", {7, 0, 0, 0}, 0, "", 0},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        testing::internal::CaptureStdout();
        cNonLinearLookup(row.table, row.lastIndex).Diagnose();
        const std::string out = testing::internal::GetCapturedStdout();
        size_t lines = 0;
        for (char c : out)
            lines += c == '\n';
        EXPECT_EQ(lines, row.lines) << out;
        EXPECT_EQ(out.rfind(row.firstLine, 0), 0u) << out;
    }
}
