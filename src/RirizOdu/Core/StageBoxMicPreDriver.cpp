/*
 * Turns gain, pad and phantom requests into per-input tables, flags the group each change falls
 * in, and leaves a request that the next bus poll collects. A gain request also hands its digital
 * trim straight to the channel mapper, without waiting for a poll. Muting overrides the trim only
 * in the mapper, so the stored one is there to restore.
 */
#include "RirizOdu/Core/StageBoxMicPreDriver.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/PreampGainTable.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "RirizOdu/Core/ChannelMapper.h"

#include <cstdio>
#include <cstring>

cStageBoxMicPreDriver::cStageBoxMicPreDriver(cUSBManager *manager, cNonVolatileStorageManager &storage,
                                             cChannelMapper *mapper)
    : cAnalogueInputDriverBase(manager)
    , mChannelMapper(mapper)
{
    const sPreampGainRow &zero = PreampGainTable::Row(0);
    std::memset(mStepCodes, zero.GainCode, sizeof mStepCodes);
    // 0xAA is binary 10101010, so all four inputs in a byte start with pad on and phantom power
    // off.
    std::memset(mPadPhantom, INITIAL_PAD_PHANTOM, sizeof mPadPhantom);
    std::memset(mChanged, 1, sizeof mChanged);
    for (GAIN &trim : mTrims)
        trim = zero.DigitalTrim;
    for (int n = 0; n < NUMBER_OF_INPUTS; ++n)
    {
        char name[64];
        std::snprintf(name, sizeof name, IOObjectNames::RACK_LOCAL_ANALOGUE_INPUT, n + 1);
        mAnalogueInputs[n] = MakeNetObject<cAnalogueInput>(storage, this, UWORD(n), name);
    }
    // Joins the bus only after the tables and input objects are filled.
    AddDriver(USB_ORDER, USB_PERIOD);
    USBStart();
    if (manager != nullptr)
        manager->USBSetPortPin(PREAMP_PIN, false);
}

cStageBoxMicPreDriver::~cStageBoxMicPreDriver()
{
    RemoveDriver();
    for (auto &input : mAnalogueInputs)
        input.reset();
}

bool cStageBoxMicPreDriver::USBSetup()
{
    // Taken before the clear, so a second poll with no new request in between returns false.
    const bool pending = mRequestPending;
    mRequestPending = false;
    std::memset(mChanged, 0, sizeof mChanged);
    return pending;
}

// Expects an input already checked against the range; input 19, for example, flags group 2.
void cStageBoxMicPreDriver::MarkChanged(UWORD input)
{
    mChanged[input / 8] = 1;
    mRequestPending = true;
}

void cStageBoxMicPreDriver::SetGain(UWORD input, GAIN gain)
{
    if (input >= NUMBER_OF_INPUTS || IsOffline())
        return;
    if (gain < 0)
        gain = 0;
    if (gain > cAnalogueInput::MAXIMUM_GAIN)
        gain = cAnalogueInput::MAXIMUM_GAIN;
    // A table row spans 256 gain units and the remainder is dropped: 1000 picks row 3. The
    // clamping above keeps the row index from going negative.
    const sPreampGainRow &row = PreampGainTable::Row(gain / 256);
    mStepCodes[input] = row.GainCode;
    mTrims[input] = row.DigitalTrim;
    if (mChannelMapper != nullptr)
        mChannelMapper->SetStageBoxInputGain(UBYTE(input), row.DigitalTrim);
    MarkChanged(input);
}

void cStageBoxMicPreDriver::SetPadPhantomBit(UWORD input, int bit, bool on)
{
    // Each input has two bits, phantom power low and pad high, four inputs to a byte. The pad of
    // input 6 is in byte 1 with mask 0x20.
    UBYTE &byte = mPadPhantom[input / 4];
    const UBYTE mask = UBYTE(1u << (2 * (input % 4) + bit));
    byte = on ? UBYTE(byte | mask) : UBYTE(byte & ~mask);
    MarkChanged(input);
}

void cStageBoxMicPreDriver::SetPad(UWORD input, bool on)
{
    if (input < NUMBER_OF_INPUTS && !IsOffline())
        SetPadPhantomBit(input, 1, on);
}

void cStageBoxMicPreDriver::SetPhPwr(UWORD input, bool on)
{
    if (input < NUMBER_OF_INPUTS && !IsOffline())
        SetPadPhantomBit(input, 0, on);
}

bool cStageBoxMicPreDriver::GetPad(UWORD input) const
{
    return input < NUMBER_OF_INPUTS && (mPadPhantom[input / 4] & (1u << (2 * (input % 4) + 1))) != 0;
}

bool cStageBoxMicPreDriver::GetPhantomPower(UWORD input) const
{
    return input < NUMBER_OF_INPUTS && (mPadPhantom[input / 4] & (1u << (2 * (input % 4)))) != 0;
}

// Leaves the stored trim and step code alone and sets no change flag, so the preamp board is not
// involved.
void cStageBoxMicPreDriver::MuteInput(UWORD input)
{
    if (input < NUMBER_OF_INPUTS && mChannelMapper != nullptr)
        mChannelMapper->SetStageBoxInputGain(UBYTE(input), MUTE_TRIM);
}

void cStageBoxMicPreDriver::UnMuteInput(UWORD input)
{
    // Reads the stored trim now, so a gain set during the mute is the one that applies.
    if (input < NUMBER_OF_INPUTS && mChannelMapper != nullptr)
        mChannelMapper->SetStageBoxInputGain(UBYTE(input), mTrims[input]);
}

void cStageBoxMicPreDriver::SetHardwareOffline(bool offline)
{
    for (auto &input : mAnalogueInputs)
        input->SetOffline(offline);
}

cAnalogueInput *cStageBoxMicPreDriver::GetAnalogueInput(UWORD input) const
{
    if (input < NUMBER_OF_INPUTS)
        return mAnalogueInputs[input].get();
    ERR_TRACE("Invalid Port Number %d", int(input));
    return nullptr;
}
