// A watchdog for the GUI thread's event loop: a thread of its own pings the
// loop through a queued signal every other step and logs answers that were
// slow (250 ms or more) or that did not come at all.
#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>
#include <QTime>
#include <atomic>

class cDiagnosticsWatcher;

class cEventThrower : public QObject
{
    Q_OBJECT
public:
    void FireEventPing() { emit EventPing(); }

signals:
    void EventPing();
};

// Lives on the thread that created the watcher, so its slot runs in that
// thread's event loop.
class cEventCatcher : public QObject
{
    Q_OBJECT
public:
    explicit cEventCatcher(cDiagnosticsWatcher *watcher) : mWatcher(watcher) {}

public slots:
    void CatchPing();

private:
    cDiagnosticsWatcher *mWatcher;
};

class cDiagnosticsWatcher : public QThread
{
public:
    static constexpr int STEP_INTERVAL_MS = 5000;
    static constexpr int SLOW_PING_MS = 250;

    // Call on the thread whose event loop is to be watched.
    explicit cDiagnosticsWatcher(bool logToFile, int stepIntervalMs = STEP_INTERVAL_MS);
    ~cDiagnosticsWatcher() override;

    // Any thread.
    QString GetEventThreadHealth();
    void LogEvent(const QString &text);
    void StartLoggingMessageUsage();
    void StopLoggingMessageUsage() {}

    static QString ConvertLongTimeToString(long milliseconds);
    static QString CreateTimeString(const QTime &time);
    static QString CreateCurrentTimeString() { return CreateTimeString(QTime::currentTime()); }
    static void ResetBuffer(char *buffer) { buffer[0] = 0; }

    int GetPingMissedCount() const { return mPingMissedCount.load(); }

protected:
    void run() override;

private:
    friend class cEventCatcher;
    void PingCaught();
    void LogEventThreadPing(cEventThrower &thrower);
    void LogProcessReport();

    const bool mLogToFile;
    const int mStepIntervalMs;
    std::atomic<bool> mRunning{true};
    std::atomic<bool> mStopped{false};
    cEventCatcher *mCatcher;
    std::atomic<bool> mPingPending{false};
    std::atomic<bool> mPingAnswered{false};
    QMutex mTimeMutex; // guards the two times, written on both threads
    QTime mPingSentTime;
    QTime mPingCaughtTime;
    std::atomic<int> mPingMissedCount{0};
    QString mLogFileName;
};
