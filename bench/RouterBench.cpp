// Messages posted from another thread and delivered by the dispatch thread
// to a net object, against a plain mutex + condition-variable queue carrying
// the same messages. Prints both rates and their ratio per payload size.
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SyscallThread.h"

#include "Support/ComparingReporter.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace
{
constexpr int MESSAGES_PER_ROUND = 20000;

// Receives the messages on the dispatch thread. mBytes is a plain field because only that thread
// writes it; mCount is atomic because the benchmark thread polls it.
class cCounter : public cNetObject
{
public:
    cCounter() : cNetObject("Bench Counter", 1) {}
    ~cCounter() override
    {
        // Unregistering happens here, under the poll lock, because once this body ends the
        // EntrypointMessage override is no longer in place.
        cSyscallPollLocker lock;
        Unregister();
    }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        mBytes += message.GetLength();
        // The count is raised last, with release order, so a thread that sees it through the
        // acquire load in WaitForCount also sees the bytes added before it.
        mCount.fetch_add(1, std::memory_order_release);
    }
    std::atomic<int> mCount{0};
    size_t mBytes = 0;
};

cJTNetMessage MakeMessage(UWORD destination, int payload)
{
    cJTNetMessage message;
    message.mConnectionId = 0;
    message.mDestination = destination;
    message.mSource = 1;
    message.mMethod = 0x1000;
    // The length is set before the bytes are written. A payload of 1280 repeats 0 to 255 five
    // times as UBYTE wraps; a payload of 0 skips the loop.
    message.SetLength(UWORD(payload));
    for (int i = 0; i < payload; ++i)
        message.SetDataBufferUBYTE(UBYTE(i), i);
    return message;
}

// Spins, giving up the time slice between looks, until the target is reached. There is no timeout,
// so every message posted has to arrive for this to return.
void WaitForCount(const std::atomic<int> &count, int target)
{
    while (count.load(std::memory_order_acquire) < target)
        std::this_thread::yield();
}

// Setup and teardown mirror each other: syscall layer, counter, dispatch thread, then thread,
// counter, layer. The counter thus exists for as long as the thread can deliver to it.
void BM_RouterDelivery(benchmark::State &state)
{
    const int payload = int(state.range(0));
    InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, false);
    cCounter *counter;
    {
        cSyscallPollLocker lock;
        counter = new cCounter;
    }
    {
        cSyscallThread dispatch;
        dispatch.StartSyscall();
        // The message is addressed by the counter's handle, so it can only be made once the
        // counter exists.
        const cJTNetMessage message = MakeMessage(counter->GetHandle(), payload);
        for (auto _ : state)
        {
            // Resetting does not race with the previous round: its messages have all been counted
            // and its producer joined.
            counter->mCount = 0;
            std::thread producer([&] {
                for (int i = 0; i < MESSAGES_PER_ROUND; ++i)
                    SyscallSendMessage(message);
            });
            WaitForCount(counter->mCount, MESSAGES_PER_ROUND);
            producer.join();
        }
        // The dispatch thread must have ended before the counter is deleted below, or it could
        // still be calling into it.
        dispatch.QuitSyscallAndWait();
    }
    delete counter;
    UninitialiseSyscall();
    state.SetItemsProcessed(state.iterations() * MESSAGES_PER_ROUND);
}

// The baseline: a mutex-guarded queue of message copies and a consumer
// thread woken through a condition variable.
void BM_BaselineQueue(benchmark::State &state)
{
    const int payload = int(state.range(0));
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<cJTNetMessage> queue;
    std::atomic<int> delivered{0};
    bool stop = false;
    // Written by the consumer thread alone, so it needs no lock; delivered is what the two threads
    // share.
    size_t bytes = 0;
    std::thread consumer([&] {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;)
        {
            wake.wait(lock, [&] { return stop || !queue.empty(); });
            // A stop request is obeyed only when the queue is empty, so messages already queued
            // are still delivered.
            if (stop && queue.empty())
                return;
            cJTNetMessage message = std::move(queue.front());
            queue.pop_front();
            // The message is handled without the lock, letting the producer push meanwhile. The
            // lock is taken again before the loop returns to wait, which requires it to be held.
            lock.unlock();
            bytes += message.GetLength();
            delivered.fetch_add(1, std::memory_order_release);
            lock.lock();
        }
    });
    const cJTNetMessage message = MakeMessage(1, payload);
    for (auto _ : state)
    {
        delivered = 0;
        std::thread producer([&] {
            for (int i = 0; i < MESSAGES_PER_ROUND; ++i)
            {
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    queue.push_back(message);
                }
                // Notifying after the lock is released spares the woken consumer from blocking at
                // once on a mutex the producer still holds.
                wake.notify_one();
            }
        });
        WaitForCount(delivered, MESSAGES_PER_ROUND);
        producer.join();
    }
    {
        // The flag is set under the mutex, so the change cannot fall between the consumer's check
        // and its going to sleep, which would lose the wake-up and hang the join.
        std::lock_guard<std::mutex> lock(mutex);
        stop = true;
    }
    wake.notify_one();
    consumer.join();
    state.SetItemsProcessed(state.iterations() * MESSAGES_PER_ROUND);
}

// Real time is used because the work is done on other threads, whose CPU time the benchmark
// thread's own clock would not count.
BENCHMARK(BM_RouterDelivery)->Arg(0)->Arg(10)->Arg(1280)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineQueue)->Arg(0)->Arg(10)->Arg(1280)->UseRealTime()->Unit(benchmark::kMillisecond);

// Prints router / baseline delivery rates per payload after the usual table.
class cRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
        {
            const std::string name = run.benchmark_name();
            // This counter comes from SetItemsProcessed; a run without it has no rate to compare
            // and is skipped.
            auto it = run.counters.find("items_per_second");
            if (it == run.counters.end())
                continue;
            // The key is everything after the first slash. Both benchmarks are registered with the
            // same arguments and options, so their keys match; an option added to just one would
            // leave the payloads unpaired.
            const std::string payload = name.substr(name.find('/') + 1);
            if (name.rfind("BM_RouterDelivery", 0) == 0)
                mRouter[payload] = it->second.value;
            else if (name.rfind("BM_BaselineQueue", 0) == 0)
                mBaseline[payload] = it->second.value;
        }
        // The base class still prints the usual table; the rates are only collected here.
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // Ratios wait until all runs are in, since the baselines run after the router. 500000
        // msg/s against 1000000 gives 0.50, so below 1 the router is slower.
        for (const auto &[payload, router] : mRouter)
        {
            const auto baseline = mBaseline.find(payload);
            if (baseline == mBaseline.end() || baseline->second <= 0)
                continue;
            printf("payload %5s bytes: router %.0f msg/s, baseline %.0f msg/s, ratio %.2f\n", payload.c_str(), router,
                   baseline->second, router / baseline->second);
        }
    }

private:
    std::map<std::string, double> mRouter;
    std::map<std::string, double> mBaseline;
};
} // namespace

int main(int argc, char **argv)
{
    return RunComparingBenchmarks<cRatioReporter>(&argc, argv);
}
