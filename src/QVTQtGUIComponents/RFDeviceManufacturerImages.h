// The wireless device makers' wordmarks of the RF device pages: the Shure
// logo, the Sennheiser logo and a white Sennheiser logo for dark tiles.
// Each is read on its first use and kept; one that does not load stays null
// and is read again on the next call. The UI manager holder owns the one
// instance with its other image caches. GUI thread.
#pragma once

#include <QImage>
#include <QObject>

class cRFDeviceManufacturerImages : public QObject
{
    Q_OBJECT
public:
    cRFDeviceManufacturerImages();
    ~cRFDeviceManufacturerImages() override;

    static const char SHURE_LOGO_PATH[];
    static const char SENNHEISER_LOGO_PATH[];

    QImage GetShureLogo();
    QImage GetSennheiserLogo();
    // The Sennheiser logo with its colour channels inverted and its alpha
    // kept: the dark wordmark turns white.
    QImage GetSennheiserLogoWhite();

    // The store of the UI manager holder, or nullptr without one.
    static cRFDeviceManufacturerImages *Held();

private:
    QImage mShureLogo;
    QImage mSennheiserLogo;
    QImage mSennheiserLogoWhite;
};
