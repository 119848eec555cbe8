// A locked singleton made by many threads at once: one instance, the same
// for every caller, and a new one after it is deleted.
#include "Common/Misc/LockedSingleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
std::atomic<int> gLockedSingletonsMade{0};

class cCountedSingleton : public cLockedSingleton<cCountedSingleton>
{
    friend class cLockedSingleton<cCountedSingleton>;
    cCountedSingleton() { ++gLockedSingletonsMade; }
};
} // namespace

TEST(LockedSingleton, ThreadsAskingAtOnceShareOneInstanceUntilItIsDeleted)
{
    gLockedSingletonsMade = 0;
    constexpr int THREADS = 8;
    std::vector<cCountedSingleton *> seen(THREADS, nullptr);
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([&, t] {
            while (!go.load())
                std::this_thread::yield();
            for (int i = 0; i < 1000; ++i)
                seen[size_t(t)] = cCountedSingleton::Instance();
        });
    go = true;
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(gLockedSingletonsMade.load(), 1);
    for (cCountedSingleton *instance : seen)
        EXPECT_EQ(instance, seen[0]);
    cCountedSingleton::DeleteInstance();
    EXPECT_NE(cCountedSingleton::Instance(), nullptr);
    EXPECT_EQ(gLockedSingletonsMade.load(), 2) << "a new one after the delete";
    cCountedSingleton::DeleteInstance();
}
