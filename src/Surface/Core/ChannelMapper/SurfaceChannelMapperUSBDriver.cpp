#include "Surface/Core/ChannelMapper/SurfaceChannelMapperUSBDriver.h"

#include "Surface/Core/ChannelMapper/SurfaceChannelMapper.h"

cSurfaceChannelMapperUSBDriver::cSurfaceChannelMapperUSBDriver(cUSBManager *usbManager,
                                                               cNonVolatileStorageManager &storage,
                                                               cStrondStatusManager *strondStatus,
                                                               cStrondStatusManager **ioPortStatus)
    : cUSBDriverBase(usbManager)
    , mChannelMapper(std::make_unique<cSurfaceChannelMapper>(storage, strondStatus, ioPortStatus))
{
    AddDriver(DRIVER_ORDER, DRIVER_PERIOD);
    mFirstSetup = true;
    USBStart();
}

cSurfaceChannelMapperUSBDriver::~cSurfaceChannelMapperUSBDriver()
{
    mChannelMapper.reset();
    RemoveDriver();
}

bool cSurfaceChannelMapperUSBDriver::USBSetup()
{
    mFirstSetup = false;
    mChannelMapper->GetRouterImage().TakeChanges(*this);
    return false;
}

void cSurfaceChannelMapperUSBDriver::UpdateSequenceRAM()
{
    // The sequence RAM goes to the router once a board is attached.
}

void cSurfaceChannelMapperUSBDriver::WriteCoeffRAM(UWORD)
{
    // No board: the coefficient stays in the image.
}

void cSurfaceChannelMapperUSBDriver::WriteChannelMap(UWORD)
{
    // No board: the entry stays in the image.
}
