/*
 * Checks that a logged event survives two outside forms: a text line of parts separated by " :: ",
 * written and read with QTextStream, and a binary record inside a cJTNetMessage. Event builds the
 * input, and the parameterised tables supply escape pairs, text lines and records cut short. The
 * text tests cover escaping and lines with absent or unreadable parts, the binary tests the byte
 * offsets and the 511-byte limit of the text. Packing and unpacking return the offset after the
 * record, which goes into the next call so that entries can follow one another.
 */
#include "QVTCommon/FileEventLogger/TraceEvent.h"

#include "JTNet/Core/JTNetMessage.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTextStream>
#include <cstring>
#include <string>

namespace
{
// Leaves mSequenceNumber alone, so a test that needs a known number assigns it afterwards.
sTraceEvent Event(const QDateTime &time, const char *text, EventLogger::eEventLogLevel level, int value)
{
    sTraceEvent event;
    event.mTime = time;
    event.SetText(text);
    event.mLevel = level;
    event.mValue = value;
    return event;
}

// The odd 123 ms show that milliseconds survive. The time of day is 7 * 3600000 + 14 * 60000 + 8 *
// 1000 + 123 = 26048123 ms.
const QDateTime EXAMPLE_TIME(QDate(2026, 12, 15), QTime(7, 14, 8, 123));

struct sEscapeCase
{
    const char *mName;
    const char *mPlain;
    const char *mEscaped;
};

class EscapeTable : public testing::TestWithParam<sEscapeCase>
{
};

TEST_P(EscapeTable, EscapesAndReadsBackUnchanged)
{
    const QString plain = QString::fromUtf8(GetParam().mPlain);
    const QString escaped = EscapeEventlogCharacters(plain);
    EXPECT_EQ(escaped, QString::fromUtf8(GetParam().mEscaped));
    // A delimiter left inside the text would add a part to the line, and a line of five parts is
    // not read at all.
    EXPECT_FALSE(escaped.contains(QStringLiteral(" :: ")));
    EXPECT_EQ(UnescapeEventlogCharacters(escaped), plain);
}

// LiteralDelimWord shows why the ampersand is escaped too and why the order of undoing matters:
// &delim; becomes &amp;delim;, and undoing &amp; first would leave a word that a second step turns
// into a delimiter.
INSTANTIATE_TEST_SUITE_P(
    Texts, EscapeTable,
    testing::Values(sEscapeCase{"Plain", "System Started", "System Started"},
                    sEscapeCase{"Delimiter", "a :: b", "a&delim;b"},
                    sEscapeCase{"Ampersand", "x & y", "x &amp; y"},
                    sEscapeCase{"LiteralDelimWord", "&delim;", "&amp;delim;"},
                    sEscapeCase{"LiteralAmpWord", "&amp;", "&amp;amp;"},
                    sEscapeCase{"Mixed", "&delim; :: &", "&amp;delim;&delim;&amp;"},
                    sEscapeCase{"ColonsWithoutBlanks", "a::b", "a::b"}, sEscapeCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<sEscapeCase> &info) { return std::string(info.param.mName); });

TEST(TraceEventLine, WritesTheFixedForm)
{
    QString out;
    QTextStream stream(&out);
    stream << Event(EXAMPLE_TIME, "System Started", EventLogger::EVENT_LOG_EVENT, -1);
    EXPECT_EQ(out, QStringLiteral("Tue Dec 15 2026 07:14:08.123 :: System Started :: 3 :: -1\n"));
}

TEST(TraceEventLine, RoundTripsTextWithDelimitersAndNonAscii)
{
    // Holds a real delimiter beside the literal escape word, so a mistake in either direction of
    // the escaping changes the text.
    const char *text = "Gain :: Übersteuerung &delim; 100% — ok";
    QString out;
    QTextStream writer(&out);
    writer << Event(EXAMPLE_TIME, text, EventLogger::EVENT_LOG_EXPLICIT_ERROR, 42);

    QTextStream reader(&out);
    sTraceEvent read;
    reader >> read;
    EXPECT_STREQ(read.mText, text);
    EXPECT_EQ(read.mTime, EXAMPLE_TIME);
    EXPECT_EQ(read.mLevel, EventLogger::EVENT_LOG_EXPLICIT_ERROR);
    EXPECT_EQ(read.mValue, 42);
}

struct sLineCase
{
    const char *mName;
    const char *mLine;
    bool mTimeValid;
    const char *mText;
    int mLevel;
    // -1 where the line has no fourth part, 0 where the line was rejected and the caller's value
    // stayed.
    int mValue;
};

class LineReadTable : public testing::TestWithParam<sLineCase>
{
};

TEST_P(LineReadTable, ReadsFieldsOrKeepsTheCallersValues)
{
    const sLineCase &row = GetParam();
    QString in = QString::fromUtf8(row.mLine) + "\n";
    QTextStream reader(&in);
    sTraceEvent event; // invalid time, level 0, value 0
    // The line carries no sequence number, so reading must not touch this one.
    event.mSequenceNumber = -7;
    reader >> event;
    EXPECT_EQ(event.mTime.isValid(), row.mTimeValid);
    EXPECT_STREQ(event.mText, row.mText);
    EXPECT_EQ(int(event.mLevel), row.mLevel);
    EXPECT_EQ(event.mValue, row.mValue);
    EXPECT_EQ(event.mSequenceNumber, -7);
}

// Two to four parts are read, and an unreadable one doesn't stop those after it: LevelNotANumber
// still yields the value 5. With one part or five nothing is taken over.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineReadTable,
    testing::Values(
        sLineCase{"FourParts", "Tue Dec 15 2026 07:14:08.123 :: Started :: 2 :: 9", true, "Started", 2, 9},
        sLineCase{"ThreeParts", "Tue Dec 15 2026 07:14:08.123 :: Started :: 4", true, "Started", 4, -1},
        sLineCase{"TwoParts", "Tue Dec 15 2026 07:14:08.123 :: Started", true, "Started", 0, -1},
        sLineCase{"BadTime", "yesterday :: Started :: 1 :: 1", false, "Started", 1, 1},
        sLineCase{"LevelNotANumber", "Tue Dec 15 2026 07:14:08.123 :: Started :: x :: 5", true, "Started", 0, 5},
        sLineCase{"Blank", "", false, "", 0, 0},
        sLineCase{"NoDelimiter", "just some text", false, "", 0, 0},
        sLineCase{"FiveParts", "a :: b :: 1 :: 2 :: 3", false, "", 0, 0}),
    [](const testing::TestParamInfo<sLineCase> &info) { return std::string(info.param.mName); });

TEST(TraceEventText, KeepsAtMost511BytesWithoutSplittingACharacter)
{
    sTraceEvent event;
    event.SetText(std::string(600, 'a').c_str());
    EXPECT_EQ(strlen(event.mText), 511u);

    // 510 bytes then a two-byte character: the character would straddle the cut.
    const std::string straddling = std::string(510, 'b') + "\xC3\xA9" + "tail";
    // A cut at 511 bytes would keep the lone lead byte 0xC3, which is not valid UTF-8, so the
    // whole character goes and 510 bytes stay.
    event.SetText(straddling.c_str());
    EXPECT_EQ(strlen(event.mText), 510u);
    EXPECT_TRUE(QString::fromUtf8(event.mText).endsWith('b'));

    // A null pointer empties the text instead of leaving the earlier one in place.
    event.SetText(static_cast<const char *>(nullptr));
    EXPECT_STREQ(event.mText, "");
}

// Offsets within a record: Julian day 0 to 7, milliseconds 8, level 12, value 13, sequence number
// 17, text length 21, text from 23 with a closing zero byte. For "Hi" that makes 23 + 2 + 1 = 26
// bytes.
TEST(TraceEventMessage, PacksTheWireLayoutAndRoundTrips)
{
    sTraceEvent event = Event(EXAMPLE_TIME, "Hi", EventLogger::EVENT_LOG_ERROR, -2);
    event.mSequenceNumber = 0x01020304;
    ASSERT_EQ(event.PackJTNetMessageLength(), 26);

    cJTNetMessage message(UWORD(3 + event.PackJTNetMessageLength()));
    // Starting at byte 3 exposes an offset counted from the message instead of the record. The
    // result is the first byte after it, 3 + 26 = 29.
    EXPECT_EQ(event.PackJTNetMessage(message, 3), 29);
    const UBYTE *p = message.GetDataBuffer() + 3;
    // The day takes eight bytes, high half first, and a present-day number fits into the low half.
    EXPECT_EQ(message.GetDataBufferULONG(3), 0u);
    EXPECT_EQ(qint64(message.GetDataBufferULONG(7)), EXAMPLE_TIME.date().toJulianDay());
    EXPECT_EQ(message.GetDataBufferULONG(11), ULONG(EXAMPLE_TIME.time().msecsSinceStartOfDay()));
    // p starts at the record, so this is byte 15 of the message, while the getters count from the
    // message's start.
    EXPECT_EQ(p[12], 2);
    EXPECT_EQ(message.GetDataBufferSLONG(16), -2);
    EXPECT_EQ(message.GetDataBufferSLONG(20), 0x01020304);
    EXPECT_EQ(message.GetDataBufferUWORD(24), 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(p + 23), 3), std::string("Hi\0", 3));

    sTraceEvent read;
    EXPECT_EQ(read.UnpackJTNetMessage(message, 3), 29);
    EXPECT_EQ(read.mTime, EXAMPLE_TIME);
    EXPECT_STREQ(read.mText, "Hi");
    EXPECT_EQ(read.mLevel, EventLogger::EVENT_LOG_ERROR);
    EXPECT_EQ(read.mValue, -2);
    EXPECT_EQ(read.mSequenceNumber, 0x01020304);
}

TEST(TraceEventMessage, EmptyTextPacksTo24Bytes)
{
    const sTraceEvent event = Event(EXAMPLE_TIME, "", EventLogger::EVENT_LOG_HISTORY, -1);
    cJTNetMessage message(event.PackJTNetMessageLength());
    EXPECT_EQ(event.PackJTNetMessageLength(), 24);
    EXPECT_EQ(event.PackJTNetMessage(message, 0), 24);
}

TEST(TraceEventMessage, InvalidDatePacksAsTheMarkerAndReadsBackInvalid)
{
    const sTraceEvent event = Event(QDateTime(), "x", EventLogger::EVENT_LOG_EVENT, -1);
    cJTNetMessage message(event.PackJTNetMessageLength());
    event.PackJTNetMessage(message, 0);
    // An invalid date has no Julian day to send, so both halves of the field carry just their top
    // bit.
    EXPECT_EQ(message.GetDataBufferULONG(0), 0x80000000u);
    EXPECT_EQ(message.GetDataBufferULONG(4), 0x80000000u);
    EXPECT_EQ(message.GetDataBufferULONG(8), 0u);
    sTraceEvent read;
    read.UnpackJTNetMessage(message, 0);
    EXPECT_FALSE(read.mTime.isValid());
}

TEST(TraceEventMessage, EntriesPackBackToBackAndUnpackInALoop)
{
    const sTraceEvent first = Event(EXAMPLE_TIME, "first", EventLogger::EVENT_LOG_EVENT, -1);
    const sTraceEvent second = Event(EXAMPLE_TIME.addDays(1), "", EventLogger::EVENT_LOG_HISTORY, 5);
    cJTNetMessage message(UWORD(first.PackJTNetMessageLength() + second.PackJTNetMessageLength()));
    // The inner call runs first and returns 24 + 5 = 29, which is where the second entry begins.
    second.PackJTNetMessage(message, first.PackJTNetMessage(message, 0));

    std::vector<std::string> texts;
    UWORD offset = 0;
    // The offset runs 0, 29, 53 and so reaches the length; an unpack that returned its own offset
    // would loop for ever.
    while (offset < message.GetLength())
    {
        sTraceEvent read;
        offset = read.UnpackJTNetMessage(message, offset);
        texts.push_back(read.mText);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"first", ""}));
}

TEST(TraceEventMessage, DeclaredTextOf600BytesUnpacks511)
{
    cJTNetMessage message(24 + 600);
    memset(message.GetDataBuffer(), 'z', message.GetLength());
    message.SetDataBufferULONG(0, 0);
    message.SetDataBufferULONG(ULONG(EXAMPLE_TIME.date().toJulianDay()), 4);
    message.SetDataBufferULONG(0, 8);
    message.SetDataBufferUWORD(600, 21);
    message.SetDataBufferUBYTE(0, 23 + 600);
    sTraceEvent read;
    // The offset moves by the declared length, 24 + 600, not by the 511 bytes kept; otherwise a
    // following record would be read from the middle of this text.
    EXPECT_EQ(read.UnpackJTNetMessage(message, 0), 624);
    EXPECT_EQ(strlen(read.mText), 511u);
}

struct sShortCase
{
    const char *mName;
    UWORD mLength;       // bytes actually in the message
    UWORD mDeclaredText; // text length claimed by the record
    UWORD mExpectedEnd;
    // Length of the text afterwards; 6 means that "before" is still there.
    size_t mExpectedText;
};

class ShortMessageTable : public testing::TestWithParam<sShortCase>
{
};

// A record from the wire may claim more than the message holds: the reader
// must stay inside the payload and hand back an offset that ends the loop.
TEST_P(ShortMessageTable, StaysInsideThePayload)
{
    const sShortCase &row = GetParam();
    cJTNetMessage message(row.mLength);
    if (row.mLength)
        memset(message.GetDataBuffer(), 'q', row.mLength);
    if (row.mLength >= 23)
        message.SetDataBufferUWORD(row.mDeclaredText, 21);
    sTraceEvent read;
    read.SetText("before");
    EXPECT_EQ(read.UnpackJTNetMessage(message, 0), row.mExpectedEnd);
    EXPECT_EQ(strlen(read.mText), row.mExpectedText);
}

// 40 bytes leave 40 - 23 = 17 for the text, whatever the record claims. In NoTerminator the
// closing zero would be byte 30, just outside, so the end is 30 and not 31.
INSTANTIATE_TEST_SUITE_P(
    Records, ShortMessageTable,
    testing::Values(sShortCase{"HeaderCut", 10, 0, 10, 6}, sShortCase{"EmptyMessage", 0, 0, 0, 6},
                    sShortCase{"TextLongerThanPayload", 40, 1000, 40, 17},
                    sShortCase{"NoTerminator", 30, 7, 30, 7}),
    [](const testing::TestParamInfo<sShortCase> &info) { return std::string(info.param.mName); });

TEST(TraceEventMessage, EntryThatDoesNotFitIsNotWritten)
{
    const sTraceEvent event = Event(EXAMPLE_TIME, "too long", EventLogger::EVENT_LOG_EVENT, -1);
    cJTNetMessage message(10);
    memset(message.GetDataBuffer(), 0x55, 10);
    // The record needs 32 bytes and 8 are left. The unchanged offset reports the failure.
    EXPECT_EQ(event.PackJTNetMessage(message, 2), 2);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(message.GetDataBufferUBYTE(i), 0x55);
}
} // namespace
