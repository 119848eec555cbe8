// The registry of every net object of the process and the post office
// between them: handles and unique names, the tick and tock scan lists, and
// the first-in-first-out message buffer that the dispatch thread drains.
// One exists per pass of the application (gRegistryRouter); every net
// object must be destroyed before it, since they point into its name slots.
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/JTNetTypes.h"

#include <QMutex>
#include <QRecursiveMutex>
#include <atomic>
#include <bitset>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class cNetObject;
class cNetObjectHashMap;
class cJTNetMessagePool;

class cRegistryRouter
{
public:
    cRegistryRouter();
    ~cRegistryRouter();
    cRegistryRouter(const cRegistryRouter &) = delete;
    cRegistryRouter &operator=(const cRegistryRouter &) = delete;

    // Called by cNetObject; take the dispatch lock themselves.
    void RegisterNetworkObject(cNetObject *object, const char *name);
    void UnRegisterNetworkObject(cNetObject *object);
    void AddObjectToScan(cNetObject *object);
    void AddObjectToTockScan(cNetObject *object);
    // Any thread, never blocks: the object of a handle rests from ticks or
    // is ticked again (cNetObject::RestFromTicks and WakeTicks). A handle
    // without an object, or none at all, changes nothing.
    void RestFromTicks(UWORD handle);
    void WakeTicks(UWORD handle);
    bool IsRestingFromTicks(UWORD handle) const;

    UWORD TakeHandle();
    void ReleaseHandle(UWORD handle);
    const char *GetObjectName(UWORD handle) const;
    cNetObject *GetObject(UWORD handle) const; // null for an empty or invalid slot
    cNetObject *FindObjectByName(const char *name);

    // Tells every registered object, in handle order, under the dispatch lock.
    void ConnectionTerminated(UWORD connectionId, bool lost);
    // Any thread; takes the dispatch lock. A link to the host asked for by a
    // find is open (its id) or could not be made (INVALID_CONNECTION_ID):
    // the finds that waited for it go on or are answered M_REPLY_FAIL.
    void ConnectionAttemptEnded(const std::string &hostName, UWORD connectionId);

    // Any thread. Copies the message into the buffer; does not wake the
    // dispatch thread (PostLocalMessage and SyscallSendMessage do).
    void AddMessageToMessageBuffer(const cJTNetMessage &message);
    void PostLocalMessage(const cJTNetMessage &message);
    ULONG GetNumberOfMessagesInBuffer();
    // Any thread, never blocks: how many messages received on the link are
    // still waiting for dispatch (0 for the local id and ids outside 1-70).
    // The links stop reading while this is high.
    ULONG GetLinkBacklog(UWORD connectionId) const;

    // Dispatch thread only: delivers every queued message, one at a time,
    // each under the dispatch lock.
    void SyscallPoll();
    void SetSyscallPollCanRun(bool canRun);

    // Delivers at once on the calling thread, bypassing the buffer.
    void SendLocalMessage(cJTNetMessage &message);

    void EntrypointMessage(cJTNetMessage &message);
    void FindObject(cJTNetMessage &message);
    void RegistryTick();
    void RegistryTock();
    void PrintMesspools();
    void PrintRegistry() {}
    void PrintRegistry(UWORD, UWORD) {}

    void MessagesPollLock() { mPollMutex.lock(); }
    void MessagesPollUnLock() { mPollMutex.unlock(); }

private:
    struct sScanEntry
    {
        cNetObject *mObject; // null once removed during a scan
        UWORD mHandle;       // 0 for an object without a handle
    };
    using tScanList = std::vector<sScanEntry>;
    void RunScan(tScanList &list, bool tick);
    void RemoveFromScan(tScanList &list, cNetObject *object);
    void ReportPoolsFull(const cJTNetMessage &message);
    void SendRouterMessage();
    void ReplyFindFailed();
    // Dispatch lock held: asks the host's router for the object on behalf
    // of the local requester, or answers the requester M_REPLY_FAIL.
    void ForwardFind(UWORD connectionId, UWORD requester, const std::string &objectName);
    // Buffer lock held; the counts below are written only under it.
    void CountLinkBacklog(UWORD connectionId, bool add);

    QRecursiveMutex mPollMutex;   // the dispatch lock
    QMutex mBufferMutex; // guards the buffer, its count and the pool; never nested
    std::unique_ptr<cNetObjectHashMap> mNameIndex;
    std::unique_ptr<char[][MAX_OBJECT_NAME_LENGTH + 1]> mObjectNames;
    std::unique_ptr<cNetObject *[]> mObjects;
    std::unique_ptr<UWORD[]> mFreeHandles;
    ULONG mTakePosition = 0;
    ULONG mReleasePosition = 0;
    tScanList mTickScanList;
    tScanList mTockScanList;
    // By handle, whether the object rests from ticks: apart from the
    // objects, so that the tick scan passes a resting one by without
    // reading anything of it.
    std::unique_ptr<std::atomic<bool>[]> mTickResting;
    int mScanDepth = 0; // while a scan runs, removals leave a null to compact later
    cJTNetMessage mRouterMessage;
    std::deque<cJTNetMessage *> mMessageBuffer;
    ULONG mNumberOfMessages = 0;
    std::unique_ptr<cJTNetMessagePool> mMessagePool;
    bool mSyscallPollCanRun = false;
    bool mPoolsFullReported = false;
    // Indexed by connection id; 0 (the local unit) is never counted.
    std::atomic<ULONG> mLinkBacklog[MAX_NUMBER_OF_CONNECTIONS + 1] = {};
    std::bitset<MAX_NUMBER_OF_CONNECTIONS + 1> mRemoteTickTraced; // dispatch lock
    struct sPendingFinds;
    std::unique_ptr<sPendingFinds> mPendingFinds; // dispatch lock
};

extern cRegistryRouter *gRegistryRouter;
