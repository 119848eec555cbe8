/*
 * Checks which texts a character-set validator accepts, refuses or leaves open, first by direct
 * calls and then through a line edit. A table pairs a set, a length limit and a text with the
 * expected state, and both validate and IsValid must agree with it. The other tests read back the
 * characters of a set, change the length limit on a live validator, and type keys into an edit
 * that uses one. The tests share no state, as each builds its own validators.
 */
#include "QVTQtGUIComponents/CharSetValidator.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

TEST(CharSetValidator, ValidatesAgainstItsSet)
{
    struct sRow
    {
        eCharSet set;
        int maxLength;
        const char *text;
        QValidator::State expected;
    };
    // The set rows hold characters on both sides of a set's edge: HEX takes "A0F" but not "a0f".
    // The length rows sit at the limit and one past it, 8 and 9 letters for a limit of 8. Empty
    // text is Intermediate, since the user may still type something valid.
    const sRow rows[] = {
        {CHAR_SET_ALPHANUMERIC, 8, "abc 1", QValidator::Acceptable},
        {CHAR_SET_ALPHANUMERIC, 8, "abc_1", QValidator::Invalid},
        {CHAR_SET_ALPHANUMERIC, 8, "abcdefgh", QValidator::Acceptable},
        {CHAR_SET_ALPHANUMERIC, 8, "abcdefghi", QValidator::Invalid},
        {CHAR_SET_ALPHANUMERIC, 8, "         ", QValidator::Invalid},
        {CHAR_SET_ALPHANUMERIC, 8, "", QValidator::Intermediate},
        {CHAR_SET_HEX, 8, "A0F", QValidator::Acceptable},
        {CHAR_SET_HEX, 8, "a0f", QValidator::Invalid},
        {CHAR_SET_DECIMAL, 3, "0 9", QValidator::Acceptable},
        {CHAR_SET_DECIMAL, 3, "1A", QValidator::Invalid},
        {CHAR_SET_NAME, 20, "Vox_1-[L]", QValidator::Acceptable},
        {CHAR_SET_NAME, 20, "Vox@1", QValidator::Invalid},
        {CHAR_SET_FULL, 20, "a@b\\c|\"'", QValidator::Acceptable},
        {CHAR_SET_FULL_RESTRICTED, 20, "a|b", QValidator::Acceptable},
        {CHAR_SET_FULL_RESTRICTED, 20, "a@b", QValidator::Invalid},
        {CHAR_SET_FULL_RESTRICTED, 20, "a\\b", QValidator::Invalid},
        {CHAR_SET_FULL_RESTRICTED, 20, "~", QValidator::Invalid},
        {CHAR_SET_FULL, 20, "\xc3\xa9", QValidator::Invalid},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.text);
        cCharSetValidator validator(row.set, row.maxLength);
        // The last row's two bytes decode to one character here, so it is refused for its
        // character and not for its length.
        QString text = QString::fromUtf8(row.text);
        int position = 0;
        EXPECT_EQ(validator.validate(text, position), row.expected);
        // IsValid gets a fresh string because validate takes its text by reference and may change
        // it. Intermediate counts as not valid, so empty text gives false.
        EXPECT_EQ(validator.IsValid(QString::fromUtf8(row.text)), row.expected == QValidator::Acceptable);
    }
}

TEST(CharSetValidator, AllowedCharactersStartWithABlankAndHoldEachCharacterOnce)
{
    cCharSetValidator hex(CHAR_SET_HEX, 4);
    EXPECT_EQ(hex.GetAllowedCharacters(), QString(" 0123456789ABCDEF"));
    cCharSetValidator digits(CHAR_SET_DECIMAL, 4);
    EXPECT_EQ(digits.GetAllowedCharacters(), QString(" 0123456789"));
    cCharSetValidator alphanumeric(CHAR_SET_ALPHANUMERIC, 4);
    // One blank, ten digits and two cases of 26 letters make 63, so a repeated character would
    // show as a larger size.
    EXPECT_EQ(alphanumeric.GetAllowedCharacters().size(), 1 + 10 + 26 + 26);
}

TEST(CharSetValidator, MaximumLengthCanChange)
{
    cCharSetValidator validator(CHAR_SET_ALPHANUMERIC, 3);
    EXPECT_FALSE(validator.IsValid("abcd"));
    validator.SetMaxLength(4);
    EXPECT_TRUE(validator.IsValid("abcd"));
}

TEST(CharSetValidator, LineEditRefusesCharactersOutsideTheSet)
{
    QLineEdit edit;
    // Declared after the edit so that it is destroyed first; a child still alive when its parent
    // goes would be deleted by the parent, which must not happen to a stack object.
    cCharSetValidator validator(CHAR_SET_ALPHANUMERIC, 8, &edit);
    edit.setValidator(&validator);
    edit.show();
    // The underscore is dropped and typing goes on, leaving five characters.
    QTest::keyClicks(&edit, "ab_c 1");
    EXPECT_EQ(edit.text(), QString("abc 1"));
    // Three places are left of the eight, so 2, 3 and 4 go in while 5 and 6 are refused.
    QTest::keyClicks(&edit, "23456");
    EXPECT_EQ(edit.text(), QString("abc 1234"));
}
