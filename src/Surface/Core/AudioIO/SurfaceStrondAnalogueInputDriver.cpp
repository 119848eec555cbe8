/*
 * Creates the expander's preamp inputs and passes their digital trims to the surface channel
 * mapper under a channel number derived from the slot index.
 */
#include "Surface/Core/AudioIO/SurfaceStrondAnalogueInputDriver.h"

#include "Surface/Core/ChannelMapper/SurfaceChannelMapper.h"

cSurfaceStrondAnalogueInputDriver::cSurfaceStrondAnalogueInputDriver(cStrondDriverBase *link,
                                                                     cNonVolatileStorageManager &storage,
                                                                     cSurfaceChannelMapper *mapper,
                                                                     const char *nameFormat, UWORD count,
                                                                     bool portBLink, UBYTE slotIndex)
    : cStrondAnalogueInputDriverBase(link, count, "Invalid Port Number")
    , mChannelMapper(mapper)
    , mPortBLink(portBLink)
    , mSlotIndex(slotIndex)
{
    CreateInputs(storage, nameFormat);
}

void cSurfaceStrondAnalogueInputDriver::HandTrimToPatchBay(UWORD input, GAIN trim)
{
    // Channel adds 128 per slot index and wraps at 256: input 5 of slot index 1 becomes 133.
    // Without a mapper the trim is dropped.
    if (mChannelMapper != nullptr)
        mChannelMapper->SetStrondInputGain(Channel(input), trim, mPortBLink);
}
