// A process-wide stop-watch for ad-hoc timing printouts on stdout. It counts
// from the start time taken while the program loads (sTimingDiagnosticsStart),
// so an elapsed time is the time since start-up until a reset moves it.
#pragma once

#include "Constants/ModuleConstants.h"

#include <QtGlobal>

class cTimingDiagnostics : public sTimingDiagnosticsStart
{
public:
    // Start = now - offset (ms since the epoch); returns the new start.
    static qint64 ResetStartTime(qint64 offsetMs);
    static qint64 GetTimeFromStartTime();
    // "Elapsed = <ms>ms\t(<text>:<number>)"
    static void LogElapsedTime(const char *text, int number);
};
