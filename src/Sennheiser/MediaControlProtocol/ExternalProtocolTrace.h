// The media control stack's own console traces. They stand apart from the
// program's event log: one flushed line on standard output per call, no lock.
// They live in a namespace of their own so that their (file, line, format)
// forms never join the program's (file, line, function, format) traces in an
// overload set.
#pragma once

namespace ExternalProtocolTrace
{
// Longest text kept of one trace (the rest is cut) before the file part.
constexpr int TRACE_TEXT_LIMIT = 511;

void DebugTrace(const char *file, int line, const char *format, ...) __attribute__((format(printf, 3, 4)));
void DebugErrTrace(const char *file, int line, const char *format, ...) __attribute__((format(printf, 3, 4)));
void DebugNotifTrace(const char *file, int line, const char *format, ...) __attribute__((format(printf, 3, 4)));
void DebugHistoryTrace(const char *file, int line, const char *format, ...) __attribute__((format(printf, 3, 4)));
// Formatted and dropped.
void DebugDiagnosticTrace(const char *file, int line, const char *format, ...) __attribute__((format(printf, 3, 4)));
} // namespace ExternalProtocolTrace
