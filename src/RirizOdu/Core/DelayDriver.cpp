#include "RirizOdu/Core/DelayDriver.h"

#include "RirizOdu/Core/Delay.h"
#include "RirizOdu/Core/FPGADelayUnit.h"

cDelayDriver::cDelayDriver(const char *name, int channel, cNonVolatileStorageManager &storage, bool forceDefaults)
    : mChannel(channel)
{
    mUnit = MakeNetObject<cDelay>(name, storage, *this, forceDefaults);
}

cDelayDriver::~cDelayDriver() = default;

void cDelayDriver::Reset()
{
    if (mUnit)
        mUnit->LoadDefaults();
}

void cDelayDriver::SetRecallFilter(bool safe)
{
    if (mUnit)
        mUnit->SetRecallFilter(safe);
}

cFPGADelayChannelDriver::cFPGADelayChannelDriver(const char *name, int channel, int firstDelayChannel,
                                                 cNonVolatileStorageManager &storage, cFPGADelayUnit *delayUnit,
                                                 bool forceDefaults)
    : cDelayDriver(name, channel, storage, forceDefaults), mDelayChannel(firstDelayChannel + channel),
      mDelayUnit(delayUnit)
{
    // The unit was made before this driver could tell it its range.
    GetUnit()->RepairStoredDelay();
}

UWORD cFPGADelayChannelDriver::MaximumDelay() const
{
    return UWORD(cFPGADelayUnit::MaximumDelay(mDelayChannel));
}

void cFPGADelayChannelDriver::SetDelay(UWORD samples)
{
    if (mDelayUnit)
        mDelayUnit->WriteDelayAmount(mDelayChannel, samples);
}

cInputDelayDriver::cInputDelayDriver(const char *name, int input, cNonVolatileStorageManager &storage,
                                     cFPGADelayUnit *delayUnit, bool forceDefaults)
    : cFPGADelayChannelDriver(name, input, 0, storage, delayUnit, forceDefaults)
{
}

cMixDelayDriver::cMixDelayDriver(const char *name, int mix, cNonVolatileStorageManager &storage,
                                 cFPGADelayUnit *delayUnit, bool forceDefaults)
    : cFPGADelayChannelDriver(name, mix, cFPGADelayUnit::FIRST_MIX_CHANNEL, storage, delayUnit, forceDefaults)
{
}
