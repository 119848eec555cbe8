#include "Common/Qt/ThreadController.h"
#include "Common/Qt/ThreadWorker.h"

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QPointer>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace
{
struct sWorkerProbe
{
    std::atomic<bool> mInitRan{false};
    std::atomic<bool> mInitOnOwnThread{false};
    std::atomic<bool> mSlotStarted{false};
    std::atomic<bool> mSlotFinished{false};
    std::atomic<bool> mDeleted{false};
    std::atomic<bool> mSlotFinishedBeforeDelete{false};
};

class cProbeWorker : public cThreadWorker
{
public:
    explicit cProbeWorker(sWorkerProbe &probe) : mProbe(probe) {}
    ~cProbeWorker() override
    {
        mProbe.mSlotFinishedBeforeDelete = mProbe.mSlotFinished.load();
        mProbe.mDeleted = true;
    }
    void InitOnThread() override
    {
        mProbe.mInitOnOwnThread = QThread::currentThread() == thread();
        mProbe.mInitRan = true;
    }
    void BusySlot()
    {
        mProbe.mSlotStarted = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        mProbe.mSlotFinished = true;
    }

private:
    sWorkerProbe &mProbe;
};

template <typename tPredicate> bool WaitFor(tPredicate predicate)
{
    for (int i = 0; i < 500 && !predicate(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return predicate();
}
} // namespace

TEST(ThreadPair, InitRunsOnceOnTheWorkersOwnThread)
{
    sWorkerProbe probe;
    {
        cThreadController controller(QThread::LowPriority);
        controller.SetThreadWorkerAndStartThread(new cProbeWorker(probe));
        ASSERT_TRUE(WaitFor([&] { return probe.mInitRan.load(); }));
        EXPECT_TRUE(probe.mInitOnOwnThread);
        EXPECT_FALSE(probe.mDeleted);
    }
    EXPECT_TRUE(probe.mDeleted);
}

// The fault hunted: a controller that returns before the worker's slot has
// finished, or deletes the worker under it.
TEST(ThreadPair, DestroyingTheControllerWaitsForABusyWorkerThenDeletesIt)
{
    sWorkerProbe probe;
    auto controller = std::make_unique<cThreadController>(QThread::NormalPriority);
    auto *worker = new cProbeWorker(probe);
    controller->SetThreadWorkerAndStartThread(worker);
    QMetaObject::invokeMethod(worker, [worker] { worker->BusySlot(); }, Qt::QueuedConnection);
    ASSERT_TRUE(WaitFor([&] { return probe.mSlotStarted.load(); }));

    controller.reset();

    EXPECT_TRUE(probe.mSlotFinished);
    EXPECT_TRUE(probe.mDeleted);
    EXPECT_TRUE(probe.mSlotFinishedBeforeDelete);
}

TEST(ThreadPair, ControllerKeepsItsPriority)
{
    cThreadController controller(QThread::HighPriority);
    EXPECT_EQ(controller.GetPriority(), QThread::HighPriority);
}
