// An event log for tests: installed as the process's logger while it
// lives, it keeps the texts of the events reported to it (the core's traces
// reach it too, as notifications and errors, and are kept apart).
#pragma once

#include "QVTCommon/FileEventLogger/EventLogger.h"

#include <mutex>
#include <string>
#include <vector>

class cRecordingEventLogger : public cEventLogger
{
public:
    cRecordingEventLogger() { cEventLogger::SetInstance(this); }
    ~cRecordingEventLogger() override { cEventLogger::SetInstance(nullptr); }
    cRecordingEventLogger(const cRecordingEventLogger &) = delete;
    cRecordingEventLogger &operator=(const cRecordingEventLogger &) = delete;

    void EventLoggerReportEvent(const char *text) override { Keep(mEvents, text); }
    void EventLoggerReportNotification(const char *text) override { Keep(mOthers, text); }
    void EventLoggerReportErrorEvent(const char *text) override { Keep(mOthers, text); }
    void EventLoggerReportExplicitErrorEvent(const char *text) override { Keep(mOthers, text); }
    void EventLoggerReportHistory(const char *text) override { Keep(mOthers, text); }
    void PermanentlyRemoveAllLogs() override {}
    void CopyEventLogs() override {}
    void ArchiveEventLogs(const char *) override {}

    // The level-3 events, in the order reported.
    std::vector<std::string> Events() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mEvents;
    }

private:
    void Keep(std::vector<std::string> &into, const char *text)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        into.emplace_back(text != nullptr ? text : "");
    }

    mutable std::mutex mMutex;
    std::vector<std::string> mEvents;
    std::vector<std::string> mOthers;
};
