#include "JTNet/Core/SyscallThread.h"

#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/SystemBuilder.h"

#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

QWaitCondition *gSyscallWaitCondition = nullptr;

namespace
{
// Posters notify under this mutex and the dispatch thread checks the buffer
// under it before sleeping, so a message posted in between is never missed.
QMutex gWaitMutex;
// Set while the dispatch thread may be about to sleep, so that posters only
// pay for the mutex and the wake-up when it can matter. The fences pair the
// flag with the buffer count (the dispatch thread stores the flag then reads
// the count; a poster stores a message then reads the flag), so at least one
// side sees the other.
std::atomic<bool> gDispatchMaySleep{false};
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
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (!gDispatchMaySleep.load(std::memory_order_relaxed))
        return;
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
        gDispatchMaySleep.store(true, std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_seq_cst);
        if (mRunning.load() && gRegistryRouter->GetNumberOfMessagesInBuffer() == 0)
            gSyscallWaitCondition->wait(&gWaitMutex);
        gDispatchMaySleep.store(false, std::memory_order_relaxed);
    }
}
