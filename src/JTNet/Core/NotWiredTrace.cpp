/*
 * Remembers hook names in a locked set and traces once the lock is released; null counts as the
 * empty name.
 */
#include "JTNet/Core/NotWiredTrace.h"

#include "JTNet/Core/Trace.h"

#include <QMutexLocker>

void cNotWiredTrace::Trace(const char *hook)
{
    {
        QMutexLocker lock(&mMutex);
        if (!mTraced.insert(hook != nullptr ? hook : "").second)
            return;
    }
    TraceNotWired(hook);
}

void TraceNotWired(const char *hook)
{
    NOTIF_TRACE("not wired: %s", hook != nullptr ? hook : "");
}
