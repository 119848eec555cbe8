#include "Surface/Core/AudioIO/SurfaceAESSampleRateSelector.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/IOObjectNames.h"

cSurfaceAESSampleRateSelector::cSurfaceAESSampleRateSelector(cNonVolatileStorageManager &storage,
                                                             cSurfaceAESSampleRateSelectorDriver *driver)
    : cStoredSelectorObject(IOObjectNames::SURFACE_AES_SAMPLE_RATE, storage,
                            {SENTINEL_BEGINNING, SENTINEL_END, AES_SAMPLE_RATE_96K_SRC_BYPASS,
                             AES_SAMPLE_RATE_96K_SRC_BYPASS, AES_SAMPLE_RATE_SELECT_VERSION_2,
                             AES_SAMPLE_RATE_SELECT_VERSION_1, "cSurfaceAESSampleRateSelector - Mismatch version numbers",
                             "Unhandled eAESSampleRate"})
    , mDriver(driver)
{
    mDriver->SetAESSampleRateConfigByte(int(GetValue()));
}

void cSurfaceAESSampleRateSelector::Drive(ULONG value) { mDriver->SetAESSampleRateConfigByte(int(value)); }

cSurfaceAESSampleRateSelectorDriver::cSurfaceAESSampleRateSelectorDriver(cUSBManager *link,
                                                                         cNonVolatileStorageManager &storage)
    : cUSBDriverBase(link)
{
    mSelector = MakeNetObject<cSurfaceAESSampleRateSelector>(storage, this);
    AddDriver(USB_ORDER, USB_PERIOD);
}

cSurfaceAESSampleRateSelectorDriver::~cSurfaceAESSampleRateSelectorDriver()
{
    RemoveDriver();
    mSelector.reset();
}

void cSurfaceAESSampleRateSelectorDriver::SetAESSampleRateConfigByte(int rate)
{
    if (rate >= AES_SAMPLE_RATE_44K1_SRC && rate <= AES_SAMPLE_RATE_96K_SRC_BYPASS)
        mConfigByte = UBYTE(AES_SAMPLE_RATE_96K_SRC_BYPASS - rate);
    else
    {
        ERR_TRACE("Unhandled eAESSampleRate");
        mConfigByte = 0;
    }
    mChanged = true;
}

bool cSurfaceAESSampleRateSelectorDriver::USBSetup()
{
    // The configuration record is not written to the board here.
    const bool changed = mChanged;
    mChanged = false;
    return changed;
}
