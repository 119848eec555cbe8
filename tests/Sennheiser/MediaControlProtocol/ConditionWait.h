// Waiting for a condition that other threads make true, and a list of
// records to wait on, for the recorders and fakes of the media control
// stack's tests.
#pragma once

#include "Support/WaitLimits.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace ConditionWaitSupport
{
// Waits (generously) until `condition` holds; false at the limit. The
// condition is checked whenever `changed` is notified and every few
// milliseconds; it must not take `mutex` itself.
inline bool WaitUntil(std::mutex &mutex, std::condition_variable &changed, const std::function<bool()> &condition,
                      int limitMs = WaitLimits::ConditionMs())
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait_for(lock, std::chrono::milliseconds(5));
    }
    return true;
}

// Records that threads add and a test reads and waits for.
template <typename tRecord> class cRecordList
{
public:
    std::vector<tRecord> All() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mRecords;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mRecords.clear();
    }
    bool WaitUntil(const std::function<bool()> &condition, int limitMs = WaitLimits::ConditionMs())
    {
        return ConditionWaitSupport::WaitUntil(mMutex, mChanged, condition, limitMs);
    }

protected:
    void Record(const tRecord &record)
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mRecords.push_back(record);
        }
        mChanged.notify_all();
    }

private:
    mutable std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<tRecord> mRecords;
};
} // namespace ConditionWaitSupport
