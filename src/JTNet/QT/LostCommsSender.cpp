/*
 * Sends the one-byte keep-alive on each registered link from a timer on the worker's thread. The
 * controller's signals are queued to that thread, so the set of active links needs no lock. The
 * sending goes through the connection table, which looks the link up under its own mutex and
 * ignores an id that has no link.
 */
#include "JTNet/QT/LostCommsSender.h"

#include "Common/Qt/RealtimePriority.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/QT/NetworkConnection.h"

#include <QTimer>
#include <sched.h>

cLostCommsSenderWorker::cLostCommsSenderWorker(int periodMs) : mPeriodMs(periodMs) {}

void cLostCommsSenderWorker::InitOnThread()
{
    // Keep-alives must go out even when the machine is busy, or healthy
    // peers would drop us.
    if (!SetCurrentThreadRealtime(SCHED_RR, 60))
        ERR_TRACE("Unable to set LostCommsSender priority");
    mTimer = new QTimer(this);
    connect(mTimer, &QTimer::timeout, this, &cLostCommsSenderWorker::TimerFired);
    mTimer->start(mPeriodMs);
}

void cLostCommsSenderWorker::NewUDPConnectionSlot(UWORD ConnectionId)
{
    if (ConnectionId == 0 || ConnectionId > MAX_NUMBER_OF_CONNECTIONS)
        return;
    if (mActive.test(ConnectionId - 1))
    {
        ERR_TRACE("Lost Comms Sender already active, ConnectionId %d", ConnectionId);
        return;
    }
    mActive.set(ConnectionId - 1);
}

void cLostCommsSenderWorker::ConnectionClosedSlot(UWORD ConnectionId)
{
    if (ConnectionId == 0 || ConnectionId > MAX_NUMBER_OF_CONNECTIONS)
        return;
    // Clearing a bit that is not set does nothing, so a close may come twice or for an
    // unregistered link.
    mActive.reset(ConnectionId - 1);
}

void cLostCommsSenderWorker::TimerFired()
{
    SendMessages();
}

void cLostCommsSenderWorker::SendMessages()
{
    for (UWORD id = 1; id <= MAX_NUMBER_OF_CONNECTIONS; ++id)
    {
        if (!mActive.test(id - 1))
            continue;
        // Fetched anew for each link, because the table can be withdrawn during the loop; then
        // nothing is left to send on.
        cNetworkConnection *table = cNetworkConnection::Existing();
        if (!table)
            return;
        table->SendDatagramOnLink(const_cast<unsigned char *>(mKeepAlive), 1, id);
    }
}

cLostCommsSenderController::cLostCommsSenderController(int periodMs) : cThreadController(QThread::HighPriority)
{
    // Connected before the thread starts, so no early registration is missed.
    auto *worker = new cLostCommsSenderWorker(periodMs);
    connect(this, &cLostCommsSenderController::NewUDPConnectionSignal, worker,
            &cLostCommsSenderWorker::NewUDPConnectionSlot, Qt::QueuedConnection);
    connect(this, &cLostCommsSenderController::ConnectionClosedSignal, worker,
            &cLostCommsSenderWorker::ConnectionClosedSlot, Qt::QueuedConnection);
    SetThreadWorkerAndStartThread(worker);
}
