#include "RirizOdu/Core/FPGAMonitorProc.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/USBDriverFDSP.h"

namespace FPGAMonitorProcDetail
{
struct sConstantWord
{
    UWORD mIndex;
    ULONG mValue;
};
// The program's start-up constants, in the order they are written.
const sConstantWord MONITOR_CONSTANTS[] = {
    {0, 0x40000000}, {3, 0x20000000}, {4, 0x08000000}, {1, 0xC0000000}, {2, 0},
    {5, 0x10000000}, {9, 0x00100000}, {8, 128},        {7, 256},        {6, 512},
};
// A generator's entries within its channel's page.
const UWORD SIG_GEN_SLOTS[sSigGenParamAddressList::ENTRIES] = {0x50, 0x51, 0x53, 0x55, 0x5A, 0x54};
} // namespace FPGAMonitorProcDetail

// The monitor program image as this model carries it; the board's own image
// honours the same address map.
const uint64_t cFPGAMonitorProc::MONITOR_FDSP_CODE[cFPGAAudioProc::PROGRAM_WORDS] = {};

cFPGAMonitorProc::cFPGAMonitorProc(cUSBDriverFDSP *driver)
    : cFPGAAudioProc(driver, FPGA_MONITOR_PROCESSOR, NUMBER_OF_MONITOR_CHANNELS),
      mSigGenLists(new sSigGenParamAddressList[NUMBER_OF_SIGNAL_GENERATORS])
{
    for (int g = 0; g < NUMBER_OF_SIGNAL_GENERATORS; ++g)
        for (int e = 0; e < sSigGenParamAddressList::ENTRIES; ++e)
            mSigGenLists[size_t(g)].mEntries[e] =
                UWORD(g * MONITOR_CHANNEL_WORDS + FPGAMonitorProcDetail::SIG_GEN_SLOTS[e]);
    LoadProgram(MONITOR_FDSP_CODE);
    for (const FPGAMonitorProcDetail::sConstantWord &c : FPGAMonitorProcDetail::MONITOR_CONSTANTS)
        WriteConstantsMemoryAsULONG(c.mIndex, c.mValue);
}

cFPGAMonitorProc::~cFPGAMonitorProc() = default;

void cFPGAMonitorProc::SetFlagMemory(UBYTE, unsigned int, bool) {}

void cFPGAMonitorProc::WriteMathsLookupTable() {}

UWORD cFPGAMonitorProc::PageAddress(int channel, int offset, const char *what) const
{
    return ChannelInRange(channel, what) ? UWORD(channel * MONITOR_CHANNEL_WORDS + offset) : INVALID_ADDRESS;
}

UWORD cFPGAMonitorProc::GetProcessorBaseAddress(int channel) const { return PageAddress(channel, 0, __func__); }

UWORD cFPGAMonitorProc::GetRTABandCoefBaseAddress(int channel, int band) const
{
    return PageAddress(channel, band * RTA_BAND_WORDS, __func__);
}

UWORD cFPGAMonitorProc::GetPaflExtInTrimParamAddress(int channel) const
{
    return PageAddress(channel, PAFL_EXTERNAL_INPUT_TRIM_SLOT, __func__);
}

UWORD cFPGAMonitorProc::GetTalkbackHPFCoefBaseAddress(int channel) const
{
    return PageAddress(channel, TALKBACK_HPF_SLOT, __func__);
}

UWORD cFPGAMonitorProc::GetTalkbackTrimParamAddress(int channel) const
{
    return PageAddress(channel, TALKBACK_TRIM_SLOT, __func__);
}

UWORD cFPGAMonitorProc::GetGTTCounterOffsetParamAddress(int channel) const
{
    return PageAddress(channel, GTT_COUNTER_OFFSET_SLOT, __func__);
}

const sSigGenParamAddressList *cFPGAMonitorProc::GetSigGenParameterList(int generator) const
{
    if (generator < 0 || generator >= NUMBER_OF_SIGNAL_GENERATORS)
    {
        ERR_TRACE("Signal generator %d has no parameter list", generator);
        return nullptr;
    }
    return &mSigGenLists[size_t(generator)];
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

void cFPGAMonitorProc::USBStart()
{
    if (cUSBDriverFDSP *driver = GetUSBDriver())
        driver->USBStart();
}
