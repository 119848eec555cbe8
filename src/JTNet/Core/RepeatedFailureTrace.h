// For a failure that a loop meets again and again (a layer that will not
// open, tried on every check until it does): its own line is written the
// first time, the repeats are summed up in one line per count period, each
// period twice the one before up to an hour, and a line says when it works
// again. A day of failing leaves a few dozen lines, not one per try. Not
// thread safe: one user thread, or under its user's lock.
#pragma once

#include "JTNet/Core/TraceRateLimiter.h"

#include <chrono>

class cRepeatedFailureTrace
{
public:
    // The first count period; each later one is twice as long, up to the
    // longest.
    static constexpr std::chrono::milliseconds DEFAULT_COUNT_PERIOD{60000};
    static constexpr std::chrono::milliseconds LONGEST_COUNT_PERIOD{3600000};

    explicit cRepeatedFailureTrace(std::chrono::milliseconds countPeriod = DEFAULT_COUNT_PERIOD);

    // One more failure of `what`. True when the caller writes its own line
    // now: the first failure since it last worked. Of the later ones, the
    // first of each count period writes how many there were since the last
    // line.
    bool Failed(const char *what);
    // It worked. After failures, a line says that `what` works again and
    // after how many; the next failure is a first one again.
    void Succeeded(const char *what);

    bool IsFailing() const { return mFailures != 0; }
    unsigned long Failures() const { return mFailures; }

private:
    std::chrono::milliseconds mCountPeriod;
    cTraceRateLimiter mLimiter;
    unsigned long mFailures = 0;
};
