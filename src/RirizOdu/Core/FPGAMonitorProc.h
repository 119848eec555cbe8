// The FPGA monitor processor (processor 6): the listen (PAFL) and talkback
// paths, the real-time analyser's band filters and the signal generators.
// Loads its program and constants at construction and gives every driver
// that writes here its coefficient address: each of the eight monitor
// channels has a page of 256 coefficients.
//
// Message-dispatch thread only.
#pragma once

#include "RirizOdu/Core/FPGAAudioProc.h"

#include <memory>

// A signal generator's coefficient addresses: 0x50, 0x51, 0x53, 0x55 (five
// words), 0x5A (five words) and 0x54 of its channel's page.
struct sSigGenParamAddressList
{
    static constexpr int ENTRIES = 6;
    UWORD mEntries[ENTRIES] = {};
};

class cFPGAMonitorProc : public cFPGAAudioProc
{
public:
    static constexpr int NUMBER_OF_MONITOR_CHANNELS = 8;
    static constexpr int NUMBER_OF_SIGNAL_GENERATORS = 8;
    static constexpr int NUMBER_OF_PAFL_EXTERNAL_INPUTS = 8;
    static constexpr UWORD MONITOR_CHANNEL_WORDS = 256;
    static constexpr UWORD RTA_BAND_WORDS = 5;
    // Offsets within a channel's page.
    static constexpr UWORD GTT_COUNTER_OFFSET_SLOT = 82;
    static constexpr UWORD TALKBACK_HPF_SLOT = 95;
    static constexpr UWORD TALKBACK_TRIM_SLOT = 100;
    static constexpr UWORD PFL_TRIM_SLOT = 101;
    static constexpr UWORD WEDGE_SLOT = 102;
    static constexpr UWORD IEM_SLOT = 103;
    static constexpr UWORD PAFL_EXTERNAL_INPUT_TRIM_SLOT = 104;
    // The talkback high-pass biquad of channel 0 (5 words).
    static constexpr UWORD TALKBACK_HPF_COEFFICIENT_BASE = TALKBACK_HPF_SLOT;
    static const uint64_t MONITOR_FDSP_CODE[PROGRAM_WORDS];

    // Writes the microcode header, the program and ten constants words.
    explicit cFPGAMonitorProc(cUSBDriverFDSP *driver);
    ~cFPGAMonitorProc() override;

    // The monitor processor has no flag words and no maths table.
    void SetFlagMemory(UBYTE channel, unsigned int bit, bool value) override;
    void WriteMathsLookupTable() override;

    // Channels 0 to 7; any other is traced and answers INVALID_ADDRESS.
    UWORD GetProcessorBaseAddress(int channel) const;
    UWORD GetRTABandCoefBaseAddress(int channel, int band) const;
    UWORD GetPaflExtInTrimParamAddress(int channel) const;
    UWORD GetTalkbackHPFCoefBaseAddress(int channel) const;
    UWORD GetTalkbackTrimParamAddress(int channel) const;
    UWORD GetGTTCounterOffsetParamAddress(int channel) const;
    // Generators 0 to 7; any other is traced and answers null.
    const sSigGenParamAddressList *GetSigGenParameterList(int generator) const;
    // The word at channel x 256 + offset, low four bits cleared. An offset
    // outside the channel's page is traced and nothing written.
    void SetMonitorPFLUtilityCoef(UBYTE channel, UWORD offset, ULONG value);
    // Starts the link driver; nothing without one (and nothing to start
    // without a board).
    void USBStart();

private:
    UWORD PageAddress(int channel, int offset, const char *what) const;

    std::unique_ptr<sSigGenParamAddressList[]> mSigGenLists;
};
