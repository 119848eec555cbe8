// Work that must not start while the system builder still has links in
// progress (views and panels whose drivers the queued links point at). Every
// screen that waits for the builder waits through this class, with one limit.
//
// It never blocks the GUI thread: while the builder is busy it looks again
// every few milliseconds from the event loop. It waits for as long as the
// builder keeps making links, however long its queue: going online queues
// the links of the whole system at once, which a loaded machine works
// through for minutes. It gives up only on a builder that made no link at all
// for LIMIT_MS (a lookup of an object that never comes keeps it busy for
// good), and then goes ahead anyway with a trace, the builder keeping a late
// removal ahead of the new links.
// GUI thread, all of it.
#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <string>

class QTimer;

class cSystemBuilderIdleWait : public QObject
{
    Q_OBJECT
public:
    // How long the builder may go without making a single link before a
    // wait gives up on it. A link is two lookups, each a round trip through
    // the router or to the unit; even a sanitizer build on two loaded cores
    // working through a connection's thousands of links makes several a
    // second, and a screen held up meanwhile stays usable. Twenty seconds
    // without one is a builder stuck on a missing object, which no longer
    // wait cures.
    static constexpr int LIMIT_MS = 20000;
    static constexpr int POLL_MS = 5;
    // The most that one look counts towards the limit: a GUI thread held up
    // elsewhere (a screen being built under the dispatch lock, which holds
    // the builder up as well) gave the builder no time to make links in.
    static constexpr int LARGEST_STEP_MS = 250;

    // `work` runs once per turn of waiting; `late` is traced (as an error
    // with `lateIsError`) when it runs with the builder still busy.
    cSystemBuilderIdleWait(std::function<void()> work, std::string late, bool lateIsError, QObject *parent);

    // Runs the work at once when the builder is idle, else once it is (or
    // it stopped making links for the limit). Requests made while waiting
    // join that turn.
    void Request();
    // The turn waited for is dropped: its work does not run.
    void Cancel();
    // The turn waited for, if any, is dropped and the work runs now, for a
    // caller that knows no link can be in its way.
    void RunNow();
    bool IsWaiting() const;
    // While the work runs: whether it runs with the builder still busy.
    bool IsLate() const { return mLate; }

private:
    void Poll();

    std::function<void()> mWork;
    std::string mLateText;
    bool mLateIsError;
    QTimer *mTimer;
    // Since the last look, and how long the builder has gone without
    // making a link, in the time the looks count.
    QElapsedTimer mSinceLook;
    qint64 mQuietMs = 0;
    unsigned long mLinksMade = 0;
    bool mLate = false;
};
