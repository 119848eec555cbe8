#include "QVTCommon/ApplicationBase/TimingDiagnostics.h"

#include <QDateTime>
#include <atomic>
#include <cstdio>

namespace
{
std::atomic<qint64> gStartTime{0};
}

qint64 cTimingDiagnostics::ResetStartTime(qint64 offsetMs)
{
    printf("ResetStartTime\n");
    const qint64 start = QDateTime::currentMSecsSinceEpoch() - offsetMs;
    gStartTime = start;
    return start;
}

qint64 cTimingDiagnostics::GetTimeFromStartTime()
{
    return QDateTime::currentMSecsSinceEpoch() - gStartTime.load();
}

void cTimingDiagnostics::LogElapsedTime(const char *text, int number)
{
    printf("Elapsed = %lldms\t(%s:%d)\n", static_cast<long long>(GetTimeFromStartTime()), text ? text : "", number);
    fflush(stdout);
}
