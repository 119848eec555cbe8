/*
 * Keeps one busy flag per trigger and has the published node recount when it changes.
 */
#include "QVTCommon/SystemBusyStatus/SystemBusyTrigger.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusNode.h"

cSystemBusyTrigger::cSystemBusyTrigger(const char *name) : mName(name)
{
    cSystemBusyStatusNode *node = gSystemBusyStatusNode.load(std::memory_order_acquire);
    if (!node)
    {
        // Not counted: busy triggers are meant to be made while a node exists.
        TRACE("Busy trigger \"%s\" created with no busy node", name ? name : "");
        return;
    }
    // The flag is already initialised to false here, so the node can read it although the deriving
    // class is not yet constructed.
    node->RegisterSystemBusyTrigger(this);
}

cSystemBusyTrigger::~cSystemBusyTrigger()
{
    // Looked up again because the node may have been withdrawn since construction.
    if (cSystemBusyStatusNode *node = gSystemBusyStatusNode.load(std::memory_order_acquire))
        node->UnregisterSystemBusyTrigger(this);
}

void cSystemBusyTrigger::SetTriggerIsBusy(bool busy)
{
    StoreThisBusy(busy);
}

void cSystemBusyTrigger::StoreThisBusy(bool busy)
{
    // The new value is stored before the recount, which reads it back through IsThisBusy.
    if (mThisBusy.exchange(busy, std::memory_order_acq_rel) == busy)
        return;
    if (cSystemBusyStatusNode *node = gSystemBusyStatusNode.load(std::memory_order_acquire))
        node->UpdateBusyCount();
}
