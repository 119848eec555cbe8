/*
 * Keeps messages in free lists for reuse and falls back to the heap for large payloads.
 * cJTNetMessagePool sends each request to one of three pools by length; the two static pools hand
 * out from their free list and grow in steps when it is empty, while the dynamic pool allocates
 * and deletes per message. A message belongs to its taker until it is returned.
 */
#include "JTNet/Core/JTNetMessPool.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"

cStaticJTNetMessPool::cStaticJTNetMessPool(UWORD messageSize, ULONG initialCount, ULONG maximumCount,
                                           ULONG growthIncrement)
    : mMessageSize(messageSize), mInitialCount(initialCount), mMaximumCount(maximumCount),
      mGrowthIncrement(growthIncrement)
{
    // Only traces a mismatch; the pool is built all the same. Initial 100, maximum 250 and growth
    // 100 leave a remainder of 50.
    if (mMaximumCount != 0 && mMaximumCount != mInitialCount)
    {
        if (mGrowthIncrement == 0)
            ERR_TRACE("No GrowthIncrement set, but Initial != Max, so growth expected!");
        else if ((mMaximumCount - mInitialCount) % mGrowthIncrement != 0)
            ERR_TRACE("GrowthIncrement set, but not a modulo of the Max! %lu",
                      (unsigned long)((mMaximumCount - mInitialCount) % mGrowthIncrement));
    }
    CreateNewMessages(mInitialCount);
}

cStaticJTNetMessPool::~cStaticJTNetMessPool()
{
    for (cJTNetMessage *message : mFreeList)
        delete message;
}

void cStaticJTNetMessPool::CreateNewMessages(ULONG count)
{
    mFreeList.reserve(mFreeList.size() + count);
    const size_t first = mFreeList.size();
    // Two passes: all the message objects are allocated before any of their payload buffers.
    for (ULONG i = 0; i < count; ++i)
        mFreeList.push_back(new cJTNetMessage());
    for (size_t i = first; i < mFreeList.size(); ++i)
        mFreeList[i]->SetLength(mMessageSize);
    mCreatedCount += count;
}

cJTNetMessage *cStaticJTNetMessPool::GetJTNetMessage()
{
    if (mFreeList.empty())
    {
        const bool atMaximum = mMaximumCount != 0 && mCreatedCount >= mMaximumCount;
        if (atMaximum || mGrowthIncrement == 0)
        {
            ERR_TRACE("Mess Pools Full");
            return nullptr;
        }
        ULONG count = mGrowthIncrement;
        // The last step is cut to fit: with 200 created, a maximum of 250 and growth of 100, only
        // 50 are made.
        if (mMaximumCount != 0 && mCreatedCount + count > mMaximumCount)
            count = mMaximumCount - mCreatedCount;
        CreateNewMessages(count);
    }
    cJTNetMessage *message = mFreeList.back();
    mFreeList.pop_back();
    // The next post writes the next one: its line, last read by the
    // dispatch thread, is on its way while this post goes on.
    if (!mFreeList.empty())
        __builtin_prefetch(mFreeList.back(), 1);
    // The length is not reset here: a reused message still has the one it came back with.
    message->GuardTail(true);
    return message;
}

void cStaticJTNetMessPool::ReturnJTNetMessage(cJTNetMessage *message)
{
    message->GuardTail(false);
    mFreeList.push_back(message);
}

bool cStaticJTNetMessPool::ShrinkToInitial()
{
    bool freed = false;
    // Only messages in the free list can be deleted. With 10 initial, 30 created and 15 free, this
    // call frees 15 and a later one the other 5, once they are back.
    while (mCreatedCount > mInitialCount && !mFreeList.empty())
    {
        delete mFreeList.back();
        mFreeList.pop_back();
        --mCreatedCount;
        freed = true;
    }
    if (freed)
        mFreeList.shrink_to_fit();
    return freed;
}

cDynamicJTNetMessPool::cDynamicJTNetMessPool(ULONG heapCap) : mHeapCap(heapCap)
{
}

cJTNetMessage *cDynamicJTNetMessPool::GetJTNetMessage(UWORD length)
{
    // A cap of 0 turns this check off.
    if (mHeapCap != 0 && mOutstandingBytes >= mHeapCap)
    {
        ERR_TRACE("Heap Memory Cap Reached");
        return nullptr;
    }
    mOutstandingBytes += length;
    cJTNetMessage *message = new cJTNetMessage(length);
    message->GuardTail(true);
    return message;
}

void cDynamicJTNetMessPool::ReturnJTNetMessage(cJTNetMessage *message)
{
    const ULONG length = message->GetLength();
    // The length may have grown since the message was taken, so the unsigned count stops at 0
    // instead of wrapping.
    mOutstandingBytes = length > mOutstandingBytes ? 0 : mOutstandingBytes - length;
    delete message;
}

namespace
{
// Set before the first core is made, read as each is made.
cJTNetMessagePool::sCounts &Counts()
{
    // Built on first use, so it is ready even for a pool made during static initialisation.
    static cJTNetMessagePool::sCounts counts;
    return counts;
}
} // namespace

cJTNetMessagePool::cJTNetMessagePool() : cJTNetMessagePool(ProcessCounts()) {}

// The maximum of 0 leaves both static pools unbounded, and the heap pool has no cap.
cJTNetMessagePool::cJTNetMessagePool(const sCounts &counts)
    : mSmallPool(new cStaticJTNetMessPool(SMALL_MESSAGE_SIZE, counts.mSmallInitial, 0, counts.mSmallGrowth)),
      mMediumPool(new cStaticJTNetMessPool(MEDIUM_MESSAGE_SIZE, counts.mMediumInitial, 0, counts.mMediumGrowth)),
      mHeapPool(new cDynamicJTNetMessPool(0))
{
}

void cJTNetMessagePool::SetProcessCounts(const sCounts &counts)
{
    Counts() = counts;
}

cJTNetMessagePool::sCounts cJTNetMessagePool::ProcessCounts()
{
    return Counts();
}

cJTNetMessagePool::~cJTNetMessagePool() = default;

cJTNetMessage *cJTNetMessagePool::GetJTNetMessage(UWORD length)
{
    // Limits are inclusive: 10 bytes come from the small pool, 11 to 1280 from the medium one,
    // 1281 from the heap.
    if (length <= SMALL_MESSAGE_SIZE)
        return mSmallPool->GetJTNetMessage();
    if (length <= MEDIUM_MESSAGE_SIZE)
        return mMediumPool->GetJTNetMessage();
    return mHeapPool->GetJTNetMessage(length);
}

bool cJTNetMessagePool::ShrinkToInitial()
{
    // Both calls are made before the || so that a shrunk small pool does not skip the medium one.
    const bool small = mSmallPool->ShrinkToInitial();
    const bool medium = mMediumPool->ShrinkToInitial();
    return small || medium;
}

void cJTNetMessagePool::ReturnJTNetMessage(cJTNetMessage *message)
{
    const UWORD length = message->GetLength();
    if (length <= SMALL_MESSAGE_SIZE)
        mSmallPool->ReturnJTNetMessage(message);
    else if (length <= MEDIUM_MESSAGE_SIZE)
        mMediumPool->ReturnJTNetMessage(message);
    else
        mHeapPool->ReturnJTNetMessage(message);
}
