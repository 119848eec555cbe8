/*
 * Turns event log entries into their two exchange forms and back: a text line for the log files
 * and a binary record inside a JTNet message. Text from a caller, a log line or a message goes
 * through the same bounded copy, so mText ends with a NUL whatever its source. A sender sizes the
 * message with PackJTNetMessageLength before packing, and the offset that packing or unpacking
 * returns is where the next record starts. The sequence number travels in the message form alone;
 * a log line leaves it out.
 */
#include "QVTCommon/FileEventLogger/TraceEvent.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"

#include <QLocale>
#include <QString>
#include <QTextStream>
#include <algorithm>
#include <cstring>
#include <limits>

namespace
{
const QString TIME_FORMAT = QStringLiteral("ddd MMM d yyyy hh:mm:ss.zzz");
const QString FIELD_SEPARATOR = QStringLiteral(" :: ");

// Day 4 + 4, milliseconds 4, level 1, value 4, sequence number 4, text length 2: 23 bytes. The
// offsets in both message methods follow this layout.
constexpr int HEADER_LENGTH = 23;                     // fields before the text
constexpr qint64 DAY_DIVISOR = 0xFFFFFFFFLL;          // 2^32 - 1, as the units use
// Fills both day words for an invalid date. Reading back gives 2^31 * (2^32 - 1) + 2^31 = 2^63,
// one more than a qint64 holds, so the date stays invalid in UnpackJTNetMessage.
constexpr ULONG INVALID_DAY_WORD = 0x80000000UL;

// Day and month names in English whatever the machine's locale, so that a
// log reads back on any machine.
const QLocale &LogLocale()
{
    static const QLocale locale = QLocale::c();
    return locale;
}

// Bytes of `text` (length `available`) that fit `limit` without ending
// inside a multi-byte UTF-8 character.
int Utf8CutLength(const char *text, int available, int limit)
{
    if (available <= limit)
        return available;
    int cut = limit;
    // Step back over continuation bytes to the lead byte of the last
    // character; drop that character if it would be incomplete.
    int lead = cut;
    while (lead > 0 && (UBYTE(text[lead]) & 0xC0) == 0x80)
        --lead;
    // With a limit of 511 and a three-byte character at bytes 510 to 512, byte 511 is a
    // continuation byte, so lead goes back to 510 and 510 bytes are kept. If byte 511 starts a
    // character, the 511 bytes before it all stay.
    if (lead < cut || (UBYTE(text[cut]) & 0xC0) == 0x80)
        cut = lead;
    return cut;
}

void CopyText(char (&field)[TRACE_EVENT_TEXT_SIZE], const char *text, int length)
{
    const int copied = Utf8CutLength(text, length, TRACE_EVENT_TEXT_SIZE - 1);
    memcpy(field, text, size_t(copied));
    field[copied] = '\0';
}
} // namespace

sTraceEvent::sTraceEvent() : mLevel(EventLogger::EVENT_LOG_HISTORY), mValue(0), mSequenceNumber(0)
{
    mText[0] = '\0';
}

void sTraceEvent::SetText(const char *text)
{
    if (!text)
    {
        mText[0] = '\0';
        return;
    }
    // Counts up to one byte more than fits: a result of 512 tells Utf8CutLength that the text goes
    // on, so that it looks for a split character.
    CopyText(mText, text, int(strnlen(text, TRACE_EVENT_TEXT_SIZE)));
}

void sTraceEvent::SetText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // A NUL inside the string ends the text here, as mText is read back as a C string.
    CopyText(mText, utf8.constData(), int(strnlen(utf8.constData(), size_t(utf8.size()))));
}

QString sTraceEvent::GetText() const
{
    return QString::fromUtf8(mText);
}

UWORD sTraceEvent::PackJTNetMessageLength() const
{
    return UWORD(strnlen(mText, TRACE_EVENT_TEXT_SIZE - 1) + HEADER_LENGTH + 1);
}

UWORD sTraceEvent::PackJTNetMessage(cJTNetMessage &message, UWORD start) const
{
    const int textLength = int(strnlen(mText, TRACE_EVENT_TEXT_SIZE - 1));
    if (int(start) + textLength + HEADER_LENGTH + 1 > message.GetLength())
    {
        ERR_TRACE("Event of %d bytes does not fit the message at offset %d (length %d)",
                  textLength + HEADER_LENGTH + 1, start, message.GetLength());
        return start;
    }
    ULONG high = INVALID_DAY_WORD;
    ULONG low = INVALID_DAY_WORD;
    const QDate date = mTime.date();
    if (date.isValid())
    {
        // A present-day Julian day, about 2.46 million, is far below the divisor, so high is 0 and
        // low is the day itself.
        const qint64 day = date.toJulianDay();
        high = ULONG(quint64(day / DAY_DIVISOR));
        low = ULONG(quint64(day % DAY_DIVISOR));
    }
    const QTime time = mTime.time();
    message.SetDataBufferULONG(high, start);
    message.SetDataBufferULONG(low, start + 4);
    message.SetDataBufferULONG(time.isValid() ? ULONG(time.msecsSinceStartOfDay()) : 0, start + 8);
    message.SetDataBufferUBYTE(UBYTE(mLevel), start + 12);
    message.SetDataBufferSLONG(mValue, start + 13);
    message.SetDataBufferSLONG(mSequenceNumber, start + 17);
    message.SetDataBufferUWORD(UWORD(textLength), start + 21);
    memcpy(message.GetDataBuffer() + start + HEADER_LENGTH, mText, size_t(textLength));
    message.SetDataBufferUBYTE(0, start + HEADER_LENGTH + textLength);
    return UWORD(start + textLength + HEADER_LENGTH + 1);
}

UWORD sTraceEvent::UnpackJTNetMessage(const cJTNetMessage &message, UWORD start)
{
    const int length = message.GetLength();
    if (int(start) + HEADER_LENGTH > length)
    {
        ERR_TRACE("Event record at offset %d cut short: message holds %d bytes", start, length);
        return UWORD(length);
    }
    const quint64 day = quint64(message.GetDataBufferULONG(start)) * quint64(DAY_DIVISOR) +
                        quint64(message.GetDataBufferULONG(start + 4));
    QDate date;
    if (day <= quint64(std::numeric_limits<qint64>::max()))
        date = QDate::fromJulianDay(qint64(day));
    // The remainder keeps the value below 86,400,000, the milliseconds of one day, which QTime
    // needs for a valid time.
    const int msecs = int(message.GetDataBufferULONG(start + 8) % (24u * 60u * 60u * 1000u));
    mTime = QDateTime(date, QTime::fromMSecsSinceStartOfDay(msecs));
    mLevel = EventLogger::eEventLogLevel(message.GetDataBufferUBYTE(start + 12));
    mValue = message.GetDataBufferSLONG(start + 13);
    mSequenceNumber = message.GetDataBufferSLONG(start + 17);
    const int declared = message.GetDataBufferUWORD(start + 21);

    const int textStart = int(start) + HEADER_LENGTH;
    const int available = std::min(declared, length - textStart);
    if (available < declared)
        ERR_TRACE("Event text of %d bytes declared, %d present", declared, available);
    const char *text = reinterpret_cast<const char *>(message.GetDataBuffer()) + textStart;
    // The payload's text need not hold a NUL, so the search is bounded by the bytes present.
    CopyText(mText, text, int(strnlen(text, size_t(std::max(available, 0)))));

    // Steps by the declared length, not the copied one: a text cut to fit mText, or ended early by
    // a NUL, must not shift the start of the next record.
    return UWORD(std::min(int(start) + declared + HEADER_LENGTH + 1, length));
}

QString EscapeEventlogCharacters(const QString &text)
{
    QString escaped = text;
    // The ampersand goes first, or the one in "&delim;" would be escaped again. A text that
    // already reads "&delim;" becomes "&amp;delim;" and so stays distinct from a separator.
    escaped.replace(QLatin1String("&"), QLatin1String("&amp;"));
    escaped.replace(FIELD_SEPARATOR, QLatin1String("&delim;"));
    return escaped;
}

QString UnescapeEventlogCharacters(const QString &text)
{
    QString plain = text;
    // The reverse order of escaping: with "&amp;" first, "&amp;delim;" would turn into "&delim;"
    // and then wrongly into a separator.
    plain.replace(QLatin1String("&delim;"), FIELD_SEPARATOR);
    plain.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return plain;
}

QTextStream &operator<<(QTextStream &stream, const sTraceEvent &event)
{
    stream << LogLocale().toString(event.mTime, TIME_FORMAT) << FIELD_SEPARATOR
           << EscapeEventlogCharacters(event.GetText()) << FIELD_SEPARATOR << int(event.mLevel) << FIELD_SEPARATOR
           << event.mValue << "\n";
    stream.flush();
    return stream;
}

QTextStream &operator>>(QTextStream &stream, sTraceEvent &event)
{
    // Empty parts are kept so that an entry with an empty text still has its four fields in place.
    const QStringList parts = stream.readLine().split(FIELD_SEPARATOR, Qt::KeepEmptyParts);
    if (parts.size() < 2 || parts.size() > 4)
    {
        event.mText[0] = '\0';
        return stream;
    }
    event.mTime = LogLocale().toDateTime(parts.at(0), TIME_FORMAT);
    // UTF-8 both ways: the local 8-bit encoding would garble other scripts.
    event.SetText(UnescapeEventlogCharacters(parts.at(1)));
    // Shorter lines get defaults: two fields give level 0 and value -1, three give value -1. A
    // field that is not a number reads as 0.
    event.mLevel = EventLogger::eEventLogLevel(parts.size() >= 3 ? parts.at(2).toInt() : 0);
    event.mValue = parts.size() == 4 ? parts.at(3).toInt() : -1;
    return stream;
}

void RegisterTraceEventMetaTypes()
{
    qRegisterMetaType<sTraceEvent>("sTraceEvent");
    qRegisterMetaType<QList<sTraceEvent>>("QList<sTraceEvent>");
    // Queued connections look a parameter type up by the name written in the signal, so the alias
    // is registered under its own name.
    qRegisterMetaType<UWORD>("UWORD");
}
