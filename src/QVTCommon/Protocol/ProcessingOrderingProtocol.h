// The PEQ/compressor processing order as the touch screen's "Processing
// Ordering NetObject" relays it: 0x1000 the selected channel's flag (both
// ways with that channel's processing ordering select object), 0x1001 the
// global flag sent to every input channel's select object. One byte, 0 or
// 1, with the meaning of the select object's 0x1000.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace ProcessingOrderingProtocol
{
inline constexpr char NET_OBJECT_NAME[] = "Processing Ordering NetObject";
constexpr UWORD NET_OBJECT_PARAMETERS = 2;
constexpr UWORD P_CHANNEL_PEQ_COMP = 0x1000;
constexpr UWORD P_GLOBAL_PEQ_COMP = 0x1001;
// The rack's per-channel select object, %02d the one-based input channel.
inline constexpr char SELECT_NAME[] = "Processing Ordering Select, Input Channel %02d";
constexpr UWORD SELECT_P_PEQ_COMP = 0x1000;
} // namespace ProcessingOrderingProtocol
