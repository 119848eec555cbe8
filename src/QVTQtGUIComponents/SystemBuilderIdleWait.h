// Work that must not start while the system builder still has links in
// progress (views and panels whose drivers the queued links point at).
// It never blocks the GUI thread: while the builder is busy it looks again
// every few milliseconds and after about a second goes ahead anyway, with
// a trace, the builder keeping a late removal ahead of the new links.
// GUI thread, all of it.
#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>

class QTimer;

class cSystemBuilderIdleWait : public QObject
{
    Q_OBJECT
public:
    static constexpr int LIMIT_MS = 1000;
    static constexpr int POLL_MS = 5;

    // `work` runs once per turn of waiting; `late` is traced (as an error
    // with `lateIsError`) when it runs with the builder still busy.
    cSystemBuilderIdleWait(std::function<void()> work, const char *late, bool lateIsError, QObject *parent);

    // Runs the work at once when the builder is idle, else once it is (or
    // the limit is reached). Requests made while waiting join that turn.
    void Request();
    bool IsWaiting() const;

private:
    void Poll();

    std::function<void()> mWork;
    const char *mLate;
    bool mLateIsError;
    QTimer *mTimer;
    QElapsedTimer mWaited;
};
