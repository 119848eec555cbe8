#include "JTNet/Core/Trace.h"

#include "JTNet/Core/TraceRateLimiter.h"
#include "JTNet/Core/TraceSink.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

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

void WriteTraceLine(eTraceKind kind, const char *file, int line, const char *text)
{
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
        // No logger yet: said first, as the logger slot says it once one
        // has been published.
        qDebug() << "Event Logger has not been created yet!";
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

namespace TraceDetail
{
// The same error line from the same place (one object saying the same thing
// over and over, as a peer's flood makes it) passes this many times a
// second; the rest are counted, and the count is written before the first
// such line of a later second.
constexpr int IDENTICAL_ERRORS_PER_SECOND = 10;
// Distinct lines followed at once. When a new one finds the table full,
// every count still held is written out and following starts afresh, so a
// walk over thousands of objects cannot grow the table.
constexpr size_t MAX_FOLLOWED_ERRORS = 1024;

struct sFollowedError
{
    std::string mFile;
    int mLine;
    std::string mText;
    cTraceRateLimiter mLimiter{IDENTICAL_ERRORS_PER_SECOND};
};

struct sHeldBack
{
    std::string mFile;
    int mLine;
    std::string mText;
    unsigned long mCount;
};

// Made on first use and never destroyed: objects that trace from their
// static destructors or threads still running at exit find them intact.
QMutex &FollowedMutex()
{
    static QMutex *mutex = new QMutex;
    return *mutex;
}
std::unordered_map<uint64_t, sFollowedError> &Followed() // guarded by FollowedMutex()
{
    static auto *followed = new std::unordered_map<uint64_t, sFollowedError>;
    return *followed;
}

uint64_t Key(const char *file, int line, const char *text)
{
    uint64_t hash = 1469598103934665603ull; // FNV-1a
    const auto mix = [&hash](const char *bytes) {
        for (; bytes && *bytes; ++bytes)
            hash = (hash ^ uint64_t(static_cast<unsigned char>(*bytes))) * 1099511628211ull;
        hash = (hash ^ 0xFFu) * 1099511628211ull;
    };
    mix(file);
    mix(text);
    return hash ^ uint64_t(uint32_t(line));
}

// Whether this error line may be written now; the counts that are due are
// added to `heldBack`, for the caller to write outside the lock.
bool Admit(const char *file, int line, const char *text, std::vector<sHeldBack> &heldBack)
{
    const char *site = file ? file : "";
    const uint64_t key = Key(site, line, text);
    QMutexLocker lock(&FollowedMutex());
    std::unordered_map<uint64_t, sFollowedError> &followed = Followed();
    auto found = followed.find(key);
    if (found == followed.end())
    {
        if (followed.size() >= MAX_FOLLOWED_ERRORS)
        {
            for (auto &entry : followed)
                if (const unsigned long count = entry.second.mLimiter.TakeHeldBack())
                    heldBack.push_back({entry.second.mFile, entry.second.mLine, entry.second.mText, count});
            followed.clear();
        }
        found = followed.emplace(key, sFollowedError{site, line, text}).first;
    }
    else if (found->second.mLine != line || found->second.mText != text || found->second.mFile != site)
        return true; // two lines that share a key: neither is held back
    unsigned long count = 0;
    const bool allowed = found->second.mLimiter.Allow(count);
    if (count)
        heldBack.push_back({found->second.mFile, found->second.mLine, found->second.mText, count});
    return allowed;
}
} // namespace TraceDetail

namespace
{
void Emit(eTraceKind kind, const char *file, int line, const char *format, va_list args)
{
    char text[TRACE_BUFFER_SIZE];
    vsnprintf(text, sizeof text, format, args);
    if (kind == eTraceKind::ERROR)
    {
        std::vector<TraceDetail::sHeldBack> heldBack;
        const bool allowed = TraceDetail::Admit(file, line, text, heldBack);
        for (const TraceDetail::sHeldBack &held : heldBack)
        {
            char summary[TRACE_BUFFER_SIZE];
            snprintf(summary, sizeof summary, "%lu more identical traces were not written: %s", held.mCount,
                     held.mText.c_str());
            WriteTraceLine(eTraceKind::ERROR, held.mFile.c_str(), held.mLine, summary);
        }
        if (!allowed)
            return;
    }
    WriteTraceLine(kind, file, line, text);
}
} // namespace

void ForgetRepeatedTraces()
{
    QMutexLocker lock(&TraceDetail::FollowedMutex());
    TraceDetail::Followed().clear();
}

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
