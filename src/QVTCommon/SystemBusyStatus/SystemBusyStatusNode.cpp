/*
 * Turns the busy flags of the registered triggers into one count and reports its changes to the
 * listeners. A trigger's change leads to UpdateBusyCount on the calling thread, which stores the
 * count and posts a flush request to the node itself; the dispatch thread then publishes from
 * FlushBusyStateMessage. The trigger list and the count have a mutex each, and the two are never
 * held together.
 */
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusNode.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SystemBusyStatusProtocol.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyTrigger.h"

#include <QMutexLocker>
#include <algorithm>
#include <string>

std::atomic<cSystemBusyStatusNode *> gSystemBusyStatusNode{nullptr};

namespace
{
const char *const NODE_NAME = "System Busy Node";
const char *const MANAGER_NAME = SystemBusyStatusProtocol::MANAGER_NAME;
// The busy state and the flush request, at PARAMETER_BASE and PARAMETER_BASE + 1.
constexpr int NUMBER_OF_PARAMETERS = 2;
constexpr UWORD BUSY_STATE_LENGTH = 2;
} // namespace

cSystemBusyStatusNode::cSystemBusyStatusNode(eSystemBusyDevice device)
    : cNetObject(NODE_NAME, NUMBER_OF_PARAMETERS), mDevice(device)
{
    cSystemBusyStatusNode *expected = nullptr;
    if (!gSystemBusyStatusNode.compare_exchange_strong(expected, this, std::memory_order_acq_rel))
        ERR_TRACE("A busy node exists already; the new one is not the process's node");
}

cSystemBusyStatusNode::~cSystemBusyStatusNode()
{
    // The exchange succeeds only if this node is the published one, so deleting a second node
    // leaves the first in place. A local copy is needed because a failed exchange overwrites it.
    cSystemBusyStatusNode *self = this;
    gSystemBusyStatusNode.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
    Unregister();
    QMutexLocker lock(&mTriggerListMutex);
    mTriggers.clear();
}

void cSystemBusyStatusNode::RegisterSystemBusyTrigger(cSystemBusyTrigger *trigger)
{
    {
        // The inner block releases the mutex before UpdateBusyCount locks it again; QMutex is not
        // recursive, so holding it across the call would deadlock.
        QMutexLocker lock(&mTriggerListMutex);
        mTriggers.push_back(trigger);
    }
    UpdateBusyCount();
}

void cSystemBusyStatusNode::UnregisterSystemBusyTrigger(cSystemBusyTrigger *trigger)
{
    {
        // Waits for a count in progress on another thread, so the trigger is no longer read once
        // this call returns and its destructor goes on.
        QMutexLocker lock(&mTriggerListMutex);
        mTriggers.erase(std::remove(mTriggers.begin(), mTriggers.end(), trigger), mTriggers.end());
    }
    UpdateBusyCount();
}

void cSystemBusyStatusNode::UpdateBusyCount()
{
    unsigned busy = 0;
    {
        QMutexLocker lock(&mTriggerListMutex);
        for (const cSystemBusyTrigger *trigger : mTriggers)
            busy += trigger->IsThisBusy() ? 1 : 0;
    }
    // One byte on the wire: saturate rather than wrap back to "idle".
    const UBYTE count = UBYTE(std::min(busy, unsigned(MAX_BUSY_COUNT)));
    {
        QMutexLocker lock(&mBusyCountMutex);
        // An unchanged count posts nothing, for example when one trigger turns busy just as
        // another turns idle and a single recount sees both.
        if (count == mBusyCount.load(std::memory_order_relaxed))
            return;
        mBusyCount.store(count, std::memory_order_release);
    }
    // Listeners are only ever told from the dispatch thread.
    cJTNetMessage flush;
    flush.mConnectionId = LOCAL_CONNECTION_ID;
    flush.mDestination = GetHandle();
    flush.mSource = GetHandle();
    flush.mMethod = FLUSH_REQUEST_METHOD;
    flush.SetLength(0);
    SyscallSendMessage(flush);
}

void cSystemBusyStatusNode::CreateAssignments(const char *prefix, UBYTE remove)
{
    // A null prefix counts as empty and so names the local manager.
    const std::string destination = std::string(prefix ? prefix : "") + MANAGER_NAME;
    RequestParameterLink(NODE_NAME, BUSY_STATE_PARAMETER, destination, BUSY_STATE_PARAMETER, true, true, remove != 0);
}

void cSystemBusyStatusNode::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod == FLUSH_REQUEST_METHOD)
    {
        FlushBusyStateMessage();
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cSystemBusyStatusNode::FlushBusyStateMessage()
{
    UBYTE count;
    {
        QMutexLocker lock(&mBusyCountMutex);
        count = mBusyCount.load(std::memory_order_relaxed);
    }
    // Several requests may be queued before the first is handled. The first sends the newest count
    // and the others stop here; a count that went from 0 to 1 and back to 0 in the meantime sends
    // nothing.
    if (count == mLastSentBusyCount)
        return;
    mLastSentBusyCount = count;
    mMessage.SetLength(BUSY_STATE_LENGTH);
    mMessage.SetDataBufferUBYTE(count, 0);
    mMessage.SetDataBufferUBYTE(UBYTE(mDevice), 1);
    Publish(BUSY_STATE_PARAMETER, mMessage);
}

void cSystemBusyStatusNode::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    if (sourceMethod != BUSY_STATE_PARAMETER)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.mConnectionId = connectionId;
    mMessage.mDestination = handle;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = destinationMethod;
    mMessage.SetLength(BUSY_STATE_LENGTH);
    // The new listener gets the value last published, not the current count. A newer count has its
    // own flush request, which brings it to all listeners.
    mMessage.SetDataBufferUBYTE(mLastSentBusyCount, 0);
    mMessage.SetDataBufferUBYTE(UBYTE(mDevice), 1);
    SyscallSendMessage(mMessage);
}
