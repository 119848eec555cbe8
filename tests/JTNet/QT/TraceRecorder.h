// Records what reaches the event log, from any thread, for the duration of
// a test.
#pragma once

#include "QVTCommon/FileEventLogger/EventLogger.h"

#include <QMutex>
#include <QMutexLocker>
#include <string>
#include <vector>

// Stands in as the process's event logger while it lives: the constructor installs the object and
// the destructor leaves no logger installed. The reporting overrides all feed Add, which copies
// the text under the mutex, so any thread may report while a test calls Count. Kinds of report are
// not told apart, and the calls that remove, copy or archive logs leave the entries alone.
class cTraceRecorder : public cEventLogger
{
public:
    cTraceRecorder() { cEventLogger::SetInstance(this); }
    ~cTraceRecorder() override { cEventLogger::SetInstance(nullptr); }

    void EventLoggerReportEvent(const char *text) override { Add(text); }
    void EventLoggerReportNotification(const char *text) override { Add(text); }
    void EventLoggerReportErrorEvent(const char *text) override { Add(text); }
    void EventLoggerReportExplicitErrorEvent(const char *text) override { Add(text); }
    void EventLoggerReportHistory(const char *text) override { Add(text); }
    void PermanentlyRemoveAllLogs() override {}
    void CopyEventLogs() override {}
    void ArchiveEventLogs(const char *) override {}

    // How many entries contain the text.
    int Count(const std::string &part)
    {
        // An entry counts once however often it contains the text, and an empty text matches every
        // entry.
        QMutexLocker lock(&mMutex);
        int count = 0;
        for (const std::string &entry : mEntries)
            count += entry.find(part) != std::string::npos ? 1 : 0;
        return count;
    }

private:
    void Add(const char *text)
    {
        QMutexLocker lock(&mMutex);
        mEntries.emplace_back(text);
    }
    QMutex mMutex;
    std::vector<std::string> mEntries;
};
