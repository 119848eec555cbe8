// Keeps a flood of bad input from flushing the event log away: lets the
// first few traces of each second (or of a longer window) through and sums
// up the rest in one line when the next window begins. One per source (a
// link, say); not thread safe, so each is used by one thread only, or under
// its user's lock.
#pragma once

#include <chrono>
#include <cstdint>

class cTraceRateLimiter
{
public:
    static constexpr int DEFAULT_TRACES_PER_SECOND = 5;

    explicit cTraceRateLimiter(int tracesPerSecond = DEFAULT_TRACES_PER_SECOND);
    cTraceRateLimiter(int tracesPerWindow, std::chrono::milliseconds window);

    // True when the caller may write its trace now. Writes the line counting
    // the traces held back in the last window, if any, first; `source` names
    // what the traces are about in that line.
    bool Allow(const char *source, int id);

    // The same, for a caller that writes the counting line itself: `heldBack`
    // is the number held back in the window that has just ended (0: none).
    bool Allow(unsigned long &heldBack);

    // The number held back in the current window, which is then cleared: for
    // a user that gives the limiter up before its window ends.
    unsigned long TakeHeldBack();

    unsigned long GetSuppressedTotal() const { return mSuppressedTotal; }

    // The length of the window under way and of the later ones.
    void SetWindow(std::chrono::milliseconds window);
    std::chrono::milliseconds GetWindow() const { return std::chrono::milliseconds(mWindowMs); }

private:
    int mTracesPerWindow;
    int64_t mWindowMs = 1000;
    int64_t mWindowStartMs = 0;
    int mAllowedInWindow = 0;
    unsigned long mSuppressedInWindow = 0;
    unsigned long mSuppressedTotal = 0;
};
