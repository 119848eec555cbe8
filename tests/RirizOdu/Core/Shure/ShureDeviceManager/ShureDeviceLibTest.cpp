/*
 * Drives the manager's watcher and timer threads against a recording stack and a scripted
 * interface, and judges them by the names and order of the calls they make on that stack. A test
 * scripts an address, makes the manager, waits until a condition holds, then compares the record
 * with the start and stop sequences. The manager owns its stack, so live calls are read through
 * mStack while it exists, and what happened during destruction is read from mKept afterwards.
 * Since the threads run beside the test, results are mostly waited for, not expected at once.
 */
#include "RecordingShureReports.h"
#include "ShureDeviceManagerFixture.h"
#include "Support/TraceCollector.h"

#include <algorithm>
#include <atomic>
#include <cstring>

using namespace ShureManagerFixture;

namespace ShureDeviceLibTestDetail
{
// Cuts off what was recorded before a point of interest: with five names and from = 3 it gives the
// last two. The index must not exceed the size, which holds when it was taken earlier from the
// same growing record.
std::vector<std::string> After(const std::vector<std::string> &names, size_t from)
{
    return std::vector<std::string>(names.begin() + long(from), names.end());
}

// A stack whose network layer does not open until told to.
class cClosedStack : public cKeptStack
{
public:
    using cKeptStack::cKeptStack;
    // Atomic because the test sets it while the manager may be in the middle of another attempt to
    // start.
    std::atomic<bool> mOpens{false};
    int netx_startup() override
    {
        // The recording base is called first so that a refused attempt is counted too; its result
        // is dropped and mOpens decides.
        cRecordingAcnStack::netx_startup();
        return mOpens ? 0 : -1;
    }
};
// Notes whether the manager holds its own component at the calls that
// bracket a restart.
class cComponentWatchingStack : public cKeptStack
{
public:
    using cKeptStack::cKeptStack;
    // Stays null until the test has made the manager, because the stack has to exist before the
    // manager that takes it over.
    std::atomic<cShureDeviceManager *> mManager{nullptr};
    std::vector<std::string> Seen()
    {
        std::lock_guard<std::mutex> lock(mSeenMutex);
        return mSeen;
    }
    void netx_shutdown() override
    {
        // Noted before the call is passed on, so the entry shows the component as it stood when
        // the manager made the call.
        Note("netx_shutdown");
        cKeptStack::netx_shutdown();
    }
    void acn_port_protect_startup() override
    {
        Note("acn_port_protect_startup");
        cKeptStack::acn_port_protect_startup();
    }
    component_s *sdt_add_component(const uint8_t *cid, const uint8_t *dcid, bool isLocal, uint8_t roles,
                                   tAcnDmpDispatcher dispatcher) override
    {
        Note("sdt_add_component");
        return cKeptStack::sdt_add_component(cid, dcid, isLocal, roles, dispatcher);
    }

private:
    void Note(const std::string &call)
    {
        // Read once, so the check and the use see the same pointer. Calls made before the test has
        // set it leave no entry.
        cShureDeviceManager *manager = mManager;
        if (!manager)
            return;
        std::lock_guard<std::mutex> lock(mSeenMutex);
        mSeen.push_back(call + (manager->OwnComponent() ? " set" : " none"));
    }
    std::mutex mSeenMutex;
    std::vector<std::string> mSeen;
};
} // namespace ShureDeviceLibTestDetail

using namespace ShureDeviceLibTestDetail;

using cShureDeviceLib = cManagerTest;

TEST_F(cShureDeviceLib, ConstructionReturnsWithTheStackStoppedAndStartsAtTheFirstCheckWithAnAddress)
{
    // The address is there before the manager is made, so the stopped state seen below comes from
    // the delayed first check and not from a missing address.
    mInterface.Set(true, ADDRESS_A, NETMASK_M);
    Make();
    EXPECT_FALSE(mManager->IsLibStarted());
    EXPECT_EQ(mManager->OwnComponent(), nullptr);
    EXPECT_EQ(Count("acn_port_protect_startup"), 0u);
    mManager->WaitForLibStarted();
    ASSERT_TRUE(mManager->IsLibStarted());
    EXPECT_EQ(Names(mStack->Calls()), START_SEQUENCE);

    const auto calls = mStack->Calls();
    // Gives the first record with that name, which must be among the calls.
    auto find = [&](const std::string &name) {
        return *std::find_if(calls.begin(), calls.end(), [&](const auto &c) { return c.mName == name; });
    };
    const std::vector<uint8_t> interfaceName = find("netx_seteth").mBytes;
    // Options sets no interface name, so this is the default one.
    EXPECT_EQ(std::string(interfaceName.begin(), interfaceName.end()), "en0");
    EXPECT_EQ(find("dmp_register_cb").mFirst, mManager.get());
    EXPECT_EQ(find("sdt_register_app_cb").mFirst, mManager.get());
    EXPECT_EQ(find("discover_register_cb").mFirst, mManager.get());
    EXPECT_EQ(find("sdt_startup").mNumbers, std::vector<uint32_t>{1});
    EXPECT_EQ(find("sdt_add_component").mNumbers, (std::vector<uint32_t>{1, 3}));
    const std::vector<uint8_t> cid = find("sdt_add_component").mBytes;
    // The length comes from the recorded bytes, so the component was announced under the manager's
    // own identity.
    EXPECT_TRUE(std::equal(cid.begin(), cid.end(), mManager->OwnCid()));
    EXPECT_EQ(mInterface.mNames.front(), "en0");

    const component_s *own = mManager->OwnComponent();
    ASSERT_NE(own, nullptr);
    EXPECT_STREQ(own->uacn, "Test Console");
    EXPECT_STREQ(own->fctn, "Test Console");
    EXPECT_EQ(own->state, 1);
    // Called later, the wait returns at once.
    mManager->WaitForLibStarted();
}

TEST_F(cShureDeviceLib, OwnIdentityHasAFixedTailAndADifferentHeadPerManager)
{
    static const uint8_t TAIL[12] = {0x00, 0x00, 0x11, 0xDD, 0xA0, 0x00, 0x00, 0x0E, 0xDD, 0xCC, 0xCC, 0xCC};
    static const uint8_t DCID[16] = {0xEE, 0x9D, 0x7A, 0xC0, 0x22, 0xF9, 0x11, 0xE8,
                                     0x97, 0x85, 0x00, 0x15, 0xC5, 0xF3, 0xF6, 0x12};
    std::vector<std::vector<uint8_t>> heads;
    // Nothing starts here: the scripted interface gives no answer until Set is called. Each
    // manager gets its own options, as the stack in them is moved away.
    for (int i = 0; i < 8; ++i) {
        cShureDeviceManager manager(nullptr, Options());
        EXPECT_EQ(std::memcmp(manager.OwnCid() + 4, TAIL, 12), 0);
        EXPECT_EQ(std::memcmp(manager.OwnDcid(), DCID, 16), 0);
        for (int b = 0; b < 4; ++b)
            EXPECT_LE(manager.OwnCid()[b], 254);
        heads.emplace_back(manager.OwnCid(), manager.OwnCid() + 4);
    }
    std::sort(heads.begin(), heads.end());
    // Sorting puts equal heads side by side, which unique needs. The result is the number of
    // distinct heads, and two among the eight are enough, so a chance repeat does not fail the
    // test.
    EXPECT_GT(std::unique(heads.begin(), heads.end()) - heads.begin(), 1) << "managers made together differ";
}

TEST_F(cShureDeviceLib, WatcherScriptsStartOrRestartOnlyOnAChangeToAnotherAddressOrNetmask)
{
    struct sStep
    {
        bool mAnswers;
        uint32_t mAddress, mNetmask;
    };
    struct sCase
    {
        const char *mName;
        std::vector<sStep> mSteps;
        // Expected number of completed starts, the first one and restarts together.
        size_t mStarts;
    };
    // In the third script the loss of the address leaves the stack running, and the same address
    // coming back matches the one in use, so one start remains. In the fourth a different address
    // comes back, which makes a restart and two starts.
    const std::vector<sCase> cases = {
        {"nothing, then A/M", {{false, 0, 0}, {true, ADDRESS_A, NETMASK_M}}, 1},
        {"A/M, then A with another netmask", {{true, ADDRESS_A, NETMASK_M}, {true, ADDRESS_A, NETMASK_N}}, 2},
        {"A/M, nothing, A/M", {{true, ADDRESS_A, NETMASK_M}, {false, 0, 0}, {true, ADDRESS_A, NETMASK_M}}, 1},
        {"A/M, nothing, B/M", {{true, ADDRESS_A, NETMASK_M}, {false, 0, 0}, {true, ADDRESS_B, NETMASK_M}}, 2},
        {"a failed query with an answer counts as none", {{false, ADDRESS_A, NETMASK_M}}, 0},
        {"an address without a netmask", {{true, ADDRESS_A, 0}}, 0},
    };
    for (const sCase &c : cases) {
        SCOPED_TRACE(c.mName);
        // The previous case's stack wrote its record here when its manager was destroyed.
        mKept->clear();
        mInterface.Set(false, 0, 0);
        Make();
        for (const sStep &step : c.mSteps) {
            mInterface.Set(step.mAnswers, step.mAddress, step.mNetmask);
            // Queries after Set see the new answer, but a query is counted before the manager acts
            // on it. Waiting for a single check could therefore look at the counts too early.
            PassChecks(3);
        }
        EXPECT_EQ(Count("SLPSupplStartup"), c.mStarts);
        // The stack is still running here, so the last start has no stop yet: two starts give one
        // shutdown. The zero case is kept apart because the count is unsigned and 0 - 1 would
        // wrap.
        EXPECT_EQ(Count("SLPSupplShutdown"), c.mStarts ? c.mStarts - 1 : 0);
        EXPECT_EQ(mManager->IsLibStarted(), c.mStarts > 0);
        // Destroyed within the case, so that its record is written before the next case clears
        // mKept.
        mManager.reset();
    }
}

TEST_F(cShureDeviceLib, RestartRunsTheStopSequenceThenTheStartSequenceAndKeepsTheIdentity)
{
    mInterface.Set(true, ADDRESS_A, NETMASK_M);
    Make();
    mManager->WaitForLibStarted();
    std::vector<uint8_t> cid(mManager->OwnCid(), mManager->OwnCid() + 16);
    // Names leaves the ticks out, so this number stands still while the timer goes on running.
    const size_t before = Names(mStack->Calls()).size();
    // The address goes: the stack keeps running.
    mInterface.Set(false, 0, 0);
    PassChecks(3);
    EXPECT_TRUE(mManager->IsLibStarted());
    EXPECT_EQ(Names(mStack->Calls()).size(), before);

    mInterface.Set(true, ADDRESS_B, NETMASK_M);
    // SLPSupplStartup ends the start sequence, so its second appearance means the whole restart is
    // on record.
    ASSERT_TRUE(WaitUntil([&] { return Count("SLPSupplStartup") == 2; }));
    std::vector<std::string> expected = STOP_SEQUENCE;
    expected.insert(expected.end(), START_SEQUENCE.begin(), START_SEQUENCE.end());
    EXPECT_EQ(After(Names(mStack->Calls()), before), expected);
    EXPECT_TRUE(std::equal(cid.begin(), cid.end(), mManager->OwnCid()));
    ASSERT_TRUE(WaitUntil([&] { return mManager->OwnComponent() != nullptr; }));
}

TEST_F(cShureDeviceLib, OwnComponentIsNullFromTheStopUntilTheNewStart)
{
    auto stack = std::make_unique<cComponentWatchingStack>(mKept);
    // Taken before the move; it stays valid as long as the manager that owns the stack.
    cComponentWatchingStack *watching = stack.get();
    mInterface.Set(true, ADDRESS_A, NETMASK_M);
    Make(std::move(stack));
    // Set within the delay before the first check, so that the manager is known by the time its
    // calls matter.
    watching->mManager = mManager.get();
    mManager->WaitForLibStarted();
    ASSERT_NE(mManager->OwnComponent(), nullptr);
    mInterface.Set(true, ADDRESS_A, NETMASK_N);
    ASSERT_TRUE(WaitUntil([&] { return Count("SLPSupplStartup") == 2; }));
    // The restart: held until the stop's end, none again until the
    // component is added anew.
    const std::vector<std::string> seen = watching->Seen();
    // With the first start noted as well there are five entries: two from that start, one from the
    // stop and two from the new start. The comparison takes the last three, so it holds even if
    // the first start went unnoted.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(seen.end() - 3, seen.end()),
              (std::vector<std::string>{"netx_shutdown set", "acn_port_protect_startup none", "sdt_add_component none"}));
    EXPECT_NE(mManager->OwnComponent(), nullptr);
}

TEST_F(cShureDeviceLib, TimerTicksAndRunsDiscoveryOnTheEleventhTickAndEveryTenthAfter)
{
    mInterface.Set(true, ADDRESS_A, NETMASK_M);
    Make();
    mManager->WaitForLibStarted();
    ASSERT_TRUE(WaitUntil([&] { return Count("discover_tick") >= 3; }));
    std::vector<int> ticksBefore;
    int ticks = 0;
    // Counts the ticks recorded ahead of each discovery run. Working from the order of calls and
    // not from the clock keeps the result the same on a slow machine.
    for (const auto &call : mStack->Calls()) {
        if (call.mName == "sdt_tick")
            ++ticks;
        else if (call.mName == "discover_tick")
            ticksBefore.push_back(ticks);
    }
    ASSERT_GE(ticksBefore.size(), 3u);
    EXPECT_EQ(ticksBefore[0], 11);
    EXPECT_EQ(ticksBefore[1], 21);
    EXPECT_EQ(ticksBefore[2], 31);
}

TEST_F(cShureDeviceLib, DestructionOfAStartedManagerWithdrawsShutsDownAndThenJoinsTheThreads)
{
    mInterface.Set(true, ADDRESS_A, NETMASK_M);
    Make();
    mManager->WaitForLibStarted();
    const size_t before = Names(mStack->Calls()).size();
    mManager.reset();
    // mStack dangles once the manager is gone, so the record is read from the copy its destructor
    // left.
    const std::vector<std::string> names = Names(*mKept);
    EXPECT_EQ(After(names, before), STOP_SEQUENCE);
    // No tick after the threads were joined.
    EXPECT_EQ(mKept->back().mName, "acn_port_protect_shutdown");
}

TEST_F(cShureDeviceLib, DestructionOfANeverStartedManagerEndsTheWatcherAtOnce)
{
    mInterface.Set(false, 0, 0);
    auto options = Options();
    // After its first check the watcher has a minute to wait, so a quick destruction shows that
    // the wait is interrupted. The 30 second limit below is half of that, which leaves room for a
    // slow machine.
    options.mCheckPeriod = std::chrono::milliseconds(60 * 1000);
    mManager = std::make_unique<cShureDeviceManager>(nullptr, std::move(options));
    PassChecks(1);
    const auto before = std::chrono::steady_clock::now();
    mManager.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(30)) << "not a whole check period";
    EXPECT_TRUE(Names(*mKept).empty());
}

TEST_F(cShureDeviceLib, DestructionDuringARestartShutsDownOnce)
{
    mInterface.Set(true, ADDRESS_A, NETMASK_M);
    auto options = Options();
    // Holds the restart between its stop and its new start for a minute, so destruction reliably
    // falls into that gap.
    options.mRestartPause = std::chrono::milliseconds(60 * 1000);
    mManager = std::make_unique<cShureDeviceManager>(nullptr, std::move(options));
    mManager->WaitForLibStarted();
    mInterface.Set(true, ADDRESS_B, NETMASK_M);
    // The flag drops once the restart has taken the stack down, or begun to, and the long pause
    // keeps it down.
    ASSERT_TRUE(WaitUntil([&] { return !mManager->IsLibStarted(); }));
    mManager.reset();
    const std::vector<std::string> names = Names(*mKept);
    // The one shutdown belongs to the restart; destruction must not add a second for a stack that
    // is already stopped.
    EXPECT_EQ(std::count(names.begin(), names.end(), "sdt_shutdown"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "SLPSupplStartup"), 1) << "no start after destruction began";
}

TEST_F(cShureDeviceLib, NetworkLayerThatDoesNotOpenUndoesTheStartAndIsTriedAgain)
{
    auto stack = std::make_unique<cClosedStack>(mKept);
    cClosedStack *closed = stack.get();
    mInterface.Set(true, ADDRESS_A, NETMASK_M);
    Make(std::move(stack));
    // The first check failed to start: the waiter is released, unstarted.
    mManager->WaitForLibStarted();
    EXPECT_FALSE(mManager->IsLibStarted());
    ASSERT_TRUE(WaitUntil([&] { return Count("netx_startup") >= 2; })) << "the address stays unrecorded";
    // The start sequence opens the network layer before rlp_init, so a refusal ends the attempt
    // before that call.
    EXPECT_EQ(Count("rlp_init"), 0u);
    EXPECT_EQ(Count("acn_port_protect_shutdown"), Count("acn_port_protect_startup") - (mManager->IsLibStarted() ? 1 : 0));
    closed->mOpens = true;
    ASSERT_TRUE(WaitUntil([&] { return mManager->IsLibStarted(); }));
    // Failed attempts never get as far as SLPSupplStartup, so just the successful one is counted.
    EXPECT_EQ(Count("SLPSupplStartup"), 1u);
}

TEST_F(cShureDeviceLib, AStartThatKeepsFailingIsTracedOnceThenCountedAndItsSuccessIsSaid)
{
    // Made before the manager, so that the very first failure is collected.
    cTraceCollector traces;
    auto stack = std::make_unique<cClosedStack>(mKept);
    cClosedStack *closed = stack.get();
    mInterface.Set(true, ADDRESS_A, NETMASK_M);
    cShureDeviceManager::sLibOptions options = Options(std::move(stack));
    // With a check every 10 ms, up to about 15 failures gather before the summary is due.
    options.mStartFailureCountPeriod = std::chrono::milliseconds(150);
    mManager = std::make_unique<cShureDeviceManager>(nullptr, std::move(options));
    // Every check (10 ms apart) tries the start again.
    ASSERT_TRUE(WaitUntil([&] { return traces.Count("more times") >= 1; }));
    EXPECT_GE(Count("netx_startup"), 3u);
    EXPECT_EQ(traces.Count("the ACN network layer did not open"), 1) << "once, not at every check";
    // The summary of repeated failures is itself an error, while the later message about the
    // recovery is not.
    const QString counted = traces.Matching("more times").value(0);
    EXPECT_TRUE(counted.startsWith("ERROR: ")) << counted.toStdString();
    EXPECT_TRUE(counted.contains("the ACN stack's start on")) << counted.toStdString();
    EXPECT_EQ(traces.Count("working again"), 0);

    closed->mOpens = true;
    ASSERT_TRUE(WaitUntil([&] { return mManager->IsLibStarted(); }));
    const QStringList again = traces.Matching("working again");
    ASSERT_EQ(again.size(), 1);
    EXPECT_TRUE(again[0].contains("the ACN stack's start on")) << again[0].toStdString();
    EXPECT_FALSE(again[0].startsWith("ERROR: "));
    // The last netx_startup was the one that succeeded: 20 recorded calls mean 19 failures. The
    // address then stays the same, so no further call shifts the count.
    EXPECT_TRUE(again[0].contains(QString("after %1 failures").arg(Count("netx_startup") - 1)))
        << again[0].toStdString() << ": every failed start is in the total";
    EXPECT_EQ(traces.Count("the ACN network layer did not open"), 1);
}

TEST_F(cShureDeviceLib, WaitForLibStartedReturnsForAStartOrAWakeAtAnyTime)
{
    struct sCase
    {
        const char *mName;
        // A wake that comes while nobody waits has to be remembered, or the later wait would hang.
        bool mWakeBefore;
        bool mWakeDuring;
    };
    const std::vector<sCase> cases = {{"woken before the call", true, false}, {"woken while waiting", false, true}};
    for (const sCase &c : cases) {
        SCOPED_TRACE(c.mName);
        mInterface.Set(false, 0, 0);
        auto options = Options();
        // Puts the first check a minute away, so that nothing but the wake can end the wait in
        // time.
        options.mFirstCheck = std::chrono::milliseconds(60 * 1000);
        mManager = std::make_unique<cShureDeviceManager>(nullptr, std::move(options));
        if (c.mWakeBefore)
            mManager->WakeLibStartedWait();
        std::atomic<bool> returned{false};
        std::thread waiter([&] {
            mManager->WaitForLibStarted();
            returned = true;
        });
        // The thread may not have reached the wait yet. Both orders are allowed and must end the
        // same way.
        if (c.mWakeDuring)
            mManager->WakeLibStartedWait();
        ASSERT_TRUE(WaitUntil([&] { return returned.load(); }));
        waiter.join();
        EXPECT_FALSE(mManager->IsLibStarted());
        mManager.reset();
    }
}

TEST_F(cShureDeviceLib, WaitEndsUnstartedOnceTheFirstCheckFindsNoAddress)
{
    mInterface.Set(false, 0, 0);
    Make();
    mManager->WaitForLibStarted();
    // Shows that the wait lasted until a check had been made and did not simply fall through.
    EXPECT_GE(mInterface.Queries(), 1);
    EXPECT_FALSE(mManager->IsLibStarted());
    // The watcher keeps checking and starts the stack later.
    mInterface.Set(true, ADDRESS_A, NETMASK_M);
    ASSERT_TRUE(WaitUntil([&] { return mManager->IsLibStarted(); }));
}

TEST_F(cShureDeviceLib, RequestsReachTheReportsUnderTheStackLockStartedOrNot)
{
    cRecordingShureReports reports;
    mInterface.Set(false, 0, 0);
    auto options = Options();
    cRecordingAcnStack *stack = mStack;
    // Lets the reports test the lock at the moment they are called, from whichever thread calls
    // them.
    reports.mLockHeld = LockHeldOn(stack);
    mManager = std::make_unique<cShureDeviceManager>(&reports, std::move(options));
    mManager->WaitForLibStarted();
    ASSERT_FALSE(mManager->IsLibStarted());
    mManager->ClearAllUnconnectedAndMutedDevices();
    mManager->DeviceSetAudioSourceRequested("AD1", 2, sAudioSource{});
    mInterface.Set(true, ADDRESS_A, NETMASK_M);
    ASSERT_TRUE(WaitUntil([&] { return mManager->IsLibStarted(); }));
    mManager->UnassignAllChannels();
    mManager->DeviceSetAllAudioSourceRequested("AD1", 5, 2, 0, {}, {}, {}, {});
    // The first two lines were requested while the stack was stopped and the last two after its
    // start. Comparing the whole list also shows that the start adds no line of its own.
    EXPECT_EQ(reports.Lines(), (std::vector<std::string>{"clear unconnected and muted", "source AD1 2", "unassign all",
                                                         "all sources AD1 5 2 0"}));
    // The reports are local to this test while the manager belongs to the fixture, so the manager
    // has to go first or it would keep a dangling pointer.
    mManager.reset();
}
