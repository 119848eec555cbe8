/*
 * Keeps one process-wide set of paths behind a mutex; a caller's copy does not change when new
 * paths are set later.
 */
#include "QVTCommon/ApplicationBase/ServicePaths.h"

#include <QMutex>
#include <QMutexLocker>

namespace
{
QMutex gServicePathsMutex;
sServicePaths gServicePaths; // guarded by gServicePathsMutex
} // namespace

void SetServicePaths(const sServicePaths &paths)
{
    QMutexLocker lock(&gServicePathsMutex);
    gServicePaths = paths;
}

sServicePaths GetServicePaths()
{
    QMutexLocker lock(&gServicePathsMutex);
    return gServicePaths;
}
