/*
 * Limits traces to a set number per time window and counts the rest. The first call after a window
 * has run out starts a new one and hands over the count held back. Nothing here locks, so callers
 * sharing a limiter must serialise their calls.
 */
#include "JTNet/Core/TraceRateLimiter.h"

#include "JTNet/Core/Trace.h"

#include <chrono>

cTraceRateLimiter::cTraceRateLimiter(int tracesPerSecond)
    : cTraceRateLimiter(tracesPerSecond, std::chrono::milliseconds(1000))
{
}

cTraceRateLimiter::cTraceRateLimiter(int tracesPerWindow, std::chrono::milliseconds window)
    : mTracesPerWindow(tracesPerWindow)
{
    SetWindow(window);
}

void cTraceRateLimiter::SetWindow(std::chrono::milliseconds window)
{
    // Zero or a negative length becomes 1 ms.
    mWindowMs = window.count() > 0 ? int64_t(window.count()) : 1;
}

bool cTraceRateLimiter::Allow(const char *source, int id)
{
    unsigned long heldBack = 0;
    const bool allowed = Allow(heldBack);
    // Written before the caller's own trace, so the count precedes the new line.
    if (heldBack)
        ERR_TRACE("%lu more traces of bad input from %s %d were not written", heldBack, source ? source : "", id);
    return allowed;
}

bool cTraceRateLimiter::Allow(unsigned long &heldBack)
{
    heldBack = 0;
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
    // With a limit of 10, 15 calls in one window give 10 allowed and 5 held back; the first call
    // after it reports 5.
    if (mAllowedInWindow == 0 || now - mWindowStartMs >= mWindowMs)
    {
        heldBack = mSuppressedInWindow;
        mWindowStartMs = now;
        mAllowedInWindow = 0;
        mSuppressedInWindow = 0;
    }
    if (mAllowedInWindow < mTracesPerWindow)
    {
        ++mAllowedInWindow;
        return true;
    }
    ++mSuppressedInWindow;
    ++mSuppressedTotal;
    return false;
}

unsigned long cTraceRateLimiter::TakeHeldBack()
{
    const unsigned long heldBack = mSuppressedInWindow;
    // Cleared so that Allow does not report the same count again; the window and its allowance go
    // on unchanged.
    mSuppressedInWindow = 0;
    return heldBack;
}
