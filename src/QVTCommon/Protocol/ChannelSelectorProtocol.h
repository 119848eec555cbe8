// The wire contract of the surface's channel selector that follows the
// selected channel: the side-chain sources of its gate and compressor, each
// two bytes, strip type then number.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace ChannelSelectorProtocol
{
inline constexpr char LITE_OBJECT_NAME[] = "Control Surface Channel Selector Lite";

constexpr UWORD PARAM_GATE_SIDE_CHAIN = 0x102D;
constexpr UWORD PARAM_COMPRESSOR_SIDE_CHAIN = 0x1075;
} // namespace ChannelSelectorProtocol
