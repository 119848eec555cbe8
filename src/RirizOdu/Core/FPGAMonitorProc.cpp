#include "RirizOdu/Core/FPGAMonitorProc.h"

#include "JTNet/Core/Trace.h"

cFPGAMonitorProc::cFPGAMonitorProc(cUSBDriverFDSP *driver)
    : cFPGAAudioProc(driver, FPGA_MONITOR_PROCESSOR, NUMBER_OF_TALKBACK_CHANNELS)
{
}

cFPGAMonitorProc::~cFPGAMonitorProc() = default;

UWORD cFPGAMonitorProc::GetPaflExtInTrimParamAddress(int input) const
{
    if (input < 0 || input >= NUMBER_OF_PAFL_EXTERNAL_INPUTS)
    {
        ERR_TRACE("PAFL external input %d out of range", input);
        return INVALID_ADDRESS;
    }
    return UWORD(PAFL_EXTERNAL_INPUT_TRIM_BASE + input);
}

UWORD cFPGAMonitorProc::GetTalkbackHPFCoefBaseAddress(int channel) const
{
    return ChannelInRange(channel, __func__) ? TALKBACK_HPF_COEFFICIENT_BASE : INVALID_ADDRESS;
}

UWORD cFPGAMonitorProc::GetTalkbackTrimParamAddress(int channel) const
{
    return ChannelInRange(channel, __func__) ? TALKBACK_TRIM_ADDRESS : INVALID_ADDRESS;
}

void cFPGAMonitorProc::SetMonitorPFLUtilityCoef(UBYTE channel, UWORD offset, ULONG value)
{
    if (offset >= MONITOR_CHANNEL_WORDS)
    {
        ERR_TRACE("Monitor coefficient offset %d out of range", int(offset));
        return;
    }
    WriteCoefficientMemory(UWORD(channel * MONITOR_CHANNEL_WORDS + offset), value);
}
