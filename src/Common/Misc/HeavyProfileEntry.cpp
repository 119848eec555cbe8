#include "Common/Misc/HeavyProfileEntry.h"

#include "JTNet/Core/Trace.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QThread>

bool cHeavyProfileEntry::Start()
{
    QThread *thread = QThread::currentThread();
    QMutexLocker lock(&mMutex);
    ++mThreadStarts[thread];
    ++mStarts;
    const bool alone = mThreadsInside.isEmpty();
    if (!alone)
        ++mOverlappedStarts;
    mThreadsInside.append(thread);
    mThreadStartTimes.insert(thread, QDateTime::currentMSecsSinceEpoch());
    return alone;
}

void cHeavyProfileEntry::End(qint64 now)
{
    QThread *thread = QThread::currentThread();
    QMutexLocker lock(&mMutex);
    const auto found = mThreadStartTimes.constFind(thread);
    if (found == mThreadStartTimes.constEnd())
    {
        ERR_TRACE("End called before start");
        return;
    }
    const qint64 duration = now - found.value();
    mShortestDuration = qMin(mShortestDuration, duration);
    mLongestDuration = qMax(mLongestDuration, duration);
    mTotalDuration += duration;
    mLastDuration = duration;
    mThreadsInside.removeAll(thread);
    mThreadStartTimes.remove(thread);
}

void cHeavyProfileEntry::Print()
{
    // Printing is switched off with the rest of the profiler.
    QMutexLocker lock(&mMutex);
}

quint64 cHeavyProfileEntry::GetStarts() const
{
    QMutexLocker lock(&mMutex);
    return mStarts;
}

quint64 cHeavyProfileEntry::GetOverlappedStarts() const
{
    QMutexLocker lock(&mMutex);
    return mOverlappedStarts;
}

quint64 cHeavyProfileEntry::GetThreadStarts(QThread *thread) const
{
    QMutexLocker lock(&mMutex);
    return mThreadStarts.value(thread, 0);
}

qint64 cHeavyProfileEntry::GetShortestDuration() const
{
    QMutexLocker lock(&mMutex);
    return mShortestDuration;
}

qint64 cHeavyProfileEntry::GetLongestDuration() const
{
    QMutexLocker lock(&mMutex);
    return mLongestDuration;
}

qint64 cHeavyProfileEntry::GetTotalDuration() const
{
    QMutexLocker lock(&mMutex);
    return mTotalDuration;
}

qint64 cHeavyProfileEntry::GetLastDuration() const
{
    QMutexLocker lock(&mMutex);
    return mLastDuration;
}
