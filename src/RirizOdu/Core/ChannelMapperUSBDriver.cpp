#include "RirizOdu/Core/ChannelMapperUSBDriver.h"

#include "RirizOdu/Core/ChannelMapper.h"

cChannelMapperUSBDriver::cChannelMapperUSBDriver(cUSBManager *usbManager, cNonVolatileStorageManager &storage,
                                                 cAudioCoreDM *coreDM, cStrondStatusManager *strondStatus,
                                                 cStrondStatusManager **slotStatus,
                                                 const cStageBoxSceneSafesOrRecallFilter &filter)
    : cUSBDriverBase(usbManager)
    , mChannelMapper(MakeNetObject<cChannelMapper>(storage, coreDM, strondStatus, slotStatus, filter))
{
    AddDriver(DRIVER_ORDER, DRIVER_PERIOD);
    mFirstSetup = true;
    USBStart();
}

cChannelMapperUSBDriver::~cChannelMapperUSBDriver()
{
    mChannelMapper.reset();
    RemoveDriver();
}

bool cChannelMapperUSBDriver::USBSetup()
{
    mFirstSetup = false;
    mChannelMapper->GetRouterImage().TakeChanges(*this);
    return false;
}

void cChannelMapperUSBDriver::UpdateSequenceRAM()
{
    // The sequence RAM goes to the router once a board is attached.
}

void cChannelMapperUSBDriver::WriteCoeffRAM(UWORD)
{
    // No board: the coefficient stays in the image.
}

void cChannelMapperUSBDriver::WriteChannelMap(UWORD)
{
    // No board: the entry stays in the image.
}
