// The FPGA monitor processor (processor 6): the listen (PAFL) and talkback
// paths. The rack's talkback high-pass filter, talkback attenuator and the
// eight external talk-to-PAFL attenuators write their words here; this
// object gives each of them its coefficient address.
//
// Message-dispatch thread only.
#pragma once

#include "RirizOdu/Core/FPGAAudioProc.h"

class cFPGAMonitorProc : public cFPGAAudioProc
{
public:
    static constexpr int NUMBER_OF_PAFL_EXTERNAL_INPUTS = 8;
    static constexpr int NUMBER_OF_TALKBACK_CHANNELS = 1;
    // Coefficient map: the talkback high-pass biquad (5 words), the
    // talkback trim, then one trim per external talk-to-PAFL input.
    static constexpr UWORD TALKBACK_HPF_COEFFICIENT_BASE = 0x0000;
    static constexpr UWORD TALKBACK_TRIM_ADDRESS = 0x0005;
    static constexpr UWORD PAFL_EXTERNAL_INPUT_TRIM_BASE = 0x0008;
    // Each monitor channel (PAFL bus) has a page of coefficients; the PFL
    // trim and the wedge and IEM levels sit in it at these offsets.
    static constexpr UWORD MONITOR_CHANNEL_WORDS = 256;
    static constexpr UWORD PFL_TRIM_SLOT = 101;
    static constexpr UWORD WEDGE_SLOT = 102;
    static constexpr UWORD IEM_SLOT = 103;

    // Writes nothing: the monitor program comes with the board's image.
    explicit cFPGAMonitorProc(cUSBDriverFDSP *driver);
    ~cFPGAMonitorProc() override;

    // External input 0 to 7; any other is traced and answers INVALID_ADDRESS.
    UWORD GetPaflExtInTrimParamAddress(int input) const;
    // Talkback channel 0; any other as above.
    UWORD GetTalkbackHPFCoefBaseAddress(int channel) const;
    UWORD GetTalkbackTrimParamAddress(int channel) const;
    // The word at channel x 256 + offset, low four bits cleared. An offset
    // outside the channel's page is traced and nothing written.
    void SetMonitorPFLUtilityCoef(UBYTE channel, UWORD offset, ULONG value);
};
