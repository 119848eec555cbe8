// The process-wide event log as every part of the program sees it. The
// application's logger (a worker on a thread of its own) implements it; the
// report calls copy the text and return at once.
#pragma once

class cEventLogger
{
public:
    virtual ~cEventLogger() = default;

    virtual void EventLoggerReportEvent(const char *text) = 0;             // level 3
    virtual void EventLoggerReportNotification(const char *text) = 0;      // level 1
    virtual void EventLoggerReportErrorEvent(const char *text) = 0;        // level 2
    virtual void EventLoggerReportExplicitErrorEvent(const char *text) = 0; // level 4
    virtual void EventLoggerReportHistory(const char *text) = 0;           // level 0
    virtual void PermanentlyRemoveAllLogs() = 0;
    virtual void CopyEventLogs() = 0;
    virtual void ArchiveEventLogs(const char *archivePath) = 0;

    // The installed logger, or null after writing "Event Logger has not been
    // created yet!" to the Qt debug output. Any thread; never blocks.
    static cEventLogger *Instance();

    // Publishes (or, with null, withdraws) the process-wide logger and routes
    // the core's traces to whichever logger is published. Called by the
    // logger's controller before the logger thread starts and after it ends.
    static void SetInstance(cEventLogger *logger);
};
