// The process-wide profiler of named code sections. It is switched off in
// this program: every operation that would record or print does nothing, so
// calls may stay in the code at no cost. The singleton, the main-thread
// record and the time-to-text conversions work.
#pragma once

#include <QString>
#include <atomic>

class QThread;

class cHeavyProfile
{
public:
    // Any thread; creates the profiler on first use.
    static cHeavyProfile *Instance();
    static void DeleteInstance();

    cHeavyProfile(const cHeavyProfile &) = delete;
    cHeavyProfile &operator=(const cHeavyProfile &) = delete;

    // Records the calling thread as the main thread; later calls change nothing.
    void SetMainThread();
    bool IsMainThread() const;

    // Switched off: these record, print and register nothing.
    bool Start(const QString &) { return false; }
    void End(const QString &) {}
    void Print(const QString &) {}
    void Reset(const QString &) {}
    void LogPrecisionEntry(const QString &, qint64) {}
    void PrintPrecisionEntry(const QString &, bool, bool) {}
    void ResetPrecisionEntry(const QString &) {}
    void ResetAllPrecisionEntry() {}
    void PrintAllPrecisionEntry(bool, bool, bool) {}
    QString RecordConstructor(const QString &name) { return name; }
    void RecordDestructor(const QString &) {}
    void PrintAllUnevenCalls(bool) {}
    void RegisterCurrentThread(const QString &) {}
    void RegisterThread(QThread *, const QString &) {}
    bool IsThreadRegistered(QThread *) const { return false; }
    bool IsCurrentThreadRegistered() const { return false; }
    QString GetThreadDescription(QThread *) const { return QString(); }
    QString GetCurrentThreadDescription() const { return QString(); }

    // "1days 1hours 1min 1sec 1ms": weeks down to seconds where they occur,
    // milliseconds always.
    static QString ConvertLongTimeToString(quint64 milliseconds);
    // "1min 1sec 0ns": minutes down to microseconds where they occur,
    // nanoseconds always.
    static QString ConvertNanoSecondTimeToString(quint64 nanoseconds);

private:
    cHeavyProfile() = default;
    ~cHeavyProfile() = default;

    std::atomic<QThread *> mMainThread{nullptr};
};
