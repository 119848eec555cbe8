// Pools that supply the router's copies of posted messages without touching
// the heap in normal operation. No locking here: the router calls them under
// its buffer lock. A message handed out guards its tail (see
// cJTNetMessage::GuardTail) until it is returned.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <memory>
#include <vector>

class cJTNetMessage;

class cJTNetMessPoolBase
{
public:
    virtual ~cJTNetMessPoolBase() = default;
    virtual void ReturnJTNetMessage(cJTNetMessage *message) = 0;
};

// Preallocated messages of one capacity, handed out last in, first out.
class cStaticJTNetMessPool : public cJTNetMessPoolBase
{
public:
    // maximum 0 = unbounded; growthIncrement 0 = never grows.
    cStaticJTNetMessPool(UWORD messageSize, ULONG initialCount, ULONG maximumCount, ULONG growthIncrement);
    ~cStaticJTNetMessPool() override;
    cStaticJTNetMessPool(const cStaticJTNetMessPool &) = delete;
    cStaticJTNetMessPool &operator=(const cStaticJTNetMessPool &) = delete;

    cJTNetMessage *GetJTNetMessage(); // null when the pool is at its limit
    void ReturnJTNetMessage(cJTNetMessage *message) override;

    ULONG GetCreatedCount() const { return mCreatedCount; }
    size_t GetFreeCount() const { return mFreeList.size(); }
    // Frees the messages grown beyond the initial count that are back in the
    // pool; true when any was freed.
    bool ShrinkToInitial();

private:
    void CreateNewMessages(ULONG count);

    UWORD mMessageSize;
    ULONG mInitialCount;
    ULONG mMaximumCount;
    ULONG mGrowthIncrement;
    std::vector<cJTNetMessage *> mFreeList;
    ULONG mCreatedCount = 0;
};

// Large payloads straight from the heap, with an optional cap on the bytes out.
class cDynamicJTNetMessPool : public cJTNetMessPoolBase
{
public:
    explicit cDynamicJTNetMessPool(ULONG heapCap);

    cJTNetMessage *GetJTNetMessage(UWORD length); // null at the cap
    void ReturnJTNetMessage(cJTNetMessage *message) override;

private:
    ULONG mHeapCap;
    ULONG mOutstandingBytes = 0;
};

// The router's front end: picks the pool by payload length.
class cJTNetMessagePool
{
public:
    static constexpr UWORD SMALL_MESSAGE_SIZE = 10;
    static constexpr UWORD MEDIUM_MESSAGE_SIZE = 1280;

    // What the two static pools start with and grow by.
    struct sCounts
    {
        ULONG mSmallInitial = 300000;
        ULONG mSmallGrowth = 10000;
        ULONG mMediumInitial = 10000;
        ULONG mMediumGrowth = 100;
    };

    // With the process's counts (SetProcessCounts), or with `counts`.
    cJTNetMessagePool();
    explicit cJTNetMessagePool(const sCounts &counts);
    virtual ~cJTNetMessagePool();

    // The counts of the pools made from now on in this process; the program
    // keeps the defaults. A test program that makes a core for each case,
    // whose cases post a handful of messages, starts its pools small: they
    // grow in the same steps when a case needs more.
    static void SetProcessCounts(const sCounts &counts);
    static sCounts ProcessCounts();

    cJTNetMessage *GetJTNetMessage(UWORD length);
    // Gives back what the static pools grew by, once their messages are home.
    bool ShrinkToInitial();
    // Chooses the pool by the message's length now, which may differ from
    // the length it was taken out with.
    void ReturnJTNetMessage(cJTNetMessage *message);

    const cStaticJTNetMessPool &SmallPool() const { return *mSmallPool; }
    const cStaticJTNetMessPool &MediumPool() const { return *mMediumPool; }

private:
    std::unique_ptr<cStaticJTNetMessPool> mSmallPool;
    std::unique_ptr<cStaticJTNetMessPool> mMediumPool;
    std::unique_ptr<cDynamicJTNetMessPool> mHeapPool;
};
