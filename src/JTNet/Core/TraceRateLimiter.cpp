#include "JTNet/Core/TraceRateLimiter.h"

#include "JTNet/Core/Trace.h"

#include <chrono>

cTraceRateLimiter::cTraceRateLimiter(int tracesPerSecond) : mTracesPerSecond(tracesPerSecond) {}

bool cTraceRateLimiter::Allow(const char *source, int id)
{
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
    if (mAllowedInWindow == 0 || now - mWindowStartMs >= 1000)
    {
        if (mSuppressedInWindow)
            ERR_TRACE("%lu more traces of bad input from %s %d were not written", mSuppressedInWindow,
                      source ? source : "", id);
        mWindowStartMs = now;
        mAllowedInWindow = 0;
        mSuppressedInWindow = 0;
    }
    if (mAllowedInWindow < mTracesPerSecond)
    {
        ++mAllowedInWindow;
        return true;
    }
    ++mSuppressedInWindow;
    ++mSuppressedTotal;
    return false;
}
