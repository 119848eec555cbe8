// The image providers of the effects and processing screens ("fximages",
// "processingimages"). They have no artwork of their own to serve here and
// answer every request with a null image.
#pragma once

#include <QQuickImageProvider>

class cQMLFXImageProvider : public QQuickImageProvider
{
public:
    cQMLFXImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

class cQMLProcessingImageProvider : public QQuickImageProvider
{
public:
    cQMLProcessingImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
