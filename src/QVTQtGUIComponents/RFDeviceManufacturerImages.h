// The wireless device makers' name plates of the RF device pages, under
// ":/RFDevices/": each read on its first use and kept. The UI manager holder
// owns the one instance with its other image caches. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ResourceImageCache.h"

#include <QImage>
#include <QObject>

class cRFDeviceManufacturerImages : public QObject
{
    Q_OBJECT
public:
    cRFDeviceManufacturerImages();
    ~cRFDeviceManufacturerImages() override;

    QImage GetShureLogo();
    QImage GetSennheiserLogo();
    // The name alone in white, for dark tiles.
    QImage GetSennheiserLogoWhite();

    // The store of the UI manager holder, or nullptr without one.
    static cRFDeviceManufacturerImages *Held();

private:
    cResourceImageCache mImages;
};
