// The process-wide event log's core: a worker on a thread of its own that
// numbers the entries reported from any thread, keeps the latest 1000 and
// carries out requests one after another. Concrete loggers add storage.
#pragma once

#include "Common/Qt/ThreadWorker.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/FileEventLogger/BoundedEventQueue.h"
#include "QVTCommon/FileEventLogger/EventLogger.h"
#include "QVTCommon/FileEventLogger/TraceEvent.h"

#include <QList>
#include <QMutex>
#include <QRecursiveMutex>
#include <QStringList>
#include <QWaitCondition>

class cDateTimeInterface;

constexpr int MAX_EVENT_LIST_LENGTH = 1000;
// Reports on their way to the logger thread. A thread that reports faster
// than the logger files loses its oldest reports beyond this, in exchange
// for one "N events dropped" entry, instead of growing the process.
constexpr int MAX_WAITING_EVENTS = 4000;

class cBaseEventLogger : public cThreadWorker, public cEventLogger
{
    Q_OBJECT
public:
    cBaseEventLogger();
    ~cBaseEventLogger() override;

    // The logger the program uses: built by the controller.
    static cBaseEventLogger *CreateEventLogger();
    // The process-wide logger, or null. Any thread.
    static cBaseEventLogger *BaseEventLoggerInstance();
    static void SetBaseEventLoggerInstance(cBaseEventLogger *logger);

    // Report operations: any thread, never block on the logger thread. The
    // entry's time is the time of the call.
    void EventLoggerReportEvent(const char *text) override;
    void EventLoggerReportHistory(const char *text) override;
    void EventLoggerReportNotification(const char *text) override;
    void EventLoggerReportErrorEvent(const char *text) override;
    void EventLoggerReportExplicitErrorEvent(const char *text) override;
    void AddEvent(const char *text, EventLogger::eEventLogLevel level, int value);

    // Requests carried to the logger thread; any thread.
    virtual void RequestPriorEventList(UWORD connection, UWORD handle, UWORD method);
    void PermanentlyRemoveAllLogs() override;
    void CopyEventLogs() override;
    void ArchiveEventLogs(const char *archivePath) override;
    virtual void RequestEventLogTransfer(UWORD connection, UWORD handle);

    // Entries take their time from `source` from now on (null: the
    // computer's clock). Blocks while another thread is inside the old
    // source's GetDateTime, so on return the old source may be deleted.
    void SetDateTimeSource(cDateTimeInterface *source);

    // Blocks the caller until the logger thread has finished its start-up.
    void WaitForStartUp();
    bool IsStartUpComplete();

public slots:
    void InitOnThread() override;

signals:
    void EventOccurred(sTraceEvent event);
    void EventLogsCleared();
    void EventLogsCopied();
    void EventLogsArchived(bool archived);
    void SendPriorEventList(QList<sTraceEvent> events, UWORD connection, UWORD handle, UWORD method);
    void RequestFileTransfer(QStringList paths, UWORD connection, UWORD handle);

    // Internal: wake the logger thread for the waiting entries, and carry
    // requests to it.
    void EventsWaiting();
    void PermanentlyRemoveAllLogsSignal();
    void CopyEventLogsSignal();
    void ArchiveEventLogsSignal(QString archivePath);
    void RequestPriorEventListSignal(UWORD connection, UWORD handle, UWORD method);
    void RequestEventLogTransferSignal(UWORD connection, UWORD handle);

protected slots:
    void TakeWaitingEvents();
    void AddEventSlot(sTraceEvent event);
    void RequestPriorEventListSlot(UWORD connection, UWORD handle, UWORD method);
    virtual void PermanentlyRemoveAllLogsSlot();
    virtual void CopyEventLogsSlot();
    virtual void ArchiveEventLogsSlot(QString archivePath);
    virtual void RequestTransferEventLogsSlot(UWORD connection, UWORD handle);

protected:
    // Logger thread only.
    virtual void InsertEventToList(const sTraceEvent &event);
    // The last step of a concrete logger's InitOnThread: releases
    // WaitForStartUp.
    void CompleteStartUp();

    // Logger thread only.
    QList<sTraceEvent> mEvents;
    bool mEventsPending = false;
    int mTimerId = 0;
    int mNextSequenceNumber = 0;

private:
    QDateTime CurrentTime();

    // Filled by every reporting thread, emptied by the logger thread.
    cBoundedEventQueue mWaitingEvents{MAX_WAITING_EVENTS};

    QMutex mInitMutex;
    QWaitCondition mInitCondition;
    bool mInitComplete = false; // guarded by mInitMutex

    QRecursiveMutex mDateTimeSourceMutex;
    cDateTimeInterface *mDateTimeSource = nullptr; // guarded by mDateTimeSourceMutex
};
