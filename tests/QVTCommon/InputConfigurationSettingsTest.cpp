/*
 * Tests a table of 64 stereo flags, one per input pair, in its message form, its text form and as
 * a copy in a second data type. The round trips write a record, check the raw result and read it
 * back into a fresh record for comparison.
 */
#include "QVTCommon/InputConfigurationSettings.h"

#include "JTNet/Core/JTNetMessage.h"

#include <QString>
#include <QTextStream>
#include <gtest/gtest.h>

TEST(InputConfigurationSettings, NewRecordsAreAllMonoAndEqual)
{
    sInputConfigurationSettings a, b;
    EXPECT_EQ(a, b);
    for (UBYTE pair : a.mStereo)
        EXPECT_EQ(pair, 0);
    // The last entry is changed, so equality has to look through the whole table.
    b.mStereo[63] = 1;
    EXPECT_NE(a, b);
    sIPStereoConfigurationData c, d;
    EXPECT_FALSE(c != d);
}

TEST(InputConfigurationSettings, MessageFormAtAnOffset)
{
    sInputConfigurationSettings settings;
    settings.mStereo[0] = 1;
    settings.mStereo[63] = 1;
    // The record occupies bytes 10 to 73. The 0xEE fill leaves marks on both sides, at 9 and 74,
    // that packing must not touch.
    cJTNetMessage message(80);
    for (int i = 0; i < 80; ++i)
        message.SetDataBufferUBYTE(0xEE, i);
    // The return value is the position after the record: 10 + 64 = 74.
    EXPECT_EQ(settings.PackJTNetMessage(message, 10), 74);
    EXPECT_EQ(message.GetDataBufferUBYTE(9), 0xEE);
    EXPECT_EQ(message.GetDataBufferUBYTE(10), 1);
    EXPECT_EQ(message.GetDataBufferUBYTE(11), 0);
    EXPECT_EQ(message.GetDataBufferUBYTE(73), 1);
    EXPECT_EQ(message.GetDataBufferUBYTE(74), 0xEE);
    sInputConfigurationSettings back;
    EXPECT_EQ(back.UnpackJTNetMessage(message, 10), 74);
    EXPECT_EQ(back, settings);
}

TEST(InputConfigurationSettings, TextFormIsVersionThenOneLinePerPair)
{
    sInputConfigurationSettings settings;
    settings.mStereo[0] = 1;
    QString text;
    {
        // The block ends the writing stream before its string is compared and read again.
        QTextStream out(&text);
        out << settings;
    }
    // Version 1, then pair 0 set, then 63 zero lines: 65 lines in all.
    QString expected = "1\n1\n";
    for (int i = 1; i < 64; ++i)
        expected += "0\n";
    EXPECT_EQ(text, expected);

    QTextStream in(&text);
    sInputConfigurationSettings back;
    in >> back;
    EXPECT_EQ(back, settings);
}

TEST(InputConfigurationSettings, WrongVersionLeavesTheRecordAndShortTextReadsZero)
{
    sInputConfigurationSettings record;
    record.mStereo[5] = 1;
    // Were version 2 accepted, pair 0 would become 1 and pair 5 would be cleared.
    QString wrong = "2\n1\n1\n";
    QTextStream in(&wrong);
    testing::internal::CaptureStdout();
    in >> record;
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Invalid Version Number"), std::string::npos);
    EXPECT_EQ(record.mStereo[5], 1);
    EXPECT_EQ(record.mStereo[0], 0);

    // Missing lines are not an error: they read as 0, so pair 5, still set from the step above, is
    // cleared.
    QString shortText = "1\n1\n";
    QTextStream shortIn(&shortText);
    shortIn >> record;
    EXPECT_EQ(record.mStereo[0], 1);
    EXPECT_EQ(record.mStereo[5], 0);
}

TEST(InputConfigurationSettings, StereoDataCopiesTheTable)
{
    sInputConfigurationSettings settings;
    settings.mStereo[7] = 1;
    sIPStereoConfigurationData data;
    data = settings;
    EXPECT_EQ(data.mStereo[7], 1);
    sIPStereoConfigurationData other;
    EXPECT_TRUE(data != other);
    other = data;
    EXPECT_FALSE(data != other);
    // Assigns the record to itself through a reference; the table must come through intact.
    sIPStereoConfigurationData &self = data;
    data = self;
    EXPECT_EQ(data.mStereo[7], 1);
}
