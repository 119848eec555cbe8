// Log entries on their way from one thread to another, never more than a
// fixed number: when it is full the oldest entry gives way, and the taker
// finds one "N events dropped" entry where the lost ones were. A flood of
// reports then costs a bounded amount of memory and of work on the taking
// thread, and the gap still shows in the log.
#pragma once

#include "QVTCommon/FileEventLogger/TraceEvent.h"

#include <QList>
#include <QMutex>

#include <deque>

class cBoundedEventQueue
{
public:
    explicit cBoundedEventQueue(int capacity);
    cBoundedEventQueue(const cBoundedEventQueue &) = delete;
    cBoundedEventQueue &operator=(const cBoundedEventQueue &) = delete;

    // Any thread. True when the queue was empty before: the taker has no
    // wake-up coming and must be woken.
    bool Push(const sTraceEvent &event);

    // Any thread. Up to `maxCount` entries, oldest first; when entries were
    // dropped since the last take, the first is the "N events dropped"
    // entry (time and sequence number of the last one dropped, level error).
    QList<sTraceEvent> Take(int maxCount);

    bool IsEmpty() const;
    int Capacity() const { return mCapacity; }
    unsigned long DroppedTotal() const;

    // The entry that stands for `count` dropped entries, the last of them `last`.
    static sTraceEvent DroppedEntry(unsigned long count, const sTraceEvent &last);

private:
    const int mCapacity;
    mutable QMutex mMutex;
    std::deque<sTraceEvent> mEvents;    // guarded by mMutex
    unsigned long mDropped = 0;         // since the last take; guarded by mMutex
    sTraceEvent mLastDropped;           // guarded by mMutex
    unsigned long mDroppedTotal = 0;    // guarded by mMutex
};
