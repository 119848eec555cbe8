// The FPGA delay unit (processor 4): one delay in samples per channel.
// Channels 0 to 127 are the input channels, 128 to 191 the mix channels 0 to
// 63; the unit's addresses leave a gap of 32 after the first 32 mixes.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/DelayProtocol.h"

class cUSBDriverFDSP;

class cFPGADelayUnit
{
public:
    static constexpr int NUMBER_OF_CHANNELS = 192;
    static constexpr int FIRST_MIX_CHANNEL = 128;
    static constexpr int OUT_OF_RANGE_ADDRESS = 256;
    static constexpr ULONG MAXIMUM_INPUT_DELAY = DelayProtocol::MAXIMUM_INPUT_DELAY;
    static constexpr ULONG MAXIMUM_MIX_DELAY = DelayProtocol::MAXIMUM_MIX_DELAY;
    static constexpr UWORD SDRAM_INIT_ADDRESS = 0xE000;

    // The driver may be null (nothing is written) and is not owned.
    explicit cFPGADelayUnit(cUSBDriverFDSP *driver);
    ~cFPGADelayUnit();
    cFPGADelayUnit(const cFPGADelayUnit &) = delete;
    cFPGADelayUnit &operator=(const cFPGADelayUnit &) = delete;

    // 0..159 as they are, 160..191 + 32, anything else 256.
    static int GetChannelAddress(int channel);
    // The longest delay a channel takes: 32,767 samples for inputs, 65,535
    // for mixes (and channels past the last).
    static ULONG MaximumDelay(int channel);
    // Refuses, with a trace, a channel past the last and a delay above the
    // address's maximum (32,767 samples for inputs, 65,535 for mixes).
    bool WriteDelayAmount(int channel, ULONG delay);
    void StartSDRAMInitSequence();
    // Starts the delay unit's link driver; nothing without a driver.
    void USBStart();

private:
    cUSBDriverFDSP *mDriver;
};
