// The record of one timed code section: how often it was entered, by which
// threads, how often while another start was still outstanding, and its
// shortest, longest, total and last duration in milliseconds.
// Any thread may start and end a section; every call takes the entry's mutex.
#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QtGlobal>
#include <limits>

class QThread;

class cHeavyProfileEntry
{
public:
    cHeavyProfileEntry() = default;
    cHeavyProfileEntry(const cHeavyProfileEntry &) = delete;
    cHeavyProfileEntry &operator=(const cHeavyProfileEntry &) = delete;

    // Counts a start of the current thread and notes its start time. True
    // when no other start was outstanding.
    bool Start();
    // Closes the current thread's start at `now` (ms since the epoch); a
    // thread that never started the section is traced and changes nothing.
    void End(qint64 now);
    void Print();

    quint64 GetStarts() const;
    quint64 GetOverlappedStarts() const;
    quint64 GetThreadStarts(QThread *thread) const;
    qint64 GetShortestDuration() const;
    qint64 GetLongestDuration() const;
    qint64 GetTotalDuration() const;
    qint64 GetLastDuration() const;

private:
    mutable QMutex mMutex;
    quint64 mOverlappedStarts = 0;
    quint64 mStarts = 0;
    QHash<QThread *, quint64> mThreadStarts;
    QHash<QThread *, qint64> mThreadStartTimes;
    QList<QThread *> mThreadsInside;
    qint64 mShortestDuration = std::numeric_limits<qint64>::max();
    qint64 mLongestDuration = 0;
    qint64 mTotalDuration = 0;
    qint64 mLastDuration = 0;
};
