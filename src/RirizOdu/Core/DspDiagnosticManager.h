// "DSP Diagnostic Manager": reads and fills blocks of an FX DSP's memory on
// request, for the diagnostics screens.
//
// Method 256 (read block): u8 DSP, u8 memory (0 P, 1 X, 2 Y), u16 start,
// u16 count; answered with M_REPLY_OK: u16 start, u16 count, count u32 words.
// Method 257 (fill block): the same and a u32 value; no answer.
// A memory type above 2 reads as 0 and writes nothing. A block that would
// pass the end of DSP memory or whose answer would not fit one message is
// refused with a trace, as is a short request.
#pragma once

#include "JTNet/Core/NetObject.h"

class cDSPM5637x;

class cDspDiagnosticManager : public cNetObject
{
public:
    static constexpr const char *NAME = "DSP Diagnostic Manager";
    static constexpr UWORD M_READ_BLOCK = 256;
    static constexpr UWORD M_FILL_BLOCK = 257;
    static constexpr int READ_REQUEST_LENGTH = 6;
    static constexpr int FILL_REQUEST_LENGTH = 10;
    // The answer of 4 + 4 x count bytes fits one message.
    static constexpr UWORD MAX_BLOCK_WORDS = 16382;

    // `dsps`: the manager's eight DSP handles, which outlive this object.
    explicit cDspDiagnosticManager(cDSPM5637x *const *dsps);
    ~cDspDiagnosticManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;

private:
    // The DSP of a request, or null (traced) for a bad request.
    cDSPM5637x *CheckRequest(const cJTNetMessage &message, int length);
    void ReadBlock(const cJTNetMessage &message);
    void FillBlock(const cJTNetMessage &message);

    cDSPM5637x *mDSPs[8];
};
