/*
 * Holds the settings record of the local preamps in memory: setters change a gain code, a pad or
 * phantom bit or a converter bit and raise mChanged, which USBSetup reports and clears. The
 * digital part of a gain goes straight to the channel mapper instead, and mute and unmute take the
 * same path. A small net object receives the AES sample rate and turns it into the output
 * converter's enable.
 */
#include "Surface/Core/AudioIO/SurfaceMicPreDriver.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/PreampGainTable.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "Surface/Core/ChannelMapper/SurfaceChannelMapper.h"

#include <cstdio>

const char *const cSurfaceDigitalSampleRateController::OBJECT_NAME = "Surface SRC Bypass";

cSurfaceDigitalSampleRateController::cSurfaceDigitalSampleRateController(cSurfaceMicPreDriver *driver)
    : cNetObject(OBJECT_NAME, 1)
    , mDriver(driver)
{
    CreateAssignments();
}

cSurfaceDigitalSampleRateController::~cSurfaceDigitalSampleRateController() = default;

void cSurfaceDigitalSampleRateController::CreateAssignments()
{
    RequestParameterLink(IOObjectNames::SURFACE_AES_SAMPLE_RATE, PARAMETER_BASE, OBJECT_NAME, PARAMETER_BASE, true,
                         false);
}

void cSurfaceDigitalSampleRateController::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // A message without data is dropped here because byte 0 is read next; the converter keeps its
    // setting.
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s: sample rate without a value", GetName());
        return;
    }
    // Only 96 kHz bypasses the output's converter.
    mDriver->EnableAESOutSRC(message.GetDataBufferUBYTE(0) != 2);
}

cSurfaceMicPreDriver::cSurfaceMicPreDriver(cUSBManager *link, cNonVolatileStorageManager &storage,
                                           cSurfaceChannelMapper *mapper)
    : cAnalogueInputDriverBase(link)
    , mChannelMapper(mapper)
{
    mSampleRateController = MakeNetObject<cSurfaceDigitalSampleRateController>(this);
    // Row 0 fills gain code and trim, so the record and UnMuteInput have values before a gain is
    // set.
    const sPreampGainRow &zero = PreampGainTable::Row(0);
    for (int n = 0; n < NUMBER_OF_INPUTS; ++n)
    {
        mGainCodes[n] = zero.GainCode;
        mTrims[n] = zero.DigitalTrim;
        char name[64];
        std::snprintf(name, sizeof(name), IOObjectNames::SURFACE_LOCAL_ANALOGUE_INPUT, n + 1);
        mAnalogueInputs[n] = MakeNetObject<cAnalogueInput>(storage, this, UWORD(n), name);
    }
    // Raised before the driver is added, so the first USBSetup reports a change and the starting
    // record counts as new.
    mChanged = true;
    AddDriver(USB_ORDER, USB_PERIOD);
    USBStart();
    if (link != nullptr)
        link->USBSetPortPin(PREAMP_PIN, false);
}

cSurfaceMicPreDriver::~cSurfaceMicPreDriver()
{
    // Leaving the driver list comes first, while the inputs and the record still exist.
    RemoveDriver();
    for (auto &input : mAnalogueInputs)
        input.reset();
    mSampleRateController.reset();
    if (cUSBManager *link = GetUSBManager())
        link->USBSetPortPin(PREAMP_PIN, true);
}

bool cSurfaceMicPreDriver::USBSetup()
{
    // The settings record is not written to the board here.
    const bool changed = mChanged;
    mChanged = false;
    return changed;
}

void cSurfaceMicPreDriver::SetGain(UWORD input, GAIN gain)
{
    if (input >= NUMBER_OF_INPUTS || IsOffline())
        return;
    // The gain's high byte is the table row: 0x0A80 gives row 10. Zero and negative gains use row
    // 0, and gains above MAXIMUM_GAIN the last row.
    int row = gain >> 8;
    if (gain <= 0)
        row = 0;
    else if (gain > cAnalogueInput::MAXIMUM_GAIN)
        row = PreampGainTable::LAST_ROW;
    const sPreampGainRow &entry = PreampGainTable::Row(row);
    mGainCodes[input] = entry.GainCode;
    mTrims[input] = entry.DigitalTrim;
    if (mChannelMapper != nullptr)
        mChannelMapper->SetSurfaceInputGain(UBYTE(input), entry.DigitalTrim);
    mChanged = true;
}

void cSurfaceMicPreDriver::SetPadPhantomBit(UWORD input, int bit, bool on)
{
    // Four inputs share a byte, two bits each, phantom low and pad high. Pad of input 5 is byte 1,
    // bit 2 * 1 + 1 = 3, mask 0x08; the 0xAA start value therefore means pads on, phantom off.
    UBYTE &byte = mPadPhantom[input / 4];
    const UBYTE mask = UBYTE(1u << (2 * (input % 4) + bit));
    byte = on ? UBYTE(byte | mask) : UBYTE(byte & ~mask);
    mChanged = true;
}

void cSurfaceMicPreDriver::SetPad(UWORD input, bool on)
{
    if (input < NUMBER_OF_INPUTS && !IsOffline())
        SetPadPhantomBit(input, 1, on);
}

void cSurfaceMicPreDriver::SetPhPwr(UWORD input, bool on)
{
    if (input < NUMBER_OF_INPUTS && !IsOffline())
        SetPadPhantomBit(input, 0, on);
}

void cSurfaceMicPreDriver::MuteInput(UWORD input)
{
    // mTrims is left alone, so UnMuteInput can hand back the trim of the last SetGain.
    if (input < NUMBER_OF_INPUTS && mChannelMapper != nullptr)
        mChannelMapper->SetSurfaceInputGain(UBYTE(input), -32767);
}

void cSurfaceMicPreDriver::UnMuteInput(UWORD input)
{
    if (input < NUMBER_OF_INPUTS && mChannelMapper != nullptr)
        mChannelMapper->SetSurfaceInputGain(UBYTE(input), mTrims[input]);
}

void cSurfaceMicPreDriver::SetHardwareOffline(bool offline)
{
    for (auto &input : mAnalogueInputs)
        input->SetOffline(offline);
}

cAnalogueInput *cSurfaceMicPreDriver::GetAnalogueInput(UWORD input) const
{
    if (input < NUMBER_OF_INPUTS)
        return mAnalogueInputs[input].get();
    ERR_TRACE("Invalid Port Number %d", int(input));
    return nullptr;
}

void cSurfaceMicPreDriver::SetSRCBit(UBYTE bit, bool enable)
{
    // The byte holds disable bits, so enabling clears: turning the output converter off takes 0x01
    // to 0x05.
    mSRCDisable = enable ? UBYTE(mSRCDisable & ~bit) : UBYTE(mSRCDisable | bit);
    mChanged = true;
}

void cSurfaceMicPreDriver::EnableAESInASRC(bool enable) { SetSRCBit(AES_IN_A_SRC_DISABLED, enable); }

void cSurfaceMicPreDriver::EnableAESInBSRC(bool enable) { SetSRCBit(AES_IN_B_SRC_DISABLED, enable); }

void cSurfaceMicPreDriver::EnableAESOutSRC(bool enable) { SetSRCBit(AES_OUT_SRC_DISABLED, enable); }
