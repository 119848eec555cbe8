// Work waiting for one turn of the loop: only the first item asks for the
// turn, the turn runs every waiting item in order, those added while it
// runs included, skips dropped ones, lets the owner's lock go around each
// run, and asks for a new turn once it is over.
#include "Common/Qt/OneTurnQueue.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct sOneTurnLockSpy
{
    bool mHeld = true;
    int mLetGo = 0;
    void unlock()
    {
        mHeld = false;
        ++mLetGo;
    }
    void relock() { mHeld = true; }
};
} // namespace

TEST(OneTurnQueue, OnlyTheFirstItemAsksForTheTurnWhichRunsAllInOrderSkippingTheDropped)
{
    tOneTurnQueue<int> queue;
    bool post = false;
    EXPECT_EQ(queue.Add(10, post), 0u);
    EXPECT_TRUE(post);
    std::vector<size_t> places;
    for (int item = 11; item < 15; ++item)
    {
        places.push_back(queue.Add(item, post));
        EXPECT_FALSE(post) << item;
    }
    queue.Drop(places[1]); // 12
    queue.Drop(places[1]); // twice is once
    ASSERT_NE(queue.At(places[2]), nullptr);
    *queue.At(places[2]) = 130; // a waiting item may be changed in place
    EXPECT_EQ(queue.At(places[1]), nullptr);
    EXPECT_EQ(queue.Waiting(), 4u);

    std::vector<int> run;
    tOneTurnQueue<int>::sNoLock noLock;
    queue.Run(noLock, [&](int item) { run.push_back(item); });
    EXPECT_EQ(run, (std::vector<int>{10, 11, 130, 14}));
    EXPECT_EQ(queue.Waiting(), 0u);

    // The turn is over: the next item asks for a new one.
    queue.Add(20, post);
    EXPECT_TRUE(post);
}

TEST(OneTurnQueue, ItemsAddedWhileTheTurnRunsAreRunInItUnderTheLockLetGoAroundEachRun)
{
    tOneTurnQueue<int> queue;
    bool post = false;
    queue.Add(1, post);
    queue.Add(2, post);
    sOneTurnLockSpy lock;
    std::vector<int> run;
    queue.Run(lock, [&](int item) {
        EXPECT_FALSE(lock.mHeld) << item;
        run.push_back(item);
        if (item < 3)
        {
            bool again = true;
            queue.Add(item + 10, again);
            EXPECT_FALSE(again) << "the running turn takes it";
        }
        if (item == 1)
            queue.Drop(1); // item 2, still waiting
    });
    EXPECT_TRUE(lock.mHeld);
    EXPECT_EQ(run, (std::vector<int>{1, 11}));
    EXPECT_EQ(lock.mLetGo, 2);
    EXPECT_EQ(queue.Waiting(), 0u);
    // A turn that comes round again with nothing waiting runs nothing.
    queue.Run(lock, [&](int item) { run.push_back(item); });
    EXPECT_EQ(run.size(), 2u);
}
