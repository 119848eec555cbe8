/*
 * Holds the table of firmware images for the remote boxes and finds rows in it, by position
 * through Row or by a device's board id and product type through GetFirmware. Several board ids
 * share one image. Both lookups return pointers into the constant table, so callers neither own
 * nor free them.
 */
#include "QVTCommon/StrondFirmware.h"

#include "QVTCommon/StrondDeviceManager.h"
#include "QVTCommon/StrondProductTypes.h"

// The rows' image sizes are read by StrondFirmwareImages.cmake, which
// generates the images: keep one row to a line.
const sAudioRackFirmware cStrondDeviceManager::mAudioRackFirmware[StrondFirmware::NUMBER_OF_ROWS] = {
    {0, PRODUCT_PX40, cStrondDeviceManager::mPX40Firmware, 465028, 200000, 0x80000, "40"},
    {1, PRODUCT_PX40, cStrondDeviceManager::mPX40Firmware, 465028, 200000, 0x80000, "40"},
    {2, PRODUCT_PX40, cStrondDeviceManager::mPX40Firmware, 465028, 200000, 0x80000, "40"},
    {4, PRODUCT_PX2440, cStrondDeviceManager::mPX2440Firmware, 445558, 200000, 0x80000, "45"},
    {8, PRODUCT_PX_HUB, cStrondDeviceManager::mPXHubFirmware, 1157444, 300000, 0x200000, "33"},
    {9, PRODUCT_PX_HUB, cStrondDeviceManager::mPXHubFirmware, 1157444, 300000, 0x200000, "33"},
    {12, PRODUCT_PX2660W, cStrondDeviceManager::mPX2660Firmware, 465028, 200000, 0x80000, "34"},
    {36, PRODUCT_PX2660W, nullptr, 0, 200000, 0x80000, "34"},
    {16, PRODUCT_Y2440, cStrondDeviceManager::mY2440Firmware, 1, 200000, 0x80000, "27"},
    {20, PRODUCT_Y2660W, cStrondDeviceManager::mY2660Firmware, 1, 200000, 0x80000, "33"},
    {32, PRODUCT_Y2660W, cStrondDeviceManager::mY2660WLCDFirmware, 1, 200000, 0x80000, "33"},
    {33, PRODUCT_Y2660W, cStrondDeviceManager::mY2660WLCDFirmware, 1, 200000, 0x80000, "33"},
    {24, PRODUCT_Y2660W, cStrondDeviceManager::mY2660FLCDFirmware, 1, 200000, 0x80000, "33"},
    {29, PRODUCT_YKREL, cStrondDeviceManager::mYKrelFirmware, 1, 300000, 0x200000, "16"},
    {40, PRODUCT_PX036, cStrondDeviceManager::mPX036Firmware, 465028, 200000, 0x80000, "30"},
    {48, PRODUCT_WK3612, cStrondDeviceManager::mWK3612Firmware, 465304, 360000, 0x80000, "33"},
    {49, PRODUCT_WK3612, cStrondDeviceManager::mWK3612Firmware, 465304, 360000, 0x80000, "33"},
    {44, PRODUCT_PX2440, cStrondDeviceManager::mPX2440LEFirmware, 275791, 200000, 0x0, "65"},
    {84, PRODUCT_PX66, cStrondDeviceManager::mPX66LEFirmware, 279871, 200000, 0x0, "64"},
};

const sAudioRackFirmware *StrondFirmware::Row(int index)
{
    // The bound is also the array's declared size, so the constant must change with the table: a
    // row too many does not compile, and a row too few leaves a zeroed one at the end.
    return index >= 0 && index < NUMBER_OF_ROWS ? &cStrondDeviceManager::mAudioRackFirmware[index] : nullptr;
}

const sAudioRackFirmware *cStrondDeviceManager::GetFirmware(const sAudioRackDevice *device)
{
    if (device == nullptr)
        return nullptr;
    // Both fields must match, since one product type can have different images: PRODUCT_PX2440 has
    // 445558 bytes for board 4 and 275791 for board 44. A match does not promise an image; the row
    // for board 36 has a null one.
    for (const sAudioRackFirmware &row : mAudioRackFirmware)
        if (row.mBoardId == device->mBoardId && row.mProductType == device->mProductType)
            return &row;
    return nullptr;
}
