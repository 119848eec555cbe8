/*
 * Push and Take hand log entries between threads under one mutex; a full queue discards its oldest
 * entry and counts the loss, which the next Take reports as its first entry.
 */
#include "QVTCommon/FileEventLogger/BoundedEventQueue.h"

#include <QMutexLocker>
#include <QString>

// At least 1, since Push on a full queue reads the front entry, and a capacity of 0 would make an
// empty queue count as full.
cBoundedEventQueue::cBoundedEventQueue(int capacity) : mCapacity(capacity > 1 ? capacity : 1) {}

bool cBoundedEventQueue::Push(const sTraceEvent &event)
{
    QMutexLocker lock(&mMutex);
    const bool wasEmpty = mEvents.empty();
    if (int(mEvents.size()) >= mCapacity)
    {
        mLastDropped = mEvents.front();
        mEvents.pop_front();
        ++mDropped;
        ++mDroppedTotal;
    }
    mEvents.push_back(event);
    return wasEmpty;
}

QList<sTraceEvent> cBoundedEventQueue::Take(int maxCount)
{
    QList<sTraceEvent> taken;
    QMutexLocker lock(&mMutex);
    if (maxCount <= 0)
        return taken;
    // The dropped entry uses up one of maxCount: with 3 dropped and maxCount 5, Take returns it
    // and at most 4 queued entries.
    if (mDropped)
    {
        taken.append(DroppedEntry(mDropped, mLastDropped));
        mDropped = 0;
    }
    while (taken.size() < maxCount && !mEvents.empty())
    {
        taken.append(mEvents.front());
        mEvents.pop_front();
    }
    return taken;
}

bool cBoundedEventQueue::IsEmpty() const
{
    QMutexLocker lock(&mMutex);
    return mEvents.empty() && mDropped == 0;
}

unsigned long cBoundedEventQueue::DroppedTotal() const
{
    QMutexLocker lock(&mMutex);
    return mDroppedTotal;
}

sTraceEvent cBoundedEventQueue::DroppedEntry(unsigned long count, const sTraceEvent &last)
{
    sTraceEvent entry;
    entry.mTime = last.mTime;
    entry.SetText(QStringLiteral("%1 events dropped").arg(count));
    entry.mLevel = EventLogger::EVENT_LOG_ERROR;
    entry.mValue = -1;
    entry.mSequenceNumber = last.mSequenceNumber;
    return entry;
}
