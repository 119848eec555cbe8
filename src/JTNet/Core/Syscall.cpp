/*
 * Forwards the program's core calls to the global router, the network table or the dispatch
 * thread. InitialiseSyscall has to come before local messages are sent or the dispatch lock is
 * taken, since both go through gRegistryRouter and do nothing while it is null.
 * UninitialiseSyscall ends that period, so threads that use these functions must have stopped by
 * then.
 */
#include "JTNet/Core/Syscall.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/NetworkSeam.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/SyscallThread.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/QT/NetworkConnection.h"

#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>
#include <atomic>
#include <chrono>
#include <thread>

cSystemBuilder *gSystemBuilder = nullptr;

namespace
{
QMutex gStartTicksMutex;
bool gStartTicks = false;
} // namespace

cNetworkConnectionTable *InitialiseSyscall(eConnectionTerminatedBehaviour behaviour, bool createSystemBuilder)
{
    // The router comes before the builder and teardown runs the other way, so the builder has a
    // registry throughout its life.
    gRegistryRouter = new cRegistryRouter;
    if (createSystemBuilder)
        gSystemBuilder = new cSystemBuilder("JTNet System Builder", 0, 40, behaviour, nullptr);
    return NetworkInitialise();
}

cNetworkConnectionTable *NetworkInitialise()
{
    // A table already installed by its owner (a stand-in, say) is kept.
    if (cNetworkConnectionTable *table = GetNetworkConnectionTable())
        return table;
    cNetworkConnection *table = cNetworkConnection::Instance();
    SetNetworkConnectionTable(table);
    return table;
}

void UninitialiseSyscall()
{
    // Out of the registry first, then deleted, as every owned net object.
    sNetObjectDeleter()(gSystemBuilder);
    gSystemBuilder = nullptr;
    delete gRegistryRouter;
    gRegistryRouter = nullptr;
}

void SetSystemBuilder(cSystemBuilder *builder)
{
    // A builder made by InitialiseSyscall counts too, so setting one works only after a start
    // without it.
    if (gSystemBuilder)
    {
        ERR_TRACE("SystemBuilder allready set!");
        return;
    }
    gSystemBuilder = builder;
}

void SyscallWakeDispatchThread()
{
    cSyscallThread::WakeDispatch();
}

void SyscallSendMessage(const cJTNetMessage &message)
{
    if (message.mConnectionId != LOCAL_CONNECTION_ID)
    {
        SendThroughNetworkTable(message);
        return;
    }
    if (gRegistryRouter)
        gRegistryRouter->PostLocalMessage(message);
}

void SyscallSendDatagramMessage(const cJTNetMessage &message)
{
    // Only remote messages differ from SyscallSendMessage; local ones enter the same router
    // buffer.
    if (message.mConnectionId != LOCAL_CONNECTION_ID)
    {
        SendDatagramThroughNetworkTable(message);
        return;
    }
    if (gRegistryRouter)
        gRegistryRouter->PostLocalMessage(message);
}

void SyscallMessagesPollLock()
{
    // Lock and unlock each test the pointer, so the router must not be created or deleted between
    // the two calls of a pair.
    if (gRegistryRouter)
        gRegistryRouter->MessagesPollLock();
}

void SyscallMessagesPollUnLock()
{
    if (gRegistryRouter)
        gRegistryRouter->MessagesPollUnLock();
}

bool SyscallGetStartTicks()
{
    QMutexLocker lock(&gStartTicksMutex);
    return gStartTicks;
}

void SyscallSetStartTicks(bool start)
{
    QMutexLocker lock(&gStartTicksMutex);
    gStartTicks = start;
}

extern "C" ULONG SyscallGetNumberOfMessagesInBuffer()
{
    return gRegistryRouter ? gRegistryRouter->GetNumberOfMessagesInBuffer() : 0;
}

void Wait(int milliseconds)
{
    Wait_u(milliseconds * 1000);
}

void Wait_u(int microseconds)
{
    // Blocks the calling thread for at least this long; a dispatch lock it holds stays held
    // meanwhile.
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}
