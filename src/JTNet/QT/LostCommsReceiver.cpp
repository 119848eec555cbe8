/*
 * Drains one counter per link on the worker's thread and drops a link whose counter runs out. The
 * controller turns calls from other threads into queued signals, so the TTLs are touched on the
 * worker's thread alone and need no lock; the report flags are called for directly and have
 * mReportMutex. A link is watched from its registration until it is closed or its TTL reaches 0.
 * The drop itself is done by the connection table, which sends a close back here.
 */
#include "JTNet/QT/LostCommsReceiver.h"

#include "JTNet/Core/Trace.h"
#include "JTNet/QT/NetworkConnection.h"

#include <QMutexLocker>
#include <QTimer>
#include <string>

cLostCommsReceiverWorker::cLostCommsReceiverWorker(int periodMs) : mPeriodMs(periodMs) {}

void cLostCommsReceiverWorker::InitOnThread()
{
    // Made here and not in the constructor, because a QTimer must be started on the thread it
    // belongs to.
    mTimer = new QTimer(this);
    connect(mTimer, &QTimer::timeout, this, &cLostCommsReceiverWorker::TimerFired);
    mTimer->start(mPeriodMs);
}

void cLostCommsReceiverWorker::SetReportLostComms(UWORD ConnectionId, bool report)
{
    if (!IsValidConnectionId(ConnectionId))
        return;
    QMutexLocker lock(&mReportMutex);
    mEntries[ConnectionId - 1].mReportLostComms = report ? 1 : 0;
}

bool cLostCommsReceiverWorker::GetReportLostComms(UWORD ConnectionId)
{
    if (!IsValidConnectionId(ConnectionId))
        return false;
    QMutexLocker lock(&mReportMutex);
    return mEntries[ConnectionId - 1].mReportLostComms != 0;
}

void cLostCommsReceiverWorker::ReceivedMessageSlot(UWORD LocalConnectionId)
{
    if (!IsValidConnectionId(LocalConnectionId))
        return;
    sEntry &entry = mEntries[LocalConnectionId - 1];
    // A keep-alive still queued when its link closed or expired finds 0 and must not start the
    // watch again.
    if (entry.mTTL != 0)
        entry.mTTL = TTL_START;
}

void cLostCommsReceiverWorker::NewUDPConnectionSlot(UWORD ConnectionId)
{
    if (!IsValidConnectionId(ConnectionId))
        return;
    sEntry &entry = mEntries[ConnectionId - 1];
    if (entry.mTTL != 0)
    {
        ERR_TRACE("Lost Comms Receiver Unit Already in Use, ConnectionId %d", ConnectionId);
        return;
    }
    entry.mTTL = TTL_START;
    QMutexLocker lock(&mReportMutex);
    // Back to reporting, so a link does not inherit the choice made for an earlier one with the
    // same id.
    entry.mReportLostComms = 1;
}

void cLostCommsReceiverWorker::ConnectionClosedSlot(UWORD ConnectionId)
{
    if (IsValidConnectionId(ConnectionId))
        mEntries[ConnectionId - 1].mTTL = 0;
}

void cLostCommsReceiverWorker::TimerFired()
{
    AgeTTL();
}

void cLostCommsReceiverWorker::AgeTTL()
{
    for (UWORD index = 0; index < MAX_NUMBER_OF_CONNECTIONS; ++index)
    {
        sEntry &entry = mEntries[index];
        if (entry.mTTL == 0)
            continue;
        const UWORD id = UWORD(index + 1);
        --entry.mTTL;
        // With no keep-alive a TTL of 30 is 25 after five passes, which is below 26 and warns
        // once, and 0 after thirty. A keep-alive in between refills it to 30; the next pass makes
        // it 29 and takes the warning back.
        if (!entry.mLowTTLWarned && entry.mTTL < TTL_LOW_WARNING)
        {
            entry.mLowTTLWarned = 1;
            emit UnitLowTTLWarning(id, true);
        }
        else if (entry.mLowTTLWarned && entry.mTTL >= TTL_LOW_WARNING)
        {
            entry.mLowTTLWarned = 0;
            emit UnitLowTTLWarning(id, false);
        }
        if (entry.mTTL == 0)
        {
            // Logged before the drop, since the description comes from the table's controller,
            // which the drop deletes.
            LogLostComms(index);
            if (cNetworkConnection *table = cNetworkConnection::Existing())
                table->LostCommsForConnectionID(id);
        }
    }
}

void cLostCommsReceiverWorker::LogLostComms(UWORD index)
{
    if (index >= MAX_NUMBER_OF_CONNECTIONS || !GetReportLostComms(UWORD(index + 1)))
        return;
    std::string description;
    if (cNetworkConnection *table = cNetworkConnection::Existing())
        description = table->GetHostStringFromConnectionID(UWORD(index + 1));
    const std::string text = "Communication lost to unit - " + description;
    HISTORY_TRACE("%s", text.c_str());
}

cLostCommsReceiverController::cLostCommsReceiverController(int periodMs)
    : cThreadController(QThread::LowestPriority), mWorker(new cLostCommsReceiverWorker(periodMs))
{
    // Connected before the thread starts, and queued so that the slots run where the TTLs live.
    connect(this, &cLostCommsReceiverController::ReceivedMessageSignal, mWorker,
            &cLostCommsReceiverWorker::ReceivedMessageSlot, Qt::QueuedConnection);
    connect(this, &cLostCommsReceiverController::NewUDPConnectionSignal, mWorker,
            &cLostCommsReceiverWorker::NewUDPConnectionSlot, Qt::QueuedConnection);
    connect(this, &cLostCommsReceiverController::ConnectionClosedSignal, mWorker,
            &cLostCommsReceiverWorker::ConnectionClosedSlot, Qt::QueuedConnection);
    connect(mWorker, &cLostCommsReceiverWorker::UnitLowTTLWarning, this,
            &cLostCommsReceiverController::UnitLowTTLWarning, Qt::DirectConnection);
    SetThreadWorkerAndStartThread(mWorker);
}

// The worker passes its warnings on through this controller's signal, on
// the worker's thread. The thread ends here, while the controller is still
// whole: ended in the base's destructor, a warning of the last ageing pass
// would reach a controller that is one no longer.
cLostCommsReceiverController::~cLostCommsReceiverController()
{
    mThread.quit();
    mThread.wait();
}

void cLostCommsReceiverController::SetReportLostComms(UWORD ConnectionId, bool report)
{
    // A direct call on the caller's thread; the worker's mutex covers it.
    mWorker->SetReportLostComms(ConnectionId, report);
}

bool cLostCommsReceiverController::GetReportLostComms(UWORD ConnectionId)
{
    return mWorker->GetReportLostComms(ConnectionId);
}
