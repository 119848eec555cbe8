/*
 * Reports from any thread are stamped with the time and put in mWaitingEvents; the logger thread
 * then numbers them, adds them to mEvents and announces each with EventOccurred. Requests such as
 * clearing or archiving travel as signals that InitOnThread connects to slots of this same object,
 * so the slots use mEvents without a lock. A request can therefore reach its slot only after
 * InitOnThread has run, and WaitForStartUp lets a caller wait until a concrete logger has called
 * CompleteStartUp.
 */
#include "QVTCommon/FileEventLogger/BaseEventLogger.h"

#include "QVTCommon/ApplicationBase/DateTimeInterface.h"
#include "QVTCommon/FileEventLogger/FileEventLogger.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"

#include <QDir>

#include <QDateTime>
#include <QMutexLocker>
#include <atomic>

namespace
{
std::atomic<cBaseEventLogger *> gBaseEventLogger{nullptr};

// A date source that itself traces would report back into the logger on
// the same thread; the inner report then takes the computer's clock.
thread_local bool tInsideDateTimeSource = false;
} // namespace

cBaseEventLogger::cBaseEventLogger()
{
    RegisterTraceEventMetaTypes();
    mEvents.reserve(MAX_EVENT_LIST_LENGTH);
}

cBaseEventLogger::~cBaseEventLogger()
{
    // A logger deleted while still published would leave a dangling pointer.
    cBaseEventLogger *self = this;
    // The exchange clears the pointer only if it still names this logger, so a successor already
    // published stays in place. A failed exchange overwrites self, hence the local copy.
    gBaseEventLogger.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

cBaseEventLogger *cBaseEventLogger::CreateEventLogger()
{
    const sServicePaths paths = GetServicePaths();
    return new cFileEventLogger(QDir(paths.mEventLogDirectory), paths.mEventLogFileName,
                                QDir(paths.mEventExportDirectory));
}

cBaseEventLogger *cBaseEventLogger::BaseEventLoggerInstance()
{
    return gBaseEventLogger.load(std::memory_order_acquire);
}

void cBaseEventLogger::SetBaseEventLoggerInstance(cBaseEventLogger *logger)
{
    gBaseEventLogger.store(logger, std::memory_order_release);
}

void cBaseEventLogger::EventLoggerReportEvent(const char *text)
{
    AddEvent(text, EventLogger::EVENT_LOG_EVENT, -1);
}

void cBaseEventLogger::EventLoggerReportHistory(const char *text)
{
    AddEvent(text, EventLogger::EVENT_LOG_HISTORY, -1);
}

void cBaseEventLogger::EventLoggerReportNotification(const char *text)
{
    AddEvent(text, EventLogger::EVENT_LOG_NOTIFICATION, -1);
}

void cBaseEventLogger::EventLoggerReportErrorEvent(const char *text)
{
    AddEvent(text, EventLogger::EVENT_LOG_ERROR, -1);
}

void cBaseEventLogger::EventLoggerReportExplicitErrorEvent(const char *text)
{
    AddEvent(text, EventLogger::EVENT_LOG_EXPLICIT_ERROR, -1);
}

// The time is read on the calling thread before the entry is queued, so two threads can queue in a
// different order than their times; sequence numbers follow the queue.
void cBaseEventLogger::AddEvent(const char *text, EventLogger::eEventLogLevel level, int value)
{
    sTraceEvent event;
    event.mTime = CurrentTime();
    event.SetText(text);
    event.mLevel = level;
    event.mValue = value;
    event.mSequenceNumber = 0; // numbered on arrival at the logger thread
    // One wake-up for however many entries wait, so a flood of reports
    // neither grows the logger thread's event queue nor its memory.
    if (mWaitingEvents.Push(event))
        emit EventsWaiting();
}

QDateTime cBaseEventLogger::CurrentTime()
{
    if (!tInsideDateTimeSource)
    {
        // The lock is held through GetDateTime, which is what makes SetDateTimeSource wait until
        // the old source is out of use. Being recursive, it also lets a source call
        // SetDateTimeSource from inside GetDateTime without a deadlock.
        QMutexLocker lock(&mDateTimeSourceMutex);
        if (mDateTimeSource)
        {
            tInsideDateTimeSource = true;
            const QDateTime time = mDateTimeSource->GetDateTime();
            tInsideDateTimeSource = false;
            return time;
        }
    }
    return QDateTime::currentDateTime();
}

void cBaseEventLogger::SetDateTimeSource(cDateTimeInterface *source)
{
    QMutexLocker lock(&mDateTimeSourceMutex);
    mDateTimeSource = source;
}

void cBaseEventLogger::RequestPriorEventList(UWORD connection, UWORD handle, UWORD method)
{
    emit RequestPriorEventListSignal(connection, handle, method);
}

void cBaseEventLogger::PermanentlyRemoveAllLogs()
{
    emit PermanentlyRemoveAllLogsSignal();
}

void cBaseEventLogger::CopyEventLogs()
{
    emit CopyEventLogsSignal();
}

void cBaseEventLogger::ArchiveEventLogs(const char *archivePath)
{
    emit ArchiveEventLogsSignal(archivePath ? QString::fromUtf8(archivePath) : QString());
}

void cBaseEventLogger::RequestEventLogTransfer(UWORD connection, UWORD handle)
{
    emit RequestEventLogTransferSignal(connection, handle);
}

void cBaseEventLogger::InitOnThread()
{
    // Queued even for signals emitted on the logger thread itself: a trace made while an entry is
    // being filed waits for the event loop instead of re-entering the list code.
    connect(this, &cBaseEventLogger::EventsWaiting, this, &cBaseEventLogger::TakeWaitingEvents, Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::PermanentlyRemoveAllLogsSignal, this,
            &cBaseEventLogger::PermanentlyRemoveAllLogsSlot, Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::CopyEventLogsSignal, this, &cBaseEventLogger::CopyEventLogsSlot,
            Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::ArchiveEventLogsSignal, this, &cBaseEventLogger::ArchiveEventLogsSlot,
            Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::RequestPriorEventListSignal, this, &cBaseEventLogger::RequestPriorEventListSlot,
            Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::RequestEventLogTransferSignal, this,
            &cBaseEventLogger::RequestTransferEventLogsSlot, Qt::QueuedConnection);
    mTimerId = startTimer(1000, Qt::CoarseTimer);
    // Entries reported before the connection existed woke no one: they are
    // taken once this start-up has returned, before any later one.
    QMetaObject::invokeMethod(this, &cBaseEventLogger::TakeWaitingEvents, Qt::QueuedConnection);
}

void cBaseEventLogger::CompleteStartUp()
{
    QMutexLocker lock(&mInitMutex);
    mInitComplete = true;
    mInitCondition.wakeAll();
}

void cBaseEventLogger::WaitForStartUp()
{
    // The flag is checked again after each wake-up, since a condition can wake without cause; a
    // caller arriving after start-up returns at once. On the logger thread itself, waiting before
    // start-up ends would block forever.
    QMutexLocker lock(&mInitMutex);
    while (!mInitComplete)
        mInitCondition.wait(&mInitMutex);
}

bool cBaseEventLogger::IsStartUpComplete()
{
    QMutexLocker lock(&mInitMutex);
    return mInitComplete;
}

void cBaseEventLogger::TakeWaitingEvents()
{
    // One take must empty the queue, because Push asks for a wake-up only when it finds the queue
    // empty. After an overflow there are 4000 entries plus the dropped entry, so 4001 are
    // requested; taking 4000 would leave one behind, and later reports would wake no one.
    const QList<sTraceEvent> waiting = mWaitingEvents.Take(mWaitingEvents.Capacity() + 1);
    for (const sTraceEvent &event : waiting)
        AddEventSlot(event);
}

void cBaseEventLogger::AddEventSlot(sTraceEvent event)
{
    event.mSequenceNumber = mNextSequenceNumber++;
    InsertEventToList(event);
    // Set after the insert, because an override may flush a full list there and clear the flag
    // while the new entry is still unwritten.
    mEventsPending = true;
    emit EventOccurred(event);
}

void cBaseEventLogger::InsertEventToList(const sTraceEvent &event)
{
    while (mEvents.size() >= MAX_EVENT_LIST_LENGTH)
        mEvents.removeFirst();
    mEvents.append(event);
}

void cBaseEventLogger::RequestPriorEventListSlot(UWORD connection, UWORD handle, UWORD method)
{
    emit SendPriorEventList(mEvents, connection, handle, method);
}

void cBaseEventLogger::PermanentlyRemoveAllLogsSlot()
{
    mEvents.clear();
    mEventsPending = false;
    emit EventLogsCleared();
}

void cBaseEventLogger::CopyEventLogsSlot()
{
}

// This class has no files to pack, so the request is answered with false; a transfer request
// likewise gets an empty list.
void cBaseEventLogger::ArchiveEventLogsSlot(QString)
{
    emit EventLogsArchived(false);
}

void cBaseEventLogger::RequestTransferEventLogsSlot(UWORD connection, UWORD handle)
{
    emit RequestFileTransfer(QStringList(), connection, handle);
}
