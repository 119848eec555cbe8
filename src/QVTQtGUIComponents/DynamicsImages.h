// The dynamics screens' images: the multiband dynamics (Kiv6) unit's logo,
// read from the resources on first use and kept. The UI manager holder owns
// the one instance. Any thread.
#pragma once

#include "QVTQtGUIComponents/ResourceImageCache.h"

#include <QObject>

class cDynamicsImages : public QObject
{
    Q_OBJECT
public:
    static const char *const KIV6_LOGO_PATH; // ":/DynamicsImages/Kiv6_logo.png"

    QImage GetKiv6Logo() { return mImages.Get(QString::fromLatin1(KIV6_LOGO_PATH)); }

private:
    cResourceImageCache mImages;
};
