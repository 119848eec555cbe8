/*
 * Answers requests at once, ignoring id and requested size: the image is null and the reported
 * size is QSize(), which is invalid (-1 by -1) rather than zero. A null size pointer is accepted.
 */
#include "QVTQtGUIComponents/QMLProcessingImageProviders.h"

cQMLFXImageProvider::cQMLFXImageProvider()
    : QQuickImageProvider(QQmlImageProviderBase::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
{
}

QImage cQMLFXImageProvider::requestImage(const QString &, QSize *size, const QSize &)
{
    if (size != nullptr)
        *size = QSize();
    return QImage();
}

cQMLProcessingImageProvider::cQMLProcessingImageProvider()
    : QQuickImageProvider(QQmlImageProviderBase::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
{
}

QImage cQMLProcessingImageProvider::requestImage(const QString &, QSize *size, const QSize &)
{
    if (size != nullptr)
        *size = QSize();
    return QImage();
}
