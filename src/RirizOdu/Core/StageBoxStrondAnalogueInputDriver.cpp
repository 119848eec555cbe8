#include "RirizOdu/Core/StageBoxStrondAnalogueInputDriver.h"

#include "RirizOdu/Core/ChannelMapper.h"

cStageBoxStrondAnalogueInputDriver::cStageBoxStrondAnalogueInputDriver(cStrondDriverBase *link,
                                                                       cNonVolatileStorageManager &storage,
                                                                       cChannelMapper *mapper, const char *nameFormat,
                                                                       UWORD numberOfInputs, bool onOptionCardPort,
                                                                       UBYTE slot)
    : cStrondAnalogueInputDriverBase(link, numberOfInputs, "Invalid Input Number")
    , mChannelMapper(mapper)
    , mOnOptionCardPort(onOptionCardPort)
    , mSlot(slot)
{
    CreateInputs(storage, nameFormat);
}

UBYTE cStageBoxStrondAnalogueInputDriver::GetStrondPortNumberFromInputNumber(UWORD input) const
{
    if (mOnOptionCardPort || input < 32)
        return UBYTE(input);
    return UBYTE(input + 32);
}

void cStageBoxStrondAnalogueInputDriver::HandTrimToPatchBay(UWORD input, GAIN trim)
{
    if (mChannelMapper != nullptr)
        mChannelMapper->SetStrondInputGain(GetPatchBayIndex(input), trim, mOnOptionCardPort);
}
