/*
 * Keeps one busy flag for the user interface, fed by the manager's reports, by manual-busy
 * messages and by local calls. The message handlers store the manager's state and emit signals;
 * the slots connected in the constructor then change the flag and run the single exit timer on the
 * thread that owns this object. PrivateSetSystemBusy and ExitBusyTimeout are the two places that
 * write the flag, and neither clears it while the manager is busy.
 */
#include "QVTCommon/TouchScreen/UIManagers/SystemBusyStatusClient.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SystemBusyStatusProtocol.h"

#include <QMutexLocker>
#include <QTimer>

namespace SystemBusyStatusClientDetail
{
constexpr int REPORT_HEADER_LENGTH = 2;
constexpr int RECORD_LENGTH = 3;
constexpr int MANUAL_BUSY_LENGTH = 2;
} // namespace SystemBusyStatusClientDetail

cSystemBusyStatusClient::cSystemBusyStatusClient(QObject *parent, const char *name)
    : QObject(parent), cNetObject(name, NUMBER_OF_PARAMETERS, false, false), mExitTimer(new QTimer(this))
{
    mExitTimer->setSingleShot(true);
    connect(mExitTimer, &QTimer::timeout, this, &cSystemBusyStatusClient::ExitBusyTimeout);
    // The object signals itself so that these calls change threads: emitted on another thread, the
    // signal is queued to the thread this object lives on, the only one that may touch the timer.
    connect(this, &cSystemBusyStatusClient::StopTimer, this, &cSystemBusyStatusClient::StopExitBusyTimer);
    connect(this, &cSystemBusyStatusClient::StartTimer, this, &cSystemBusyStatusClient::StartExitBusyTimer);
    connect(this, &cSystemBusyStatusClient::SetBusy, this, &cSystemBusyStatusClient::PrivateSetSystemBusy);
}

cSystemBusyStatusClient::~cSystemBusyStatusClient() = default;

void cSystemBusyStatusClient::CreateAssignments(const char *rackPrefix)
{
    namespace P = SystemBusyStatusProtocol;
    const std::string manager = std::string(rackPrefix != nullptr ? rackPrefix : "") + P::MANAGER_NAME;
    RequestParameterLink(manager, P::P_BUSY_LIST, GetName(), P_BUSY_REPORT, true, false);
    RequestParameterLink(manager, P::P_MANUAL_BUSY, GetName(), P_MANUAL_BUSY, false, true);
}

QList<sSystemBusyRecord> cSystemBusyStatusClient::GetBusyRecords() const
{
    QMutexLocker lock(&mRecordsMutex);
    return mRecords;
}

void cSystemBusyStatusClient::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case P_BUSY_REPORT: SystemBuilderBusyUpdated(message); break;
    case P_MANUAL_BUSY: ManualBusyReceived(message); break;
    default: cNetObject::EntrypointMessage(message); break;
    }
}

void cSystemBusyStatusClient::SystemBuilderBusyUpdated(const cJTNetMessage &message)
{
    using namespace SystemBusyStatusClientDetail;
    const int length = message.GetLength();
    if (length < REPORT_HEADER_LENGTH)
    {
        ERR_TRACE("Busy report of %d bytes dropped", length);
        return;
    }
    const int records = message.GetDataBufferUBYTE(0);
    // The count in the first byte is checked against the real length before any record is read: 3
    // records need 2 + 3 * 3 = 11 bytes. Extra bytes are ignored.
    if (length < REPORT_HEADER_LENGTH + RECORD_LENGTH * records)
    {
        ERR_TRACE("Busy report of %d bytes for %d records dropped", length, records);
        return;
    }
    const bool managerBusy = message.GetDataBufferUBYTE(1) != 0;
    {
        QList<sSystemBusyRecord> received;
        received.reserve(records);
        for (int record = 0; record < records; ++record)
        {
            const int offset = REPORT_HEADER_LENGTH + RECORD_LENGTH * record;
            received.append(sSystemBusyRecord{message.GetDataBufferUBYTE(offset),
                                              message.GetDataBufferUBYTE(offset + 1),
                                              message.GetDataBufferUBYTE(offset + 2)});
        }
        // The list is built before the lock is taken and only swapped under it, so a reader waits
        // briefly. The old list is freed after the lock is released.
        QMutexLocker lock(&mRecordsMutex);
        mRecords.swap(received);
    }
    if (managerBusy != mManagerBusy.load(std::memory_order_acquire))
    {
        // Stored before the signals go out, because the slots read the manager's state again when
        // they run.
        mManagerBusy.store(managerBusy, std::memory_order_release);
        const bool systemBusy = IsSystemBusy();
        // Manager busy and already shown: only the running exit timer has to stop. Manager busy
        // but not shown: enter the state. Manager finished while shown: start the hold-off.
        // Finished and not shown: the last call just stops a leftover timer.
        if (managerBusy && systemBusy)
            emit StopTimer();
        else if (managerBusy)
            emit SetBusy(true, true);
        else if (systemBusy)
            emit StartTimer();
        else
            emit SetBusy(false, true);
    }
    // Sent for each accepted report, even with the manager's flag unchanged, since the records may
    // differ.
    emit SystemBusyStatesUpdated();
}

void cSystemBusyStatusClient::ManualBusyReceived(const cJTNetMessage &message)
{
    if (message.GetLength() < SystemBusyStatusClientDetail::MANUAL_BUSY_LENGTH)
    {
        ERR_TRACE("Manual busy message of %d bytes dropped", int(message.GetLength()));
        return;
    }
    // Another user interface declared the system busy.
    emit SetBusy(message.GetDataBufferUWORD(0) != 0, false);
    emit ManualEnterBusy();
}

void cSystemBusyStatusClient::SetSystemBusy(bool SystemBusy)
{
    // The local flag changes first, so the indication does not wait for the network. Only entering
    // is published; leaving stays local.
    PrivateSetSystemBusy(SystemBusy, false);
    if (!SystemBusy)
        return;
    cJTNetMessage message(SystemBusyStatusClientDetail::MANUAL_BUSY_LENGTH);
    message.SetLength(SystemBusyStatusClientDetail::MANUAL_BUSY_LENGTH);
    message.SetDataBufferUWORD(MANUAL_BUSY_TICKS, 0);
    // Taken after the local change, so slots connected to SystemBusyChanged do not run under this
    // lock.
    cSyscallPollLocker lock;
    Publish(P_MANUAL_BUSY, message);
}

void cSystemBusyStatusClient::PrivateSetSystemBusy(bool SystemBusy, bool Internal)
{
    // Read once, since the dispatch thread can change it while this method runs and all branches
    // should work from the same answer.
    const bool managerBusy = IsManagerBusy();
    if (SystemBusy == IsSystemBusy())
    {
        mExitTimer->stop();
        // Busy again without the manager holding it: the fallback starts
        // over, so that a manager that never answers cannot leave the
        // indication on for good.
        if (SystemBusy && !Internal && !managerBusy)
            mExitTimer->start(EXIT_BUSY_FALLBACK_MS);
        return;
    }
    if (SystemBusy)
    {
        mSystemBusy.store(true, std::memory_order_release);
        emit SystemBusyChanged(true);
        // An internal call can find the manager no longer busy if its state ended before the
        // queued call ran; the one-second hold-off then applies. A manual entry gets the five
        // seconds.
        if (!managerBusy)
            mExitTimer->start(Internal ? EXIT_BUSY_MS : EXIT_BUSY_FALLBACK_MS);
        return;
    }
    // A request to leave is ignored while the manager is busy; its own final report starts the
    // exit.
    if (managerBusy)
        return;
    mExitTimer->stop();
    mSystemBusy.store(false, std::memory_order_release);
    emit SystemBusyChanged(false);
}

void cSystemBusyStatusClient::ExitBusyTimeout()
{
    mExitTimer->stop();
    // Checked again because the manager may have become busy while its StopTimer was still waiting
    // in the queue.
    if (!IsManagerBusy() && IsSystemBusy())
    {
        mSystemBusy.store(false, std::memory_order_release);
        emit SystemBusyChanged(false);
    }
}

void cSystemBusyStatusClient::StopExitBusyTimer()
{
    mExitTimer->stop();
}

void cSystemBusyStatusClient::StartExitBusyTimer()
{
    // A timer that is already running keeps its remaining time and is not restarted.
    if (IsSystemBusy() && !mExitTimer->isActive())
        mExitTimer->start(EXIT_BUSY_MS);
}
