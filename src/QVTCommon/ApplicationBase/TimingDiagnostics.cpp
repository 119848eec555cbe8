/*
 * Measures wall-clock milliseconds against one shared start time, so setting the system clock
 * shifts the result.
 */
#include "QVTCommon/ApplicationBase/TimingDiagnostics.h"

#include <QDateTime>
#include <cstdio>

qint64 cTimingDiagnostics::ResetStartTime(qint64 offsetMs)
{
    printf("ResetStartTime\n");
    // An offset of 500 makes the elapsed time begin at 500 ms.
    const qint64 start = QDateTime::currentMSecsSinceEpoch() - offsetMs;
    mStartTime = start;
    return start;
}

qint64 cTimingDiagnostics::GetTimeFromStartTime()
{
    return QDateTime::currentMSecsSinceEpoch() - mStartTime.load();
}

void cTimingDiagnostics::LogElapsedTime(const char *text, int number)
{
    printf("Elapsed = %lldms\t(%s:%d)\n", static_cast<long long>(GetTimeFromStartTime()), text ? text : "", number);
    fflush(stdout);
}
