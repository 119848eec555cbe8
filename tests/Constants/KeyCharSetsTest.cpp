#include "Constants/KeyCharSets.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string TracedChar(eCharSet set, UBYTE row, UBYTE button, UBYTE position, UBYTE &character)
{
    testing::internal::CaptureStdout();
    character = cKeyCharSets::GetChar(set, row, button, position);
    return testing::internal::GetCapturedStdout();
}
} // namespace

TEST(KeyCharSets, CharactersByPosition)
{
    struct sRow
    {
        eCharSet set;
        UBYTE row, button, position;
        char expected;
    };
    const sRow rows[] = {
        {CHAR_SET_FULL, 3, 9, 1, '\\'},
        {CHAR_SET_FULL, 3, 9, 3, '|'},
        {CHAR_SET_FULL, 3, 9, 0, '|'},
        {CHAR_SET_FULL_RESTRICTED, 3, 9, 1, 0},
        {CHAR_SET_FULL_RESTRICTED, 3, 9, 3, '|'},
        {CHAR_SET_FULL, 0, 0, 1, '`'},
        {CHAR_SET_FULL, 0, 0, 3, '~'},
        {CHAR_SET_FULL_RESTRICTED, 0, 0, 1, '`'},
        {CHAR_SET_FULL_RESTRICTED, 0, 0, 3, 0},
        {CHAR_SET_FULL, 0, 2, 3, '@'},
        {CHAR_SET_FULL_RESTRICTED, 0, 2, 3, 0},
        {CHAR_SET_FULL, 3, 8, 1, '.'},
        {CHAR_SET_FULL, 3, 8, 3, '>'},
        {CHAR_SET_FULL, 2, 10, 1, '\''},
        {CHAR_SET_FULL, 2, 10, 3, '"'},
        {CHAR_SET_FULL, 1, 0, 0, 0},
        {CHAR_SET_FULL, 1, 0, 1, 'q'},
        {CHAR_SET_FULL, 1, 0, 2, 'Q'},
        {CHAR_SET_NAME, 0, 11, 3, '_'},
        {CHAR_SET_NAME, 0, 1, 3, 0},
        {CHAR_SET_NAME, 1, 12, 1, 0},
        {CHAR_SET_NAME, 1, 10, 3, '{'},
        {CHAR_SET_ALPHANUMERIC, 0, 11, 1, 0},
        {CHAR_SET_ALPHANUMERIC, 0, 10, 1, '0'},
        {CHAR_SET_ALPHANUMERIC, 2, 9, 1, 0},
        {CHAR_SET_DECIMAL, 1, 4, 1, '9'},
        {CHAR_SET_HEX, 2, 2, 2, 'A'},
        {CHAR_SET_HEX, 3, 3, 3, 'F'},
        {CHAR_SET_HEX, 0, 0, 3, 0},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.set << " " << int(row.row) << " " << int(row.button) << " "
                                        << int(row.position));
        UBYTE character = 0xFF;
        EXPECT_EQ(TracedChar(row.set, row.row, row.button, row.position, character), "");
        EXPECT_EQ(character, UBYTE(row.expected));
    }
}

TEST(KeyCharSets, OutOfRangeIsTracedAndGivesNoCharacter)
{
    struct sRow
    {
        eCharSet set;
        UBYTE row, button, position;
        const char *trace;
    };
    const sRow rows[] = {
        {CHAR_SET_DECIMAL, 4, 0, 0, "GetChar Row out of range: 4"},
        {CHAR_SET_DECIMAL, 2, 0, 0, "GetChar Row out of range: 2"},
        {CHAR_SET_FULL, 2, 11, 1, "GetChar ButtonInRow out of range: 11"},
        {CHAR_SET_HEX, 0, 4, 1, "GetChar ButtonInRow out of range: 4"},
        {CHAR_SET_FULL, 0, 0, 4, "GetChar CharPosition out of range: 4"},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.trace);
        UBYTE character = 0xFF;
        EXPECT_NE(TracedChar(row.set, row.row, row.button, row.position, character).find(row.trace),
                  std::string::npos);
        EXPECT_EQ(character, 0);
    }

    const sCharSet broken(eCharSet(9), 4, FULL_KEYBOARD_ROW_LENGTHS);
    testing::internal::CaptureStdout();
    EXPECT_EQ(broken.GetChar(0, 0, 1), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("GetChar meCharSet out of range: 9"), std::string::npos);
}

TEST(KeyCharSets, EachSetHasItsOwnRecordAndUnknownSetsGiveSetTwo)
{
    for (int set = 0; set < NUMBER_OF_CHAR_SETS; ++set)
        EXPECT_EQ(cKeyCharSets::GetCharSet(eCharSet(set))->meCharSet, set);
    EXPECT_EQ(cKeyCharSets::GetCharSet(CHAR_SET_FULL)->mButtonsPerRow, FULL_KEYBOARD_ROW_LENGTHS);
    EXPECT_EQ(cKeyCharSets::GetCharSet(CHAR_SET_FULL_RESTRICTED)->mButtonsPerRow, FULL_KEYBOARD_ROW_LENGTHS);
    EXPECT_EQ(cKeyCharSets::GetCharSet(CHAR_SET_DECIMAL)->mNumberOfRows, 2);
    EXPECT_EQ(cKeyCharSets::GetCharSet(CHAR_SET_HEX)->mButtonsPerRow[3], 4);

    for (int set : {6, 200, -1})
    {
        testing::internal::CaptureStdout();
        EXPECT_EQ(cKeyCharSets::GetCharSet(eCharSet(set)), &KEY_CHAR_SETS[CHAR_SET_ALPHANUMERIC]);
        EXPECT_NE(testing::internal::GetCapturedStdout().find("GetCharSet CharSet out of range: " + std::to_string(set)),
                  std::string::npos);
    }
}
