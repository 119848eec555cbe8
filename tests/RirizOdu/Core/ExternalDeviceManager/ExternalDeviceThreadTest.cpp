// The library's worker thread with a device stack that stands in for the
// Shure stack: it reports its start when told, records what it is asked
// to send to devices, and calls the library from a thread of its own as
// the real stack's threads do.
#include "ExternalDeviceFixture.h"

#include "RirizOdu/Core/ExternalDeviceThread/ExternalDeviceThread.h"
#include "Support/TraceCollector.h"

#include <QFile>

#include <atomic>
#include <mutex>
#include <pthread.h>
#include <sched.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

using namespace ExternalDeviceFixture;

namespace ExternalDeviceThreadTestDetail
{
// These tests run the real controller and its worker thread against a fake stack that the
// controller obtains from a factory in StartWorker. Messages sent on the test thread become
// requests queued to the worker, which carries them out on the library or passes them to the
// stack. Its results come back as posts that take effect once the test thread drains them, which
// is why waiting goes through Until. WorkerCaughtUp is needed before checking what the worker did
// or did not do. State touched by both threads is atomic or behind a mutex.
class cFakeShureStack : public cShureDeviceManager
{
public:
    // The flag belongs to the fixture and is held by reference, since a test reads it after the
    // stack is gone. It must outlive the stack.
    cFakeShureStack(cExternalDeviceManager *manager, bool startedAtOnce, std::atomic<bool> &destroyed)
        : cShureDeviceManager(manager, startedAtOnce), mDestroyed(destroyed)
    {
    }
    ~cFakeShureStack() override { mDestroyed = true; }

    // Needed only when the stack was made with startedAtOnce false; until then the worker waits
    // for the start.
    void Start() { LibStarted(); }
    void SetLocate(const std::string &name, bool on) override { Add("locate " + name + " " + std::to_string(on)); }
    void SetGain(const std::string &name, UBYTE channel, SBYTE gain) override
    {
        Add("gain " + name + " " + std::to_string(channel) + " " + std::to_string(gain));
    }
    void SetMute(const std::string &name, UBYTE channel, UBYTE mute) override
    {
        Add("mute " + name + " " + std::to_string(channel) + " " + std::to_string(mute));
    }
    // A device the stack has found, with its whole state; its node name
    // comes from the model's CID.
    void Know(bool connected, const DeviceSimpleDataModel_t &model)
    {
        // The test thread changes the device table here while the worker may be using the stack,
        // so the port lock is held for the whole update.
        std::lock_guard<std::recursive_mutex> lock(mPortLock);
        DeviceEntry_t &device = mDevices[CCid(model.mCid)];
        device.mModel = model;
        device.mSessionState = connected ? DEVICE_SESSION_CONNECTED : DEVICE_SESSION_NEW;
    }
    // Runs `report` against the library on a thread of the stack's own.
    void Report(const std::function<void(cExternalDeviceManager &)> &report)
    {
        // The join means the report has returned before the test goes on, which also keeps the
        // reference captured by the thread valid.
        std::thread receiver([&] { report(static_cast<cExternalDeviceManager &>(*mExternalDeviceManager)); });
        receiver.join();
    }
    // Returns a copy made under the lock, so a test can compare it while the worker adds further
    // calls.
    std::vector<std::string> Calls()
    {
        std::lock_guard<std::mutex> lock(mCallsMutex);
        return mCalls;
    }

private:
    void Add(const std::string &call)
    {
        std::lock_guard<std::mutex> lock(mCallsMutex);
        mCalls.push_back(call);
    }
    std::atomic<bool> &mDestroyed;
    std::mutex mCallsMutex;
    std::vector<std::string> mCalls;
};
} // namespace ExternalDeviceThreadTestDetail

using ExternalDeviceThreadTestDetail::cFakeShureStack;

class cExternalDeviceWorkerTest : public cExternalDeviceTest
{
protected:
    void TearDown() override
    {
        // The controller goes first, while the manager its worker uses and the atomics its factory
        // writes still exist.
        mController.reset();
        cExternalDeviceTest::TearDown();
    }

    void StartWorker(bool stackStartsAtOnce = true)
    {
        // The controller owns the stack the factory returns; mStack only observes it and must not
        // be used once the controller is reset. The factory runs when the controller wants a
        // stack, not here, so tests wait for mStack to be set before using it.
        mController = std::make_unique<cExternalDeviceController>(
            mManager.get(), [this, stackStartsAtOnce](cExternalDeviceManager *manager) {
                auto stack = std::make_unique<cFakeShureStack>(manager, stackStartsAtOnce, mStackDestroyed);
                mStack = stack.get();
                ++mStacksMade;
                return std::unique_ptr<cShureDeviceManager>(std::move(stack));
            });
    }
    // Dispatches what the worker posts until `condition` holds.
    bool Until(const std::function<bool()> &condition)
    {
        // Draining belongs inside the condition: the worker's posts are dispatched by this thread,
        // so a wait without it would not see their effect.
        return WaitFor([&] {
            Drain();
            return condition();
        });
    }
    // Every request emitted so far has run on the worker: a round trip
    // through its queue.
    bool WorkerCaughtUp()
    {
        // Qt delivers queued calls to one receiver thread in the order they were posted, so this
        // call runs after the requests queued before it.
        std::atomic<bool> reached{false};
        QMetaObject::invokeMethod(
            mController->GetWorker(), [&] { reached = true; }, Qt::QueuedConnection);
        return Until([&] { return reached.load(); });
    }

    std::unique_ptr<cExternalDeviceController> mController;
    std::atomic<cFakeShureStack *> mStack{nullptr};
    std::atomic<int> mStacksMade{0};
    std::atomic<bool> mStackDestroyed{false};
};

TEST_F(cExternalDeviceWorkerTest, TheWorkerRunsOnANamedRealTimeThreadOrSaysWhyNot)
{
    cTraceCollector traces;
    StartWorker();
    int policy = -1;
    sched_param parameter = {};
    QString name;
    // The blocking call makes the queries run on the worker's own thread and holds the test until
    // they are done, so the locals captured by reference are filled before they are read.
    QMetaObject::invokeMethod(
        mController->GetWorker(),
        [&] {
            pthread_getschedparam(pthread_self(), &policy, &parameter);
            // Linux shows a thread's name in this file, followed by a newline that trimmed()
            // removes.
            QFile comm(QString("/proc/self/task/%1/comm").arg(long(syscall(SYS_gettid))));
            if (comm.open(QIODevice::ReadOnly))
                name = QString::fromUtf8(comm.readAll()).trimmed();
        },
        Qt::BlockingQueuedConnection);
    EXPECT_EQ(name, QString(cExternalDeviceController::THREAD_NAME));
    // Real-time scheduling needs a privilege the test machine may lack. Either the worker runs
    // with SCHED_RR at priority 30, or it has traced the failure and runs under another policy.
    if (traces.Count("Unable to set ExternalDevice priority") == 0)
    {
        EXPECT_EQ(policy, SCHED_RR);
        EXPECT_EQ(parameter.sched_priority, 30);
    }
    else
        EXPECT_NE(policy, SCHED_RR);
    EXPECT_EQ(mStacksMade, 0) << "the system is off";
}

TEST_F(cExternalDeviceWorkerTest, WithoutAStackOnlyTheLibraryRequestsRun)
{
    ASSERT_TRUE(Discover("ULXD1", P::CATEGORY_ULXD, true));
    ASSERT_TRUE(Discover("OFF1", P::CATEGORY_ULXD, false));
    StartWorker();
    ASSERT_TRUE(WorkerCaughtUp());
    // The payload is the node name padded to 9 bytes, then the channel, the source type and a
    // two-byte source number: channel 0, type 1, number 5.
    Send(*mManager, P::M_ASSIGN_AUDIO_SOURCE, {'U', 'L', 'X', 'D', '1', 0, 0, 0, 0, 0, 1, 0, 5});
    EXPECT_TRUE(Until([&] {
        return Slot(50).GetAudioSource(0).mSourceType == 1 && Slot(50).GetAudioSource(0).mSourceNumber == 5;
    }));
    // Locate and gain have no stack to go to. The two library requests behind them must still run,
    // which the wait below shows: the unconnected OFF1 has lost its slot and channel 0 has source
    // type 20.
    Send(Slot(50), P::D_LOCATE, {1});
    Send(Slot(50), P::D_SET_GAIN, {1});
    Send(*mManager, P::M_UNASSIGN_ALL_SOURCES, {});
    Send(*mManager, P::M_CLEAR_OFFLINE_AND_UNCONNECTED, {});
    EXPECT_TRUE(Until([&] { return SlotOf("OFF1") == 0 && Slot(50).GetAudioSource(0).mSourceType == 20; }));
    EXPECT_EQ(mStacksMade, 0);
}

TEST_F(cExternalDeviceWorkerTest, SwitchingTheSystemOnMakesTheStackOnceAndRequestsReachIt)
{
    ASSERT_TRUE(Discover("ULXD1", P::CATEGORY_ULXD, true));
    StartWorker();
    ASSERT_TRUE(WorkerCaughtUp());
    // Switching off and on again must not make a second stack; the sequence ends with the system
    // on.
    for (UBYTE on : {1, 0, 1, 0, 1})
        Send(*mManager, P::M_SET_SYSTEM_ACTIVE, {on});
    ASSERT_TRUE(WorkerCaughtUp());
    EXPECT_EQ(mStacksMade, 1);
    Send(Slot(50), P::D_LOCATE, {1});
    Send(Slot(50), P::D_SET_GAIN + 1, {0xFA});
    Send(Slot(50), P::D_SET_MUTE + 2, {1});
    ASSERT_TRUE(WorkerCaughtUp());
    EXPECT_EQ(mStack.load()->Calls(), (std::vector<std::string>{"locate ULXD1 1", "gain ULXD1 1 -6", "mute ULXD1 2 1"}));
    // Assignments now go through the stack's locked wrapper.
    Send(*mManager, P::M_ASSIGN_AUDIO_SOURCE, {'U', 'L', 'X', 'D', '1', 0, 0, 0, 0, 1, 2, 0, 7});
    EXPECT_TRUE(Until([&] { return Slot(50).GetAudioSource(1).mSourceNumber == 7; }));
}

TEST_F(cExternalDeviceWorkerTest, ARecallWaitingForTheLibraryStartRunsInOrderOnceItStarts)
{
    // The system is on before the controller exists, so the worker makes its stack without a
    // further message.
    Send(*mManager, P::M_SET_SYSTEM_ACTIVE, {1});
    ASSERT_TRUE(Discover("OLD1", P::CATEGORY_ULXD, false));
    mManager->DeviceAudioSourceSet("OLD1", {eAudioSourceType(1), 1, 0}, 0);
    StartWorker(false);
    ASSERT_TRUE(Until([&] { return mStack.load() != nullptr; }));
    // NEW1 with a source on channel 0; the old device must go first.
    std::vector<UBYTE> status{1, 1, 1, 'N', 'E', 'W', '1', 0, 0, 0, 0, 0, 3, 1, 0, 1, 0, 9};
    for (int c = 1; c < 4; ++c)
        status.insert(status.end(), {20, 0, 0});
    Send(*mManager, M_ALL_SET_CURRENT_STORE, status);
    Drain();
    EXPECT_EQ(SlotOf("NEW1"), 0) << "the worker still waits";
    mStack.load()->Start();
    EXPECT_TRUE(Until([&] { return SlotOf("OLD1") == 0 && SlotOf("NEW1") != 0; }));
    // NEW1 can have its slot before its source is set, so the worker's queue is run to its end
    // before the source is checked.
    ASSERT_TRUE(WorkerCaughtUp());
    EXPECT_EQ(Slot(SlotOf("NEW1")).GetAudioSource(0).mSourceNumber, 9);
    EXPECT_EQ(mStacksMade, 1);
}

TEST_F(cExternalDeviceWorkerTest, DeletingTheControllerEndsAWaitForTheLibraryStart)
{
    Send(*mManager, P::M_SET_SYSTEM_ACTIVE, {1});
    StartWorker(false);
    ASSERT_TRUE(Until([&] { return mStack.load() != nullptr; }));
    // The worker is still waiting for a start that does not come. The reset must end that wait,
    // and the stack must be destroyed by the time it returns.
    mController.reset();
    EXPECT_TRUE(mStackDestroyed);
}

TEST_F(cExternalDeviceWorkerTest, AValueForAnUnknownDeviceBringsItsWholeStateThroughTheStack)
{
    Send(*mManager, P::M_SET_SYSTEM_ACTIVE, {1});
    StartWorker();
    ASSERT_TRUE(Until([&] { return mStack.load() != nullptr; }));
    cShureDeviceManager::DeviceSimpleDataModel_t model;
    model.mCategory = P::CATEGORY_AD;
    model.mQuadversityMode = 0;
    // The first four CID bytes, AD 00 00 01, give the node name AD000001 that the report below
    // uses.
    model.mCid[0] = 0xAD;
    model.mCid[3] = 0x01;
    model.mRFLevel[1][0] = -55;
    mStack.load()->Know(true, model);
    mStack.load()->Report(
        [](cExternalDeviceManager &m) { m.DeviceRFLevelUpdated("AD000001", P::CATEGORY_AD, -60, 0); });
    // The report carried only channel 0's level of -60. Channel 1 showing 0xFFC9, which is -55,
    // can only come from the model given to the stack.
    cListener &rf = Listen(SlotName(50), {P::D_RF_LEVEL + 1}, true);
    EXPECT_TRUE(Until([&] { return Last(rf, P::D_RF_LEVEL + 1) == std::vector<UBYTE>{0xFF, 0xC9}; }));
    EXPECT_EQ(Slot(50).GetChannelCount(), 2) << "the default of an AD device";
    EXPECT_TRUE(Slot(50).IsChannelValid(1));
    EXPECT_TRUE(Slot(50).IsConnected());
}
