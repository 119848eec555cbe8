// A process-wide stop-watch for ad-hoc timing printouts on stdout.
#pragma once

#include <QtGlobal>

class cTimingDiagnostics
{
public:
    // Start = now - offset (ms since the epoch); returns the new start.
    static qint64 ResetStartTime(qint64 offsetMs);
    static qint64 GetTimeFromStartTime();
    // "Elapsed = <ms>ms\t(<text>:<number>)"
    static void LogElapsedTime(const char *text, int number);
};
