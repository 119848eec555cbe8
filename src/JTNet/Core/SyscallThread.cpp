#include "JTNet/Core/SyscallThread.h"

#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/SystemBuilder.h"

#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

QWaitCondition *gSyscallWaitCondition = nullptr;

namespace
{
// The dispatch thread looks at the buffer for the last time and starts to
// wait while holding this mutex, and a poster that owes it a wake-up takes
// the mutex before waking it, so the wake-up cannot fall in between.
QMutex gWaitMutex;
} // namespace

cSyscallThread::cSyscallThread() : QThread(nullptr)
{
    QMutexLocker lock(&gWaitMutex);
    gSyscallWaitCondition = new QWaitCondition;
}

cSyscallThread::~cSyscallThread()
{
    QuitSyscallAndWait();
    QMutexLocker lock(&gWaitMutex);
    delete gSyscallWaitCondition;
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
        QMutexLocker lock(&gWaitMutex);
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
    QMutexLocker lock(&gWaitMutex);
    if (gSyscallWaitCondition)
        gSyscallWaitCondition->wakeAll();
}

void cSyscallThread::run()
{
    while (mRunning.load())
    {
        gRegistryRouter->SyscallPoll();
        QMutexLocker lock(&gWaitMutex);
        if (mRunning.load() && gRegistryRouter->PrepareDispatchSleep())
        {
            gSyscallWaitCondition->wait(&gWaitMutex);
            gRegistryRouter->EndDispatchSleep();
        }
    }
}
