// The image providers that show the program's cached logos in QML by URL:
// "fximages" serves the FX unit logos, "processingimages" the preamp model
// mini logos and the compressor and gate type logos. Each only turns an
// image id into a call of the UI manager holder's image cache at the time
// of the request; the requested size is ignored. Both are added to every
// QML engine the program builds, and are called on the engine's
// image-loading thread.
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
