#include "Common/Misc/MonotonicClock.h"

#include <QElapsedTimer>

qint64 MonotonicMs()
{
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}
