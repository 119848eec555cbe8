/*
 * Turns a run of failures into one first-failure signal, counted summaries at widening intervals
 * and a recovery line, by pairing a failure count with a one-per-window limiter.
 */
#include "JTNet/Core/RepeatedFailureTrace.h"

#include "JTNet/Core/Trace.h"

#include <algorithm>

cRepeatedFailureTrace::cRepeatedFailureTrace(std::chrono::milliseconds countPeriod)
    : mCountPeriod(countPeriod), mLimiter(1, countPeriod)
{
}

bool cRepeatedFailureTrace::Failed(const char *what)
{
    ++mFailures;
    unsigned long heldBack = 0;
    const bool allowed = mLimiter.Allow(heldBack);
    if (mFailures == 1)
        return true;
    if (allowed)
    {
        ERR_TRACE("%s: failed %lu more times, %lu in all", what ? what : "", heldBack + 1, mFailures);
        // With the defaults the window runs 1, 2, 4, 8, 16, 32, then 60 minutes; a longer count
        // period is its own cap.
        mLimiter.SetWindow(std::min(mLimiter.GetWindow() * 2, std::max(mCountPeriod, LONGEST_COUNT_PERIOD)));
    }
    return false;
}

void cRepeatedFailureTrace::Succeeded(const char *what)
{
    if (mFailures == 0)
        return;
    NOTIF_TRACE("%s: working again after %lu failures", what ? what : "", mFailures);
    mFailures = 0;
    mLimiter = cTraceRateLimiter(1, mCountPeriod);
}
