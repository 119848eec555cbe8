// A board-link record of the FPGA DSP bus (command 0x02, bus 0x5F): the
// 10-byte header with its control word (0x0100 for a write, 0 for a read),
// the opcode, a 24-bit big-endian address, then the data bytes (zeros when
// `data` is null). Shared by the FPGA DSP link and its diagnostics.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <cstddef>
#include <vector>

std::vector<UBYTE> MakeFPGADSPRecord(bool write, UBYTE opcode, ULONG address, const UBYTE *data, size_t dataLength);
