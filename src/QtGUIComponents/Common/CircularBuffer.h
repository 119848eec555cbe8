// The program's ring buffer: a fixed capacity, the index of the oldest and
// of the newest entry and the count. A push onto a full ring overwrites the
// oldest entry. Not thread-safe: its owner guards it.
#pragma once

#include <vector>

template <typename tValue> class circular_buffer
{
public:
    // A capacity of 0 is taken as 1, so that a push always has a slot.
    explicit circular_buffer(unsigned capacity) : mStorage(capacity == 0 ? 1 : capacity) { clear(); }

    // Empties the ring: the next push lands at index 1 (0 for a capacity of 1).
    void clear()
    {
        mOldest = 1 % capacity();
        mNewest = 0;
        mCount = 0;
    }

    void push_back(const tValue &value)
    {
        mNewest = (mNewest + 1) % capacity();
        mStorage[mNewest] = value;
        if (mCount == capacity())
            mOldest = (mOldest + 1) % capacity();
        else
            ++mCount;
    }

    unsigned capacity() const { return unsigned(mStorage.size()); }
    unsigned size() const { return mCount; }
    bool empty() const { return mCount == 0; }
    bool full() const { return mCount == capacity(); }
    unsigned OldestIndex() const { return mOldest; }
    unsigned NewestIndex() const { return mNewest; }

    // Entry i from the oldest (0) to the newest (size() - 1); the caller
    // keeps i below size().
    const tValue &at(unsigned i) const { return mStorage[(mOldest + i) % capacity()]; }
    // Entry i from the newest (0) back.
    const tValue &FromNewest(unsigned i) const { return at(mCount - 1 - i); }

private:
    std::vector<tValue> mStorage;
    unsigned mOldest = 0;
    unsigned mNewest = 0;
    unsigned mCount = 0;
};
