/*
 * Loads images on demand into a map guarded by one mutex.
 */
#include "QVTQtGUIComponents/ResourceImageCache.h"

#include "JTNet/Core/Trace.h"

#include <QMutexLocker>

QImage cResourceImageCache::Get(const QString &path)
{
    QMutexLocker lock(&mMutex);
    QImage &image = mImages[path];
    if (image.isNull())
    {
        image.load(path);
        if (image.isNull())
            ERR_TRACE("Cannot load image %s", qPrintable(path));
    }
    // The copy is made before the locker releases the mutex.
    return image;
}
