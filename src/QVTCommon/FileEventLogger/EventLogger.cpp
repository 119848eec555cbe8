#include "QVTCommon/FileEventLogger/EventLogger.h"

#include <QDebug>
#include <atomic>

namespace
{
std::atomic<cEventLogger *> gEventLogger{nullptr};
}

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
}
