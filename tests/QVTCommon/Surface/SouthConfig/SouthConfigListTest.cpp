/*
 * Checks how a list of view records is stored as one message, with a format byte in front, or as a
 * file with a version line in front. Records are written one after another and read back in the
 * same order, and a file's version must be read before its records. The two readers treat damage
 * differently: a message is read up to the first bad record, while a file just loses the bad line.
 * Both stop at twenty views, and a list too long for one message is cut between records.
 */
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigList.h"

#include "JTNet/Core/JTNetMessage.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTextStream>

#include <vector>

namespace
{
// Copies the bytes, so the result stays as it was when the message is filled again.
std::vector<UBYTE> Payload(const cJTNetMessage &message)
{
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

cJTNetMessage ListMessageOf(const std::vector<UBYTE> &bytes)
{
    cJTNetMessage message(UWORD(bytes.size()));
    message.SetLength(UWORD(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i)
        message.SetDataBufferUBYTE(bytes[i], int(i));
    return message;
}

// The bar after each record marks where it ends, so "2,|6,|" shows two records and an empty text
// shows none.
QString TextOf(const tSouthConfigList &list)
{
    QString text;
    QTextStream stream(&text);
    for (const auto &config : list)
        stream << *config << '|';
    stream.flush();
    return text;
}

// Mixes records of different lengths, so that a wrong length in one would upset those after it.
tSouthConfigList SampleList()
{
    tSouthConfigList list;
    auto meters = std::make_unique<cSouthMeterConfigData>(cSouthMeterConfigData::SouthUser2Meters);
    meters->MixMeterPoint = 12;
    list.push_back(std::move(meters));
    list.push_back(std::make_unique<cBigClockConfigData>());
    auto info = std::make_unique<cGeneralInfoConfigData>();
    // 300 does not fit one byte: it is 1 x 256 + 44 and appears as 1, 44 in the payload.
    info->chosenFields = {3, 300};
    list.push_back(std::move(info));
    auto graphs = std::make_unique<cUnifiedGraphsConfigData>();
    graphs->ShowValuesOnChannelSelect = true;
    list.push_back(std::move(graphs));
    return list;
}

// Format byte 1, meters 3 4 5 12, clock 7, information 4 1 0 2 0 3 1 44, unified graph 1 1: 1 + 4
// + 1 + 8 + 2 = 16 bytes.
const std::vector<UBYTE> SAMPLE_PAYLOAD = {1, 3, 4, 5, 12, 7, 4, 1, 0, 2, 0, 3, 1, 44, 1, 1};

TEST(SouthConfigList, AListMessageIsTheFormatByteThenEveryRecordAndReadsBack)
{
    const tSouthConfigList list = SampleList();
    const tSouthConfigRecords records = cSouthConfigList::Records(list);
    EXPECT_EQ(cSouthConfigList::CalculateMessageLength(records), int(SAMPLE_PAYLOAD.size()));

    cJTNetMessage message;
    EXPECT_TRUE(cSouthConfigList::FillMessage(message, 1, records));
    EXPECT_EQ(Payload(message), SAMPLE_PAYLOAD);

    const tSouthConfigList read = cSouthConfigList::ReadMessage(message);
    ASSERT_EQ(read.size(), list.size());
    for (size_t i = 0; i < list.size(); ++i)
        EXPECT_TRUE(*read[i] == *list[i]) << i;

    // An empty list is the format byte alone.
    EXPECT_TRUE(cSouthConfigList::FillMessage(message, 3, {}));
    // The same message held 16 bytes before, so filling it must also shorten it.
    EXPECT_EQ(Payload(message), std::vector<UBYTE>{3});
    EXPECT_TRUE(cSouthConfigList::ReadMessage(message).empty());
}

// Records carry no length of their own, so after an unreadable one there is no telling where the
// next begins.
TEST(SouthConfigList, ReadingStopsAtTheFirstUnreadableRecordAndKeepsThoseBefore)
{
    struct sCase
    {
        const char *mName;
        std::vector<UBYTE> mPayload;
        const char *mRead;
    };
    // In the first case the 6 and 7 after the unknown type 9 would both be valid records, yet they
    // are not read. In the third, the count is 3 and two fields follow.
    const sCase cases[] = {
        {"an unknown type", {3, 2, 9, 6, 7}, "2,|"},
        {"a record cut short", {3, 7, 6, 3, 1, 5}, "7,|6,|"},
        {"an information record listing more fields than follow", {3, 2, 4, 1, 0, 3, 0, 1, 0, 2}, "2,|"},
        {"the first record", {3, 11, 2}, ""},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        cTraceCollector traces;
        EXPECT_EQ(TextOf(cSouthConfigList::ReadMessage(ListMessageOf(c.mPayload))), QString::fromLatin1(c.mRead));
        EXPECT_EQ(traces.Count("South view list read up to an unreadable record"), 1);
    }
}

TEST(SouthConfigList, AListTooLongForOneMessageIsWrittenUpToTheLastRecordThatFits)
{
    // Each of these takes 1 + 3 + 2 x 16000 bytes: two fit, the third not.
    tSouthConfigList list;
    // Each list entry repeats its own index as the field value, so the records can be told apart
    // after reading.
    for (int i = 0; i < 3; ++i)
    {
        auto info = std::make_unique<cGeneralInfoConfigData>();
        for (int field = 0; field < 16000; ++field)
            info->chosenFields.append(i);
        list.push_back(std::move(info));
    }
    const tSouthConfigRecords records = cSouthConfigList::Records(list);
    // Two records need 1 + 2 x 32004 = 64009 bytes; a third would make 96013, beyond a 16 bit
    // length.
    EXPECT_EQ(cSouthConfigList::CountFittingMessage(records), 2u);

    cJTNetMessage message;
    cTraceCollector traces;
    // False reports the cut, but the message is still filled with the two whole records and can be
    // read.
    EXPECT_FALSE(cSouthConfigList::FillMessage(message, 3, records));
    EXPECT_EQ(traces.Count("South view list cut to 2 of 3 views"), 1);
    EXPECT_EQ(message.GetLength(), 1 + 2 * (4 + 2 * 16000));
    const tSouthConfigList read = cSouthConfigList::ReadMessage(message);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(*read[1] == *list[1]);
}

TEST(SouthConfigList, AFileIsTheVersionLineThenOneLinePerRecord)
{
    const tSouthConfigList list = SampleList();
    QByteArray bytes;
    {
        // The stream lives in its own block so that it is flushed into the bytes before they are
        // compared.
        QTextStream stream(&bytes);
        cSouthConfigList::WriteFile(stream, 3, cSouthConfigList::Records(list));
    }
    EXPECT_EQ(bytes, "3\n3,4,5,12,\n7,\n4,1,2,3,300,\n1,1,\n");

    QBuffer file(&bytes);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // Must come first: it takes the version line and leaves the file at the first record.
    EXPECT_EQ(cSouthConfigList::ReadFileVersion(file), 3);
    EXPECT_EQ(TextOf(cSouthConfigList::ReadFileRecords(file)), TextOf(list));
}

TEST(SouthConfigList, AFileLineWithoutARecordIsLeftOutAndTheVersionReadsUpToANul)
{
    // The size is passed because the text has a NUL inside, where a plain C string would end; the
    // 1 taken off is the closing NUL.
    static const char raw[] = "2\0junk\n2,\n9,4,\n3,1,\n\n6,\n5,1,0,";
    QByteArray bytes(raw, sizeof(raw) - 1);
    QBuffer file(&bytes);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_EQ(cSouthConfigList::ReadFileVersion(file), 2);
    // Left out are the unknown type 9, the meter line with one field and the empty line. Line ends
    // show where the next record starts, so reading can go on, and the last line needs none.
    EXPECT_EQ(TextOf(cSouthConfigList::ReadFileRecords(file)), "2,|6,|5,1,0,|");

    QByteArray words("abc\n7,\n");
    QBuffer wordFile(&words);
    ASSERT_TRUE(wordFile.open(QIODevice::ReadOnly | QIODevice::Text));
    // A version that is no number reads as 0 and does not stop the records from being read.
    EXPECT_EQ(cSouthConfigList::ReadFileVersion(wordFile), 0);
    EXPECT_EQ(TextOf(cSouthConfigList::ReadFileRecords(wordFile)), "7,|");
}

TEST(SouthConfigList, AListReadsAtMostTwentyViewsFromAMessageOrAFile)
{
    // Clock records are one byte each: a message can carry thousands, and
    // every view read makes its drivers on each screen.
    for (const int count : {20, 21, 5000})
    {
        SCOPED_TRACE(count);
        std::vector<UBYTE> payload{3};
        payload.insert(payload.end(), size_t(count), UBYTE(cSouthConfigDataBase::SouthBigClock));
        QByteArray bytes("3\n");
        for (int i = 0; i < count; ++i)
            bytes += "7,\n";
        QBuffer file(&bytes);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        ASSERT_EQ(cSouthConfigList::ReadFileVersion(file), 3);

        cTraceCollector traces;
        EXPECT_EQ(cSouthConfigList::ReadMessage(ListMessageOf(payload)).size(), 20u);
        EXPECT_EQ(cSouthConfigList::ReadFileRecords(file).size(), 20u);
        const int cut = count > 20 ? 1 : 0;
        EXPECT_EQ(traces.Count("South view list from a message holds more than 20 views"), cut);
        EXPECT_EQ(traces.Count("South view list from a file holds more than 20 views"), cut);
    }
}
} // namespace
