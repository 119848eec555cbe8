// What the rack's and the surface's clock drivers share: the PLL lock
// request record and the word clock output's hardware selection.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/USBManager.h"

namespace ClockHardware
{
// The PLL status the lock reads as when the PLL is locked.
constexpr int PLL_LOCKED = 3;
// Writes the PLL request record (00 03 0E); false, traced "Error Tx File",
// when it is not written whole.
bool WritePLLRequest(const tBoardStreamPtr &stream);
// Reads the PLL's one-byte answer into `status`; false leaves it.
bool ReadPLLStatus(const tBoardStreamPtr &stream, int &status);
// 96 kHz gives 0, 48 kHz 1, 44.1 kHz 2; any other rate traces
// "Unhandled eWordClockOut %d" and gives 0.
UBYTE WordClockOutSelection(int rate);
} // namespace ClockHardware
