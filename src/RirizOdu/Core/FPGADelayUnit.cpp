/*
 * Turns a channel and a delay into a one-word write to the delay unit, after mapping the channel
 * to the unit's address and checking the delay against the limit for that address.
 */
#include "RirizOdu/Core/FPGADelayUnit.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/USBDriverFDSP.h"

cFPGADelayUnit::cFPGADelayUnit(cUSBDriverFDSP *driver) : mDriver(driver) {}

cFPGADelayUnit::~cFPGADelayUnit() = default;

int cFPGADelayUnit::GetChannelAddress(int channel)
{
    if (channel < 0 || channel >= NUMBER_OF_CHANNELS)
        return OUT_OF_RANGE_ADDRESS;
    // Channel 159 (mix 31) stays at 159; channel 160 (mix 32) goes to 192.
    return channel < 160 ? channel : channel + 32;
}

ULONG cFPGADelayUnit::MaximumDelay(int channel)
{
    return channel >= 0 && GetChannelAddress(channel) < FIRST_MIX_CHANNEL ? MAXIMUM_INPUT_DELAY : MAXIMUM_MIX_DELAY;
}

bool cFPGADelayUnit::WriteDelayAmount(int channel, ULONG delay)
{
    if (channel < 0 || channel >= NUMBER_OF_CHANNELS)
    {
        ERR_TRACE("ChannelNumber out of range");
        return false;
    }
    const int address = GetChannelAddress(channel);
    if (delay > MaximumDelay(channel))
    {
        ERR_TRACE("Delay value too high");
        return false;
    }
    // A valid request returns true even without a driver: the result says the arguments were
    // accepted, not that a word was sent.
    if (mDriver)
        mDriver->SetDSPCommand(FPGA_DELAY_UNIT, UWORD(address), &delay, 1);
    return true;
}

void cFPGADelayUnit::USBStart()
{
    if (mDriver != nullptr)
        mDriver->USBStart();
}

void cFPGADelayUnit::StartSDRAMInitSequence()
{
    const ULONG zero = 0;
    if (mDriver)
        mDriver->SetDSPCommand(FPGA_DELAY_UNIT, SDRAM_INIT_ADDRESS, &zero, 1);
}
