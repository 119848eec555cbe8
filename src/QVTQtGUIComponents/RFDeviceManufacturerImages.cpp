/*
 * Fills the two logo caches from the resource files on demand and derives the white logo from the
 * plain one in memory, so both Sennheiser pictures come from one file.
 */
#include "QVTQtGUIComponents/RFDeviceManufacturerImages.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

const char cRFDeviceManufacturerImages::SHURE_LOGO_PATH[] = ":/RFDeviceManufacturerLogos/shure_tile_rgb.svg";
const char cRFDeviceManufacturerImages::SENNHEISER_LOGO_PATH[] =
    ":/RFDeviceManufacturerLogos/Sennheiser_Logoline_RGB.svg";

namespace RFDeviceManufacturerImagesDetail
{
// Loads `image` from `path` when it is still null; the format comes from
// the file.
void LoadOnce(QImage &image, const char *path)
{
    if (image.isNull())
        image.load(QString::fromLatin1(path));
}
} // namespace RFDeviceManufacturerImagesDetail

cRFDeviceManufacturerImages::cRFDeviceManufacturerImages() = default;
cRFDeviceManufacturerImages::~cRFDeviceManufacturerImages() = default;

cRFDeviceManufacturerImages *cRFDeviceManufacturerImages::Held()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr
               ? holder->GetHeld<cRFDeviceManufacturerImages>(cUIManagerHolder::HELD_RF_DEVICE_MANUFACTURER_IMAGES)
               : nullptr;
}

QImage cRFDeviceManufacturerImages::GetShureLogo()
{
    RFDeviceManufacturerImagesDetail::LoadOnce(mShureLogo, SHURE_LOGO_PATH);
    // The caller gets a QImage that shares its pixels with the cache; a caller that paints on it
    // gets its own copy.
    return mShureLogo;
}

QImage cRFDeviceManufacturerImages::GetSennheiserLogo()
{
    RFDeviceManufacturerImagesDetail::LoadOnce(mSennheiserLogo, SENNHEISER_LOGO_PATH);
    return mSennheiserLogo;
}

QImage cRFDeviceManufacturerImages::GetSennheiserLogoWhite()
{
    if (mSennheiserLogoWhite.isNull())
    {
        mSennheiserLogoWhite = GetSennheiserLogo();
        // The assignment above only shares pixels; this call detaches first, so mSennheiserLogo
        // stays dark. After a failed load the copy is null, the inversion does nothing and the
        // next call tries again.
        mSennheiserLogoWhite.invertPixels(QImage::InvertRgb);
    }
    return mSennheiserLogoWhite;
}
