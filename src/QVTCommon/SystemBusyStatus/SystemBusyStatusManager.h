// "System Busy Status Manager": gathers the busy reports of every unit's
// busy node, one entry per connection id (0 is this process), adds a manual
// busy time that clients may request, and publishes the combined busy list
// to its listeners. The launcher makes one per pass and publishes it in
// gSystemBusyStatusManager.
//
// Messages, ticks and connection ends arrive on the dispatch thread;
// IsAnyBusy is read from that thread too.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/SystemBusyStatusProtocol.h"

#include <atomic>

class cSystemBusyStatusManager : public cNetObject
{
public:
    static constexpr int NUMBER_OF_ENTRIES = SystemBusyStatusProtocol::HIGHEST_CONNECTION_ID + 1;

    cSystemBusyStatusManager();
    ~cSystemBusyStatusManager() override;

    // The combined flag, or else the local busy node's own state (false
    // when there is no node).
    bool IsAnyBusy() const;
    // Recomputes the combined flag and sends the busy list to its listeners.
    void UpdateBusyAndNotify();
    // Takes a node's report as parameter 0x1000 does.
    void SystemBuilderBusyUpdated(cJTNetMessage &message);
    // Drops a connection's entry; publishes when its flag was set.
    void UnsetConnectionId(UWORD connectionId);

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UWORD GetManualBusyTicks() const { return mManualBusyTicks; }

private:
    // Fills mMessage with the busy list.
    void PackBusyList();

    UBYTE mBusyFlags[NUMBER_OF_ENTRIES] = {};
    int mBusyCounts[NUMBER_OF_ENTRIES] = {};
    bool mAnyBusy = false;
    UWORD mManualBusyTicks = 0;
};

// The pass's manager, null between passes.
extern std::atomic<cSystemBusyStatusManager *> gSystemBusyStatusManager;
