#include "QVTCommon/FileEventLogger/EventLogger.h"

#include "JTNet/Core/TraceSink.h"

#include <QDebug>
#include <atomic>

namespace
{
std::atomic<cEventLogger *> gEventLogger{nullptr};

// Files the core's traces with whichever logger is installed at the time.
void FileTraceWithEventLogger(eTraceSinkLevel level, const char *text)
{
    cEventLogger *logger = cEventLogger::Instance();
    if (!logger)
    {
        qDebug().noquote() << text;
        return;
    }
    switch (level)
    {
    case eTraceSinkLevel::ERROR:
        logger->EventLoggerReportErrorEvent(text);
        break;
    case eTraceSinkLevel::NOTIFICATION:
        logger->EventLoggerReportNotification(text);
        break;
    case eTraceSinkLevel::HISTORY:
        logger->EventLoggerReportHistory(text);
        break;
    case eTraceSinkLevel::EVENT:
        logger->EventLoggerReportEvent(text);
        break;
    }
}
} // namespace

cEventLogger *cEventLogger::Instance()
{
    cEventLogger *logger = gEventLogger.load(std::memory_order_acquire);
    if (!logger)
        qDebug() << "Event Logger has not been created yet!";
    return logger;
}

void cEventLogger::SetInstance(cEventLogger *logger)
{
    gEventLogger.store(logger, std::memory_order_release);
    // Once any logger has been published the core's traces go through the
    // logger slot, which reports a missing logger as before.
    SetTraceSink(FileTraceWithEventLogger);
}
