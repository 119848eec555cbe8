/*
 * Turns printf-style arguments into one console line: the text is formatted into a bounded buffer,
 * then joined with a prefix and the source position and written in one call. The public functions
 * differ in their prefix, except the diagnostic one, which formats and writes nothing.
 */
#include "ExternalProtocolTrace.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace ExternalProtocolTrace
{
namespace ExternalProtocolTraceDetail
{
// Text of `format` with `arguments`, cut to TRACE_TEXT_LIMIT characters.
std::string FormatText(const char *format, va_list arguments)
{
    // The extra element holds the terminator, so a text of 600 characters keeps its first 511.
    char buffer[TRACE_TEXT_LIMIT + 1];
    const int written = std::vsnprintf(buffer, sizeof(buffer), format ? format : "", arguments);
    // A negative result is a formatting error, after which the buffer content cannot be relied on.
    // A result above the limit only means that the text was cut.
    if (written < 0)
        return std::string();
    return std::string(buffer);
}

// The whole line is assembled first so that one write carries it.
void WriteLine(const char *prefix, const std::string &text, const char *file, int line)
{
    std::string whole(prefix);
    whole += text;
    whole += "\t(file:///";
    whole += file ? file : "";
    whole += ':';
    whole += std::to_string(line);
    whole += ":)\n";
    std::fwrite(whole.data(), 1, whole.size(), stdout);
    std::fflush(stdout);
}
} // namespace ExternalProtocolTraceDetail

// A macro, because va_start has to run in the variadic function itself. The expansion relies on
// parameters named `format`, `file` and `line`.
#define EXTERNAL_PROTOCOL_TRACE_BODY(prefix)                                                                           \
    va_list arguments;                                                                                                 \
    va_start(arguments, format);                                                                                       \
    const std::string text = ExternalProtocolTraceDetail::FormatText(format, arguments);                               \
    va_end(arguments);                                                                                                 \
    ExternalProtocolTraceDetail::WriteLine(prefix, text, file, line)

void DebugTrace(const char *file, int line, const char *format, ...)
{
    EXTERNAL_PROTOCOL_TRACE_BODY("");
}

void DebugErrTrace(const char *file, int line, const char *format, ...)
{
    EXTERNAL_PROTOCOL_TRACE_BODY("ERROR: ");
}

void DebugNotifTrace(const char *file, int line, const char *format, ...)
{
    EXTERNAL_PROTOCOL_TRACE_BODY("Notification: ");
}

void DebugHistoryTrace(const char *file, int line, const char *format, ...)
{
    EXTERNAL_PROTOCOL_TRACE_BODY("Notification: ");
}

#undef EXTERNAL_PROTOCOL_TRACE_BODY

void DebugDiagnosticTrace(const char *, int, const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // The arguments are still read here, so they must match the format even though the text is
    // discarded.
    ExternalProtocolTraceDetail::FormatText(format, arguments);
    va_end(arguments);
}
} // namespace ExternalProtocolTrace
