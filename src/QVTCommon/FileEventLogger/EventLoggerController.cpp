#include "QVTCommon/FileEventLogger/EventLoggerController.h"

#include "QVTCommon/FileEventLogger/BaseEventLogger.h"

cEventLoggerController *cEventLoggerController::InitEventLogger()
{
    return InitEventLogger(cBaseEventLogger::CreateEventLogger());
}

cEventLoggerController *cEventLoggerController::InitEventLogger(cBaseEventLogger *logger)
{
    auto *controller = new cEventLoggerController(logger);
    controller->mEventLogger->WaitForStartUp();
    return controller;
}

cEventLoggerController::cEventLoggerController(cBaseEventLogger *logger)
    : cThreadController(QThread::NormalPriority), mEventLogger(logger)
{
    // Published before the thread starts, so every trace from here on is
    // queued for the logger thread.
    cBaseEventLogger::SetBaseEventLoggerInstance(mEventLogger);
    cEventLogger::SetInstance(mEventLogger);
    SetThreadWorkerAndStartThread(mEventLogger);
}

cEventLoggerController::~cEventLoggerController()
{
    // Withdrawn before the thread ends: reports made from now on go to the
    // debug output instead of a logger that is about to be deleted.
    if (cEventLogger::Instance() == mEventLogger)
        cEventLogger::SetInstance(nullptr);
    if (cBaseEventLogger::BaseEventLoggerInstance() == mEventLogger)
        cBaseEventLogger::SetBaseEventLoggerInstance(nullptr);
}
