// Base of every object that can make the system busy (scene managers, the
// show file manager, the system builder). The process's busy node counts the
// triggers that are busy.
#pragma once

#include <atomic>

class cSystemBusyTrigger
{
public:
    // `name` is kept as the pointer: the text must outlive the trigger.
    // Any thread. Registers with the busy node if one exists.
    explicit cSystemBusyTrigger(const char *name);
    virtual ~cSystemBusyTrigger();
    cSystemBusyTrigger(const cSystemBusyTrigger &) = delete;
    cSystemBusyTrigger &operator=(const cSystemBusyTrigger &) = delete;

    // Any thread; a value equal to the current one changes nothing.
    void SetTriggerIsBusy(bool busy);
    bool IsThisBusy() const { return mThisBusy.load(std::memory_order_acquire); }
    const char *GetTriggerName() const { return mName; }

protected:
    // For a deriving class that keeps its own busy flag: stores the value
    // and reports a change, like SetTriggerIsBusy.
    void StoreThisBusy(bool busy);

private:
    const char *mName;
    // Read by the node on whatever thread counts.
    std::atomic<bool> mThisBusy{false};
};
