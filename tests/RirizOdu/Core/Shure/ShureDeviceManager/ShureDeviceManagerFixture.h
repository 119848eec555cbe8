// A wireless receiver manager on a recording ACN stack, with an interface
// query the test scripts and short periods.
#pragma once

#include "Support/RecordingAcnStack.h"
#include "Support/ShureReceiverFake/FakeShureReceiver.h"
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceManager.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ShureManagerFixture
{
// What the scripted interface answers; every query is counted.
struct sScriptedInterface
{
    // The test changes the answer while the manager queries it from its own thread. Mutable so
    // that the const Queries can lock as well.
    mutable std::mutex mMutex;
    bool mAnswers = false;
    uint32_t mAddress = 0;
    uint32_t mNetmask = 0;
    int mQueries = 0;
    std::vector<std::string> mNames;

    // Sets all three values under one lock, so a query never sees a new address with the old
    // netmask.
    void Set(bool answers, uint32_t address, uint32_t netmask)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mAnswers = answers;
        mAddress = address;
        mNetmask = netmask;
    }
    int Queries() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mQueries;
    }
    bool Query(const std::string &name, uint32_t &address, uint32_t &netmask)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        ++mQueries;
        mNames.push_back(name);
        // Filled in even when the answer is false, which lets a test script a failed query that
        // still carries an address.
        address = mAddress;
        netmask = mNetmask;
        return mAnswers;
    }
};

// Gives false if the condition does not come true within the common limit, so callers have to
// check the result.
inline bool WaitUntil(const std::function<bool()> &condition)
{
    return cFakeShureReceiver::WaitUntil(condition, WaitLimits::ConditionMs());
}

// Leaves out the ticks, whose number depends on timing, and netx_getmyip, so that a record can be
// compared with a fixed sequence.
inline std::vector<std::string> Names(const std::vector<cRecordingAcnStack::sCall> &calls)
{
    std::vector<std::string> names;
    for (const cRecordingAcnStack::sCall &call : calls)
        if (call.mName != "sdt_tick" && call.mName != "discover_tick" && call.mName != "netx_getmyip")
            names.push_back(call.mName);
    return names;
}

// Whether the caller holds the stack's lock: exactly when another thread
// cannot take it.
inline std::function<bool()> LockHeldOn(cRecordingAcnStack *stack)
{
    return [stack] {
        bool free = false;
        // Tried from a second thread because a try by the thread that already holds the lock would
        // tell nothing reliable. The join makes the result visible before it is read.
        std::thread other([&] { free = stack->TryLock(); });
        other.join();
        return !free;
    };
}

constexpr uint32_t ADDRESS_A = 0x0200000A; // 10.0.0.2 in network order
constexpr uint32_t ADDRESS_B = 0x0300000A;
constexpr uint32_t NETMASK_M = 0x00FFFFFF; // 255.255.255.0
constexpr uint32_t NETMASK_N = 0x0000FFFF;

// The order counts, since tests compare it element by element. SLPSupplStartup comes last, which
// is why tests wait for it to know that a start is complete.
const std::vector<std::string> START_SEQUENCE = {
    "acn_port_protect_startup", "netx_seteth",       "netx_startup",         "rlp_init",
    "sdt_init",                 "dmp_register_cb",   "sdt_register_app_cb",  "sdt_startup",
    "discover_register_cb",     "discover_set_slp_timing_params", "sdt_add_component", "SLPSupplStartup"};
// Callbacks go first, then the layers close in the reverse of their opening: sdt, rlp, netx. The
// port protection encloses it all.
const std::vector<std::string> STOP_SEQUENCE = {
    "dmp_deregister_cb", "sdt_deregister_app_cb", "discover_deregister_cb", "SLPSupplShutdown",
    "sdt_shutdown",      "rlp_shutdown",          "netx_shutdown",          "acn_port_protect_shutdown"};

// Leaves its record behind when the manager destroys it.
class cKeptStack : public cRecordingAcnStack
{
public:
    explicit cKeptStack(std::shared_ptr<std::vector<sCall>> kept) : mKept(std::move(kept)) {}
    // Replaces whatever was in the shared record, so it holds the calls of the stack destroyed
    // last.
    ~cKeptStack() override { *mKept = Calls(); }

private:
    std::shared_ptr<std::vector<sCall>> mKept;
};

class cManagerTest : public ::testing::Test
{
protected:
    // A stack that records; the periods short so that restarts come quickly.
    cShureDeviceManager::sLibOptions Options(std::unique_ptr<cRecordingAcnStack> stack = nullptr)
    {
        if (!stack)
            stack = std::make_unique<cKeptStack>(mKept);
        // Taken before the stack is moved into the options; it dangles once the manager that owns
        // the stack is destroyed.
        mStack = stack.get();
        cShureDeviceManager::sLibOptions options;
        options.mStack = std::move(stack);
        // Refers to the fixture itself, so the manager must not outlive it.
        options.mQuery = [this](const std::string &name, uint32_t &address, uint32_t &netmask) {
            return mInterface.Query(name, address, netmask);
        };
        // Long enough for a test to look at a manager that has not started yet.
        options.mFirstCheck = std::chrono::milliseconds(30);
        options.mCheckPeriod = std::chrono::milliseconds(10);
        options.mRestartPause = std::chrono::milliseconds(20);
        options.mTickPeriod = std::chrono::milliseconds(2);
        options.mPollPause = std::chrono::milliseconds(1);
        return options;
    }
    void Make(std::unique_ptr<cRecordingAcnStack> stack = nullptr)
    {
        // Options runs before the assignment, so mStack already points to the new stack when a
        // previous manager is destroyed.
        mManager = std::make_unique<cShureDeviceManager>(nullptr, Options(std::move(stack)));
    }
    // Waits for `queries` more checks of the interface.
    void PassChecks(int queries)
    {
        const int from = mInterface.Queries();
        // A failed ASSERT leaves just this helper; the calling test is marked as failed but runs
        // on.
        ASSERT_TRUE(WaitUntil([&] { return mInterface.Queries() >= from + queries; }));
    }
    size_t Count(const std::string &name) const { return mStack->CountOf(name); }

    std::shared_ptr<std::vector<cRecordingAcnStack::sCall>> mKept =
        std::make_shared<std::vector<cRecordingAcnStack::sCall>>();
    sScriptedInterface mInterface;
    cRecordingAcnStack *mStack = nullptr;
    // Declared last and so destroyed first, while the interface and the kept record its threads
    // and stack use still exist.
    std::unique_ptr<cShureDeviceManager> mManager;
};
} // namespace ShureManagerFixture
