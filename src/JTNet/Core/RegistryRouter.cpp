#include "JTNet/Core/RegistryRouter.h"

#include "JTNet/Core/JTNetMessPool.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectHashMap.h"
#include "JTNet/Core/NetworkSeam.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SyscallThread.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"

#include <QMutexLocker>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#ifdef __GLIBC__
#include <malloc.h>
#endif

cRegistryRouter *gRegistryRouter = nullptr;

// Local finds of "host/object" waiting for a link to the host to open, and
// those forwarded on each link whose answers are still to come, oldest
// first. A host's router answers the requester directly and names no
// search: an answer is matched to the requester's oldest forward on that
// link, and the answer to a forward whose requester has given it up is not
// delivered.
struct cRegistryRouter::sPendingFinds
{
    struct sFind
    {
        UWORD mRequester;
        std::string mObjectName;
    };
    std::map<std::string, std::vector<sFind>> mByHost;

    struct sForwarded
    {
        UWORD mRequester;
        std::string mObjectName;
        bool mGivenUp;
    };
    std::map<UWORD, std::deque<sForwarded>> mForwardedByLink;

    static bool IsFindAnswer(const cJTNetMessage &message)
    {
        return message.mSource == ROUTER_HANDLE && (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL);
    }
    // A seek object answers a cached name itself, through the local queue,
    // with the cached object's link and a length of 3: not a host's answer.
    static bool IsCacheAnswer(const cJTNetMessage &message)
    {
        return message.mMethod == M_REPLY_OK && message.GetLength() == 3;
    }

    // Takes the forward that a router's answer from a link answers; true
    // when its requester had given it up. A requester that asks again for
    // the same name takes the late answer as the answer to its new search,
    // whose own answer, when it comes, is then the late one.
    bool TakeAnswerOfGivenUp(const cJTNetMessage &answer)
    {
        if (!IsFindAnswer(answer) || IsCacheAnswer(answer))
            return false;
        auto link = mForwardedByLink.find(answer.mConnectionId);
        if (link == mForwardedByLink.end())
            return false;
        std::deque<sForwarded> &forwards = link->second;
        auto ofRequester = [&](std::deque<sForwarded>::iterator from) {
            return std::find_if(from, forwards.end(),
                                [&](const sForwarded &forward) { return forward.mRequester == answer.mDestination; });
        };
        const auto it = ofRequester(forwards.begin());
        if (it == forwards.end())
            return false;
        bool givenUp = it->mGivenUp;
        if (givenUp)
            for (auto later = ofRequester(std::next(it)); later != forwards.end(); later = ofRequester(std::next(later)))
                if (!later->mGivenUp && later->mObjectName == it->mObjectName)
                {
                    later->mGivenUp = true;
                    givenUp = false;
                    break;
                }
        forwards.erase(it);
        if (forwards.empty())
            mForwardedByLink.erase(link);
        return givenUp;
    }
};

namespace RegistryRouterDetail
{
// Enough to make the buffer lock rare on the dispatch side during a burst,
// few enough that the messages of a batch are still warm in the pool.
constexpr size_t DISPATCH_BATCH = 256;
// How often a thread finding the buffer lock taken tries again before it
// sleeps on it. The lock is held for a copy or a few pointer moves, far
// less than a sleep and the wake-up its holder then pays for (on a virtual
// machine a wake-up costs tens of microseconds).
constexpr int BUFFER_LOCK_TRIES = 200;
// While a poster streams faster than one message per dispatch, taking the
// buffer lock after every short batch hands its line back and forth with the
// poster on each message. The dispatch thread lets up to this many pile up,
// as long as they keep coming: a poster that pauses for a stretch of relaxes
// finds its messages taken at once.
constexpr ULONG GATHER_POSTS = 64;
constexpr int GATHER_STRETCH = 32;

inline void CpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

class sBufferLocker
{
public:
    explicit sBufferLocker(std::mutex &mutex) : mMutex(mutex)
    {
        for (int i = 0; i < BUFFER_LOCK_TRIES; ++i)
        {
            if (mMutex.try_lock())
                return;
            CpuRelax();
        }
        mMutex.lock();
    }
    ~sBufferLocker() { mMutex.unlock(); }
    sBufferLocker(const sBufferLocker &) = delete;
    sBufferLocker &operator=(const sBufferLocker &) = delete;

private:
    std::mutex &mMutex;
};
} // namespace RegistryRouterDetail

namespace
{
constexpr ULONG HANDLE_RING_SIZE = MAX_HANDLE;
constexpr ULONG NAME_INDEX_BUCKETS = 800;
constexpr ULONG NAME_INDEX_THRESHOLD = 600;

int CompareNames(const char *a, const char *b)
{
    return strcmp(a, b);
}
} // namespace

cRegistryRouter::cRegistryRouter()
    : mNameIndex(new cNetObjectHashMap(NAME_INDEX_BUCKETS, NAME_INDEX_THRESHOLD, cNetObjectHashMap::NameHash,
                                       CompareNames)),
      mObjectNames(new char[MAX_HANDLE][MAX_OBJECT_NAME_LENGTH + 1]()), mObjects(new cNetObject *[MAX_HANDLE]()),
      mFreeHandles(new UWORD[HANDLE_RING_SIZE]), mTickResting(new std::atomic<bool>[MAX_HANDLE]()),
      mPendingFinds(new sPendingFinds), mMessagePool(new cJTNetMessagePool)
{
    mBatch.reserve(RegistryRouterDetail::DISPATCH_BATCH);
    for (ULONG i = 0; i < HANDLE_RING_SIZE; ++i)
        mFreeHandles[i] = UWORD(i + 1);
}

cRegistryRouter::~cRegistryRouter()
{
    // Registered objects point into the name slots that go with the router.
    ULONG stillRegistered = 0;
    for (ULONG i = 0; i < MAX_HANDLE; ++i)
        if (mObjects[i])
            ++stillRegistered;
    if (stillRegistered)
        ERR_TRACE("Registry deleted with %lu net objects still registered", (unsigned long)stillRegistered);

    std::lock_guard<std::mutex> lock(mBufferMutex);
    for (cJTNetMessage *message : mMessageBuffer)
        mMessagePool->ReturnJTNetMessage(message);
    mMessageBuffer.clear();
    for (std::atomic<ULONG> &backlog : mLinkBacklog)
        backlog = 0;
}

UWORD cRegistryRouter::TakeHandle()
{
    // One slot always stays free between the positions, so at most
    // MAX_HANDLE - 1 objects are registered at once.
    if ((mTakePosition + 1) % HANDLE_RING_SIZE == mReleasePosition)
    {
        ERR_TRACE("Not enough handles available!");
        return INVALID_HANDLE;
    }
    const UWORD handle = mFreeHandles[mTakePosition];
    mTakePosition = (mTakePosition + 1) % HANDLE_RING_SIZE;
    return handle;
}

void cRegistryRouter::ReleaseHandle(UWORD handle)
{
    if (mReleasePosition == mTakePosition)
    {
        ERR_TRACE("There are no used handles to release!");
        return;
    }
    mFreeHandles[mReleasePosition] = handle;
    mReleasePosition = (mReleasePosition + 1) % HANDLE_RING_SIZE;
}

void cRegistryRouter::RegisterNetworkObject(cNetObject *object, const char *name)
{
    QMutexLocker lock(&mPollMutex);
    if (!name)
        name = "";
    const size_t length = strlen(name);
    if (length > size_t(MAX_OBJECT_NAME_LENGTH))
    {
        ERR_TRACE("ObjectName length too long: %d", int(length));
        ERR_TRACE("Name: \"%s\"", name);
        return;
    }
    const UWORD handle = TakeHandle();
    if (handle == INVALID_HANDLE)
    {
        ERR_TRACE("Registry is full");
        return;
    }
    // A duplicate is refused before anything is written, so no index key can
    // be left pointing at a slot that is handed out again.
    if (mNameIndex->Find(name))
    {
        ReleaseHandle(handle);
        ERR_TRACE("Net object name is not unique, %s", name);
        return;
    }
    char *slot = mObjectNames[handle - 1];
    memcpy(slot, name, length + 1);
    mNameIndex->Insert(slot, object);
    object->YourHandleIs(handle, slot);
    mObjects[handle - 1] = object;
}

void cRegistryRouter::UnRegisterNetworkObject(cNetObject *object)
{
    QMutexLocker lock(&mPollMutex);
    const UWORD handle = object->GetHandle();
    RemoveFromScan(mTickScanList, object, handle);
    RemoveFromScan(mTockScanList, object, handle);
    if (handle == INVALID_HANDLE || handle == 0 || handle > MAX_HANDLE || mObjects[handle - 1] != object)
        return;
    mNameIndex->Remove(object->GetName());
    mObjects[handle - 1] = nullptr;
    mObjectNames[handle - 1][0] = 0;
    // The next object of this handle starts awake.
    mTickResting[handle - 1].store(false, std::memory_order_relaxed);
    ReleaseHandle(handle);
}

void cRegistryRouter::AddObjectToScan(cNetObject *object)
{
    QMutexLocker lock(&mPollMutex);
    mTickScanList.Add(object, object->GetHandle());
}

void cRegistryRouter::AddObjectToTockScan(cNetObject *object)
{
    QMutexLocker lock(&mPollMutex);
    mTockScanList.Add(object, object->GetHandle());
}

void cRegistryRouter::RestFromTicks(UWORD handle)
{
    // A read-modify-write: when it replaces a wake's store, it sees what the
    // waker stored before (see cNetObject::RestFromTicks).
    if (handle != 0 && handle <= MAX_HANDLE)
        mTickResting[handle - 1].exchange(true, std::memory_order_acq_rel);
}

void cRegistryRouter::WakeTicks(UWORD handle)
{
    if (handle != 0 && handle <= MAX_HANDLE)
        mTickResting[handle - 1].store(false, std::memory_order_release);
}

bool cRegistryRouter::IsRestingFromTicks(UWORD handle) const
{
    return handle != 0 && handle <= MAX_HANDLE && mTickResting[handle - 1].load(std::memory_order_acquire);
}

cRegistryRouter::sScanList::sScanList() : mPositions(new uint32_t[MAX_HANDLE])
{
    std::fill(mPositions.get(), mPositions.get() + MAX_HANDLE, NOT_SCANNED);
}

void cRegistryRouter::sScanList::Add(cNetObject *object, UWORD handle)
{
    if (handle == 0 || handle > MAX_HANDLE)
        handle = 0;
    else
        mPositions[handle - 1] = uint32_t(mEntries.size());
    mEntries.push_back({object, handle});
}

bool cRegistryRouter::sScanList::Remove(cNetObject *object, UWORD handle)
{
    if (handle != 0 && handle <= MAX_HANDLE)
    {
        uint32_t &position = mPositions[handle - 1];
        if (position == NOT_SCANNED)
            return false;
        const uint32_t at = position;
        position = NOT_SCANNED;
        if (at >= mEntries.size() || mEntries[at].mObject != object)
            return false;
        mEntries[at].mObject = nullptr;
        ++mHoles;
        return true;
    }
    // An object without a handle (its registration was refused) has no
    // position kept: looked for from the back, where the newest are.
    for (size_t i = mEntries.size(); i-- > 0;)
        if (mEntries[i].mObject == object && mEntries[i].mHandle == 0)
        {
            mEntries[i].mObject = nullptr;
            ++mHoles;
            return true;
        }
    return false;
}

void cRegistryRouter::sScanList::Compact()
{
    if (mHoles == 0)
        return;
    size_t kept = 0;
    for (const sScanEntry &entry : mEntries)
    {
        if (!entry.mObject)
            continue;
        if (entry.mHandle != 0)
            mPositions[entry.mHandle - 1] = uint32_t(kept);
        mEntries[kept++] = entry;
    }
    mEntries.resize(kept);
    mHoles = 0;
}

void cRegistryRouter::RemoveFromScan(sScanList &list, cNetObject *object, UWORD handle)
{
    // Outside a scan, the holes are compacted once they are half the list:
    // a teardown of thousands walks it a few times, not once per object.
    if (list.Remove(object, handle) && mScanDepth == 0 && list.mHoles * 2 > list.mEntries.size())
        list.Compact();
}

void cRegistryRouter::RunScan(sScanList &list, bool tick)
{
    ++mScanDepth;
    // Handlers may add or remove scanned objects; index so that growth of
    // the list during the scan is safe.
    for (size_t i = 0; i < list.mEntries.size(); ++i)
    {
        const sScanEntry entry = list.mEntries[i];
        if (!entry.mObject)
            continue;
        if (!tick)
            entry.mObject->ActionTock();
        else if (entry.mHandle == 0 || !mTickResting[entry.mHandle - 1].load(std::memory_order_acquire))
            entry.mObject->ActionTick();
    }
    if (--mScanDepth == 0)
    {
        mTickScanList.Compact();
        mTockScanList.Compact();
    }
}

const char *cRegistryRouter::GetObjectName(UWORD handle) const
{
    if (handle == 0 || handle > MAX_HANDLE)
    {
        ERR_TRACE("Invalid Handle %d", handle);
        return nullptr;
    }
    return mObjectNames[handle - 1];
}

cNetObject *cRegistryRouter::GetObject(UWORD handle) const
{
    return handle == 0 || handle > MAX_HANDLE ? nullptr : mObjects[handle - 1];
}

cNetObject *cRegistryRouter::FindObjectByName(const char *name)
{
    QMutexLocker lock(&mPollMutex);
    return mNameIndex->Find(name);
}

void cRegistryRouter::ConnectionTerminated(UWORD connectionId, bool lost)
{
    QMutexLocker lock(&mPollMutex);
    if (connectionId <= MAX_NUMBER_OF_CONNECTIONS)
        mRemoteTickTraced.reset(connectionId);
    for (ULONG i = 0; i < MAX_HANDLE; ++i)
        if (mObjects[i])
            mObjects[i]->ConnectionTerminated(connectionId, lost);
    // The id goes to the next link: the answers of this one that are still
    // queued are matched now, in order, and its forwards forgotten.
    if (mPendingFinds->mForwardedByLink.count(connectionId))
    {
        ForEachQueued([&](cJTNetMessage &message) {
            if (message.mConnectionId == connectionId && mPendingFinds->TakeAnswerOfGivenUp(message))
                message.mDestination = INVALID_HANDLE;
        });
        mPendingFinds->mForwardedByLink.erase(connectionId);
    }
}

void cRegistryRouter::ForEachQueued(const std::function<void(cJTNetMessage &)> &visit)
{
    RegistryRouterDetail::sBufferLocker lock(mBufferMutex);
    // The rest of the batch (the message being dispatched left out), then
    // the buffer: the order of dispatch.
    for (size_t i = mBatchNext.load(std::memory_order_relaxed); i < mBatch.size(); ++i)
        if (mBatch[i] != mDispatching)
            visit(*mBatch[i]);
    for (cJTNetMessage *message : mMessageBuffer)
        visit(*message);
}

void cRegistryRouter::AddMessageToMessageBuffer(const cJTNetMessage &message)
{
    // The wake-up stays owed, for the SyscallWakeDispatchThread that callers
    // make afterwards.
    Enqueue(message, false);
}

bool cRegistryRouter::Enqueue(const cJTNetMessage &message, bool takeWakeUp)
{
    bool firstRefusal = false;
    {
        RegistryRouterDetail::sBufferLocker lock(mBufferMutex);
        cJTNetMessage *copy = mMessagePool->GetJTNetMessage(message.GetLength());
        if (copy)
        {
            // Assignment only reallocates when the pooled capacity is too small.
            *copy = message;
            mMessageBuffer.push_back(copy);
            mPostCount.store(mPostCount.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
            CountLinkBacklog(message.mConnectionId, true);
            if (!takeWakeUp || !mDispatchWakeUpOwed)
                return false;
            mDispatchWakeUpOwed = false;
            return true;
        }
        firstRefusal = !mPoolsFullReported;
        mPoolsFullReported = true;
    }
    // Reported outside the buffer lock: the builder's report takes its own
    // mutex, which comes before the buffer lock.
    if (firstRefusal)
        ReportPoolsFull(message);
    return false;
}

void cRegistryRouter::ReportPoolsFull(const cJTNetMessage &message)
{
    ERR_TRACE("Message Pools Full, Length: %d,  CID:%d, S:%d, D:%d, M:%d", message.GetLength(), message.mConnectionId,
              message.mSource, message.mDestination, message.mMethod);
    if (cNetObject *source = GetObject(message.mSource))
        ERR_TRACE("Possible Local Source = 0x%X :- \"%s\"", message.mSource, source->GetName());
    if (cNetObject *destination = GetObject(message.mDestination))
        ERR_TRACE("Possible Local Destination = 0x%X :- \"%s\"", message.mDestination, destination->GetName());
    if (gSystemBuilder)
    {
        if (gSystemBuilder->IsBusy())
        {
            ERR_TRACE("SysBuild is busy. Current link is:");
            gSystemBuilder->ReportCurrentLinkAsAnError();
        }
        ERR_TRACE("SysBuild LinkPerformance:-  Requested: %lu   Made: %lu   Queued: %lu",
                  (unsigned long)gSystemBuilder->GetLinksRequested(), (unsigned long)gSystemBuilder->GetLinksMade(),
                  (unsigned long)gSystemBuilder->GetLinksQueued());
    }
}

void cRegistryRouter::PostLocalMessage(const cJTNetMessage &message)
{
    if (Enqueue(message, true))
        cSyscallThread::WakeSleepingDispatch();
}

bool cRegistryRouter::PrepareDispatchSleep()
{
    std::lock_guard<std::mutex> lock(mBufferMutex);
    if (!mMessageBuffer.empty())
        return false;
    mDispatchWakeUpOwed = true;
    return true;
}

void cRegistryRouter::EndDispatchSleep()
{
    std::lock_guard<std::mutex> lock(mBufferMutex);
    mDispatchWakeUpOwed = false;
}

bool cRegistryRouter::DispatchAsleep()
{
    std::lock_guard<std::mutex> lock(mBufferMutex);
    return mDispatchWakeUpOwed;
}

bool cRegistryRouter::TakeDispatchWakeUp()
{
    std::lock_guard<std::mutex> lock(mBufferMutex);
    const bool owed = mDispatchWakeUpOwed;
    mDispatchWakeUpOwed = false;
    return owed;
}

ULONG cRegistryRouter::GetNumberOfMessagesInBuffer()
{
    std::lock_guard<std::mutex> lock(mBufferMutex);
    return ULONG(mMessageBuffer.size() + mBatch.size() - mBatchNext.load(std::memory_order_relaxed));
}

ULONG cRegistryRouter::GetLinkBacklog(UWORD connectionId) const
{
    if (connectionId == LOCAL_CONNECTION_ID || connectionId > MAX_NUMBER_OF_CONNECTIONS)
        return 0;
    return mLinkBacklog[connectionId].load(std::memory_order_relaxed);
}

void cRegistryRouter::CountLinkBacklog(UWORD connectionId, bool add)
{
    if (connectionId == LOCAL_CONNECTION_ID || connectionId > MAX_NUMBER_OF_CONNECTIONS)
        return;
    // Added under the buffer lock, taken off by the dispatch thread outside
    // it: both sides change the count atomically.
    std::atomic<ULONG> &backlog = mLinkBacklog[connectionId];
    if (add)
        backlog.fetch_add(1, std::memory_order_relaxed);
    else
        backlog.fetch_sub(1, std::memory_order_relaxed);
}

void cRegistryRouter::SetSyscallPollCanRun(bool canRun)
{
    std::lock_guard<std::mutex> lock(mBufferMutex);
    mSyscallPollCanRun = canRun;
}

void cRegistryRouter::TakeBatch()
{
    if (!mSyscallPollCanRun || mMessageBuffer.empty())
        return;
    const size_t count = std::min(mMessageBuffer.size(), RegistryRouterDetail::DISPATCH_BATCH);
    mBatch.assign(mMessageBuffer.begin(), mMessageBuffer.begin() + std::ptrdiff_t(count));
    mMessageBuffer.erase(mMessageBuffer.begin(), mMessageBuffer.begin() + std::ptrdiff_t(count));
}

void cRegistryRouter::EndBatch(size_t dispatched)
{
    for (size_t i = 0; i < dispatched; ++i)
        mMessagePool->ReturnJTNetMessage(mBatch[i]);
    mMessageBuffer.insert(mMessageBuffer.begin(), mBatch.begin() + std::ptrdiff_t(dispatched), mBatch.end());
    mBatch.clear();
    mBatchNext.store(0, std::memory_order_relaxed);
}

void cRegistryRouter::SyscallPoll()
{
    // One caller at a time: a second thread (or a handler) asking to drain
    // while a drain runs leaves it to the one already at it.
    if (mPolling.exchange(true))
        return;
    mDrainedLinkMessages = false;
    bool shrunk = false;
    {
        RegistryRouterDetail::sBufferLocker lock(mBufferMutex);
        TakeBatch();
        mDrainedAtPost = mPostCount.load(std::memory_order_relaxed);
    }
    while (!mBatch.empty())
    {
        size_t next = 0;
        for (; next < mBatch.size(); ++next)
        {
            // Checked before each message: a quit leaves the rest queued.
            if (!mSyscallPollCanRun)
                break;
            cJTNetMessage *message = mBatch[next];
            // Written by the poster's thread: fetch the next one while this
            // one is handled.
            if (next + 1 < mBatch.size())
                __builtin_prefetch(mBatch[next + 1]);
            // A handler may rewrite the message: count it against the link
            // it arrived on.
            const UWORD arrivedOn = message->mConnectionId;
            {
                QMutexLocker dispatch(&mPollMutex);
                mDispatching = message;
                if (message->mDestination == ROUTER_HANDLE)
                    EntrypointMessage(*message);
                else if (arrivedOn != LOCAL_CONNECTION_ID && mPendingFinds->TakeAnswerOfGivenUp(*message))
                    ; // its search has been given up
                else if (cNetObject *object = GetObject(message->mDestination))
                    object->EntrypointMessage(*message);
                mDispatching = nullptr;
            }
            CountLinkBacklog(arrivedOn, false);
            if (arrivedOn != LOCAL_CONNECTION_ID)
                mDrainedLinkMessages = true;
            mBatchNext.store(next + 1, std::memory_order_relaxed);
        }
        if (next == mBatch.size() && next < RegistryRouterDetail::DISPATCH_BATCH)
            GatherPosts();
        // One hold of the buffer lock ends this batch and starts the next.
        RegistryRouterDetail::sBufferLocker lock(mBufferMutex);
        EndBatch(next);
        TakeBatch();
        // A burst that made the pools grow is over: give the memory back
        // rather than keep the high-water mark of every flood for the rest
        // of the run.
        if (mBatch.empty() && mMessageBuffer.empty())
            shrunk = mMessagePool->ShrinkToInitial();
        mDrainedAtPost = mPostCount.load(std::memory_order_relaxed);
    }
    mPolling = false;
#ifdef __GLIBC__
    if (shrunk)
        malloc_trim(0);
#else
    (void)shrunk;
#endif
}

void cRegistryRouter::GatherPosts() const
{
    ULONG seen = mPostCount.load(std::memory_order_relaxed);
    int still = 0;
    while (seen != mDrainedAtPost && seen - mDrainedAtPost < RegistryRouterDetail::GATHER_POSTS &&
           still < RegistryRouterDetail::GATHER_STRETCH && mSyscallPollCanRun.load(std::memory_order_relaxed))
    {
        RegistryRouterDetail::CpuRelax();
        const ULONG now = mPostCount.load(std::memory_order_relaxed);
        still = now == seen ? still + 1 : 0;
        seen = now;
    }
}

bool cRegistryRouter::AwaitPost(int microseconds) const
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(microseconds);
    for (;;)
    {
        for (int i = 0; i < 16; ++i)
        {
            if (mPostCount.load(std::memory_order_relaxed) != mDrainedAtPost)
                return true;
            RegistryRouterDetail::CpuRelax();
        }
        if (std::chrono::steady_clock::now() >= end)
            return false;
        // A thread this one has just woken (the link's, with an answer to
        // write) may have been put on this core: let it have it.
        std::this_thread::yield();
    }
}

void cRegistryRouter::SendLocalMessage(cJTNetMessage &message)
{
    QMutexLocker dispatch(&mPollMutex);
    if (message.mDestination == ROUTER_HANDLE)
        EntrypointMessage(message);
    else if (cNetObject *object = GetObject(message.mDestination))
        object->EntrypointMessage(message);
}

void cRegistryRouter::EntrypointMessage(cJTNetMessage &message)
{
    // Only this unit's tick driver paces the scans; a peer's tick or tock
    // would run them out of time and defeat the limit on pending ticks.
    if ((message.mMethod == M_REG_TICK || message.mMethod == M_REG_TOCK) &&
        message.mConnectionId != LOCAL_CONNECTION_ID)
    {
        const UWORD link = message.mConnectionId;
        if (link <= MAX_NUMBER_OF_CONNECTIONS && !mRemoteTickTraced.test(link))
        {
            mRemoteTickTraced.set(link);
            ERR_TRACE("Tick and tock from a link are dropped, mConnectionId = %d", link);
        }
        return;
    }
    switch (message.mMethod)
    {
    case M_REG_TICK:
        RegistryTick();
        break;
    case M_REG_FIND_OBJECT:
        FindObject(message);
        break;
    case M_TEST_PRINT_REGISTRY:
        break;
    case M_REG_TOCK:
        RegistryTock();
        break;
    case M_TEST_PRINT_MESS_POOLS:
        PrintMesspools();
        break;
    default:
        ERR_TRACE("Reg EntrypointMessage unknown method 0x%X, Message->mSource = 0x%X, Message->mConnectionId = 0x%X",
                  message.mMethod, message.mSource, message.mConnectionId);
        break;
    }
}

void cRegistryRouter::RegistryTick()
{
    RunScan(mTickScanList, true);
    mRouterMessage.mConnectionId = LOCAL_CONNECTION_ID;
    mRouterMessage.mDestination = ROUTER_HANDLE;
    mRouterMessage.mSource = ROUTER_HANDLE;
    mRouterMessage.mMethod = M_REG_TOCK;
    mRouterMessage.SetLength(0);
    PostLocalMessage(mRouterMessage);
}

void cRegistryRouter::RegistryTock()
{
    RunScan(mTockScanList, false);
}

void cRegistryRouter::SendRouterMessage()
{
    SyscallSendMessage(mRouterMessage);
}

void cRegistryRouter::ReplyFindFailed()
{
    mRouterMessage.mMethod = M_REPLY_FAIL;
    mRouterMessage.SetLength(0);
    SendRouterMessage();
}

void cRegistryRouter::FindObject(cJTNetMessage &message)
{
    mRouterMessage.mConnectionId = message.mConnectionId;
    mRouterMessage.mDestination = message.mSource;
    mRouterMessage.mSource = ROUTER_HANDLE;

    // The name comes from anyone on the network: read it only within the payload.
    const UWORD length = message.GetLength();
    const char *payload = message.GetDataBufferString(0);
    const void *nul = length ? memchr(payload, 0, length) : nullptr;
    if (!nul)
    {
        ERR_TRACE("Find request without a terminated name (length %d)", length);
        ReplyFindFailed();
        return;
    }
    const std::string name(payload);
    const size_t slash = name.find('/');
    if (slash != std::string::npos && message.mConnectionId != LOCAL_CONNECTION_ID)
    {
        // Only this unit's own objects may make it open a link: a peer's
        // word must not send it connecting to hosts of the peer's choice.
        ReplyFindFailed();
        return;
    }
    if (slash != std::string::npos)
    {
        const std::string host = name.substr(0, slash);
        const std::string objectName = name.substr(slash + 1);
        // Opening a link takes up to the connect time-out: the dispatch
        // thread does not wait for it, the find does.
        bool pending = false;
        const UWORD connectionId = NetworkRequestConnection(host.c_str(), pending);
        if (pending)
        {
            mPendingFinds->mByHost[host].push_back({message.mSource, objectName});
            return;
        }
        ForwardFind(connectionId, message.mSource, objectName);
        return;
    }
    cNetObject *object = mNameIndex->Find(name.c_str());
    if (object)
    {
        mRouterMessage.mMethod = M_REPLY_OK;
        mRouterMessage.SetLength(2);
        mRouterMessage.SetDataBufferUWORD(object->GetHandle(), 0);
    }
    else
    {
        mRouterMessage.mMethod = M_REPLY_FAIL;
        mRouterMessage.SetLength(0);
    }
    SendRouterMessage();
}

void cRegistryRouter::ForwardFind(UWORD connectionId, UWORD requester, const std::string &objectName)
{
    if (connectionId != INVALID_CONNECTION_ID && connectionId != LOCAL_CONNECTION_ID &&
        objectName.size() + 1 <= 0xFFFF)
    {
        // The host's router answers the requester directly over this link.
        cJTNetMessage forward;
        forward.mConnectionId = connectionId;
        forward.mDestination = ROUTER_HANDLE;
        forward.mSource = requester;
        forward.mMethod = M_REG_FIND_OBJECT;
        forward.SetLength(UWORD(objectName.size() + 1));
        forward.SetDataBufferString(objectName.c_str(), 0);
        SendThroughNetworkTable(forward);
        mPendingFinds->mForwardedByLink[connectionId].push_back({requester, objectName, false});
        return;
    }
    mRouterMessage.mConnectionId = LOCAL_CONNECTION_ID;
    mRouterMessage.mDestination = requester;
    mRouterMessage.mSource = ROUTER_HANDLE;
    ReplyFindFailed();
}

void cRegistryRouter::DropPendingFinds(UWORD requester)
{
    QMutexLocker dispatch(&mPollMutex);
    for (auto it = mPendingFinds->mByHost.begin(); it != mPendingFinds->mByHost.end();)
    {
        std::vector<sPendingFinds::sFind> &finds = it->second;
        finds.erase(std::remove_if(finds.begin(), finds.end(),
                                   [requester](const sPendingFinds::sFind &find) { return find.mRequester == requester; }),
                    finds.end());
        it = finds.empty() ? mPendingFinds->mByHost.erase(it) : std::next(it);
    }
    for (auto &link : mPendingFinds->mForwardedByLink)
        for (sPendingFinds::sForwarded &forward : link.second)
            if (forward.mRequester == requester)
                forward.mGivenUp = true;
    // Its find still on the way to this router, and this router's answers
    // still on the way to it, go nowhere.
    ForEachQueued([requester](cJTNetMessage &message) {
        if (message.mConnectionId != LOCAL_CONNECTION_ID)
            return;
        const bool find = message.mMethod == M_REG_FIND_OBJECT && message.mDestination == ROUTER_HANDLE &&
                          message.mSource == requester;
        if (find || (sPendingFinds::IsFindAnswer(message) && message.mDestination == requester))
            message.mDestination = INVALID_HANDLE;
    });
}

void cRegistryRouter::ConnectionAttemptEnded(const std::string &hostName, UWORD connectionId)
{
    QMutexLocker dispatch(&mPollMutex);
    auto it = mPendingFinds->mByHost.find(hostName);
    if (it == mPendingFinds->mByHost.end())
        return;
    const std::vector<sPendingFinds::sFind> finds = std::move(it->second);
    mPendingFinds->mByHost.erase(it);
    for (const sPendingFinds::sFind &find : finds)
        ForwardFind(connectionId, find.mRequester, find.mObjectName);
}

namespace
{
std::string HandleText(cRegistryRouter &router, UWORD connectionId, UWORD handle)
{
    char text[96];
    if (connectionId != LOCAL_CONNECTION_ID)
        snprintf(text, sizeof text, "Remote Object - Handle %d", handle);
    else if (handle == ROUTER_HANDLE)
        return "Registry";
    else if (handle > MAX_HANDLE)
        return "INVALID_HANDLE";
    else if (cNetObject *object = router.GetObject(handle))
        return object->GetName();
    else
        snprintf(text, sizeof text, "NULL Object - Handle %d", handle);
    return text;
}
} // namespace

void cRegistryRouter::PrintMesspools()
{
    FILE *file = fopen("Messpools.txt", "a");
    if (!file)
    {
        ERR_TRACE("Could not open Messpools.txt for writing");
        return;
    }
    std::vector<cJTNetMessage> snapshot;
    {
        std::lock_guard<std::mutex> lock(mBufferMutex);
        // The dispatch thread's batch holds the front of the buffer, from
        // the message being dispatched on.
        for (size_t i = mBatchNext; i < mBatch.size(); ++i)
            snapshot.push_back(*mBatch[i]);
        for (const cJTNetMessage *message : mMessageBuffer)
            snapshot.push_back(*message);
    }
    char timeText[64];
    const time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    strftime(timeText, sizeof timeText, "%H:%M:%S %d/%m/%Y", &local);

    fprintf(file, "-------------------Messpools Printout: %s\n", timeText);
    for (const cJTNetMessage &message : snapshot)
    {
        const UWORD method = message.mMethod;
        std::string methodText;
        int adjusted = method;
        if (method >= PARAMETER_BASE)
        {
            methodText = "PARAMETER_BASE method";
            adjusted = method - PARAMETER_BASE;
        }
        else if (method >= NON_PARAMETER_BASE)
        {
            methodText = "NON_PARAMETER_BASE method";
            adjusted = method - NON_PARAMETER_BASE;
        }
        else if (method >= NUMBER_OF_BASE_METHODS)
            methodText = "unspecified base method";
        else
            methodText = std::string("Is: ") + BaseMethodName(method);

        fprintf(file,
                "Message - Connection ID: %d   RawMethod: %d  Adjusted: %d  %s   Length: %d   Source: \"%s\"   "
                "Destination: \"%s\"\n",
                message.mConnectionId, method, adjusted, methodText.c_str(), message.GetLength(),
                HandleText(*this, message.mConnectionId, message.mSource).c_str(),
                HandleText(*this, LOCAL_CONNECTION_ID, message.mDestination).c_str());
    }
    fprintf(file, "----------------------------------End: %s\n", timeText);
    fclose(file);
}
