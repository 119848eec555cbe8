// Images of the program's resources, read on first use and kept: the image
// caches of the processing and FX screens share this. A lookup takes the
// cache's lock, since the QML engine's image-loading thread asks for logos
// while the screens ask on the GUI thread. An image whose file did not load
// stays null and is read again on the next call.
#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>

class cResourceImageCache
{
public:
    // Any thread; a shared copy of the image at `path`.
    QImage Get(const QString &path);

private:
    QMutex mMutex;
    QHash<QString, QImage> mImages;
};
