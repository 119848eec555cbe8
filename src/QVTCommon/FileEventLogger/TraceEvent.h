// One entry of the event log, with its two fixed encodings: a text line of
// the log files and a record inside a protocol message. The same forms are
// used by the units, so they must not change.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>

class cJTNetMessage;
class QString;
class QTextStream;

namespace EventLogger
{
enum eEventLogLevel : int
{
    EVENT_LOG_HISTORY = 0,
    EVENT_LOG_NOTIFICATION = 1,
    EVENT_LOG_ERROR = 2,
    EVENT_LOG_EVENT = 3,
    EVENT_LOG_EXPLICIT_ERROR = 4
};
} // namespace EventLogger

constexpr int TRACE_EVENT_TEXT_SIZE = 512; // text field, NUL included

struct sTraceEvent
{
    // A record about to be filled by reading: invalid time, level 0, value 0.
    sTraceEvent();

    // Copies at most 511 bytes of UTF-8, never ending inside a character.
    void SetText(const char *text);
    void SetText(const QString &text);
    QString GetText() const;

    // Message form: text length + 24 bytes.
    UWORD PackJTNetMessageLength() const;
    // The caller sizes the message first. Returns the offset just after the
    // entry; an entry that does not fit is traced and not written (the
    // start offset comes back).
    UWORD PackJTNetMessage(cJTNetMessage &message, UWORD start) const;
    // Reads within the message's length only: a short header leaves the
    // record as it was and returns the message length; a declared text
    // longer than the payload is cut. Never returns an offset past the
    // payload, so callers may loop while the offset is below the length.
    UWORD UnpackJTNetMessage(const cJTNetMessage &message, UWORD start);

    QDateTime mTime;
    char mText[TRACE_EVENT_TEXT_SIZE];
    EventLogger::eEventLogLevel mLevel;
    SLONG mValue;
    SLONG mSequenceNumber;
};

QString EscapeEventlogCharacters(const QString &text);
QString UnescapeEventlogCharacters(const QString &text);

// One log line: time " :: " escaped text " :: " level " :: " value, "\n";
// flushes the stream.
QTextStream &operator<<(QTextStream &stream, const sTraceEvent &event);
// Reads one line. A line of fewer than two or more than four fields gives
// an empty text and leaves the other fields as the caller set them.
QTextStream &operator>>(QTextStream &stream, sTraceEvent &event);

// Both types travel through queued signals; any thread, idempotent.
void RegisterTraceEventMetaTypes();

Q_DECLARE_METATYPE(sTraceEvent)
Q_DECLARE_METATYPE(QList<sTraceEvent>)
