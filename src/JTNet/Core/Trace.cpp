#include "JTNet/Core/Trace.h"

#include "JTNet/Core/TraceSink.h"

#include <QDebug>
#include <QMutex>
#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace
{
QMutex gTraceMutex;
std::atomic<TraceSinkFunction> gTraceSink{nullptr};

constexpr int TRACE_BUFFER_SIZE = 512;

enum class eTraceKind
{
    PLAIN,
    ERROR,
    NOTIFICATION,
    HISTORY,
    DIAGNOSTIC
};

const char *Prefix(eTraceKind kind)
{
    switch (kind)
    {
    case eTraceKind::ERROR:
        return "ERROR: ";
    case eTraceKind::NOTIFICATION:
    case eTraceKind::HISTORY:
        return "Notification: ";
    default:
        return "";
    }
}

void Emit(eTraceKind kind, const char *file, int line, const char *format, va_list args)
{
    char text[TRACE_BUFFER_SIZE];
    vsnprintf(text, sizeof text, format, args);

    // The printed line: prefix, text and a clickable source location.
    char printed[TRACE_BUFFER_SIZE + 1024];
    if (kind != eTraceKind::DIAGNOSTIC)
    {
        snprintf(printed, sizeof printed, "%s%s\t(file:///%s:%d:)", Prefix(kind), text, file ? file : "", line);
        QMutexLocker lock(&gTraceMutex);
        fputs(printed, stdout);
        fputc('\n', stdout);
        fflush(stdout);
    }
    if (kind == eTraceKind::PLAIN)
        return;

    // The error event carries the whole printed line; the others the bare text.
    const char *logged = kind == eTraceKind::ERROR ? printed : text;
    TraceSinkFunction sink = gTraceSink.load(std::memory_order_acquire);
    if (!sink)
    {
        qDebug().noquote() << logged;
        return;
    }
    switch (kind)
    {
    case eTraceKind::ERROR:
        sink(eTraceSinkLevel::ERROR, logged);
        break;
    case eTraceKind::NOTIFICATION:
        sink(eTraceSinkLevel::NOTIFICATION, logged);
        break;
    case eTraceKind::HISTORY:
        sink(eTraceSinkLevel::HISTORY, logged);
        break;
    default:
        sink(eTraceSinkLevel::EVENT, logged);
        break;
    }
}
} // namespace

void SetTraceSink(TraceSinkFunction sink)
{
    gTraceSink.store(sink, std::memory_order_release);
}

#define JT_DEFINE_TRACE(function, kind)                                                                               \
    void function(const char *file, int line, const char *, const char *format, ...)                                  \
    {                                                                                                                 \
        va_list args;                                                                                                 \
        va_start(args, format);                                                                                       \
        Emit(kind, file, line, format, args);                                                                         \
        va_end(args);                                                                                                 \
    }

JT_DEFINE_TRACE(DebugTrace, eTraceKind::PLAIN)
JT_DEFINE_TRACE(DebugErrTrace, eTraceKind::ERROR)
JT_DEFINE_TRACE(DebugNotifTrace, eTraceKind::NOTIFICATION)
JT_DEFINE_TRACE(DebugHistoryTrace, eTraceKind::HISTORY)
JT_DEFINE_TRACE(DebugDiagnosticTrace, eTraceKind::DIAGNOSTIC)
