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
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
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
    // Any thread; takes the dispatch lock. The object has given up the
    // searches it started: those still waiting for a link are forgotten, so
    // their answers can never be taken for the answer to its next search.
    void DropPendingFinds(UWORD requester);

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
    // The dispatch thread's sleep, decided under the buffer lock so that a
    // poster learns from the lock it already holds whether to wake it (no
    // fence or shared flag on every post). Dispatch thread, holding the
    // wait mutex: true, and a wake-up owed to the next poster, when nothing
    // is queued; EndDispatchSleep once awake.
    bool PrepareDispatchSleep();
    void EndDispatchSleep();
    // Any thread: whether a wake-up was owed; the caller that gets true
    // wakes the dispatch thread.
    bool TakeDispatchWakeUp();
    // Any thread: whether the dispatch thread has found the buffer empty
    // and gone to sleep, so that only a wake-up brings it back.
    bool DispatchAsleep();
    // Dispatch thread, after SyscallPoll: whether that drain handled
    // messages that came over a link.
    bool DrainedLinkMessages() const { return mDrainedLinkMessages; }
    // Dispatch thread, after SyscallPoll: spins for at most the given time
    // until something more is posted; true if it was. Only a hint: the
    // thread still looks under the buffer lock before it sleeps.
    bool AwaitPost(int microseconds) const;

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
        cNetObject *mObject; // null once removed, until the list is compacted
        UWORD mHandle;       // 0 for an object without a handle
    };
    // One scan list, in the order objects joined it. Removal nulls the
    // entry its handle points at and leaves the compacting for later (the
    // end of a scan, or when holes are half the list), so taking an object
    // out costs the same however long the list is, and an object that was
    // never scanned costs nothing.
    struct sScanList
    {
        static constexpr uint32_t NOT_SCANNED = 0xFFFFFFFF;
        std::vector<sScanEntry> mEntries;
        // By handle, the object's entry, or NOT_SCANNED.
        std::unique_ptr<uint32_t[]> mPositions;
        size_t mHoles = 0;
        sScanList();
        void Add(cNetObject *object, UWORD handle);
        // Nulls the object's entry; true if it had one.
        bool Remove(cNetObject *object, UWORD handle);
        void Compact();
    };
    void RunScan(sScanList &list, bool tick);
    void RemoveFromScan(sScanList &list, cNetObject *object, UWORD handle);
    void ReportPoolsFull(const cJTNetMessage &message);
    void SendRouterMessage();
    void ReplyFindFailed();
    // Dispatch lock held: asks the host's router for the object on behalf
    // of the local requester, or answers the requester M_REPLY_FAIL.
    void ForwardFind(UWORD connectionId, UWORD requester, const std::string &objectName);
    void CountLinkBacklog(UWORD connectionId, bool add);
    // Copies the message into the buffer. With takeWakeUp, true when the
    // dispatch thread is asleep and the caller must now wake it.
    bool Enqueue(const cJTNetMessage &message, bool takeWakeUp);
    // Dispatch thread, buffer lock held: moves the front of the buffer into
    // the empty batch, unless dispatching is off.
    void TakeBatch();
    // Dispatch thread, buffer lock held: the batch's first messages go back
    // to the pool, the rest (left by a quit) back to the front of the
    // buffer, in order, undispatched.
    void EndBatch(size_t dispatched);
    // Dispatch thread, after a short batch, without the buffer lock: waits
    // while a streaming poster adds to a short queue.
    void GatherPosts() const;

    // Three groups of members, each starting on a cache line of its own:
    // what every dispatch reads but hardly anyone writes, what posters write
    // on every post, and what the dispatch thread writes on every message.
    // Mixed on one line, each post would take from the dispatch thread the
    // line it reads next (the object table, the batch), and each dispatched
    // message would take it back.

    // Read on every dispatch, written at registration and scans.
    QRecursiveMutex mPollMutex; // the dispatch lock
    std::unique_ptr<cNetObjectHashMap> mNameIndex;
    std::unique_ptr<char[][MAX_OBJECT_NAME_LENGTH + 1]> mObjectNames;
    std::unique_ptr<cNetObject *[]> mObjects;
    std::unique_ptr<UWORD[]> mFreeHandles;
    ULONG mTakePosition = 0;
    ULONG mReleasePosition = 0;
    sScanList mTickScanList;
    sScanList mTockScanList;
    // By handle, whether the object rests from ticks: apart from the
    // objects, so that the tick scan passes a resting one by without
    // reading anything of it.
    std::unique_ptr<std::atomic<bool>[]> mTickResting;
    int mScanDepth = 0; // while a scan runs, the lists are never compacted
    cJTNetMessage mRouterMessage;
    std::bitset<MAX_NUMBER_OF_CONNECTIONS + 1> mRemoteTickTraced; // dispatch lock
    struct sPendingFinds;
    std::unique_ptr<sPendingFinds> mPendingFinds; // dispatch lock
    // Under the dispatch lock: each message still queued, in the order of
    // dispatch (the one being dispatched left out), under the buffer lock.
    void ForEachQueued(const std::function<void(cJTNetMessage &)> &visit);
    const cJTNetMessage *mDispatching = nullptr; // dispatch lock

    // The posters' side. Guards the buffer, the batch's size and the pool;
    // never nested. A standard mutex: a thread that finds it taken tries it
    // again a few times (sBufferLocker), and QMutex reads the clock on every
    // failed try.
    alignas(64) std::mutex mBufferMutex;
    std::deque<cJTNetMessage *> mMessageBuffer;
    std::unique_ptr<cJTNetMessagePool> mMessagePool;
    // Posts so far, counted under the buffer lock, watched by AwaitPost
    // without it.
    std::atomic<ULONG> mPostCount{0};
    bool mPoolsFullReported = false;
    bool mDispatchWakeUpOwed = false; // buffer lock

    // The dispatch thread's side. The front of the buffer, taken in one go
    // so that a burst costs that side the buffer lock once per batch rather
    // than once per message; its messages go back to the pool together.
    // Until dispatched they still count as queued: the number of messages
    // is the buffer's plus the batch's from mBatchNext on (the message being
    // dispatched included). The batch changes size only under the buffer
    // lock; mBatchNext is written by the dispatch thread alone.
    alignas(64) std::vector<cJTNetMessage *> mBatch;
    std::atomic<size_t> mBatchNext{0};
    // The post count when a drain last found the buffer empty.
    ULONG mDrainedAtPost = 0;
    bool mDrainedLinkMessages = false;
    std::atomic<bool> mPolling{false}; // a SyscallPoll is running
    std::atomic<bool> mSyscallPollCanRun{false};

    // Indexed by connection id; 0 (the local unit) is never counted.
    alignas(64) std::atomic<ULONG> mLinkBacklog[MAX_NUMBER_OF_CONNECTIONS + 1] = {};
};

extern cRegistryRouter *gRegistryRouter;
