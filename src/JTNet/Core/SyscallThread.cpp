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
    mRunning = false;
    if (gRegistryRouter)
        gRegistryRouter->SetSyscallPollCanRun(false);
    WakeDispatch();
    wait();
    if (gSystemBuilder)
        gSystemBuilder->AbortAllLinksAndExitbusy();
}

void cSyscallThread::WakeDispatch()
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
        if (mRunning.load() && gRegistryRouter->GetNumberOfMessagesInBuffer() == 0)
            gSyscallWaitCondition->wait(&gWaitMutex);
    }
}
