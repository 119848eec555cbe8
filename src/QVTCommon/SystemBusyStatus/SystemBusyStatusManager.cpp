/*
 * Merges the reports of linked busy nodes and a manual busy time, counted down in ticks, into one
 * list and one combined flag. Reports, removed links, manual requests, ticks and ended connections
 * change the stored entries or ticks, and UpdateBusyAndNotify then repacks and publishes. The flag
 * is computed only while packing, so a changed entry or time shows in it only after PackBusyList
 * has run. Published lists and replies to new listeners share mMessage, so its contents last only
 * until the next use.
 */
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusManager.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusNode.h"

std::atomic<cSystemBusyStatusManager *> gSystemBusyStatusManager{nullptr};

namespace SystemBusyStatusManagerDetail
{
constexpr UWORD REPORT_LENGTH = 2;
constexpr UWORD MANUAL_BUSY_LENGTH = 2;
// Connection, handle, destination method, source method of the link.
constexpr UWORD REMOVE_LINK_LENGTH = 8;
constexpr int REMOVE_LINK_SOURCE_METHOD_OFFSET = 6;
} // namespace SystemBusyStatusManagerDetail

cSystemBusyStatusManager::cSystemBusyStatusManager()
    : cNetObject(SystemBusyStatusProtocol::MANAGER_NAME, SystemBusyStatusProtocol::NUMBER_OF_PARAMETERS, true)
{
}

cSystemBusyStatusManager::~cSystemBusyStatusManager() = default;

bool cSystemBusyStatusManager::IsAnyBusy() const
{
    if (mAnyBusy)
        return true;
    // The flag dates from the last packing. The local node's count changes at once, while its
    // report must first pass through the message queue, so the node is asked directly as well.
    const cSystemBusyStatusNode *node = gSystemBusyStatusNode.load(std::memory_order_acquire);
    return node != nullptr && node->IsAnyBusy();
}

void cSystemBusyStatusManager::UpdateBusyAndNotify()
{
    PackBusyList();
    Publish(SystemBusyStatusProtocol::P_BUSY_LIST, mMessage);
}

// Writes the number of entries, the combined flag, then three bytes per entry: connection id and
// the two report bytes. If ids 0 and 3 reported [2, 6] and [0, 6], the bytes are 2, 1, 0, 2, 6, 3,
// 0, 6 and the length is 8.
void cSystemBusyStatusManager::PackBusyList()
{
    // Starts from the manual time, not from the old flag, so that the flag can fall again.
    mAnyBusy = mManualBusyTicks != 0;
    UBYTE entries = 0;
    int offset = 2;
    mMessage.SetLength(UWORD(2 + 3 * NUMBER_OF_ENTRIES));
    for (int id = 0; id < NUMBER_OF_ENTRIES; ++id)
    {
        // cSystemBusyStatusNode sends its busy count first and its device number second, so this
        // byte tells whether the connection has reported at all. An idle unit therefore stays
        // listed, with 0 as its first byte.
        if (mBusyCounts[id] == 0)
            continue;
        ++entries;
        mAnyBusy = mAnyBusy || mBusyFlags[id] != 0;
        mMessage.SetDataBufferUBYTE(UBYTE(id), offset++);
        mMessage.SetDataBufferUBYTE(mBusyFlags[id], offset++);
        mMessage.SetDataBufferUBYTE(UBYTE(mBusyCounts[id]), offset++);
    }
    mMessage.SetDataBufferUBYTE(entries, 0);
    mMessage.SetDataBufferUBYTE(mAnyBusy ? 1 : 0, 1);
    mMessage.SetLength(UWORD(offset));
}

void cSystemBusyStatusManager::SystemBuilderBusyUpdated(cJTNetMessage &message)
{
    if (message.GetLength() < SystemBusyStatusManagerDetail::REPORT_LENGTH)
    {
        ERR_TRACE("Busy report of %d bytes from connection %d dropped", message.GetLength(), message.mConnectionId);
        return;
    }
    // The connection id is the index into both arrays, so it must be checked before the entry is
    // stored.
    if (message.mConnectionId >= NUMBER_OF_ENTRIES)
    {
        ERR_TRACE("Busy report from connection %d out of range dropped", message.mConnectionId);
        return;
    }
    mBusyFlags[message.mConnectionId] = message.GetDataBufferUBYTE(0);
    mBusyCounts[message.mConnectionId] = message.GetDataBufferUBYTE(1);
    UpdateBusyAndNotify();
}

void cSystemBusyStatusManager::UnsetConnectionId(UWORD connectionId)
{
    if (connectionId >= NUMBER_OF_ENTRIES)
    {
        ERR_TRACE("Connection %d out of range", connectionId);
        return;
    }
    // Read before clearing. When an unlink and the end of the connection both come here, the
    // second call finds 0 and publishes nothing.
    const bool wasBusy = mBusyFlags[connectionId] != 0;
    mBusyFlags[connectionId] = 0;
    mBusyCounts[connectionId] = 0;
    if (wasBusy)
        UpdateBusyAndNotify();
}

void cSystemBusyStatusManager::EntrypointMessage(cJTNetMessage &message)
{
    using namespace SystemBusyStatusProtocol;
    switch (message.mMethod)
    {
    case P_NODE_REPORT: SystemBuilderBusyUpdated(message); break;
    case P_BUSY_LIST: InformOtherObjects(message); break;
    case P_MANUAL_BUSY:
    {
        if (message.GetLength() < SystemBusyStatusManagerDetail::MANUAL_BUSY_LENGTH)
        {
            ERR_TRACE("Manual busy request of %d bytes dropped", message.GetLength());
            break;
        }
        const UWORD ticks = message.GetDataBufferUWORD(0);
        // A request can only lengthen the time: with 10 ticks left, 5 changes nothing and 20
        // replaces the 10. The request is passed on to the listeners in both cases.
        if (ticks > mManualBusyTicks)
        {
            mManualBusyTicks = ticks;
            UpdateBusyAndNotify();
        }
        InformOtherObjects(message);
        break;
    }
    case M_OBJECT_REMOVE_FROM_INFORM_LIST:
        // Only the removal of a report link clears an entry; the connection comes from the message
        // data, not from its sender. The base class still receives the message afterwards.
        if (message.GetLength() >= SystemBusyStatusManagerDetail::REMOVE_LINK_LENGTH &&
            message.GetDataBufferUWORD(SystemBusyStatusManagerDetail::REMOVE_LINK_SOURCE_METHOD_OFFSET) ==
                P_NODE_REPORT)
            UnsetConnectionId(message.GetDataBufferUWORD(0));
        cNetObject::EntrypointMessage(message);
        break;
    default: cNetObject::EntrypointMessage(message); break;
    }
}

void cSystemBusyStatusManager::ActionTick()
{
    if (mManualBusyTicks == 0)
        return;
    // Ticks in between are not published. At 0 the flag is recomputed and stays set if an entry is
    // still busy.
    if (--mManualBusyTicks == 0)
        UpdateBusyAndNotify();
}

void cSystemBusyStatusManager::ConnectionTerminated(UWORD connectionId, bool lost)
{
    cNetObject::ConnectionTerminated(connectionId, lost);
    UnsetConnectionId(connectionId);
}

void cSystemBusyStatusManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    using namespace SystemBusyStatusProtocol;
    if (sourceMethod == P_BUSY_LIST)
        PackBusyList();
    else if (sourceMethod == P_MANUAL_BUSY)
    {
        mMessage.SetLength(SystemBusyStatusManagerDetail::MANUAL_BUSY_LENGTH);
        mMessage.SetDataBufferUWORD(mManualBusyTicks, 0);
    }
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.mConnectionId = connectionId;
    mMessage.mDestination = handle;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = destinationMethod;
    SyscallSendMessage(mMessage);
}
