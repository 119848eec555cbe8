#include "JTNet/Core/SyscallThread.h"

#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/SystemBuilder.h"

#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

QWaitCondition *gSyscallWaitCondition = nullptr;

namespace SyscallThreadDetail
{
// The dispatch thread looks at the buffer for the last time and starts to
// wait while holding this mutex, and a poster that owes it a wake-up takes
// the mutex before waking it, so the wake-up cannot fall in between.
QMutex gWaitMutex;
// The condition gSyscallWaitCondition points to while a dispatch thread
// exists. It is never destroyed with the thread: a poster wakes after it has
// let go of the mutex (a thread woken while the waker still holds it would
// only sleep again on the mutex, and pay a second wake-up), so it may still
// be waking when the last dispatch thread goes.
QWaitCondition gWaitCondition;
// A reply over a loopback link comes back within tens of microseconds; a
// wake-up costs the poster and the dispatch thread as much again on a
// virtual machine. Bounded, so that link traffic costs a few percent of a
// core at most.
constexpr int LINK_LOOK_AGAIN_US = 50;
} // namespace SyscallThreadDetail

cSyscallThread::cSyscallThread() : QThread(nullptr)
{
    QMutexLocker lock(&SyscallThreadDetail::gWaitMutex);
    gSyscallWaitCondition = &SyscallThreadDetail::gWaitCondition;
}

cSyscallThread::~cSyscallThread()
{
    QuitSyscallAndWait();
    QMutexLocker lock(&SyscallThreadDetail::gWaitMutex);
    gSyscallWaitCondition = nullptr;
}

void cSyscallThread::StartSyscall()
{
    if (mRunning.load())
        return;
    if (gRegistryRouter)
        gRegistryRouter->SetSyscallPollCanRun(true);
    mRunning = true;
    start(QThread::NormalPriority);
}

void cSyscallThread::QuitSyscallAndWait()
{
    if (gRegistryRouter)
        gRegistryRouter->SetSyscallPollCanRun(false);
    mRunning = false;
    {
        QMutexLocker lock(&SyscallThreadDetail::gWaitMutex);
        if (gSyscallWaitCondition)
            gSyscallWaitCondition->wakeAll();
    }
    wait();
    if (gSystemBuilder)
        gSystemBuilder->AbortAllLinksAndExitbusy();
}

void cSyscallThread::WakeDispatch()
{
    if (gRegistryRouter && gRegistryRouter->TakeDispatchWakeUp())
        WakeSleepingDispatch();
}

void cSyscallThread::WakeSleepingDispatch()
{
    QWaitCondition *condition = nullptr;
    {
        QMutexLocker lock(&SyscallThreadDetail::gWaitMutex);
        condition = gSyscallWaitCondition;
    }
    if (condition)
        condition->wakeAll();
}

void cSyscallThread::run()
{
    while (mRunning.load())
    {
        gRegistryRouter->SyscallPoll();
        // The answer to what a link brought usually comes back over a link
        // within a round trip: look for it a moment before paying for a
        // sleep and a wake-up. Local traffic and ticks sleep at once.
        if (gRegistryRouter->DrainedLinkMessages() &&
            gRegistryRouter->AwaitPost(SyscallThreadDetail::LINK_LOOK_AGAIN_US))
            continue;
        QMutexLocker lock(&SyscallThreadDetail::gWaitMutex);
        if (mRunning.load() && gRegistryRouter->PrepareDispatchSleep())
        {
            gSyscallWaitCondition->wait(&SyscallThreadDetail::gWaitMutex);
            gRegistryRouter->EndDispatchSleep();
        }
    }
}
