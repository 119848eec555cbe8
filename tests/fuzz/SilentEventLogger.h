// An event logger that keeps nothing: installed by the fuzz targets, so that
// the traces of rejected input cost no more than the parser's own work.
#pragma once

#include "QVTCommon/FileEventLogger/EventLogger.h"

#include <cstdio>

class cSilentEventLogger : public cEventLogger
{
public:
    void EventLoggerReportEvent(const char *) override {}
    void EventLoggerReportNotification(const char *) override {}
    void EventLoggerReportErrorEvent(const char *) override {}
    void EventLoggerReportExplicitErrorEvent(const char *) override {}
    void EventLoggerReportHistory(const char *) override {}
    void PermanentlyRemoveAllLogs() override {}
    void CopyEventLogs() override {}
    void ArchiveEventLogs(const char *) override {}

    // Installs one for the life of the process and sends the printed trace
    // lines nowhere.
    static void Install()
    {
        static cSilentEventLogger logger;
        cEventLogger::SetInstance(&logger);
        if (!freopen("/dev/null", "w", stdout))
            return;
    }
};
