// The parameters of the channel compressors (an input's and a mix's, and
// their relays, whose names are in ChannelObjectNames) that other units
// link to: payloads big-endian, the threshold a gain word (offset binary),
// the switch and the model one byte each.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace CompressorProtocol
{
constexpr UWORD P_THRESHOLD = 0x1000; // gain word
constexpr UWORD P_ENABLE = 0x1007;    // u8 bool, compressor in
constexpr UWORD P_TYPE = 0x1008;      // u8 model, 0 to 9
} // namespace CompressorProtocol
