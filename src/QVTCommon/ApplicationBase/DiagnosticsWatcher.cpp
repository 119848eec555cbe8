/*
 * Times how long an event loop takes to answer a queued ping, from a low-priority thread of its
 * own. Each step does one of three things: it takes in an answer, counts a missing one or sends
 * the next ping. The two time stamps are shared under a mutex, while the pending and answered
 * flags are atomics that tell which of the three applies. GetEventThreadHealth() reads the same
 * state from outside without changing it.
 */
#include "QVTCommon/ApplicationBase/DiagnosticsWatcher.h"

#include "JTNet/Core/Trace.h"

#include <QDate>
#include <QFile>
#include <QMutexLocker>
#include <cstdio>

void cEventCatcher::CatchPing()
{
    mWatcher->PingCaught();
}

// Both times start equal, so a health query before the first ping reports 0ms. The thread is
// started last, because run() uses the catcher and the times.
cDiagnosticsWatcher::cDiagnosticsWatcher(bool logToFile, int stepIntervalMs)
    : mLogToFile(logToFile), mStepIntervalMs(stepIntervalMs), mCatcher(new cEventCatcher(this)),
      mPingSentTime(QTime::currentTime()), mPingCaughtTime(mPingSentTime)
{
    setObjectName(QStringLiteral("MessPoolUsageWatcherThread"));
    StartLoggingMessageUsage();
    start(QThread::LowestPriority);
}

cDiagnosticsWatcher::~cDiagnosticsWatcher()
{
    // The thread notices the cleared flag only after its current sleep, so with the default step
    // this can block for about five seconds. The isRunning() test ends the loop if the thread is
    // not running at all. mStopped is set shortly before run() returns, hence the wait() before
    // the catcher is deleted.
    mRunning = false;
    while (!mStopped.load() && isRunning())
        QThread::msleep(100);
    wait();
    delete mCatcher;
}

void cDiagnosticsWatcher::StartLoggingMessageUsage()
{
    if (mLogToFile)
        mLogFileName = QStringLiteral("MessPoolLog:%1.txt")
                           .arg(QDate::currentDate().toString(Qt::TextDate) + QLatin1Char(':') +
                                CreateCurrentTimeString());
}

void cDiagnosticsWatcher::PingCaught()
{
    {
        QMutexLocker lock(&mTimeMutex);
        // Stored before the answered flag is set, so the watcher thread finds the matching time
        // once it sees the flag.
        mPingCaughtTime = QTime::currentTime();
    }
    mPingAnswered = true;
}

void cDiagnosticsWatcher::run()
{
    cEventThrower thrower;
    // Queued, so the slot waits its turn in the watched loop; that waiting time is what gets
    // measured.
    connect(&thrower, &cEventThrower::EventPing, mCatcher, &cEventCatcher::CatchPing, Qt::QueuedConnection);
    while (mRunning.load())
    {
        LogEventThreadPing(thrower);
        // One sleep a step: destruction waits for it to end.
        QThread::msleep(ulong(mStepIntervalMs));
    }
    mStopped = true;
}

void cDiagnosticsWatcher::LogEventThreadPing(cEventThrower &thrower)
{
    // Tested before the pending flag, which is still set when an answer arrives. With 5000 ms
    // steps, a ping sent at 0 s and answered after 300 ms is logged at 5 s, and the next ping goes
    // out at 10 s.
    if (mPingAnswered.load())
    {
        mPingAnswered = false;
        mPingPending = false;
        QTime sent, caught;
        {
            QMutexLocker lock(&mTimeMutex);
            sent = mPingSentTime;
            caught = mPingCaughtTime;
        }
        const int elapsed = sent.msecsTo(caught);
        if (elapsed >= SLOW_PING_MS)
            DIAGNOSTIC_TRACE("%s", qPrintable(QStringLiteral("EventThread ping took: %1  ping called at %2")
                                                  .arg(ConvertLongTimeToString(elapsed), CreateTimeString(sent))));
        return;
    }
    if (mPingPending.load())
    {
        const int missed = ++mPingMissedCount;
        QTime sent;
        {
            QMutexLocker lock(&mTimeMutex);
            sent = mPingSentTime;
        }
        DIAGNOSTIC_TRACE("EventThreadPing mPingMissedCount: %d -- %s", missed,
                         qPrintable(ConvertLongTimeToString(sent.msecsTo(QTime::currentTime()))));
        // Reports on misses 1, 5, 10, 15 and so on, so a long hang does not flood the trace.
        if (missed == 1 || missed % 5 == 0)
            LogProcessReport();
        return;
    }
    {
        // Time, flag and count are set before the ping is fired, because the answer can arrive on
        // the other thread before FireEventPing() returns.
        QMutexLocker lock(&mTimeMutex);
        mPingSentTime = QTime::currentTime();
    }
    mPingPending = true;
    mPingMissedCount = 0;
    thrower.FireEventPing();
}

void cDiagnosticsWatcher::LogProcessReport()
{
    const QString path = QStringLiteral("/proc/self/status");
    if (!QFile::exists(path))
        return;
    QFile status(path);
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(path));
        return;
    }
    if (!status.isReadable())
    {
        ERR_TRACE("Could not read file %s", qPrintable(path));
        return;
    }
    QString report = QStringLiteral("Report: ");
    for (const QByteArray &raw : status.readAll().split('\n'))
    {
        const QString line = QString::fromUtf8(raw);
        if (line.contains(QLatin1String("Name:")) || line.contains(QLatin1String("State:")) ||
            line.contains(QLatin1String("VmSize:")) || line.contains(QLatin1String("VmHWM:")))
            report += line + QStringLiteral(" -- ");
        else if (line.contains(QLatin1String("Threads:")))
            report += line;
    }
    DIAGNOSTIC_TRACE("%s", qPrintable(report));
}

QString cDiagnosticsWatcher::GetEventThreadHealth()
{
    QTime sent, caught;
    {
        QMutexLocker lock(&mTimeMutex);
        sent = mPingSentTime;
        caught = mPingCaughtTime;
    }
    // With no ping outstanding the stored pair gives the last duration; otherwise the time is
    // still running and is measured up to now.
    if (!mPingPending.load() || mPingAnswered.load())
        return QStringLiteral("Last EventThread ping took: %1  ping called at %2")
            .arg(ConvertLongTimeToString(sent.msecsTo(caught)), CreateTimeString(sent));
    return QStringLiteral("Active EventThread ping has taken: %1  ping called at %2")
        .arg(ConvertLongTimeToString(sent.msecsTo(QTime::currentTime())), CreateTimeString(sent));
}

void cDiagnosticsWatcher::LogEvent(const QString &text)
{
    // Prints only for a watcher made without file logging; with it the call does nothing.
    if (mLogToFile)
        return;
    const QString line = QStringLiteral("%1  --  %2").arg(CreateCurrentTimeString(), text);
    printf("*&* LogEvent:  %s\n", qPrintable(line));
    fflush(stdout);
}

QString cDiagnosticsWatcher::ConvertLongTimeToString(long milliseconds)
{
    struct sUnit
    {
        long mLength;
        const char *mName;
    };
    static const sUnit units[] = {
        {604800000L, "weeks "}, {86400000L, "days "}, {3600000L, "hours "}, {60000L, "min "}, {1000L, "sec "}};
    QString text;
    // QTime carries no date, so a span across midnight comes out negative and is shown as 0ms.
    // Units that do not occur are left out: 3723004 gives "1hours 2min 3sec 4ms", and 3600000
    // gives "1hours 0ms".
    long rest = milliseconds < 0 ? 0 : milliseconds;
    for (const sUnit &unit : units)
    {
        if (rest >= unit.mLength)
        {
            text += QString::number(rest / unit.mLength) + QLatin1String(unit.mName);
            rest %= unit.mLength;
        }
    }
    return text + QString::number(rest) + QStringLiteral("ms");
}

QString cDiagnosticsWatcher::CreateTimeString(const QTime &time)
{
    // Padded to a fixed width, such as 09:05:07-042.
    return QStringLiteral("%1:%2:%3-%4")
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'))
        .arg(time.msec(), 3, 10, QLatin1Char('0'));
}
