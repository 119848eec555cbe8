#include "QVTQtGUIComponents/RFDeviceManufacturerImages.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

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
    return mImages.Get(QStringLiteral(":/RFDevices/Shure_Logo.svg"));
}

QImage cRFDeviceManufacturerImages::GetSennheiserLogo()
{
    return mImages.Get(QStringLiteral(":/RFDevices/Sennheiser_Logo.svg"));
}

QImage cRFDeviceManufacturerImages::GetSennheiserLogoWhite()
{
    return mImages.Get(QStringLiteral(":/RFDevices/Sennheiser_Logo_White.svg"));
}
