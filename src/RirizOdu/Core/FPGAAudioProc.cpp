#include "RirizOdu/Core/FPGAAudioProc.h"

#include "JTNet/Core/Trace.h"

cFPGAAudioProc::cFPGAAudioProc(cUSBDriverFDSP *driver, eFPGAProcessors processor, int numberOfChannels)
    : mDriver(driver), mProcessor(processor), mNumberOfChannels(numberOfChannels),
      mFlagShadow(new ULONG[size_t(numberOfChannels > 0 ? numberOfChannels : 1)]())
{
}

cFPGAAudioProc::~cFPGAAudioProc() = default;

void cFPGAAudioProc::WriteCoefficientMemory(UWORD address, ULONG value)
{
    const ULONG word = value & ~0xFu;
    if (mDriver)
        mDriver->SetDSPCommand(mProcessor, address, &word, 1);
}

void cFPGAAudioProc::WriteOneBiquad(UWORD address, const ULONG words[5])
{
    ULONG packet[5];
    for (int i = 0; i < 5; ++i)
        packet[i] = words[i] & ~0xFu;
    packet[0] |= 1;
    if (mDriver)
        mDriver->SetDSPCommand(mProcessor, address, packet, 5);
}

void cFPGAAudioProc::WriteSection(UWORD address, ULONG b0, ULONG b1, ULONG b2, ULONG c1, ULONG c2)
{
    const ULONG packet[5] = {b2, b1, b0, c2, c1};
    WriteOneBiquad(address, packet);
}

void cFPGAAudioProc::WriteConstantsMemoryAsULONG(UWORD index, ULONG value)
{
    if (mDriver)
        mDriver->SetDSPCommand(mProcessor, UWORD(index + CONSTANTS_BASE), &value, 1);
}

void cFPGAAudioProc::SetFlagMemory(UBYTE channel, unsigned int bit, bool value)
{
    if (channel >= mNumberOfChannels)
    {
        ERR_TRACE("Flag channel %d out of range (%d channels)", channel, mNumberOfChannels);
        return;
    }
    const ULONG mask = 1u << (bit % 32);
    ULONG &word = mFlagShadow[channel];
    word = value ? (word | mask) : (word & ~mask);
    if (mDriver)
        mDriver->SetDSPCommand(mProcessor, UWORD(FLAG_MEMORY_BASE + channel), &word, 1);
}

ULONG cFPGAAudioProc::GetFlagWord(UBYTE channel) const
{
    return channel < mNumberOfChannels ? mFlagShadow[channel] : 0;
}

cFPGAInputProc::cFPGAInputProc(cUSBDriverFDSP *driver)
    : cFPGAAudioProc(driver, FPGA_INPUT_PROCESSOR, NUMBER_OF_CHANNELS), mFlagList{{2, 3, 5, 4, 6, 0, 1}}
{
}

cFPGAMixProc::cFPGAMixProc(cUSBDriverFDSP *driver)
    : cFPGAAudioProc(driver, FPGA_MIX_PROCESSOR, NUMBER_OF_CHANNELS), mFlagList{{0, 1}}
{
}
