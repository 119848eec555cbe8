// The process's one busy node, "System Busy Node": counts the busy triggers
// and reports [count, device] on parameter 0x1000 to its listeners (the
// linked "System Busy Status Manager", here or on a connected unit).
// Counting may happen on any thread; sending happens only on the dispatch
// thread, through a request the node posts to itself.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <QMutex>
#include <atomic>
#include <vector>

class cSystemBusyTrigger;

enum eSystemBusyDevice : int
{
    SYSTEM_BUSY_DEVICE_EDITOR = 6 // the device number this program reports
};

class cSystemBusyStatusNode : public cNetObject
{
public:
    static constexpr UWORD BUSY_STATE_PARAMETER = PARAMETER_BASE + 0;
    static constexpr UWORD FLUSH_REQUEST_METHOD = PARAMETER_BASE + 1;
    static constexpr UBYTE MAX_BUSY_COUNT = 255;

    // Create and delete with the dispatch lock held. The node publishes
    // itself in gSystemBusyStatusNode when none is published, and withdraws
    // itself when deleted.
    explicit cSystemBusyStatusNode(eSystemBusyDevice device);
    ~cSystemBusyStatusNode() override;

    // Any thread.
    void RegisterSystemBusyTrigger(cSystemBusyTrigger *trigger);
    void UnregisterSystemBusyTrigger(cSystemBusyTrigger *trigger);
    void UpdateBusyCount();
    bool IsAnyBusy() const { return mBusyCount.load(std::memory_order_acquire) != 0; }
    UBYTE GetBusyCount() const { return mBusyCount.load(std::memory_order_acquire); }

    // Queues the link (or, with remove set, the unlink) of parameter 0x1000
    // to prefix + "System Busy Status Manager": bidirectional, with sync.
    // An empty prefix names the local manager, "host/" a unit's.
    void CreateAssignments(const char *prefix, UBYTE remove);

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

private:
    void FlushBusyStateMessage();

    eSystemBusyDevice mDevice;
    QMutex mBusyCountMutex; // makes compare-and-store of the count one step
    std::atomic<UBYTE> mBusyCount{0};
    UBYTE mLastSentBusyCount = 0; // dispatch thread only
    QMutex mTriggerListMutex;
    std::vector<cSystemBusyTrigger *> mTriggers; // not owned; guarded by mTriggerListMutex
};

// The process's node, null while none exists.
extern std::atomic<cSystemBusyStatusNode *> gSystemBusyStatusNode;
