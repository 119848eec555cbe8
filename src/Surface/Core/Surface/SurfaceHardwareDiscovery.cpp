#include "Surface/Core/Surface/SurfaceHardwareDiscovery.h"

#include "Constants/SettingsKeys.h"

#include <QSettings>

namespace SurfaceHardwareDiscoveryDetail
{
struct sConsole
{
    int mSetting;
    UBYTE mHardwareId;
    eUnitType mUnitType;
};

const sConsole CONSOLES[] = {
    {10, 0x35, UNIT_TYPE_V6200}, {11, 0x33, UNIT_TYPE_V8200}, {12, 0x56, UNIT_TYPE_L1800},
    {13, 0x55, UNIT_TYPE_L2800}, {14, 0x53, UNIT_TYPE_L3800},
};
constexpr sConsole DEFAULT_CONSOLE = {DEFAULT_CONSOLE_ID, 0x36, UNIT_TYPE_V4200};
} // namespace SurfaceHardwareDiscoveryDetail

cSurfaceHardwareDiscovery::cSurfaceHardwareDiscovery(cUSBManager *processingBoardLink)
    : cUSBDriverBase(processingBoardLink)
{
    using namespace SurfaceHardwareDiscoveryDetail;
    AddDriver(USB_ORDER, USB_PERIOD);
    USBStart();
    RemoveDriver();
    const int setting = QSettings().value(SETTINGS_CONSOLE_ID, DEFAULT_CONSOLE.mSetting).toInt();
    sConsole console = DEFAULT_CONSOLE;
    for (const sConsole &known : CONSOLES)
        if (known.mSetting == setting)
            console = known;
    mHardwareId = console.mHardwareId;
    SetUnitType(console.mUnitType);
}

cSurfaceHardwareDiscovery::~cSurfaceHardwareDiscovery() = default;
