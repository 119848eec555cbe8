#include "Common/Misc/Encryption.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>

TEST(Encryption, EmptyPasswordEqualsSixteenBlanks)
{
    const ULONG blanks = cEncryption::EncryptPassword("                ");
    EXPECT_EQ(cEncryption::EncryptPassword(""), blanks);
    EXPECT_EQ(cEncryption::EncryptPassword(nullptr), blanks);
    EXPECT_EQ(cEncryption::EncryptPassword("abc"), cEncryption::EncryptPassword("abc             "));
}

TEST(Encryption, OnlyTheFirstSixteenBytesCount)
{
    EXPECT_EQ(cEncryption::EncryptPassword("0123456789abcdefXYZ"), cEncryption::EncryptPassword("0123456789abcdef"));
}

TEST(Encryption, ShortTextIsNotReadPastItsEnd)
{
    // A heap block of exactly the text and its NUL: reading on would be
    // reported by the address sanitiser.
    char *text = new char[3];
    std::memcpy(text, "pw", 3);
    EXPECT_EQ(cEncryption::EncryptPassword(text), cEncryption::EncryptPassword("pw              "));
    delete[] text;
}

TEST(Encryption, DifferentPasswordsGiveDifferentValues)
{
    const char *const passwords[] = {"a", "b", "A", "ab", "ba", "1234", "1235", "password", "Password", " a", "a "};
    std::set<ULONG> values;
    for (const char *password : passwords)
        values.insert(cEncryption::EncryptPassword(password));
    // "a" and "a " pad to the same 16 bytes.
    EXPECT_EQ(values.size(), std::size(passwords) - 1);
    EXPECT_EQ(cEncryption::EncryptPassword("a"), cEncryption::EncryptPassword("a "));
}

TEST(Encryption, ValueIsFixedAcrossRuns)
{
    // Stored profiles carry this value; it must never change between builds.
    EXPECT_EQ(cEncryption::EncryptPassword(""), 0x5D8B2905u);
}
