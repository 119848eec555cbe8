// The FPGA channel processors the processing units write through: each owns
// a coefficient memory (16-bit word addresses), a constants memory at 0xE000
// and one 32-bit flag word per channel at 0xE080 + channel, of which this
// object keeps a shadow so that one bit can change without reading back.
//
// Message-dispatch thread only (the shadow flags have no lock); the link
// driver below guards its own queue.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "RirizOdu/Core/USBDriverFDSP.h"

#include <memory>

// Flag-bit numbers within a channel's flag word. On the input processor:
// 0 high-pass bypass, 1 low-pass bypass, 2 processing order, 3 and 4 the
// compressor's side-chain stereo and self-key, 5 and 6 the gate's.
struct sInputFlagAddressList
{
    static constexpr int INPUT_ENTRIES = 7;
    UWORD mEntries[INPUT_ENTRIES] = {};
};

class cFPGAAudioProc
{
public:
    static constexpr UWORD CONSTANTS_BASE = 0xE000;
    static constexpr UWORD FLAG_MEMORY_BASE = 0xE080;

    cFPGAAudioProc(cUSBDriverFDSP *driver, eFPGAProcessors processor, int numberOfChannels);
    virtual ~cFPGAAudioProc();
    cFPGAAudioProc(const cFPGAAudioProc &) = delete;
    cFPGAAudioProc &operator=(const cFPGAAudioProc &) = delete;

    // One word with its low four bits cleared.
    void WriteCoefficientMemory(UWORD address, ULONG value);
    // Five words at consecutive addresses: the first with its low four bits
    // set to 0001, the others with them cleared.
    void WriteOneBiquad(UWORD address, const ULONG words[5]);
    // A section from the words in the order the designs return them (b0,
    // b1, b2, c1, c2): written as b2, b1, b0, c2, c1.
    void WriteSection(UWORD address, ULONG b0, ULONG b1, ULONG b2, ULONG c1, ULONG c2);
    void WriteConstantsMemoryAsULONG(UWORD index, ULONG value);
    // Sets or clears bit (bit mod 32) of the channel's flag word and writes
    // the whole word. A channel beyond the processor is traced and ignored.
    virtual void SetFlagMemory(UBYTE channel, unsigned int bit, bool value);
    ULONG GetFlagWord(UBYTE channel) const;

    cUSBDriverFDSP *GetUSBDriver() const { return mDriver; }
    eFPGAProcessors GetProcessorId() const { return mProcessor; }

private:
    cUSBDriverFDSP *mDriver;
    eFPGAProcessors mProcessor;
    int mNumberOfChannels;
    std::unique_ptr<ULONG[]> mFlagShadow;
};

// The input processor: 128 channels of 128 coefficient words.
class cFPGAInputProc : public cFPGAAudioProc
{
public:
    static constexpr int NUMBER_OF_CHANNELS = 128;
    explicit cFPGAInputProc(cUSBDriverFDSP *driver);
    const sInputFlagAddressList *GetInputFlagAddressList() const { return &mFlagList; }

private:
    sInputFlagAddressList mFlagList;
};

// The mix processor: 64 mix channels of 256 coefficient words.
class cFPGAMixProc : public cFPGAAudioProc
{
public:
    static constexpr int NUMBER_OF_CHANNELS = 64;
    explicit cFPGAMixProc(cUSBDriverFDSP *driver);
    const sInputFlagAddressList *GetInputFlagAddressList() const { return &mFlagList; }

private:
    sInputFlagAddressList mFlagList;
};
