// Work that waits for one turn of its thread's event loop, in the order it
// was asked for: the first item asks the caller to post the turn; the turn
// hands every waiting item to the caller's run, items added while it runs
// included, and skips those dropped meanwhile (their owner went). One
// posted event then serves thousands of items, where an event each would
// make every later event, and every object deleted with events waiting,
// walk past all of them.
//
// Not locked: a queue shared between threads is used under its owner's
// lock, which Run lets go around each item's run.
#pragma once

#include <cstddef>
#include <vector>

template <class tItem> class tOneTurnQueue
{
public:
    // Queues `item`; returns its place, for At and Drop. `postTurn` is set
    // when no turn is on its way or running: the caller posts one.
    size_t Add(const tItem &item, bool &postTurn)
    {
        mSlots.push_back(sSlot{item, true});
        ++mWaiting;
        postTurn = !mPosted && !mRunning;
        if (postTurn)
            mPosted = true;
        return mSlots.size() - 1;
    }

    // The item waiting at `place`; null when none waits there.
    tItem *At(size_t place) { return place < mSlots.size() && mSlots[place].mWaiting ? &mSlots[place].mItem : nullptr; }

    // The item at `place` is not run.
    void Drop(size_t place)
    {
        if (At(place) == nullptr)
            return;
        mSlots[place].mWaiting = false;
        --mWaiting;
    }

    size_t Waiting() const { return mWaiting; }

    // The turn: `run(item)` for each waiting item, `lock` (with unlock()
    // and relock(), or nothing to let go) let go around it.
    template <class tLock, class tRun> void Run(tLock &lock, tRun run)
    {
        mPosted = false;
        if (mRunning)
            return;
        mRunning = true;
        for (size_t i = 0; i < mSlots.size(); ++i)
        {
            if (!mSlots[i].mWaiting)
                continue;
            const tItem item = mSlots[i].mItem;
            mSlots[i].mWaiting = false;
            --mWaiting;
            lock.unlock();
            run(item);
            lock.relock();
        }
        mSlots.clear();
        // A burst leaves no block behind.
        if (mSlots.capacity() > 4096)
            std::vector<sSlot>().swap(mSlots);
        mRunning = false;
    }

    // For a queue used on one thread only.
    struct sNoLock
    {
        void unlock() {}
        void relock() {}
    };

private:
    struct sSlot
    {
        tItem mItem;
        bool mWaiting;
    };
    std::vector<sSlot> mSlots;
    size_t mWaiting = 0;
    bool mPosted = false;  // the turn is on its way
    bool mRunning = false; // items added while it runs are run in it
};
