/*
 * Exchanges the PLL request and status over a board stream and maps a word clock rate to its
 * selection value.
 */
#include "QVTCommon/ClockHardware.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/WordClockOutProtocol.h"

bool ClockHardware::WritePLLRequest(const tBoardStreamPtr &stream)
{
    static const UBYTE REQUEST[] = {0x00, 0x03, 0x0E};
    if (!stream || stream->Write(REQUEST, int(sizeof(REQUEST))) != int(sizeof(REQUEST)))
    {
        ERR_TRACE("Error Tx File");
        return false;
    }
    return true;
}

bool ClockHardware::ReadPLLStatus(const tBoardStreamPtr &stream, int &status)
{
    UBYTE value = 0;
    // Read into a local first, so a failed read leaves the caller's status untouched.
    if (!stream || stream->Read(&value, 1) != 1)
        return false;
    status = value;
    return true;
}

UBYTE ClockHardware::WordClockOutSelection(int rate)
{
    // Counting down from the 96 kHz constant relies on the rate constants being consecutive.
    if (rate >= WORD_CLOCK_OUT_44K1 && rate <= WORD_CLOCK_OUT_96K)
        return UBYTE(WORD_CLOCK_OUT_96K - rate);
    ERR_TRACE("Unhandled eWordClockOut %d", rate);
    return 0;
}
