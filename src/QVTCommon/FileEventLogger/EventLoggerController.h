// Owns the event logger's thread. Program entry creates it first of all
// services and keeps it until the end; destroying it withdraws the
// process-wide logger, then stops the thread (which deletes the logger).
#pragma once

#include "Common/Qt/ThreadController.h"

class cBaseEventLogger;

class cEventLoggerController : public cThreadController
{
    Q_OBJECT
public:
    // Creates the logger and its thread and blocks until the logger has
    // finished its start-up. Call on the main thread after the Qt
    // application object exists.
    static cEventLoggerController *InitEventLogger();
    // The same with a logger of the caller's (tests keep logs in memory).
    static cEventLoggerController *InitEventLogger(cBaseEventLogger *logger);

    // Takes `logger` (parentless, not yet started), publishes it as the
    // process-wide logger and starts its thread. Does not wait.
    explicit cEventLoggerController(cBaseEventLogger *logger);
    ~cEventLoggerController() override;

    cBaseEventLogger *GetEventLogger() const { return mEventLogger; }

private:
    cBaseEventLogger *mEventLogger;
};
