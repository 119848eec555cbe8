// Show keys: validity, texts and the four message forms both ends share.
#include "QVTCommon/Surface/SceneManagement/ShowKey.h"

#include "JTNet/Core/JTNetMessage.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

namespace ShowKeyTest
{
// Validity hangs on the location alone in these cases: a full key at SHOW_LOCATION_INVALID is not
// valid, while one with the name "InvalidShow", size 0 and no time is valid at SHOW_LOCATION_USER.
TEST(ShowKey, ValidityEqualityAndTexts)
{
    EXPECT_FALSE(sShowKey().IsValid());
    EXPECT_FALSE(sShowKey(QStringLiteral("InvalidShow"), SHOW_LOCATION_INVALID, 12, QStringLiteral("x")).IsValid());
    EXPECT_TRUE(sShowKey(QStringLiteral("InvalidShow"), SHOW_LOCATION_USER, 0, QString()).IsValid());
    // Size and time take no part in equality, so a show that was saved again still matches its
    // older key. The name does, and its case counts.
    EXPECT_EQ(sShowKey(QStringLiteral("A"), SHOW_LOCATION_USER, 1, QStringLiteral("t1")),
              sShowKey(QStringLiteral("A"), SHOW_LOCATION_USER, 2, QStringLiteral("t2")));
    EXPECT_NE(sShowKey(QStringLiteral("A"), SHOW_LOCATION_USER, 1, QString()),
              sShowKey(QStringLiteral("a"), SHOW_LOCATION_USER, 1, QString()));
    EXPECT_EQ(sShowKey::LocationDescription(SHOW_LOCATION_INVALID), QStringLiteral("Invalid"));
    EXPECT_EQ(sShowKey::LocationDescription(eShowLocation(5)), QStringLiteral("Invalid"));
    EXPECT_EQ(sShowKey::LocationDescription(SHOW_LOCATION_INTERNAL), QStringLiteral("Internal"));
    EXPECT_EQ(sShowKey(QStringLiteral("Evening Service"), SHOW_LOCATION_USER, 2048, QStringLiteral("01/02/2024"))
                  .Description(),
              QStringLiteral("User: Show:\"Evening Service\",  Size: 2048KB,  Last Modified: 01/02/2024"));
    // Markers in the name or the time are the show's own text.
    EXPECT_EQ(sShowKey(QStringLiteral("Act %3 %4"), SHOW_LOCATION_USB, 2048, QStringLiteral("%1 May")).Description(),
              QStringLiteral("USB: Show:\"Act %3 %4\",  Size: 2048KB,  Last Modified: %1 May"));
}

TEST(ShowKey, TheKeyFormCutsNamesAndCarriesTheSize)
{
    // The name has 20 characters against room for 16, and 65535 is the largest size that two bytes
    // can hold.
    const sShowKey key(QStringLiteral("Twenty Characters ab"), SHOW_LOCATION_USB, 65535, QStringLiteral("01/02/2024"));
    cJTNetMessage message(0);
    key.PutShowKeyInMessage(message, 0x1001);
    // The message starts with length 0, so writing the key must size it. The name takes bytes 0 to
    // 15, the location 16 and 17, the size 18 and 19, and the time the 21 bytes that remain.
    ASSERT_EQ(message.GetLength(), 41);
    EXPECT_EQ(message.mMethod, 0x1001);
    EXPECT_EQ(message.GetDataBufferUBYTE(16), 0);
    EXPECT_EQ(message.GetDataBufferUBYTE(17), 2);
    EXPECT_EQ(message.GetDataBufferUBYTE(18), 0xFF);
    EXPECT_EQ(message.GetDataBufferUBYTE(19), 0xFF);
    const sShowKey read = sShowKey::GetShowKeyFromMessage(message);
    EXPECT_EQ(read.mName, QStringLiteral("Twenty Character"));
    EXPECT_EQ(read.mSizeKB, 65535);
    EXPECT_EQ(read.mTime, QStringLiteral("01/02/2024"));
    // 0xFFFF looks the same in either byte order. 256 is 0x0100, so 0x01 before 0x00 shows that
    // the high byte goes first.
    sShowKey(QStringLiteral("x"), SHOW_LOCATION_USER, 256, QString()).PutShowKeyInMessage(message, 1);
    EXPECT_EQ(message.GetDataBufferUBYTE(18), 0x01);
    EXPECT_EQ(message.GetDataBufferUBYTE(19), 0x00);

    // A name is never cut inside a character.
    sShowKey(QStringLiteral("ÅÅÅÅÅÅÅÅÅ"), SHOW_LOCATION_USER, 0, QString()).PutShowKeyInMessage(message, 1);
    // Each Å takes two bytes in UTF-8: nine need 18, and the 16 bytes of the name hold eight.
    EXPECT_EQ(sShowKey::GetShowKeyFromMessage(message).mName, QStringLiteral("ÅÅÅÅÅÅÅÅ"));
}

TEST(ShowKey, TheRenameRecallAndCopyForms)
{
    const sShowKey key(QStringLiteral("Evening"), SHOW_LOCATION_USER, 10, QStringLiteral("now"));
    cJTNetMessage message(0);
    // The new name follows the key in 17 further bytes, 41 + 17 = 58, and is cut to 16 characters
    // like the key's own name.
    key.PutShowKeyInMessage(message, 260, QStringLiteral("A new name of twenty"));
    ASSERT_EQ(message.GetLength(), 58);
    EXPECT_EQ(sShowKey::GetShowKeyFromMessage(message), key) << "growing the message kept the key";
    EXPECT_EQ(sShowKey::GetNewNameFromMessage(message), QStringLiteral("A new name of tw"));

    cJTNetMessage recall(0);
    // The two flags differ, so swapping them on writing or reading would show. They take one byte
    // each after the key, at 41 and 42.
    key.PutShowKeyInMessage(recall, 258, false, true);
    ASSERT_EQ(recall.GetLength(), 43);
    EXPECT_EQ(recall.GetDataBufferUBYTE(41), 0);
    EXPECT_EQ(recall.GetDataBufferUBYTE(42), 1);
    EXPECT_FALSE(sShowKey::GetLegacyBoolFromMessage(recall));
    EXPECT_TRUE(sShowKey::GetPartialBoolFromMessage(recall));
    EXPECT_EQ(sShowKey::GetShowKeyFromMessage(recall), key);

    cJTNetMessage copy(0);
    key.PutShowKeyInMessage(copy, 261, SHOW_COPY_ACTION_DUPLICATE);
    // The copy action adds four bytes, 41 to 44.
    ASSERT_EQ(copy.GetLength(), 45);
    copy.SetDataBufferUBYTE(0xAA, 43); // reserved, not read
    EXPECT_EQ(sShowKey::GetShowCopyActionFromMessage(copy), SHOW_COPY_ACTION_DUPLICATE);
    EXPECT_EQ(sShowKey::GetShowKeyFromMessage(copy), key);
}

TEST(ShowKey, ShortMessagesReadOnlyWhatTheyHold)
{
    cJTNetMessage message(0);
    sShowKey(QStringLiteral("Evening"), SHOW_LOCATION_USER, 10, QStringLiteral("now")).PutShowKeyInMessage(message, 258, true, true);
    // Length 17 keeps the whole name but just one of the two location bytes. The location then
    // reads as invalid and the size as 0, and both flags, written as true, lie past the end and
    // read as false.
    message.SetLength(17);
    const sShowKey read = sShowKey::GetShowKeyFromMessage(message);
    EXPECT_EQ(read.mName, QStringLiteral("Evening"));
    EXPECT_EQ(read.mLocation, SHOW_LOCATION_INVALID);
    EXPECT_EQ(read.mSizeKB, 0);
    EXPECT_FALSE(sShowKey::GetLegacyBoolFromMessage(message));
    EXPECT_FALSE(sShowKey::GetPartialBoolFromMessage(message));
}
} // namespace ShowKeyTest
